/*
 * Scans an in-memory UTF-8 XML document one part at a time. scan looks at the bytes at m_pos and
 * hands over to a text, start-tag or end-tag reader. Each reader leaves the part's kind, name,
 * attributes or text in members and advances m_pos. The names of open elements are kept as byte
 * ranges on a stack and compared byte for byte at end tags. Attributes are stored as ranges and
 * decoded only when asked for, with names and short values interned in a small cache. Every error
 * goes through failAt, which records the message and line and moves m_pos to the end, so every
 * later scan returns false.
 */
#include "engine/XmlScanner.h"

#include "engine/XmlEntities.h"
#include "engine/XmlText.h"

#include <algorithm>
#include <cstring>

namespace quorvix {

namespace {

// Distinct tag names kept decoded; a document with more decodes the rest
// each time.
constexpr size_t NameCacheSize = 64;
// Attribute values up to this length are kept decoded like names.
constexpr qsizetype ShortValue = 8;

// Only the four XML white-space bytes count; other control bytes are content.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes that end a name.
bool endsName(char c)
{
    // Any byte not listed, including every byte from 0x80 up, belongs to a name, so UTF-8 names
    // pass without decoding.
    switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '/':
    case '>':
    case '=':
    case '<':
    case '"':
    case '\'':
    case '&':
    case '\0':
        return true;
    default:
        return false;
    }
}

bool startsName(char c)
{
    // A name may not begin with a digit, '-', '.', '!', '?' or ';', though these may follow its
    // first byte. For example, "<1a>" fails as not well-formed.
    return !endsName(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.' && c != '!' &&
           c != '?' && c != ';';
}

// True when the bytes hold no run of white space and no white space other
// than a blank (a single blank between words is normal).
bool isNormal(const char *text, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == ' ') {
            if (isSpace(text[i + 1]))
                return false;
        } else if (c == '\t' || c == '\n' || c == '\r') {
            return false;
        }
    }
    return true;
}

// White space stripped at both ends, inner runs folded into one blank.
QString normalisedText(const char *text, qsizetype length)
{
    // Trailing white space is dropped first, then leading. A segment of white space alone ends as
    // an empty QString, which scan treats as nothing to report.
    while (length > 0 && isSpace(text[length - 1]))
        --length;
    while (length > 0 && isSpace(*text)) {
        ++text;
        --length;
    }
    if (length == 0)
        return QString();
    // The fast path: text already in normal form is converted as it stands, without the folding
    // copy.
    if (isNormal(text, length))
        return xmlHoldable(QString::fromUtf8(text, length));
    // Folding never makes the text longer than the trimmed input, so a buffer of length bytes is
    // enough. For example, "a \n\t b" becomes "a b".
    QByteArray result(length, Qt::Uninitialized);
    char *out = result.data();
    qsizetype used = 0;
    bool pendingBlank = false;
    for (qsizetype i = 0; i < length; ++i) {
        const char c = text[i];
        if (isSpace(c)) {
            pendingBlank = true;
            continue;
        }
        // A blank is written only just before the next byte that is not white space, so runs
        // collapse to one blank and none is left at the end.
        if (pendingBlank)
            out[used++] = ' ';
        pendingBlank = false;
        out[used++] = c;
    }
    return xmlHoldable(QString::fromUtf8(out, used));
}

} // namespace

// m_data and m_size refer to the scanner's own m_document, which lives as long as the scanner. The
// entity budget is sized from the whole document.
XmlScanner::XmlScanner(const QByteArray &document)
    : m_document(document), m_data(m_document.constData()), m_size(m_document.size()),
      m_entities(std::make_unique<XmlEntities>(m_document.size()))
{
    // -1 marks every name slot as empty.
    m_nameSlots.fill(-1);
    // A UTF-8 byte order mark is skipped so that it is not read as text outside the document
    // element.
    if (m_size >= 3 && std::memcmp(m_data, "\xEF\xBB\xBF", 3) == 0)
        m_pos = 3;
}

