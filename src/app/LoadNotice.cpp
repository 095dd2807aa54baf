#include "app/LoadNotice.h"

#include "engine/Catalogue.h"
#include "language/Language.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>

namespace quorvix {

namespace {

// String IDs of the notice's texts.
constexpr int IdNoticeIntro = 7000;
constexpr int IdNoticeOutro = 7001;

} // namespace

QMessageBox *showLoadNotice(QWidget &window, const QList<LoadProblem> &problems)
{
    if (problems.isEmpty())
        return nullptr;
    QStringList lines;
    for (const LoadProblem &problem : problems)
        lines.append(problem.text());
    const QString text = langText(IdNoticeIntro) + QStringLiteral("\n\n") +
                         lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                         langText(IdNoticeOutro);
    auto *notice = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                   text, QMessageBox::Ok, &window);
    notice->setObjectName(QStringLiteral("LoadNotice"));
    notice->setTextFormat(Qt::PlainText);
    notice->setWindowModality(Qt::NonModal);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    // The notice is read at leisure; what the user types right after the
    // start goes into the window's input field. Where the window system
    // activates every window that appears, the window takes the keyboard
    // back.
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->show();
    window.activateWindow();
    return notice;
}

} // namespace quorvix
