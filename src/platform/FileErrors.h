// Why a file cannot be used, in plain words for the user ("Permission
// denied", "The disk is full", "The file is read-only"), for the messages of
// the settings store and the shared instance block.
#pragma once

#include <QString>

namespace quorvix {

namespace Platform {

// The plain text of a system error number (errno).
QString plainErrorText(int error);
// Why the file cannot be written, from the file and its folders as they
// stand now (a folder or a plain file in the way, a read-only file, a
// folder that takes no new files, a disk without a free block).
QString whyNotWritable(const QString &fileName);

} // namespace Platform

} // namespace quorvix
