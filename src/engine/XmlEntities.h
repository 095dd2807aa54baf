// The general entities a document declares in its document type
// declaration, and the expansion of references to them. Expansion is
// bounded per reference and for the whole document, so that entities that
// name each other many times over cannot exhaust memory or time.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

namespace quorvix {

class XmlEntities
{
public:
    explicit XmlEntities(qsizetype documentSize);

    // Reads the internal subset of a document type declaration from at,
    // just after its "[", up to and including its "]". Returns the position
    // after the "]", or -1 with error set.
    qsizetype readInternalSubset(const char *data, qsizetype size, qsizetype at,
                                 const char *&error);
    // The declaration names an external subset, whose declarations are not
    // read: references to entities it might declare are then passed over.
    void setExternalSubset() { m_external = true; }

    // Appends the replacement text of the entity reference &name; (the
    // predefined entities, character references and declared entities) to
    // out. Returns null or the error.
    const char *appendReference(QByteArrayView name, QByteArray &out);

private:
    struct Entity
    {
        QByteArray value; // the literal value, references unexpanded
        bool external = false;
        bool expanding = false;
    };
    const char *expandInto(QByteArrayView name, QByteArray &out, int depth, qsizetype limit);
    const char *expandValue(QByteArrayView value, QByteArray &out, int depth, qsizetype limit);
    qsizetype readEntityDeclaration(const char *data, qsizetype size, qsizetype at,
                                    const char *&error);

    QHash<QByteArray, Entity> m_entities;
    bool m_external = false;
    qint64 m_budget; // bytes that expansions may still add in this document
};

// Appends the UTF-8 encoding of a character reference's text ("#38",
// "#x26") to out; false when it names no character XML allows.
bool appendCharacterReference(QByteArrayView reference, QByteArray &out);

} // namespace quorvix
