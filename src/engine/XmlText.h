// Texts as the unit file writer puts them into an XML document, and the
// characters XML can hold, for the writer and the reader alike.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace quorvix {

// Where a text stands in the document: between tags, or inside an
// attribute value written between double quotes.
enum class XmlPlace
{
    ElementText,
    AttributeValue
};

// The text UTF-8 encoded, with the characters that would end or change
// the markup written as references, so that a reader gets the text back:
// "&", "<" and ">", the double quote in an attribute, tab and line feed in
// an attribute, and carriage return everywhere. Characters that XML 1.0
// cannot hold at all (controls other than tab, line feed and carriage
// return, unpaired surrogates, U+FFFE, U+FFFF) become U+FFFD, so that the
// rest of the document still reads.
QByteArray xmlEscaped(QStringView text, XmlPlace place);

// The text with every character XML 1.0 cannot hold at all (controls other
// than tab, line feed and carriage return, surrogates not part of a pair,
// U+FFFE, U+FFFF) as U+FFFD. The writer saves texts so and the reader reads
// raw ones so, so that a save and a reload keep what was read.
QString xmlHoldable(QString text);

} // namespace quorvix
