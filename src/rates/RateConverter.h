// Turns a rate feed into the currency unit file.
//
// One pass reads both feeds by their element names: the ECB's "Cube"
// elements (attributes "time", "currency" and "rate", rates against the
// euro) and the NY FRB's "frbny:Series" elements (attribute "UNIT", with
// "frbny:CURR", "frbny:TIME_PERIOD" and "frbny:OBS_VALUE" inside). Texts
// are taken as the feed gives them; nothing is parsed as a number.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
#include <QStringList>

namespace quorvix {

// One rate as a feed states it: 1 base = rate quote, published on date.
struct RateEntry
{
    QString quote;
    QString rate;
    QString base;
    QString date;
};

// What a feed turned into.
struct RateConversion
{
    // Every "Cube" element met and every "frbny:Series" whose end tag was
    // met, with or without a usable rate.
    int elementCount = 0;
    // The unit lines written, one per accepted rate.
    int rateCount = 0;
    // One line per accepted rate, e.g. " 1 EUR = 1.1654 USD  (2026-05-28)".
    QStringList log;
    // The currency unit file: a "currencies" category with one unit per
    // accepted rate, lines ended by CR LF.
    QByteArray document;
};

RateConversion convertRateFeed(const QByteArray &feed);

// The lines of the currency unit file around its unit lines: the XML
// declaration, the "units" root with its schema location and the start of
// the category "currencies"; then the category's and the root's end tags.
void writeCurrencyDocumentStart(QIODevice &output);
void writeCurrencyDocumentEnd(QIODevice &output);

// Whether an entry may be written: codes of three capital letters that
// differ, a plain decimal rate above zero whose value a definition reads
// whole (beyond the length of a number part only zeros of its fraction)
// and a date that is empty or YYYY-MM-DD.
bool isAcceptableRate(const RateEntry &entry);

// The unit line of an accepted entry. Against the euro or the US dollar a
// currency is defined as 1/rate of its base; otherwise the base is defined
// as rate times the quote.
QByteArray rateUnitLine(const RateEntry &entry);

// " 1 " base " = " rate " " quote "  (" date ")".
QString rateLogLine(const RateEntry &entry);

} // namespace quorvix
