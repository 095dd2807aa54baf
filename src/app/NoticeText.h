// The status bar's words for a field whose text gives no result.
#pragma once

#include <QString>

struct FieldNotice;

QString noticeText(const FieldNotice &notice);
