// Whole files as the program reads and writes them: the one way every file
// it keeps (unit files, "currencies.xml", "quorvix.ini", language files) is
// read at start and replaced later.
//
// Reading never blocks and never runs away: the file is opened without
// waiting (a FIFO or a device is refused before any byte is read), only a
// regular file is read (a link to one is fine), and a file larger than the
// caller's limit is refused as a whole rather than cut.
//
// Writing replaces a file atomically: the new contents go to a file of
// their own in the same folder, every write and the flush are checked, the
// data reach the disk (fsync) before the new file takes the old one's name,
// and on any failure the old file stays as it was. A failure names its
// cause in plain words ("The disk is full").
#pragma once

#include <QByteArray>
#include <QString>

namespace quorvix {

struct WholeFileRead
{
    enum Status
    {
        Read,    // data holds the whole file
        Missing, // no file of that name
        Refused  // the file exists but was not read; problem says why
    };
    Status status = Missing;
    QByteArray data;
    QString problem; // "file not found", "not a regular file", ...

    bool isRead() const { return status == Read; }
};

// Size limits of the files read at start.
namespace FileSizeLimit {
inline constexpr qint64 UnitFile = 128 * 1024 * 1024;
inline constexpr qint64 ProfileFile = 64 * 1024 * 1024;
inline constexpr qint64 LanguageFile = 4 * 1024 * 1024;
} // namespace FileSizeLimit

// Reads the whole file, at most maxSize bytes of it.
WholeFileRead readWholeFile(const QString &fileName, qint64 maxSize);

struct WholeFileWrite
{
    QString problem;      // empty when the file was replaced, else the cause
    bool created = false; // whether the new file could be made at all

    bool isWritten() const { return problem.isEmpty(); }
};

// Replaces fileName (or, when it is a link, the file the links lead to)
// with data. On failure the old file is untouched and no new file is left
// behind.
WholeFileWrite replaceWholeFile(const QString &fileName, const QByteArray &data);

// The plain text of a system error number (errno): "Permission denied",
// "The disk is full", "The disk is read-only", ...
QString fileErrorText(int error);

} // namespace quorvix
