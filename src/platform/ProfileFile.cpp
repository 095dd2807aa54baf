#include "platform/ProfileFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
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

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Names compare whole, byte by byte: a NUL inside a name is one more
// character, never its end.
bool SameName(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a.at(i)) != AsciiLower(b.at(i)))
            return false;
    }
    return true;
}

QByteArray SingleLine(QByteArray text)
{
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
}

const QByteArray CrLf("\r\n");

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

TProfileFile::TProfileFile(const QString &fileName) : FFileName(fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray data = file.readAll();
    // A UTF-8 byte-order mark, as editors put before the first line, is not
    // part of the first section header.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // CR LF, LF and a lone CR each end a line; each line keeps its own.
    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype end = pos;
        while (end < data.size() && data.at(end) != '\r' && data.at(end) != '\n')
            ++end;
        Line line;
        line.Text = data.mid(pos, end - pos);
        if (end < data.size() && data.at(end) == '\r')
            line.Ending += '\r';
        if (end + line.Ending.size() < data.size() && data.at(end + line.Ending.size()) == '\n')
            line.Ending += '\n';
        pos = end + line.Ending.size();
        FLines.append(line);
    }
}

TProfileFile::Range TProfileFile::FindSection(const QByteArray &section) const
{
    Range range;
    for (int i = 0; i < FLines.size(); ++i) {
        const auto name = ProfileSyntax::SectionName(FLines.at(i).Text);
        if (!name)
            continue;
        if (range.Header >= 0) {
            range.End = i;
            return range;
        }
        if (SameName(*name, section))
            range.Header = i;
    }
    if (range.Header >= 0)
        range.End = int(FLines.size());
    return range;
}

int TProfileFile::FindKeyLine(const Range &range, const QByteArray &key) const
{
    for (int i = range.Header + 1; i < range.End; ++i) {
        const auto pair = ProfileSyntax::KeyValue(FLines.at(i).Text);
        if (pair && SameName(pair->first, key))
            return i;
    }
    return -1;
}

bool TProfileFile::SectionExists(const QByteArray &section) const
{
    return FindSection(section).Header >= 0;
}

QList<QPair<QByteArray, QByteArray>>
TProfileFile::ReadSectionValues(const QByteArray &section) const
{
    QList<QPair<QByteArray, QByteArray>> result;
    const Range range = FindSection(section);
    for (int i = range.Header + 1; range.Header >= 0 && i < range.End; ++i) {
        if (const auto pair = ProfileSyntax::KeyValue(FLines.at(i).Text))
            result.append(*pair);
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
    const Range range = FindSection(section);
    if (range.Header < 0)
        return std::nullopt;
    const int line = FindKeyLine(range, key);
    if (line < 0)
        return std::nullopt;
    return ProfileSyntax::KeyValue(FLines.at(line).Text)->second;
}

QByteArray TProfileFile::ReadString(const QByteArray &section, const QByteArray &key,
                                    const QByteArray &defaultValue) const
{
    return Value(section, key).value_or(defaultValue);
}

void TProfileFile::WriteString(const QByteArray &section, const QByteArray &key,
                               const QByteArray &value)
{
    const QByteArray text = SingleLine(key) + '=' + Quoted(SingleLine(value));
    Range range = FindSection(section);
    if (range.Header < 0) {
        // A new section goes to the end of the file.
        if (!FLines.isEmpty() && FLines.last().Ending.isEmpty())
            FLines.last().Ending = CrLf;
        FLines.append({'[' + SingleLine(section) + ']', CrLf});
        FLines.append({text, CrLf});
        return;
    }
    const int existing = FindKeyLine(range, key);
    if (existing >= 0) {
        FLines[existing].Text = text;
        if (FLines[existing].Ending.isEmpty() && existing + 1 < FLines.size())
            FLines[existing].Ending = CrLf;
        return;
    }
    // Append after the section's last non-blank line.
    int insertAt = range.End;
    while (insertAt > range.Header + 1 && TrimBlanks(FLines.at(insertAt - 1).Text).isEmpty())
        --insertAt;
    if (FLines.at(insertAt - 1).Ending.isEmpty())
        FLines[insertAt - 1].Ending = CrLf;
    FLines.insert(insertAt, {text, CrLf});
}

void TProfileFile::DeleteKey(const QByteArray &section, const QByteArray &key)
{
    const Range range = FindSection(section);
    if (range.Header < 0)
        return;
    const int line = FindKeyLine(range, key);
    if (line >= 0)
        FLines.removeAt(line);
}

void TProfileFile::EraseSection(const QByteArray &section)
{
    const Range range = FindSection(section);
    if (range.Header >= 0)
        FLines.remove(range.Header, range.End - range.Header);
}

QByteArray TProfileFile::Contents() const
{
    QByteArray data;
    for (const Line &line : FLines)
        data += line.Text + line.Ending;
    return data;
}

bool TProfileFile::UpdateFile()
{
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(Contents());
    return file.commit();
}
