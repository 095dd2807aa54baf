#include "catalogue/XmlScanner.h"

#include <QXmlStreamReader>

struct XmlScanner::Token
{
    QXmlStreamReader::TokenType type = QXmlStreamReader::NoToken;
    QString name;
    QString text;
    QXmlStreamAttributes attributes;
    qint64 offset = 0;
};

namespace {

// Entity expansion is bounded per entity by the reader, and the text of the
// whole document here, so that many references to a large entity cannot
// exhaust memory either.
constexpr int EntityExpansionLimit = 4096;
constexpr qint64 TextLimit = 64 * 1024 * 1024;

bool isXmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

} // namespace

XmlScanner::XmlScanner(const QByteArray &document) : FDocument(QString::fromUtf8(document))
{
    restartAfter(0);
}

XmlScanner::~XmlScanner() = default;

void XmlScanner::restartAfter(qint64 offset)
{
    FBase = offset;
    FReader = std::make_unique<QXmlStreamReader>(QStringView(FDocument).mid(offset).toString());
    FReader->setNamespaceProcessing(false);
    FReader->setEntityExpansionLimit(EntityExpansionLimit);
}

bool XmlScanner::readToken(Token &token)
{
    for (;;) {
        const QXmlStreamReader::TokenType type = FReader->readNext();
        if (type == QXmlStreamReader::Invalid) {
            // A document may hold several top-level elements; the reader
            // stops after the first, so go on with a fresh one after it.
            if (FDepth == 0 && FRootEnd >= 0 && FRootEnd < FDocument.size()) {
                const qint64 from = FRootEnd;
                FRootEnd = -1;
                restartAfter(from);
                continue;
            }
            return false;
        }
        if (type == QXmlStreamReader::EndDocument)
            return false;
        token.type = type;
        token.offset = FBase + FReader->characterOffset();
        switch (type) {
        case QXmlStreamReader::StartElement:
            ++FDepth;
            token.name = FReader->qualifiedName().toString();
            token.attributes = FReader->attributes();
            return true;
        case QXmlStreamReader::EndElement:
            --FDepth;
            token.name = FReader->qualifiedName().toString();
            if (FDepth == 0)
                FRootEnd = token.offset;
            return true;
        case QXmlStreamReader::Characters:
            if (FReader->isCDATA())
                continue;
            // White space alone only separates; one blank stands for it.
            token.text = FReader->isWhitespace() ? QStringLiteral(" ") : FReader->text().toString();
            FTextRead += token.text.size();
            if (FTextRead > TextLimit + 4 * FDocument.size())
                return false;
            return true;
        default:
            continue; // declaration, comment, processing instruction, DTD, ...
        }
    }
}

bool XmlScanner::nextToken(Token &token)
{
    if (FPending) {
        token = std::move(*FPending);
        FPending.reset();
        return true;
    }
    return readToken(token);
}

bool XmlScanner::scan()
{
    Token token;
    for (;;) {
        if (!nextToken(token))
            return false;
        switch (token.type) {
        case QXmlStreamReader::StartElement: {
            FName = std::move(token.name);
            FAttributes = std::move(token.attributes);
            FText.clear();
            // <a/> is a start and an end with nothing read in between.
            Token following;
            if (nextToken(following)) {
                if (following.type == QXmlStreamReader::EndElement &&
                    following.offset == token.offset) {
                    FKind = EmptyTag;
                    return true;
                }
                FPending = std::make_unique<Token>(std::move(following));
            }
            FKind = StartTag;
            return true;
        }
        case QXmlStreamReader::EndElement:
            FKind = EndTag;
            FName = std::move(token.name);
            FAttributes.clear();
            FText.clear();
            return true;
        default: {
            // One segment is the character data between two pieces of markup.
            QString raw = std::move(token.text);
            Token following;
            while (nextToken(following)) {
                if (following.type != QXmlStreamReader::Characters) {
                    FPending = std::make_unique<Token>(std::move(following));
                    break;
                }
                raw += following.text;
            }
            FText = Normalise(raw);
            if (FText.isEmpty())
                continue; // white space alone is not a segment
            FKind = Text;
            FName.clear();
            FAttributes.clear();
            return true;
        }
        }
    }
}

QString XmlScanner::attribute(QStringView name) const
{
    for (const QXmlStreamAttribute &attribute : FAttributes) {
        if (attribute.qualifiedName() == name)
            return attribute.value().toString();
    }
    return QString();
}

void XmlScanner::skipElement()
{
    if (FKind != StartTag)
        return;
    int depth = 0;
    while (scan()) {
        if (FKind == StartTag) {
            ++depth;
        } else if (FKind == EndTag) {
            if (depth == 0)
                return;
            --depth;
        }
    }
}

QString XmlScanner::readElementText()
{
    if (FKind != StartTag)
        return QString();
    QString result;
    while (scan()) {
        switch (FKind) {
        case Text:
            result += FText;
            break;
        case StartTag:
            skipElement();
            break;
        case EndTag:
            return result;
        case EmptyTag:
            break;
        }
    }
    return result;
}

QString XmlScanner::Normalise(const QString &text)
{
    // Most texts are already normal: no white space at the ends, no runs.
    bool normal = !text.isEmpty() && !isXmlSpace(text.front()) && !isXmlSpace(text.back());
    for (qsizetype i = 0; normal && i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(' '))
            normal = !isXmlSpace(text.at(i + 1));
        else if (isXmlSpace(c))
            normal = false;
    }
    if (normal || text.isEmpty())
        return text;

    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    qsizetype length = 0;
    bool pendingBlank = false;
    for (QChar c : text) {
        if (isXmlSpace(c)) {
            pendingBlank = length > 0;
            continue;
        }
        if (pendingBlank)
            out[length++] = QLatin1Char(' ');
        pendingBlank = false;
        out[length++] = c;
    }
    result.truncate(length);
    return result;
}
