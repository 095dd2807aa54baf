#include "engine/XmlText.h"

#include <QString>

namespace quorvix {

QString xmlHoldable(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) ||
            c == 0xFFFE || c == 0xFFFF)
            text[i] = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

QByteArray xmlEscaped(QStringView text, XmlPlace place)
{
    const bool attribute = place == XmlPlace::AttributeValue;
    QString result;
    result.reserve(text.size());
    for (const QChar character : xmlHoldable(text.toString())) {
        const char16_t c = character.unicode();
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
            result += character;
        }
    }
    return result.toUtf8();
}

} // namespace quorvix
