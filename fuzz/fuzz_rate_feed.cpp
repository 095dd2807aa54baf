// Reads the input as a downloaded rate feed, turns it into the currency
// unit file and merges that into a catalogue whose currencies have the euro
// as base, as the currency update does. The file must be well-formed XML,
// and every unit it states must reach the catalogue with its code as
// abbreviation and a definition.
#include "engine/Catalogue.h"
#include "fuzz/FuzzCheck.h"
#include "rates/RateConverter.h"

#include <QSet>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>

using namespace quorvix;

namespace {

const char *const Currencies = "<units><class id=\"currencies\"><name lang=\"en\">Currencies</name>"
                               "<unit id=\"EUR\"><abbr>EUR</abbr><definition>1</definition><base/>"
                               "</unit></class></units>";

// The codes of the units the document states; fails on a document that
// is not well-formed.
QSet<QString> statedUnits(const QByteArray &document)
{
    QSet<QString> codes;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"unit")
            codes.insert(reader.attributes().value(QLatin1String("ref")).toString());
    }
    FUZZ_CHECK(!reader.hasError(), QStringLiteral("the currency file is not well-formed: ") +
                                       reader.errorString() + QLatin1Char('\n') +
                                       QString::fromUtf8(document));
    return codes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const RateConversion conversion =
        convertRateFeed(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    FUZZ_CHECK(conversion.log.size() == conversion.rateCount,
               QString::number(conversion.rateCount));
    FUZZ_CHECK(conversion.rateCount <= conversion.elementCount,
               QString::number(conversion.elementCount));
    const QSet<QString> stated = statedUnits(conversion.document);
    FUZZ_CHECK(stated.size() <= conversion.rateCount &&
                   stated.isEmpty() == (conversion.rateCount == 0),
               QString::fromUtf8(conversion.document));

    Catalogue catalogue;
    catalogue.loadFromData(Currencies);
    catalogue.loadFromData(conversion.document);
    FUZZ_CHECK(catalogue.count() == 1, QString::number(catalogue.count()));
    const Category *currencies = catalogue.category(0);
    FUZZ_CHECK(currencies->count() == 1 + stated.size(),
               QStringLiteral("%1 units for %2 codes in\n%3")
                   .arg(currencies->count())
                   .arg(stated.size())
                   .arg(QString::fromUtf8(conversion.document)));
    for (const QString &code : stated) {
        const Unit *unit = currencies->findUnit(code);
        FUZZ_CHECK(unit && unit->abbreviation() == code && !unit->definition().isEmpty(), code);
    }
    return 0;
}