// Defined here, where XmlEntities is a complete type, as the unique_ptr member needs for its
// deleter.
XmlScanner::~XmlScanner() = default;

bool XmlScanner::fail(const char *message, qsizetype at)
{
    return failAt(QString::fromLatin1(message), at);
}

bool XmlScanner::failAt(const QString &message, qsizetype at)
{
    // An error at the very end belongs to the last line, not to the empty
    // one after a final line feed.
    at = std::clamp<qsizetype>(at, 0, m_size);
    if (at == m_size && at > 0 && m_data[at - 1] == '\n')
        --at;
    m_error = message;
    m_errorLine = lineOf(at);
    // Moving m_pos to the end and clearing the open stack makes every later scan return false
    // through the m_error check.
    m_pos = m_size;
    m_open.clear();
    return false;
}

int XmlScanner::lineOf(qsizetype offset) const
{
    offset = std::clamp<qsizetype>(offset, 0, m_size);
    return 1 + int(std::count(m_data, m_data + offset, '\n'));
}

bool XmlScanner::scan()
{
    // Once an error is set, every call returns false.
    if (!m_error.isEmpty())
        return false;
    // At the end of the input, open elements or a missing root element become errors. A clean end
    // returns false with m_error still empty.
    if (m_pos >= m_size) {
        if (!m_open.empty())
            return fail("unexpected end of file", m_size);
        if (!m_rootSeen)
            return fail(m_size == 0 ? "the document is empty" : "no element found", m_size);
        return false;
    }
    // Text, comments, processing instructions, CDATA and the doctype all go to the text reader. So
    // does a '<' that is the document's last byte, which the reader then reports as the end of the
    // file.
    if (m_data[m_pos] != '<' || m_pos + 1 >= m_size ||
        (m_data[m_pos + 1] == '!' || m_data[m_pos + 1] == '?')) {
        if (!readTextSegment())
            return false;
        if (!m_text.isEmpty())
            return true;
        return scan(); // white space alone, or nothing but passed-over parts
    }
    if (m_data[m_pos + 1] == '/')
        return readEndTag();
    return readStartTag();
}

// Reads character data, with comments, processing instructions, CDATA and
// (at the top level) the document type declaration passed over, up to the
// next tag or the end; the text is empty when it was white space alone.
bool XmlScanner::readTextSegment()
{
    m_kind = Text;
    m_name.clear();
    m_attributes.clear();
    m_text.clear();
    Range single{m_pos, 0}; // the text while it is one plain run of bytes
    bool buffered = false;
    m_buffer.truncate(0); // keeps its capacity for the next text
    // Copies the first plain run into m_buffer only when a reference or a second run appears, so a
    // segment of one run is never copied.
    auto switchToBuffer = [&] {
        if (!buffered)
            m_buffer.append(m_data + single.from, single.length);
        buffered = true;
    };
    while (m_pos < m_size) {
        const char c = m_data[m_pos];
        if (c == '<') {
            if (m_pos + 1 >= m_size)
                return fail("unexpected end of file", m_size);
            const char next = m_data[m_pos + 1];
            // Markup is passed over in place and the loop goes on gathering text, so the text on
            // both sides of a comment forms one segment.
            if (next == '!') {
                if (!atTopLevelMarkup())
                    return false;
                continue;
            }
            if (next == '?') {
                if (!skipProcessingInstruction())
                    return false;
                continue;
            }
            break; // a tag
        }
        if (c == '&') {
            // A reference outside every element counts as text outside the document element,
            // whatever it expands to.
            if (m_open.empty())
                return fail("text outside the document element", m_pos);
            switchToBuffer();
            if (!appendReference(m_pos, m_buffer))
                return false;
            continue;
        }
        // The run ends at the next '<' or '&', whichever comes first, or at the end of the
        // document.
        const void *stop = std::memchr(m_data + m_pos, '<', size_t(m_size - m_pos));
        qsizetype end = stop ? static_cast<const char *>(stop) - m_data : m_size;
        if (const void *amp = std::memchr(m_data + m_pos, '&', size_t(end - m_pos)))
            end = static_cast<const char *>(amp) - m_data;
        // Outside the document element only white space may appear; any other byte ends the scan.
        if (m_open.empty() && !onlySpaceOutsideElements(end))
            return false;
        // The first run is kept as a range. A later run, for example after a comment, switches the
        // segment to the buffer.
        if (!buffered && single.length == 0) {
            single = {m_pos, end - m_pos};
        } else {
            switchToBuffer();
            m_buffer.append(m_data + m_pos, end - m_pos);
        }
        m_pos = end;
    }
    if (buffered)
        m_text = normalisedText(m_buffer.constData(), m_buffer.size());
    else if (single.length > 0)
        m_text = normalisedText(m_data + single.from, single.length);
    return true;
}

