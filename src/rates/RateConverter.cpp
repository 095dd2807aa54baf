/*
 * Converts a rate feed in one streaming pass: FeedReader scans the tags, picks rates out of "Cube"
 * attributes or the children of an "frbny:Series", and checks each with isAcceptableRate. Each
 * accepted rate becomes a unit line in the result's document and a log line. The start and end
 * lines are written whatever the feed holds, so a feed without usable rates still gives a document
 * with no units.
 */
#include "rates/RateConverter.h"

#include "engine/Catalogue.h"
#include "engine/NumberText.h"
#include "engine/QuantityParser.h"
#include "engine/UnitFileWriting.h"
#include "engine/XmlScanner.h"

#include <QBuffer>
#include <QDate>

namespace quorvix {

namespace {

const char *const Euro = "EUR";
const char *const Dollar = "USD";

bool isCurrencyCode(const QString &text)
{
    // Exactly three ASCII capitals, e.g. "EUR"; "eur" or "EURO" is refused.
    if (text.size() != 3)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    }
    return true;
}

// Digits, optionally a point and more digits, not all of them zero.
bool isPositiveDecimal(const QString &text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype integerDigits = point < 0 ? text.size() : point;
    // Refused: an empty text, one starting with its point (no integer digits) and one ending with
    // its point, e.g. "5.". A second point fails the digit test below.
    if (integerDigits == 0 || point == text.size() - 1)
        return false;
    bool nonZero = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == point)
            continue;
        if (!isAsciiDigit(text.at(i)))
            return false;
        nonZero = nonZero || text.at(i) != QLatin1Char('0');
    }
    return nonZero;
}

// Whether the rate reads the same when cut to the length of a number part
// that a definition is read with: what the cut drops must be trailing zeros
// of its fraction.
bool survivesNumberCut(const QString &rate)
{
    if (rate.size() <= TextLimit::NumberPart)
        return true;
    const QStringView dropped = QStringView(rate).mid(TextLimit::NumberPart);
    qsizetype i = 0;
    // If the kept part has no point, the dropped text would hold integer digits unless it starts
    // with the point: dropping "4" or ".50" fails, and dropping ".00" passes. With a point kept,
    // only zeros may be dropped, e.g. "0" passes and "05" fails.
    if (!QStringView(rate).left(TextLimit::NumberPart).contains(QLatin1Char('.'))) {
        if (dropped.front() != QLatin1Char('.'))
            return false;
        i = 1;
    }
    for (; i < dropped.size(); ++i) {
        if (dropped.at(i) != QLatin1Char('0'))
            return false;
    }
    return true;
}

bool isRateDate(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (text.size() != 10)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool separator = i == 4 || i == 7;
        if (separator ? text.at(i) != QLatin1Char('-') : !isAsciiDigit(text.at(i)))
            return false;
    }
    // The pattern alone lets a 13th month or a 30th of February through; QDate refuses days that
    // do not exist.
    return QDate::fromString(text, Qt::ISODate).isValid();
}

QByteArray escaped(const QString &text)
{
    // Characters such as < and & in feed texts are escaped before they go into the unit line.
    return text.toHtmlEscaped().toUtf8();
}

// Reads one feed part by part and writes the currency unit file.
class FeedReader
{
public:
    explicit FeedReader(const QByteArray &feed) : m_scanner(feed) {}

    RateConversion read();

private:
    void readCube();
    void readSeries();
    void write(const RateEntry &entry);

    XmlScanner m_scanner;
    QBuffer m_output;
    QString m_date; // the latest publication date a Cube element named
    RateConversion m_result;
};

RateConversion FeedReader::read()
{
    m_output.setBuffer(&m_result.document);
    m_output.open(QIODevice::WriteOnly);
    writeCurrencyDocumentStart(m_output);
    while (m_scanner.scan()) {
        const XmlScanner::Kind kind = m_scanner.kind();
        if (kind != XmlScanner::StartTag && kind != XmlScanner::EmptyTag)
            continue;
        if (m_scanner.name() == QLatin1String("Cube"))
            readCube();
        else if (kind == XmlScanner::StartTag && m_scanner.name() == QLatin1String("frbny:Series"))
            readSeries();
    }
    writeCurrencyDocumentEnd(m_output);
    m_output.close();
    return std::move(m_result);
}

