#include "platform/ProfileFile.h"

#include "catalogue/WholeFile.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView TrimmedView(QByteArrayView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

// The line ends by index; 0 is a last line without one.
constexpr std::string_view Endings[] = {"", "\r\n", "\n", "\r"};
constexpr quint8 CrLfEnding = 1;

// What a line is, without copying it; for a key line also its key.
enum class LineShape
{
    Header,
    Key,
    Text,
    Blank
};

LineShape ShapeOf(QByteArrayView line, QByteArrayView *key = nullptr)
{
    const QByteArrayView trimmed = TrimmedView(line);
    if (trimmed.isEmpty())
        return LineShape::Blank;
    if (trimmed.front() == '[')
        return LineShape::Header;
    if (trimmed.front() == ';')
        return LineShape::Text;
    const qsizetype equals = trimmed.indexOf('=');
    if (equals <= 0)
        return LineShape::Text;
    const QByteArrayView name = TrimmedView(trimmed.first(equals));
    if (name.isEmpty())
        return LineShape::Text;
    if (key)
        *key = name;
    return LineShape::Key;
}

// Names are looked up by their ASCII lower case.
QByteArray Lowered(QByteArrayView name)
{
    return name.toByteArray().toLower();
}

QByteArray TrimBlanks(const QByteArray &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text.at(begin)))
        ++begin;
    while (end > begin && IsBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QByteArray SingleLine(QByteArray text)
{
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
}

bool IsQuoted(const QByteArray &value)
{
    return value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
}

// One pair of enclosing double quotes is not part of a value, as Windows
// reads it.
QByteArray Unquoted(const QByteArray &value)
{
    return IsQuoted(value) ? value.mid(1, value.size() - 2) : value;
}

// A value that would not read back as it stands (enclosing quotes of its
// own, or blanks at either end) is written inside a pair of quotes.
QByteArray Quoted(const QByteArray &value)
{
    const bool blankEnd = !value.isEmpty() && (IsBlank(value.front()) || IsBlank(value.back()));
    return IsQuoted(value) || blankEnd ? '"' + value + '"' : value;
}

} // namespace

