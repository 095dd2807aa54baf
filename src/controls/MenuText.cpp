#include "controls/MenuText.h"

#include "engine/Catalogue.h"

#include <algorithm>

namespace quorvix {

namespace {

constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;

bool opensIsolate(char16_t c)
{
    return c == 0x2066 || c == 0x2067 || c == FirstStrongIsolate; // LRI, RLI, FSI
}

// Characters that end or divide a line: the paragraph and segment
// separators of the bidirectional algorithm and the line separator.
bool breaksLine(char16_t c)
{
    switch (c) {
    case u'\t':
    case u'\n':
    case 0x000B:
    case 0x000C:
    case u'\r':
    case 0x001C:
    case 0x001D:
    case 0x001E:
    case 0x001F:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Whether a character can change the direction of the text around it:
// right-to-left letters and numbers, and the directional controls.
bool givesDirection(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

bool needsIsolating(const QString &name)
{
    const auto codePoints = name.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(), givesDirection);
}

} // namespace

QString menuText(const QString &name)
{
    QString shown = name;
    for (QChar &c : shown) {
        if (breaksLine(c.unicode()))
            c = u' ';
    }
    if (!needsIsolating(shown))
        return shown;
    QString text;
    text.reserve(shown.size() + 2);
    text.append(QChar(FirstStrongIsolate));
    // The name's own isolates are balanced, so that the closing one below
    // is the one that ends the name: a closer without an opener is left
    // out, and openers left open are closed.
    int open = 0;
    for (const QChar c : std::as_const(shown)) {
        const char16_t code = c.unicode();
        if (opensIsolate(code)) {
            ++open;
        } else if (code == PopDirectionalIsolate) {
            if (open == 0)
                continue;
            --open;
        }
        text.append(c);
    }
    text.append(QString(open + 1, QChar(PopDirectionalIsolate)));
    return text;
}

QString unitMenuText(const Unit &unit, qsizetype first, qsizetype end)
{
    const QString name = unit.name();
    const QString abbreviation = unit.abbreviation();
    const QString display = unit.displayName();
    if (end < 0 || end > display.size())
        end = display.size();
    // The display name in pieces: the name, " [", the abbreviation, "]";
    // the names among them are isolated.
    struct Piece
    {
        qsizetype length;
        bool isName;
    };
    const Piece pieces[] = {{name.size(), true},
                            {abbreviation.isEmpty() ? 0 : 2, false},
                            {abbreviation.size(), true},
                            {abbreviation.isEmpty() ? 0 : 1, false}};
    QString text;
    qsizetype start = 0;
    for (const Piece &piece : pieces) {
        const qsizetype from = std::max(start, first);
        const qsizetype to = std::min(start + piece.length, end);
        if (from < to) {
            const QString part = display.mid(from, to - from);
            text += piece.isName ? menuText(part) : part;
        }
        start += piece.length;
    }
    return text;
}

} // namespace quorvix
