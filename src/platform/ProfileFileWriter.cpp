#include "platform/ProfileFile.h"
#include "platform/ProfileLines.h"

namespace quorvix {

using namespace ProfileLines;

namespace {

QByteArray SingleLine(QByteArray text)
{
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
}

// A value that would not read back as it stands (enclosing quotes of its
// own, or blanks at either end) is written inside a pair of quotes.
QByteArray Quoted(const QByteArray &value)
{
    const bool blankEnd = !value.isEmpty() && (IsBlank(value.front()) || IsBlank(value.back()));
    return IsQuoted(value) || blankEnd ? '"' + value + '"' : value;
}

} // namespace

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
    const size_t hash = KeyHash(key);
    const auto first = section.Keys.constFind(hash);
    if (first == section.Keys.cend()) {
        section.Keys.insert(hash, index);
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
    int previous = -1;
    const int found = FindKeyLine(index, key, &previous);
    if (found < 0)
        return;
    Section &target = FSections[index];
    Line &line = target.Lines[found];
    if (previous >= 0)
        target.Lines[previous].NextSame = line.NextSame;
    else if (line.NextSame >= 0)
        target.Keys[KeyHash(key)] = line.NextSame;
    else
        target.Keys.remove(KeyHash(key));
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

} // namespace quorvix
