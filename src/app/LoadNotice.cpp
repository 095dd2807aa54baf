#include "app/LoadNotice.h"

#include "catalogue/Catalogue.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>

QMessageBox *showLoadNotice(QWidget &window, const QList<LoadProblem> &problems)
{
    if (problems.isEmpty())
        return nullptr;
    QStringList lines;
    for (const LoadProblem &problem : problems)
        lines.append(problem.text());
    auto *notice =
        new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                        QStringLiteral("Unit definitions could not be read completely:\n\n%1\n\n"
                                       "The window shows what was read.")
                            .arg(lines.join(QLatin1Char('\n'))),
                        QMessageBox::Ok, &window);
    notice->setObjectName(QStringLiteral("LoadNotice"));
    notice->setTextFormat(Qt::PlainText);
    notice->setWindowModality(Qt::NonModal);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->show();
    return notice;
}