qsizetype XmlScanner::nameEnd(qsizetype at) const
{
    // Returns at unchanged when no name begins there; callers treat that as a missing name.
    if (at >= m_size || !startsName(m_data[at]))
        return at;
    while (at < m_size && !endsName(m_data[at]))
        ++at;
    return at;
}

QString XmlScanner::internedName(Range range) const
{
    const char *bytes = m_data + range.from;
    const auto matches = [&](const QByteArray &raw) {
        return raw.size() == range.length &&
               std::memcmp(raw.constData(), bytes, size_t(range.length)) == 0;
    };
    const unsigned char first = range.length > 0 ? uchar(bytes[0]) : 0;
    const unsigned char last = range.length > 0 ? uchar(bytes[range.length - 1]) : 0;
    // The slot index mixes the length with the first and last bytes, masked to 0 to 255. For
    // example, "ab" gives (2*31 + 97*7 + 98) & 0xff = 839 & 0xff = 71. Texts that collide simply
    // overwrite the slot.
    int &slot = m_nameSlots[(size_t(range.length) * 31 + first * 7 + last) & 0xff];
    // A slot hit is still confirmed by comparing the bytes, since different texts can share a
    // slot.
    if (slot >= 0 && matches(m_names[size_t(slot)].first))
        return m_names[size_t(slot)].second;
    // On a slot miss, the whole cache of at most NameCacheSize entries is searched, and a hit
    // repoints the slot.
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (matches(m_names[i].first)) {
            slot = int(i);
            return m_names[i].second;
        }
    }
    QString name = xmlHoldable(QString::fromUtf8(bytes, range.length));
    // Once the cache is full, new texts are not stored, and their slot keeps pointing at its older
    // entry.
    if (m_names.size() < NameCacheSize) {
        slot = int(m_names.size());
        m_names.emplace_back(QByteArray(bytes, range.length), name);
    }
    return name;
}

bool XmlScanner::readStartTag()
{
    m_tagOffset = m_pos;
    const qsizetype nameStart = m_pos + 1;
    qsizetype at = nameEnd(nameStart);
    // For example, "<1>" and "< a>" have no name.
    if (at == nameStart)
        return fail(at >= m_size ? "unexpected end of file" : "not well-formed", at);
    const Range name{nameStart, at - nameStart};
    m_attributes.clear();
    if (!readAttributes(at))
        return false;
    // readAttributes leaves at on the '/' of "/>" or on the '>', so the tag ends two bytes or one
    // byte later.
    const bool empty = m_data[at] == '/';
    m_pos = at + (empty ? 2 : 1);
    m_rootSeen = true;
    // Only non-empty elements go on the open stack, since an empty-element tag needs no end tag.
    if (!empty)
        m_open.push_back(name);
    m_kind = empty ? EmptyTag : StartTag;
    m_name = internedName(name);
    m_text.clear();
    return true;
}

