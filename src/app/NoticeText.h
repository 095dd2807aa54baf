// The status bar's words for a field whose text gives no result.
#pragma once

#include <QString>

namespace quorvix {

struct FieldNotice;

QString noticeText(const FieldNotice &notice);

} // namespace quorvix
