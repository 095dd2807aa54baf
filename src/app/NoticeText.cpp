#include "app/NoticeText.h"

#include "app/ConversionState.h"
#include "language/Language.h"

namespace quorvix {

namespace {

// String IDs of the notices.
constexpr int IdOtherCategory = 5030;
constexpr int IdChoice = 5031;
constexpr int IdUnreadable = 5032;
constexpr int IdMixed = 5033;
constexpr int IdNoRate = 5034;
constexpr int IdNoValue = 5035;

} // namespace

QString noticeText(const FieldNotice &notice)
{
    using Kind = FieldNotice::Kind;
    const QString names = notice.names.join(QStringLiteral(", "));
    switch (notice.kind) {
    case Kind::OtherCategory:
        return langText(IdOtherCategory).arg(notice.subject, names);
    case Kind::Choice:
        return langText(IdChoice).arg(notice.subject, names);
    case Kind::Unreadable:
        return langText(IdUnreadable).arg(notice.subject, notice.text);
    case Kind::Mixed:
        return langText(IdMixed).arg(notice.text);
    case Kind::NoRate:
        return langText(IdNoRate).arg(notice.subject);
    case Kind::NoValue:
        return langText(IdNoValue).arg(notice.subject);
    case Kind::Error:
        break;
    }
    return notice.subject;
}

} // namespace quorvix