// Reads the attributes from at, after the tag's name, up to "/>" or ">",
// where it leaves at.
bool XmlScanner::readAttributes(qsizetype &at)
{
    for (;;) {
        // before marks where the search for this attribute began. A name directly after the
        // previous value, with no white space between them, fails as malformed.
        const qsizetype before = at;
        while (at < m_size && isSpace(m_data[at]))
            ++at;
        if (at >= m_size)
            return fail("unexpected end of file", m_size);
        if (m_data[at] == '>')
            return true;
        if (m_data[at] == '/') {
            if (at + 1 >= m_size)
                return fail("unexpected end of file", m_size);
            if (m_data[at + 1] == '>')
                return true;
            return fail("not well-formed", at);
        }
        const qsizetype nameStart = at;
        at = nameEnd(at);
        if (at == nameStart || at == before)
            return fail("malformed attribute", nameStart);
        Attribute attribute;
        attribute.name = {nameStart, at - nameStart};
        while (at < m_size && isSpace(m_data[at]))
            ++at;
        if (at >= m_size || m_data[at] != '=')
            return fail(at >= m_size ? "unexpected end of file" : "malformed attribute", at);
        ++at;
        while (at < m_size && isSpace(m_data[at]))
            ++at;
        if (at >= m_size || (m_data[at] != '"' && m_data[at] != '\''))
            return fail(at >= m_size ? "unexpected end of file" : "malformed attribute", at);
        const char quote = m_data[at++];
        // The value runs to the next matching quote, so the other quote character may appear
        // inside it.
        const void *close = std::memchr(m_data + at, quote, size_t(m_size - at));
        if (!close)
            return fail("unexpected end of file", m_size);
        const qsizetype end = static_cast<const char *>(close) - m_data;
        attribute.value = {at, end - at};
        // A value holding '&', tab, LF or CR has to be rewritten, so it is decoded at once into
        // attribute.decoded. Other values stay ranges into the document.
        for (qsizetype i = at; i < end; ++i) {
            const char c = m_data[i];
            if (c == '<')
                return fail("'<' in an attribute value", i);
            if (c == '&' || c == '\t' || c == '\n' || c == '\r')
                attribute.plain = false;
        }
        if (!attribute.plain && !decodeAttribute(attribute))
            return false;
        m_attributes.push_back(std::move(attribute));
        at = end + 1;
    }
}

// References resolved, each white-space character a blank (a CR LF pair one
// blank), as XML normalises attribute values.
bool XmlScanner::decodeAttribute(Attribute &attribute)
{
    qsizetype at = attribute.value.from;
    const qsizetype end = at + attribute.value.length;
    while (at < end) {
        const char c = m_data[at];
        if (c == '&') {
            // Moves at past the ';'. The expanded text is appended as it is, without the
            // white-space rewrite below.
            if (!appendReference(at, attribute.decoded))
                return false;
            // A ';' found beyond the closing quote means the reference ran out of the value, so it
            // is refused.
            if (at > end)
                return fail("malformed reference", end);
            continue;
        }
        // For a CR LF pair, the extra step skips the LF; the CR's blank is the only one appended.
        if (c == '\r' && at + 1 < end && m_data[at + 1] == '\n')
            ++at;
        attribute.decoded += isSpace(c) ? ' ' : c;
        ++at;
    }
    return true;
}

bool XmlScanner::readEndTag()
{
    m_tagOffset = m_pos;
    const qsizetype nameStart = m_pos + 2;
    qsizetype at = nameEnd(nameStart);
    const Range name{nameStart, at - nameStart};
    while (at < m_size && isSpace(m_data[at]))
        ++at;
    if (at >= m_size)
        return fail("unexpected end of file", m_size);
    // An empty name is caught only after the '>' check, so "</>" fails as not well-formed.
    if (m_data[at] != '>' || name.length == 0)
        return fail("not well-formed", at);
    if (m_open.empty())
        return fail("end tag without a start tag", m_pos);
    const Range open = m_open.back();
    // Compared byte for byte with the innermost open name. For example, "<a><b></a>" fails with:
    // mismatched tag: </a> where </b> was expected.
    if (open.length != name.length ||
        std::memcmp(m_data + open.from, m_data + name.from, size_t(name.length)) != 0)
        return failAt(QStringLiteral("mismatched tag: </%1> where </%2> was expected")
                          .arg(QString::fromUtf8(m_data + name.from, name.length),
                               QString::fromUtf8(m_data + open.from, open.length)),
                      m_pos);
    m_open.pop_back();
    m_pos = at + 1;
    m_kind = EndTag;
    m_name = internedName(name);
    m_attributes.clear();
    m_text.clear();
    return true;
}