void FeedReader::readCube()
{
    const QString time = m_scanner.attribute(u"time");
    // A Cube that carries only "time" writes nothing, since its codes are empty, but it sets the
    // date for the Cubes after it. A Cube without "time" takes the last date seen.
    if (!time.isEmpty())
        m_date = time;
    write({m_scanner.attribute(u"currency"), m_scanner.attribute(u"rate"),
           QString::fromLatin1(Euro), m_date});
    ++m_result.elementCount;
}

// Called on a series' start tag: reads up to its end tag. A series whose
// end tag never comes is not counted.
void FeedReader::readSeries()
{
    RateEntry entry;
    entry.quote = m_scanner.attribute(u"UNIT");
    while (m_scanner.scan()) {
        const XmlScanner::Kind kind = m_scanner.kind();
        const QString &name = m_scanner.name();
        if (kind == XmlScanner::EndTag && name == QLatin1String("frbny:Series")) {
            write(entry);
            ++m_result.elementCount;
            return;
        }
        if (kind != XmlScanner::StartTag && kind != XmlScanner::EmptyTag)
            continue;
        // A repeated child overrides the earlier one; children of other names are skipped.
        if (name == QLatin1String("frbny:CURR"))
            entry.base = m_scanner.readElementText();
        else if (name == QLatin1String("frbny:TIME_PERIOD"))
            entry.date = m_scanner.readElementText();
        else if (name == QLatin1String("frbny:OBS_VALUE"))
            entry.rate = m_scanner.readElementText();
    }
}

void FeedReader::write(const RateEntry &entry)
{
    // A rejected entry leaves no unit line and no log line, and it is not counted in rateCount.
    if (!isAcceptableRate(entry))
        return;
    m_result.log.append(rateLogLine(entry));
    writeLine(m_output, rateUnitLine(entry));
    ++m_result.rateCount;
}

} // namespace

void writeCurrencyDocumentStart(QIODevice &output)
{
    writeLine(output, R"(<?xml version="1.0" encoding="UTF-8"?>)");
    writeLine(output, R"(<units xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                      R"(xsi:noNamespaceSchemaLocation="rovudaruvadaz1.xsd">)");
    writeLine(output, R"(<class ref="currencies">)");
}

void writeCurrencyDocumentEnd(QIODevice &output)
{
    writeLine(output, "</class>");
    writeLine(output, "</units>");
}

bool isAcceptableRate(const RateEntry &entry)
{
    return isCurrencyCode(entry.quote) && isCurrencyCode(entry.base) && entry.quote != entry.base &&
           isPositiveDecimal(entry.rate) && survivesNumberCut(entry.rate) && isRateDate(entry.date);
}

QByteArray rateUnitLine(const RateEntry &entry)
{
    QString defined = entry.base;
    QString reference = entry.quote;
    QString factor = entry.rate;
    // Base EUR, quote USD, rate 1.1654 defines USD as "1/1.1654 EUR", and base USD, quote JPY,
    // rate 150 defines JPY as "1/150 USD". Base USD with quote EUR keeps the direct form, as does
    // any other base, e.g. base GBP, quote USD, rate 1.27 defines GBP as "1.27 USD".
    if (entry.base == QLatin1String(Euro) ||
        (entry.base == QLatin1String(Dollar) && entry.quote != QLatin1String(Euro))) {
        defined = entry.quote;
        reference = entry.base;
        factor = QStringLiteral("1/") + entry.rate;
    }
    const QByteArray code = escaped(defined);
    return "<unit ref=\"" + code + "\"><abbr>" + code + "</abbr><definition>" + escaped(factor) +
           ' ' + escaped(reference) + "</definition><time>" + escaped(entry.date) +
           "</time></unit>";
}

QString rateLogLine(const RateEntry &entry)
{
    // The date is shown as given, so an entry without one ends with "()".
    return QStringLiteral(" 1 %1 = %2 %3  (%4)")
        .arg(entry.base, entry.rate, entry.quote, entry.date);
}

RateConversion convertRateFeed(const QByteArray &feed)
{
    // The document ends at a zero byte, as a terminated text would.
    const qsizetype end = feed.indexOf('\0');
    FeedReader reader(end < 0 ? feed : feed.left(end));
    return reader.read();
}

} // namespace quorvix
