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
//
// Reading, looking up and writing are linear in the size of the file: the
// text is kept as read, in one buffer; lines are spans of it (runs of
// blank or comment lines one span each), sections and keys are found
// through indexes (a key by its hash, so the index holds no copy of it),
// and a deleted line is only marked.
#pragma once

#include "core/WholeFile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace quorvix {

class TProfileFile
{
public:
    // Reads the file; a missing file reads as an empty one. A file that
    // cannot be read (not a regular file, larger than maxSize, unreadable)
    // reads as an empty one too, and is then never written over
    // (ReadProblem says why).
    explicit TProfileFile(const QString &fileName, qint64 maxSize = FileSizeLimit::ProfileFile);

    QString FileName() const { return FFileName; }
    // Why an existing file was not read; empty when it was, or is missing.
    QString ReadProblem() const { return FReadProblem; }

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
    // when the file cannot be written (WriteProblem says why); the old file
    // is then left whole.
    bool UpdateFile();
    QString WriteProblem() const { return FWriteProblem; }

    // The raw bytes the file would be written with.
    QByteArray Contents() const;

private:
    enum class Kind : quint8
    {
        Header,
        Key,
        Text,  // comments and other lines that are neither
        Blank, // nothing but blanks
        Gone   // a deleted line
    };
    // One line, or a run of Text or Blank lines, as a span of FText: the
    // text of the run with the line ends inside it, and its last line end.
    struct Line
    {
        qsizetype Begin = 0;
        qsizetype End = 0;
        // The next key line of the section whose key has the same hash
        // (the same key but for the rare collision), in file order.
        int NextSame = -1;
        Kind LineKind = Kind::Text;
        quint8 Ending = 0; // an index into the line ends, 0 for none
    };
    struct Section
    {
        Line Header;             // none for the lines before the first header
        QList<Line> Lines;       // after the header, up to the next one
        QHash<size_t, int> Keys; // key hash -> the first line of that hash
        bool Erased = false;
    };

    void Parse(qsizetype from);
    void AddLine(qsizetype begin, qsizetype end, quint8 ending, QHash<size_t, int> &lastOfKey);
    int FindSection(const QByteArray &section) const;
    // The first line of key in the section, or -1; previous gets the line
    // before it in its hash chain (-1 for none).
    int FindKeyLine(int section, const QByteArray &key, int *previous = nullptr) const;
    QByteArrayView TextOf(const Line &line) const;
    Line NewLine(const QByteArray &text);
    void IndexNewKey(Section &section, int index);
    int InsertionPoint(Section &section);
    bool HasLiveLineAfter(int section, int index) const;
    Line *LastLiveLine();
    void AppendSection(const QByteArray &section, const QByteArray &text);

    QString FFileName;
    QString FReadProblem;
    QString FWriteProblem;
    QByteArray FText;                            // the file as read, then the text of written lines
    QList<Section> FSections;                    // the first: the lines before any header
    QHash<QByteArray, QList<int>> FSectionIndex; // lowered name -> sections
};

// Parsing helpers shared by the reader (exposed for the profile-file rules).
namespace ProfileSyntax {
// The section name of a header line "[name]", or nothing for other lines.
std::optional<QByteArray> SectionName(const QByteArray &line);
// Splits a "key=value" line; nothing for comments, blank lines and lines
// without "=".
std::optional<QPair<QByteArray, QByteArray>> KeyValue(const QByteArray &line);
} // namespace ProfileSyntax

} // namespace quorvix
