// The parts of a document the scanner passes over: comments, processing
// instructions, CDATA sections and the document type declaration, whose
// internal subset declares the entities.
#include "engine/XmlEntities.h"
#include "engine/XmlScanner.h"

#include <cstring>

namespace quorvix {

namespace {

// True when the `length` bytes of `text` stand at offset `at`. The size check comes first, so
// memcmp never reads past the data: with size 10, at 7 and length 4, only 3 bytes remain and the
// result is false.
bool startsWith(const char *data, qsizetype size, qsizetype at, const char *text, qsizetype length)
{
    return size - at >= length && std::memcmp(data + at, text, size_t(length)) == 0;
}

} // namespace

// Called on "<!": a comment, CDATA section or document type declaration.
bool XmlScanner::atTopLevelMarkup()
{
    if (startsWith(m_data, m_size, m_pos, "<!--", 4))
        return skipComment();
    if (startsWith(m_data, m_size, m_pos, "<![CDATA[", 9))
        return skipCdata();
    if (startsWith(m_data, m_size, m_pos, "<!DOCTYPE", 9)) {
        // A document type declaration is accepted only while no element is open.
        if (!m_open.empty())
            return fail("document type declaration inside an element", m_pos);
        return readDoctype();
    }
    return fail("not well-formed", m_pos);
}

bool XmlScanner::skipComment()
{
    // The search starts after "<!--", so the comment's own dashes cannot close it: "<!-->" is not
    // a whole comment.
    const qsizetype end = QByteArrayView(m_data, m_size).indexOf("-->", m_pos + 4);
    if (end < 0)
        return fail("unexpected end of file", m_size);
    m_pos = end + 3;
    return true;
}

bool XmlScanner::skipProcessingInstruction()
{
    // Searching after "<?" keeps "<?>" from ending itself.
    const qsizetype end = QByteArrayView(m_data, m_size).indexOf("?>", m_pos + 2);
    if (end < 0)
        return fail("unexpected end of file", m_size);
    m_pos = end + 2;
    return true;
}

bool XmlScanner::skipCdata()
{
    const qsizetype end = QByteArrayView(m_data, m_size).indexOf("]]>", m_pos + 9);
    if (end < 0)
        return fail("unexpected end of file", m_size);
    m_pos = end + 3;
    return true;
}

bool XmlScanner::readDoctype()
{
    // Scanning starts just after "<!DOCTYPE". The first '>' outside quotes and outside the
    // internal subset ends the declaration.
    qsizetype at = m_pos + 9;
    while (at < m_size) {
        const char c = m_data[at];
        if (c == '>') {
            m_pos = at + 1;
            return true;
        }
        if (c == '[') {
            const char *error = nullptr;
            // The entity table reads the subset from just after '['. It returns the position to
            // scan next, which is used as it stands without the increment, or a negative value
            // with `error` set.
            at = m_entities->readInternalSubset(m_data, m_size, at + 1, error);
            if (at < 0)
                return fail(error, m_size);
            continue;
        }
        if (c == '"' || c == '\'') {
            // Within a quoted literal, '>' and '[' do not count. An unclosed quote leaves the loop
            // and ends in the end-of-file error.
            const void *close = std::memchr(m_data + at + 1, c, size_t(m_size - at - 1));
            if (!close)
                break;
            at = static_cast<const char *>(close) - m_data;
        } else if (startsWith(m_data, m_size, at, "SYSTEM", 6) ||
                   startsWith(m_data, m_size, at, "PUBLIC", 6)) {
            // Either keyword outside quotes marks an external subset on the entity table.
            m_entities->setExternalSubset();
        }
        ++at;
    }
    return fail("unexpected end of file", m_size);
}

} // namespace quorvix
