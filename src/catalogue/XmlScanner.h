// A part-by-part XML scanner over QXmlStreamReader: start tags, empty-element
// tags, end tags and normalised text segments, everything else passed over.
#pragma once

#include <QString>
#include <QXmlStreamAttributes>

#include <memory>

class QXmlStreamReader;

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

    // Advances to the next part; false at the end of the document or where
    // the document stops being readable.
    bool scan();

    Kind kind() const { return FKind; }
    const QString &name() const { return FName; }
    // A text segment with references resolved and white space normalised.
    const QString &text() const { return FText; }
    // The value of an attribute of the current tag, empty when absent.
    QString attribute(QStringView name) const;

    // Called on a start tag: skips past the element's end tag. Does nothing
    // on an empty-element tag.
    void skipElement();
    // Called on a start tag or empty-element tag: the element's own text,
    // leaving the scanner on its end tag.
    QString readElementText();

    // Strips white space at both ends and folds inner runs into one blank.
    static QString Normalise(const QString &text);

private:
    struct Token;
    bool readToken(Token &token);
    bool nextToken(Token &token);
    void restartAfter(qint64 offset);

    QString FDocument;
    std::unique_ptr<QXmlStreamReader> FReader;
    qint64 FBase = 0;     // offset of the current reader's input in FDocument
    qint64 FRootEnd = -1; // where the last top-level element ended
    int FDepth = 0;
    qint64 FTextRead = 0;
    std::unique_ptr<Token> FPending; // one token read ahead
    Kind FKind = Text;
    QString FName;
    QString FText;
    QXmlStreamAttributes FAttributes;
};