namespace ProfileSyntax {

std::optional<QByteArray> SectionName(const QByteArray &line)
{
    const QByteArray trimmed = TrimBlanks(line);
    if (!trimmed.startsWith('['))
        return std::nullopt;
    qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        close = trimmed.size();
    return TrimBlanks(trimmed.mid(1, close - 1));
}

std::optional<QPair<QByteArray, QByteArray>> KeyValue(const QByteArray &line)
{
    const QByteArray trimmed = TrimBlanks(line);
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf('=');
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
    FSections.append(Section());
    WholeFileRead file = readWholeFile(fileName, maxSize);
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
    QHash<QByteArray, int> lastOfKey; // of the section being read
    const char *data = FText.constData();
    const qsizetype size = FText.size();
    qsizetype pos = from;
    while (pos < size) {
        // CR LF, LF and a lone CR each end a line; each line keeps its own.
        qsizetype end = pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        quint8 ending = 0;
        if (end < size)
            ending = data[end] == '\n' ? 2 : end + 1 < size && data[end + 1] == '\n' ? 1 : 3;
        AddLine(pos, end, ending, lastOfKey);
        pos = end + qsizetype(Endings[ending].size());
    }
}

void TProfileFile::AddLine(qsizetype begin, qsizetype end, quint8 ending,
                           QHash<QByteArray, int> &lastOfKey)
{
    QByteArrayView key;
    const LineShape shape = ShapeOf(QByteArrayView(FText.constData() + begin, end - begin), &key);
    Line line{begin, end, -1, Kind::Text, ending};
    if (shape == LineShape::Header) {
        line.LineKind = Kind::Header;
        Section section;
        section.Header = line;
        const QByteArray name = Lowered(*ProfileSyntax::SectionName(TextOf(line).toByteArray()));
        FSectionIndex[name].append(int(FSections.size()));
        FSections.append(section);
        lastOfKey.clear();
        return;
    }
    Section &section = FSections.last();
    if (shape == LineShape::Key) {
        line.LineKind = Kind::Key;
        const int index = int(section.Lines.size());
        const QByteArray lowered = Lowered(key);
        const auto last = lastOfKey.find(lowered);
        if (last == lastOfKey.end()) {
            section.Keys.insert(lowered, index);
            lastOfKey.insert(lowered, index);
        } else {
            section.Lines[*last].NextSame = index;
            *last = index;
        }
        section.Lines.append(line);
        return;
    }
    // A run of comment lines, or of blank lines, is one span.
    line.LineKind = shape == LineShape::Blank ? Kind::Blank : Kind::Text;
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
    return found == FSectionIndex.cend() || found->isEmpty() ? -1 : found->first();
}

int TProfileFile::FindKeyLine(int section, const QByteArray &key) const
{
    return FSections.at(section).Keys.value(Lowered(key), -1);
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

TProfileFile::Line TProfileFile::NewLine(const QByteArray &text)
{
    Line line;
    line.Begin = FText.size();
    FText += text;
    line.End = FText.size();
    line.Ending = CrLfEnding;
    switch (ShapeOf(text)) {
    case LineShape::Header:
        line.LineKind = Kind::Header;
        break;
    case LineShape::Key:
        line.LineKind = Kind::Key;
        break;
    case LineShape::Text:
    case LineShape::Blank:
        line.LineKind = Kind::Text;
        break;
    }
    return line;
}

// A written line is a key line (appended to its section after every other
// key line, so it comes last among lines of its key); a key that makes the
// line look like a section header splits the section, and the file is then
// read again as it would be from the disk.
void TProfileFile::IndexNewKey(Section &section, int index)
{
    const Line &line = section.Lines.at(index);
    if (line.LineKind == Kind::Header) {
        FText = Contents();
        FSections = {Section()};
        FSectionIndex.clear();
        Parse(0);
        return;
    }
    QByteArrayView key;
    if (ShapeOf(TextOf(line), &key) != LineShape::Key)
        return;
    const QByteArray lowered = Lowered(key);
    const auto first = section.Keys.constFind(lowered);
    if (first == section.Keys.cend()) {
        section.Keys.insert(lowered, index);
        return;
    }
    int last = *first;
    while (section.Lines.at(last).NextSame >= 0)
        last = section.Lines.at(last).NextSame;
    section.Lines[last].NextSame = index;
}

// Where a new key goes: after the section's last line that is not blank.
// Deleted lines met on the way are dropped for good.
int TProfileFile::InsertionPoint(Section &section)
{
    int at = int(section.Lines.size());
    while (at > 0) {
        const Kind kind = section.Lines.at(at - 1).LineKind;
        if (kind == Kind::Gone)
            section.Lines.removeAt(at - 1);
        else if (kind != Kind::Blank)
            break;
        --at;
    }
    return at;
}

bool TProfileFile::HasLiveLineAfter(int section, int index) const
{
    const QList<Line> &lines = FSections.at(section).Lines;
    for (int i = index + 1; i < lines.size(); ++i) {
        if (lines.at(i).LineKind != Kind::Gone)
            return true;
    }
    for (int i = section + 1; i < FSections.size(); ++i) {
        if (!FSections.at(i).Erased)
            return true;
    }
    return false;
}

TProfileFile::Line *TProfileFile::LastLiveLine()
{
    for (qsizetype i = FSections.size() - 1; i >= 0; --i) {
        Section &section = FSections[i];
        if (section.Erased)
            continue;
        for (qsizetype j = section.Lines.size() - 1; j >= 0; --j) {
            if (section.Lines.at(j).LineKind != Kind::Gone)
                return &section.Lines[j];
        }
        if (i > 0)
            return &section.Header;
    }
    return nullptr;
}

// A new section goes to the end of the file.
void TProfileFile::AppendSection(const QByteArray &section, const QByteArray &text)
{
    if (Line *last = LastLiveLine(); last && last->Ending == 0)
        last->Ending = CrLfEnding;
    Section added;
    added.Header = NewLine('[' + SingleLine(section) + ']');
    const QByteArray name = *ProfileSyntax::SectionName(TextOf(added.Header).toByteArray());
    FSectionIndex[Lowered(name)].append(int(FSections.size()));
    FSections.append(added);
    FSections.last().Lines.append(NewLine(text));
    IndexNewKey(FSections.last(), 0);
}

void TProfileFile::WriteString(const QByteArray &section, const QByteArray &key,
                               const QByteArray &value)
{
    const QByteArray text = SingleLine(key) + '=' + Quoted(SingleLine(value));
    const int index = FindSection(section);
    if (index < 0) {
        AppendSection(section, text);
        return;
    }
    const int existing = FindKeyLine(index, key);
    if (existing >= 0) {
        // The line found has this very key, so the new text keeps it.
        const Line fresh = NewLine(text);
        Line &line = FSections[index].Lines[existing];
        line.Begin = fresh.Begin;
        line.End = fresh.End;
        if (line.Ending == 0 && HasLiveLineAfter(index, existing))
            line.Ending = CrLfEnding;
        return;
    }
    Section &target = FSections[index];
    const int at = InsertionPoint(target);
    Line &before = at == 0 ? target.Header : target.Lines[at - 1];
    if (before.Ending == 0)
        before.Ending = CrLfEnding;
    target.Lines.insert(at, NewLine(text));
    IndexNewKey(target, at);
}

void TProfileFile::DeleteKey(const QByteArray &section, const QByteArray &key)
{
    const int index = FindSection(section);
    if (index < 0)
        return;
    const int found = FindKeyLine(index, key);
    if (found < 0)
        return;
    Section &target = FSections[index];
    Line &line = target.Lines[found];
    if (line.NextSame >= 0)
        target.Keys[Lowered(key)] = line.NextSame;
    else
        target.Keys.remove(Lowered(key));
    line.LineKind = Kind::Gone;
}

void TProfileFile::EraseSection(const QByteArray &section)
{
    const int index = FindSection(section);
    if (index < 0)
        return;
    Section &target = FSections[index];
    target.Erased = true;
    target.Lines.clear();
    target.Keys.clear();
    FSectionIndex[Lowered(section)].removeFirst();
}

QByteArray TProfileFile::Contents() const
{
    QByteArray data;
    data.reserve(FText.size());
    const auto put = [&](const Line &line) {
        data.append(TextOf(line));
        data.append(Endings[line.Ending].data(), qsizetype(Endings[line.Ending].size()));
    };
    for (qsizetype i = 0; i < FSections.size(); ++i) {
        const Section &section = FSections.at(i);
        if (section.Erased)
            continue;
        if (i > 0)
            put(section.Header);
        for (const Line &line : section.Lines) {
            if (line.LineKind != Kind::Gone)
                put(line);
        }
    }
    return data;
}

bool TProfileFile::UpdateFile()
{
    // A file that could not be read is not written over with what little
    // was read of it.
    if (!FReadProblem.isEmpty()) {
        FWriteProblem = QStringLiteral("the file cannot be read: ") + FReadProblem;
        return false;
    }
    const WholeFileWrite written = replaceWholeFile(FFileName, Contents());
    FWriteProblem = written.problem;
    return written.isWritten();
}
