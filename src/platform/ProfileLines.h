// The lines of a profile file as TProfileFile keeps them: what a line is,
// how names compare and hash, the line ends. Shared by the reader and the
// writer of ProfileFile.h; not an interface of its own.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHashFunctions>

#include <string_view>

namespace quorvix {

namespace ProfileLines {

inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline QByteArrayView TrimmedView(QByteArrayView text)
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

inline LineShape ShapeOf(QByteArrayView line, QByteArrayView *key = nullptr)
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
inline QByteArray Lowered(QByteArrayView name)
{
    return name.toByteArray().toLower();
}

inline char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Names compare whole, byte by byte: a NUL inside a name is one more
// character, never its end.
inline bool SameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

// A hash of a key's ASCII lower case (FNV-1a from the process's seed), so
// that the key index holds no copy of the keys.
inline size_t KeyHash(QByteArrayView key)
{
    size_t hash = 14695981039346656037ULL ^ size_t(QHashSeed::globalSeed());
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(AsciiLower(c));
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Whether a value stands inside a pair of double quotes.
inline bool IsQuoted(const QByteArray &value)
{
    return value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
}

} // namespace ProfileLines

} // namespace quorvix
