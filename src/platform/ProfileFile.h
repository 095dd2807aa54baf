// Windows profile ("ini") files: "quorvix.ini" and the "*.lng" language
// files. They are read and written with the rules of the Windows profile
// functions, so that a file written on one platform reads the same on the
// other:
//  - section and key names are compared without regard to (ASCII) case;
//  - the first section of a name and the first occurrence of a key count;
//  - blanks and tabs around "=" and at the line ends are ignored;
//  - lines starting with ";" are comments; there is no escape;
//  - one pair of double quotes enclosing a value is not part of it
//    ("#0000FF" reads #0000FF);
//  - CR LF, LF and a lone CR each end a line, for the reader and the
//    writer alike (a line keeps its own line end when the file is written);
//  - section and key names compare whole: a NUL inside a name is a
//    character like any other;
//  - values are handed over as the bytes stand (the caller decodes them).
// Writing a key replaces its line in place or appends it to its section
// (creating the section at the end of the file), keeps every other line,
// comment and line end as it stands, writes "key=value" CR LF, and replaces
// the file atomically. A value that would not read back as it stands (one
// enclosed in quotes of its own, or with blanks at either end) is written
// inside a pair of quotes, so that it reads back unchanged.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class TProfileFile
{
public:
    // Reads the file; a missing or unreadable file reads as an empty one.
    explicit TProfileFile(const QString &fileName);

    QString FileName() const { return FFileName; }

    bool SectionExists(const QByteArray &section) const;
    // The keys of a section in file order, duplicates included.
    QList<QByteArray> ReadSection(const QByteArray &section) const;
    // The key/value pairs of a section in file order, duplicates included.
    QList<QPair<QByteArray, QByteArray>> ReadSectionValues(const QByteArray &section) const;
    // The value of the first occurrence of key, or nothing.
    std::optional<QByteArray> Value(const QByteArray &section, const QByteArray &key) const;
    QByteArray ReadString(const QByteArray &section, const QByteArray &key,
                          const QByteArray &defaultValue = {}) const;

    // Changes in memory; UpdateFile writes them. Line breaks inside a key or
    // value are written as blanks, so a value can never turn into more lines.
    void WriteString(const QByteArray &section, const QByteArray &key, const QByteArray &value);
    void DeleteKey(const QByteArray &section, const QByteArray &key);
    void EraseSection(const QByteArray &section);

    // Replaces the file atomically with the current contents. Returns false
    // when the file cannot be written; the old file is then left whole.
    bool UpdateFile();

    // The raw bytes the file would be written with.
    QByteArray Contents() const;

private:
    struct Line
    {
        QByteArray Text;   // without the line end
        QByteArray Ending; // "\r\n", "\n", "\r" or empty for a last line without one
    };
    // The range [first, end) of lines that belong to the first section of
    // that name; first is the index of its header line. -1 when absent.
    struct Range
    {
        int Header = -1;
        int End = -1;
    };
    Range FindSection(const QByteArray &section) const;
    int FindKeyLine(const Range &range, const QByteArray &key) const;

    QString FFileName;
    QList<Line> FLines;
};

// Parsing helpers shared by the reader (exposed for the profile-file rules).
namespace ProfileSyntax {
// The section name of a header line "[name]", or nothing for other lines.
std::optional<QByteArray> SectionName(const QByteArray &line);
// Splits a "key=value" line; nothing for comments, blank lines and lines
// without "=".
std::optional<QPair<QByteArray, QByteArray>> KeyValue(const QByteArray &line);
} // namespace ProfileSyntax
