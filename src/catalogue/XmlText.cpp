#include "catalogue/XmlText.h"

#include <QString>

namespace {

// Characters XML 1.0 cannot hold in any form, not even as references:
// controls other than tab, line feed and carriage return, surrogates that
// are not part of a pair, and U+FFFE and U+FFFF.
bool xmlCannotHold(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) ||
           c == 0xFFFE || c == 0xFFFF;
}

} // namespace

QByteArray xmlEscaped(QStringView text, XmlPlace place)
{
    const bool attribute = place == XmlPlace::AttributeValue;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            result += text.mid(i, 2);
            ++i;
            continue;
        }
        switch (c) {
        case u'&':
            result += u"&amp;";
            break;
        case u'<':
            result += u"&lt;";
            break;
        // Escaped everywhere, so that no text can close a CDATA section.
        case u'>':
            result += u"&gt;";
            break;
        case u'"':
            result += attribute ? u"&quot;" : u"\"";
            break;
        // A reader turns these into blanks in an attribute, and a carriage
        // return into a line feed anywhere; references keep them.
        case u'\t':
            result += attribute ? u"&#9;" : u"\t";
            break;
        case u'\n':
            result += attribute ? u"&#10;" : u"\n";
            break;
        case u'\r':
            result += u"&#13;";
            break;
        default:
            result += xmlCannotHold(c) ? QChar(QChar::ReplacementCharacter) : QChar(c);
        }
    }
    return result.toUtf8();
}
