// A part-by-part XML scanner over a UTF-8 document held in memory: start
// tags, empty-element tags, end tags and normalised text segments, with
// everything else (declaration, comments, processing instructions, the
// document type declaration, CDATA) passed over. One pass over the bytes,
// nothing copied but the texts handed out.
//
// Malformed XML is read as far as it goes: the first error ends the scan
// and is kept with its line. Several top-level elements are read one after
// the other.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace quorvix {

class XmlEntities;

class XmlScanner
{
public:
    enum Kind
    {
        StartTag,
        EmptyTag,
        EndTag,
        Text
    };

    explicit XmlScanner(const QByteArray &document);
    ~XmlScanner();
    XmlScanner(const XmlScanner &) = delete;
    XmlScanner &operator=(const XmlScanner &) = delete;

    // Advances to the next part; false at the end of the document or where
    // the document stops being readable.
    bool scan();

    Kind kind() const { return m_kind; }
    // The current tag's name as written, prefix included.
    const QString &name() const { return m_name; }
    // A text segment with references resolved and white space normalised.
    const QString &text() const { return m_text; }
    // The value of an attribute of the current tag, empty when absent; the
    // names asked for are ASCII.
    QString attribute(QStringView name) const;

    // Called on a start tag: skips past the element's end tag. Does nothing
    // on an empty-element tag.
    void skipElement();
    // Called on a start tag or empty-element tag: the element's own text,
    // leaving the scanner on its end tag.
    QString readElementText();

    // The byte offset in the document where the current tag begins.
    qsizetype tagOffset() const { return m_tagOffset; }
    // The 1-based line that holds the byte at offset.
    int lineOf(qsizetype offset) const;

    // Why the scan ended early: empty when it read the whole document.
    const QString &errorMessage() const { return m_error; }
    // The 1-based line of the error; 0 when there is none.
    int errorLine() const { return m_errorLine; }

private:
    struct Range
    {
        qsizetype from = 0;
        qsizetype length = 0;
    };
    struct Attribute
    {
        Range name;
        Range value;
        bool plain = true;  // no reference and no white space to replace
        QByteArray decoded; // the value when it is not plain
    };

    bool fail(const char *message, qsizetype at);
    bool failAt(const QString &message, qsizetype at);
    bool atTopLevelMarkup();
    bool readStartTag();
    bool readEndTag();
    bool readTextSegment();
    bool onlySpaceOutsideElements(qsizetype end);
    bool readAttributes(qsizetype &at);
    bool skipComment();
    bool skipProcessingInstruction();
    bool skipCdata();
    bool readDoctype();
    qsizetype nameEnd(qsizetype at) const;
    QString internedName(Range range) const;
    bool appendReference(qsizetype &at, QByteArray &out);
    bool decodeAttribute(Attribute &attribute);

    QByteArray m_document;
    const char *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_pos = 0;
    qsizetype m_tagOffset = 0;
    std::vector<Range> m_open; // names of the elements open at this point
    bool m_rootSeen = false;
    std::unique_ptr<XmlEntities> m_entities;
    Kind m_kind = Text;
    QString m_name;
    QString m_text;
    std::vector<Attribute> m_attributes;
    mutable std::vector<std::pair<QByteArray, QString>> m_names; // names and short values met
    // Where in m_names a text of that length and those first and last bytes
    // was last found, -1 for none: most look-ups end at the first compare.
    mutable std::array<int, 256> m_nameSlots;
    QByteArray m_buffer; // a text being put together
    QString m_error;
    int m_errorLine = 0;
};

} // namespace quorvix
