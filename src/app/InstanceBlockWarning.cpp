#include "app/InstanceBlockWarning.h"

#include "language/Language.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

namespace quorvix {

namespace {

// String ID of the warning's explanation.
constexpr int IdRunsAlone = 7010;

} // namespace

QString keepSwitchesWhole(QString text)
{
    // A hyphen that begins a word and is followed by a letter or digit: the
    // line breaker may otherwise break after it.
    static const QRegularExpression switchHyphen(QStringLiteral("(?<![\\w-])-(?=\\w)"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
    static const QString joined = QStringLiteral("-") + QChar(0x2060); // WORD JOINER
    return text.replace(switchHyphen, joined);
}

QMessageBox *showInstanceBlockWarning(QWidget &window, const QString &problem)
{
    const QString text =
        problem + QStringLiteral(".\n\n") + keepSwitchesWhole(langText(IdRunsAlone));
    auto *box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                text, QMessageBox::Ok, &window);
    box->setObjectName(QStringLiteral("InstanceBlockMessage"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Once the window is up.
    QTimer::singleShot(0, box, [box] { box->open(); });
    return box;
}

} // namespace quorvix