// Between top-level elements only white space may stand.
bool XmlScanner::onlySpaceOutsideElements(qsizetype end)
{
    // Reports the offset of the first byte that is not white space, so the error line is where the
    // stray text begins.
    for (qsizetype i = m_pos; i < end; ++i) {
        if (!isSpace(m_data[i]))
            return fail("text outside the document element", i);
    }
    return true;
}

// Called on "&": appends what the reference stands for and moves past it.
bool XmlScanner::appendReference(qsizetype &at, QByteArray &out)
{
    // Names are short; a reference without ";" soon after is malformed.
    const qsizetype searchEnd = std::min(m_size, at + 1024);
    // The search stops at 1024 bytes or at the end of the document, whichever comes first.
    const void *semicolon = std::memchr(m_data + at, ';', size_t(searchEnd - at));
    if (!semicolon)
        return fail("malformed reference", at);
    const qsizetype end = static_cast<const char *>(semicolon) - m_data;
    const QByteArrayView name(m_data + at + 1, end - at - 1);
    // Any byte that would end a name, such as white space, a quote, '<' or '&', makes the
    // reference malformed. '#' and digits pass, for character references.
    if (name.isEmpty() || std::any_of(name.begin(), name.end(), endsName))
        return fail("malformed reference", at);
    // The message names the reference, cut to 64 bytes; for example, "undefined entity &foo;".
    if (const char *error = m_entities->appendReference(name, out))
        return failAt(QString::fromLatin1(error) + QStringLiteral(" &") +
                          QString::fromUtf8(name.first(std::min<qsizetype>(name.size(), 64))) +
                          QLatin1Char(';'),
                      at);
    at = end + 1;
    return true;
}

QString XmlScanner::attribute(QStringView name) const
{
    // A linear search that compares each requested UTF-16 unit with one raw byte, so only ASCII
    // names can match.
    for (const Attribute &attribute : m_attributes) {
        const char *raw = m_data + attribute.name.from;
        if (attribute.name.length != name.size() ||
            !std::equal(name.begin(), name.end(), raw,
                        [](QChar c, char b) { return c.unicode() == uchar(b); }))
            continue;
        if (!attribute.plain)
            return xmlHoldable(QString::fromUtf8(attribute.decoded));
        // Short values such as language codes repeat: they are shared.
        if (attribute.value.length <= ShortValue)
            return internedName(attribute.value);
        // Longer plain values are decoded afresh on every call.
        return xmlHoldable(
            QString::fromUtf8(m_data + attribute.value.from, attribute.value.length));
    }
    // An absent attribute gives a null QString.
    return QString();
}

void XmlScanner::skipElement()
{
    if (m_kind != StartTag)
        return;
    // depth counts the start tags nested inside the element. Empty-element tags and text leave it
    // unchanged, and the first end tag met at depth zero is the element's own.
    int depth = 0;
    // When scan fails, the loop ends without reaching the end tag.
    while (scan()) {
        if (m_kind == StartTag) {
            ++depth;
        } else if (m_kind == EndTag) {
            if (depth == 0)
                return;
            --depth;
        }
    }
}

QString XmlScanner::readElementText()
{
    // Only a start tag has content. Any other part gives an empty string without moving the
    // scanner.
    if (m_kind != StartTag)
        return QString();
    QString result;
    while (scan()) {
        switch (m_kind) {
        case Text:
            // Segments are joined as they are, each trimmed and folded on its own, so white space
            // at the join is lost: "a <b/> c" gives "ac".
            result += m_text;
            break;
        case StartTag:
            // Child elements are skipped with all their text, so only the element's own text is
            // kept.
            skipElement();
            break;
        case EndTag:
            return result;
        case EmptyTag:
            break;
        }
    }
    // Reached only when the scan stops early, on an error or at the end of the file, and the text
    // gathered so far is returned.
    return result;
}

} // namespace quorvix
