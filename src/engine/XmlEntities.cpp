/*
 * Collects the general entities declared in a document type declaration's internal subset and
 * expands entity references on demand. readInternalSubset walks the subset and stores the literal
 * value of each general entity the first time its name is declared. If a parameter entity appears,
 * the table is marked open-ended. appendReference then expands a name recursively through
 * expandInto and expandValue. Each expansion is capped twice: by a per-reference byte ceiling
 * measured from the output's starting size, and by a document-wide budget charged with every
 * expansion's growth. Nesting stops at a fixed depth, and a flag on each entity catches
 * self-reference.
 */
#include "engine/XmlEntities.h"

#include <cstring>

namespace quorvix {

namespace {

// A single reference may expand to this many bytes, a whole document to
// this many more than four times its size.
constexpr qsizetype ReferenceLimit = 4096;
constexpr qint64 DocumentLimit = 64 * 1024 * 1024;
// Maximum nesting of declared-entity expansions. Depth grows only on entering a declared entity,
// so predefined and character references add none.
constexpr int DepthLimit = 32;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A bounds-checked prefix test: false when fewer than strlen(text) bytes remain after at, so
// memcmp never reads past size.
bool startsWith(const char *data, qsizetype size, qsizetype at, const char *text)
{
    const qsizetype length = qsizetype(std::strlen(text));
    return size - at >= length && std::memcmp(data + at, text, size_t(length)) == 0;
}

qsizetype skipSpace(const char *data, qsizetype size, qsizetype at)
{
    while (at < size && isSpace(data[at]))
        ++at;
    return at;
}

// The position after the end marker, or -1.
qsizetype skipPast(const char *data, qsizetype size, qsizetype at, const char *marker)
{
    // Searches only from at onward. For example, "-->" found 10 bytes after at gives at + 10 + 3.
    const qsizetype found = QByteArrayView(data + at, size - at).indexOf(marker);
    return found < 0 ? -1 : at + found + qsizetype(std::strlen(marker));
}

// The position after the ">" that closes a declaration, quoted text passed
// over; -1 when there is none.
qsizetype skipDeclaration(const char *data, qsizetype size, qsizetype at)
{
    // Quoted text is skipped whole, so a '>' inside "a>b" does not end the declaration; an
    // unclosed quote gives -1 rather than running on to the end.
    while (at < size) {
        const char c = data[at++];
        if (c == '>')
            return at;
        if (c == '"' || c == '\'') {
            const void *close = std::memchr(data + at, c, size_t(size - at));
            if (!close)
                return -1;
            at = static_cast<const char *>(close) - data + 1;
        }
    }
    return -1;
}

// Encodes a code point as one to four UTF-8 bytes. The only caller has already limited it to
// 0x10FFFF. For example, 0xE9 gives 0xC3 0xA9.
void appendUtf8(char32_t c, QByteArray &out)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

bool appendCharacterReference(QByteArrayView reference, QByteArray &out)
{
    // Needs '#' and at least one more byte. Only a lowercase 'x' marks hex, so "#X26" fails when
    // 'X' is read as a non-digit.
    if (reference.size() < 2 || reference.at(0) != '#')
        return false;
    const bool hex = reference.at(1) == 'x';
    qsizetype at = hex ? 2 : 1;
    // Refuses "#x" with no digits after it.
    if (at >= reference.size())
        return false;
    char32_t value = 0;
    for (; at < reference.size(); ++at) {
        const char c = reference.at(at);
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return false;
        value = value * (hex ? 16 : 10) + char32_t(digit);
        // Checked after each digit, so value cannot overflow char32_t. For example, "#x110000"
        // fails on its last digit, when the value reaches 0x110000.
        if (value > 0x10FFFF)
            return false;
    }
    // Keeps only the characters XML 1.0 allows: tab, LF, CR and the ranges that leave out
    // surrogates, 0xFFFE and 0xFFFF. For example, "#0" and "#xD800" are refused.
    const bool allowed = value == 0x9 || value == 0xA || value == 0xD ||
                         (value >= 0x20 && value <= 0xD7FF) ||
                         (value >= 0xE000 && value <= 0xFFFD) || value >= 0x10000;
    if (!allowed)
        return false;
    appendUtf8(value, out);
    return true;
}

// The budget grows with the input. A 1 MiB document may add 64 MiB plus 4 MiB through all its
// expansions together.
XmlEntities::XmlEntities(qsizetype documentSize)
    : m_budget(DocumentLimit + 4 * qint64(documentSize))
{
}

qsizetype XmlEntities::readInternalSubset(const char *data, qsizetype size, qsizetype at,
                                          const char *&error)
{
    // Each branch moves at past one item of markup, or sets it to -1 when its terminator is
    // missing; -1 breaks out to the end-of-file error.
    for (;;) {
        at = skipSpace(data, size, at);
        if (at >= size)
            break;
        if (data[at] == ']')
            return at + 1;
        if (data[at] == '%') {
            // A parameter entity may declare anything: references to
            // entities not declared here are no error then.
            m_external = true;
            // A parameter-entity reference is skipped only up to its ';'; its content is never
            // read or expanded.
            const void *end = std::memchr(data + at, ';', size_t(size - at));
            at = end ? static_cast<const char *>(end) - data + 1 : -1;
        } else if (startsWith(data, size, at, "<!--")) {
            at = skipPast(data, size, at + 4, "-->");
        } else if (startsWith(data, size, at, "<?")) {
            at = skipPast(data, size, at + 2, "?>");
        } else if (startsWith(data, size, at, "<!ENTITY")) {
            at = readEntityDeclaration(data, size, at + 8, error);
            if (error)
                return -1;
        } else if (startsWith(data, size, at, "<!")) {
            // Any other declaration, such as ELEMENT or ATTLIST, is passed over whole, with its
            // quoted text.
            at = skipDeclaration(data, size, at + 2);
        } else {
            error = "malformed document type declaration";
            return -1;
        }
        if (at < 0)
            break;
    }
    error = "unexpected end of file";
    return -1;
}

qsizetype XmlEntities::readEntityDeclaration(const char *data, qsizetype size, qsizetype at,
                                             const char *&error)
{
    at = skipSpace(data, size, at);
    // Called just after "<!ENTITY". A '%' after the leading white space marks a parameter entity,
    // which is parsed but never stored.
    const bool parameter = at < size && data[at] == '%';
    if (parameter)
        at = skipSpace(data, size, at + 1);
    const qsizetype nameStart = at;
    // The name runs up to white space, a quote or '>'. It is not checked against XML's name rules.
    while (at < size && !isSpace(data[at]) && data[at] != '"' && data[at] != '\'' &&
           data[at] != '>')
        ++at;
    const QByteArray name(data + nameStart, at - nameStart);
    at = skipSpace(data, size, at);
    if (at >= size) {
        error = "unexpected end of file";
        return -1;
    }
    Entity entity;
    // A quoted literal becomes the value exactly as written. Anything else is taken as an external
    // identifier and only flagged.
    if (data[at] == '"' || data[at] == '\'') {
        const void *close = std::memchr(data + at + 1, data[at], size_t(size - at - 1));
        if (!close) {
            error = "unexpected end of file";
            return -1;
        }
        const qsizetype end = static_cast<const char *>(close) - data;
        entity.value = QByteArray(data + at + 1, end - at - 1);
        at = end + 1;
    } else {
        entity.external = true; // SYSTEM or PUBLIC: not read
    }
    // An empty name, as in <!ENTITY "x">, is refused only after its value has been consumed.
    if (name.isEmpty()) {
        error = "malformed entity declaration";
        return -1;
    }
    // The first declaration of an entity is the one that counts.
    if (!parameter && !m_entities.contains(name))
        m_entities.insert(name, entity);
    // Passes over whatever follows the value, such as a SYSTEM literal or NDATA, up to the closing
    // '>'.
    const qsizetype end = skipDeclaration(data, size, at);
    if (end < 0)
        error = "unexpected end of file";
    return end;
}

const char *XmlEntities::appendReference(QByteArrayView name, QByteArray &out)
{
    const qsizetype before = out.size();
    // The per-reference limit is measured from out's size on entry. So each reference may add
    // ReferenceLimit bytes whatever out already holds: an out of 100 bytes gives a limit of 4196.
    const char *error = expandInto(name, out, 0, before + ReferenceLimit);
    // The growth is charged even when expansion failed partway, so bytes already appended still
    // count against the document budget.
    m_budget -= out.size() - before;
    // The budget is checked only after the whole reference has expanded.
    if (!error && m_budget < 0)
        error = "entity expansion too large";
    return error;
}

const char *XmlEntities::expandInto(QByteArrayView name, QByteArray &out, int depth,
                                    qsizetype limit)
{
    // Character references are decoded at once, with no depth check.
    if (name.startsWith('#'))
        return appendCharacterReference(name, out) ? nullptr : "invalid character reference";
    // The five predefined entities take precedence over any declaration with the same name.
    static const struct
    {
        const char *name;
        char text;
    } predefined[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    for (const auto &entry : predefined) {
        if (name == entry.name) {
            out += entry.text;
            return nullptr;
        }
    }
    const auto found = m_entities.find(name.toByteArray());
    if (found == m_entities.end())
        return m_external ? nullptr : "undefined entity";
    if (found->external)
        return nullptr; // its text is not read
    // expanding marks the entities on the current expansion path, so &a; inside a's own value, or
    // a chain from a to b and back to a, is refused. Depth caps even chains without a cycle at
    // DepthLimit levels.
    if (found->expanding || depth >= DepthLimit)
        return "recursive entity";
    found->expanding = true;
    // Nothing is declared during an expansion, so found stays valid.
    const char *error = expandValue(found->value, out, depth + 1, limit);
    // Cleared whatever the result, so a later reference to the same entity can expand again.
    found->expanding = false;
    return error;
}

const char *XmlEntities::expandValue(QByteArrayView value, QByteArray &out, int depth,
                                     qsizetype limit)
{
    qsizetype at = 0;
    // Copies the text between references as it is and recurses for each &name; it finds. The limit
    // is checked after every chunk, so runaway growth stops early rather than at the end.
    while (at < value.size()) {
        const qsizetype amp = value.indexOf('&', at);
        const qsizetype plainEnd = amp < 0 ? value.size() : amp;
        out.append(value.data() + at, plainEnd - at);
        if (out.size() > limit)
            return "entity expansion too large";
        if (amp < 0)
            break;
        // The name is whatever lies before the next ';' and is not checked here. A value "a &b c"
        // with no ';' fails as malformed.
        const qsizetype semicolon = value.indexOf(';', amp);
        if (semicolon < 0)
            return "malformed reference";
        if (const char *error =
                expandInto(value.sliced(amp + 1, semicolon - amp - 1), out, depth, limit))
            return error;
        if (out.size() > limit)
            return "entity expansion too large";
        at = semicolon + 1;
    }
    return nullptr;
}

} // namespace quorvix
