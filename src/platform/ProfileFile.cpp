/*
 * Reads a profile file into one buffer and indexes it for lookups by section and key. The
 * constructor reads the whole file, Parse splits it into lines, and AddLine sorts each line by
 * kind. A header starts a new section, and key lines of equal hash within a section are chained in
 * file order. FindSection goes through the lowered-name index, and FindKeyLine follows a section's
 * hash chain, comparing each candidate's name in full to rule out collisions. Values are never
 * stored apart: each read parses the line's span of FText again with ProfileSyntax::KeyValue.
 */
#include "platform/ProfileFile.h"

#include "core/WholeFile.h"
#include "platform/ProfileLines.h"

namespace quorvix {

using namespace ProfileLines;

namespace {

QByteArray TrimBlanks(const QByteArray &text)
{
    // Only blanks and tabs are stripped, so "  a=b\t" gives "a=b"; other whitespace stays part of
    // the text.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text.at(begin)))
        ++begin;
    while (end > begin && IsBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// One pair of enclosing double quotes is not part of a value, as Windows
// reads it.
QByteArray Unquoted(const QByteArray &value)
{
    return IsQuoted(value) ? value.mid(1, value.size() - 2) : value;
}

} // namespace

namespace ProfileSyntax {

std::optional<QByteArray> SectionName(const QByteArray &line)
{
    const QByteArray trimmed = TrimBlanks(line);
    if (!trimmed.startsWith('['))
        return std::nullopt;
    // A header without ']' takes the rest of the line as its name ("[Colors" gives "Colors"); text
    // after the first ']' is ignored ("[a]b" gives "a").
    qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        close = trimmed.size();
    return TrimBlanks(trimmed.mid(1, close - 1));
}

std::optional<QPair<QByteArray, QByteArray>> KeyValue(const QByteArray &line)
{
    const QByteArray trimmed = TrimBlanks(line);
    // These checks match ShapeOf's, so a line AddLine marked as Key always yields a pair here,
    // which the callers dereference.
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf('=');
    // This rejects both a missing '=' (-1) and a '=' at the start, which would leave an empty key.
    if (equals <= 0)
        return std::nullopt;
    const QByteArray key = TrimBlanks(trimmed.left(equals));
    if (key.isEmpty())
        return std::nullopt;
    return qMakePair(key, Unquoted(TrimBlanks(trimmed.mid(equals + 1))));
}

} // namespace ProfileSyntax

TProfileFile::TProfileFile(const QString &fileName, qint64 maxSize) : FFileName(fileName)
{
    // The leading section is added before reading, so a missing or empty file still has one
    // section and AddLine can always use FSections.last().
    FSections.append(Section());
    WholeFileRead file = readWholeFile(fileName, maxSize);
    // Only a refused read records a problem; a missing file leaves it empty, so UpdateFile may
    // still create the file.
    if (file.status == WholeFileRead::Refused)
        FReadProblem = file.problem;
    if (!file.isRead())
        return;
    FText = std::move(file.data);
    // A UTF-8 byte-order mark, as editors put before the first line, is not
    // part of the first section header.
    Parse(FText.startsWith("\xEF\xBB\xBF") ? 3 : 0);
}

void TProfileFile::Parse(qsizetype from)
{
    QHash<size_t, int> lastOfKey; // of the section being read
    const char *data = FText.constData();
    const qsizetype size = FText.size();
    qsizetype pos = from;
    while (pos < size) {
        // CR LF, LF and a lone CR each end a line; each line keeps its own.
        qsizetype end = pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        quint8 ending = 0;
        // The index into Endings: 1 for CR LF, 2 for LF, 3 for a lone CR, 0 for a last line
        // without one. For "a\r\nb", "a" gets 1 and pos moves past 2 bytes; "b" gets 0 and pos
        // reaches size.
        if (end < size)
            ending = data[end] == '\n' ? 2 : end + 1 < size && data[end + 1] == '\n' ? 1 : 3;
        AddLine(pos, end, ending, lastOfKey);
        pos = end + qsizetype(Endings[ending].size());
    }
}

void TProfileFile::AddLine(qsizetype begin, qsizetype end, quint8 ending,
                           QHash<size_t, int> &lastOfKey)
{
    QByteArrayView key;
    const LineShape shape = ShapeOf(QByteArrayView(FText.constData() + begin, end - begin), &key);
    Line line{begin, end, -1, Kind::Text, ending};
    if (shape == LineShape::Header) {
        line.LineKind = Kind::Header;
        Section section;
        section.Header = line;
        // The header index keeps every section of a name in file order; FindSection uses the first
        // of them.
        const QByteArray name = Lowered(*ProfileSyntax::SectionName(TextOf(line).toByteArray()));
        FSectionIndex[name].append(int(FSections.size()));
        FSections.append(section);
        // Chains never cross sections, because the last line of each hash is forgotten at every
        // header.
        lastOfKey.clear();
        return;
    }
    Section &section = FSections.last();
    if (shape == LineShape::Key) {
        line.LineKind = Kind::Key;
        const int index = int(section.Lines.size());
        const size_t hash = KeyHash(key);
        const auto last = lastOfKey.find(hash);
        // The first line of a hash goes into Keys, and each later one is linked from the previous
        // line through NextSame. Different keys that collide share one chain, which FindKeyLine
        // filters.
        if (last == lastOfKey.end()) {
            section.Keys.insert(hash, index);
            lastOfKey.insert(hash, index);
        } else {
            section.Lines[*last].NextSame = index;
            *last = index;
        }
        section.Lines.append(line);
        return;
    }
    // A run of comment lines, or of blank lines, is one span.
    line.LineKind = shape == LineShape::Blank ? Kind::Blank : Kind::Text;
    // Consecutive Blank lines, or consecutive Text lines, merge into one span; the inner line ends
    // stay inside it, and the span takes the last line's end.
    if (!section.Lines.isEmpty() && section.Lines.last().LineKind == line.LineKind) {
        Line &run = section.Lines.last();
        run.End = end;
        run.Ending = ending;
        return;
    }
    section.Lines.append(line);
}

QByteArrayView TProfileFile::TextOf(const Line &line) const
{
    return QByteArrayView(FText.constData() + line.Begin, line.End - line.Begin);
}

int TProfileFile::FindSection(const QByteArray &section) const
{
    const auto found = FSectionIndex.constFind(Lowered(section));
    // The list can be empty once EraseSection has removed its only entry; that reads as no
    // section.
    return found == FSectionIndex.cend() || found->isEmpty() ? -1 : found->first();
}

int TProfileFile::FindKeyLine(int section, const QByteArray &key, int *previous) const
{
    const Section &found = FSections.at(section);
    int before = -1;
    // previous receives the chain entry just before the match, which may belong to a colliding,
    // different key.
    for (int line = found.Keys.value(KeyHash(key), -1); line >= 0;
         line = found.Lines.at(line).NextSame) {
        QByteArrayView lineKey;
        ShapeOf(TextOf(found.Lines.at(line)), &lineKey);
        if (SameName(lineKey, key)) {
            if (previous)
                *previous = before;
            return line;
        }
        before = line;
    }
    return -1;
}

bool TProfileFile::SectionExists(const QByteArray &section) const
{
    return FindSection(section) >= 0;
}

QList<QPair<QByteArray, QByteArray>>
TProfileFile::ReadSectionValues(const QByteArray &section) const
{
    QList<QPair<QByteArray, QByteArray>> result;
    const int index = FindSection(section);
    if (index < 0)
        return result;
    // Deleted lines have kind Gone, so they are skipped here.
    for (const Line &line : FSections.at(index).Lines) {
        if (line.LineKind == Kind::Key)
            result.append(*ProfileSyntax::KeyValue(TextOf(line).toByteArray()));
    }
    return result;
}

QList<QByteArray> TProfileFile::ReadSection(const QByteArray &section) const
{
    QList<QByteArray> keys;
    for (const auto &pair : ReadSectionValues(section))
        keys.append(pair.first);
    return keys;
}

std::optional<QByteArray> TProfileFile::Value(const QByteArray &section,
                                              const QByteArray &key) const
{
    const int index = FindSection(section);
    if (index < 0)
        return std::nullopt;
    const int line = FindKeyLine(index, key);
    if (line < 0)
        return std::nullopt;
    return ProfileSyntax::KeyValue(TextOf(FSections.at(index).Lines.at(line)).toByteArray())
        ->second;
}

QByteArray TProfileFile::ReadString(const QByteArray &section, const QByteArray &key,
                                    const QByteArray &defaultValue) const
{
    return Value(section, key).value_or(defaultValue);
}

} // namespace quorvix
