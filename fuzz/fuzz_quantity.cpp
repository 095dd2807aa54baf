// Reads the input as quantity text, as the conversion fields do on every
// keystroke, against a small fixed catalogue (lengths, times and
// temperatures with offsets). The first byte chooses the decimal separator
// (its lowest bit: "." or ",") and the default unit (the rest of it, over
// every unit of the catalogue and none); the remaining bytes are the text,
// as UTF-8. Nothing may crash, hang or trip a sanitizer; errors of ours are
// part of the contract (a zero denominator raises).
#include "engine/Catalogue.h"
#include "engine/NumberText.h"
#include "engine/QuantityParser.h"
#include "core/Error.h"
#include "fuzz/FuzzCheck.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

using namespace quorvix;

namespace {

QByteArray readFixtureFile(const char *name)
{
    QFile file(QStringLiteral(QUORVIX_FUZZ_TEST_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        fuzzFailure("the fixture can be read", file.fileName());
    return file.readAll();
}

struct Fixture
{
    Catalogue catalogue;
    QVector<const Unit *> units; // every unit, then none

    Fixture()
    {
        catalogue.loadFromData(readFixtureFile("length.xml"));
        catalogue.loadFromData(readFixtureFile("misc.xml"));
        for (int c = 0; c < catalogue.count(); ++c) {
            for (int u = 0; u < catalogue.category(c)->count(); ++u)
                units << catalogue.category(c)->unit(u);
        }
        if (units.size() < 10)
            fuzzFailure("the fixture catalogue holds its units", QString::number(units.size()));
        units << nullptr;
    }
};

const Fixture &fixture()
{
    static const Fixture instance;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Fixture &f = fixture();
    const std::uint8_t choice = data[0];
    const QChar separator = (choice & 1) ? QLatin1Char(',') : QLatin1Char('.');
    const Unit *defaultUnit = f.units.at((choice >> 1) % f.units.size());
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    Quantity quantity;
    try {
        quantity = parseQuantity(text, defaultUnit, separator);
    } catch (const Error &) {
        return 0;
    }
    if (defaultUnit)
        FUZZ_CHECK(quantity.unit && quantity.unit->category() == defaultUnit->category(),
                   QStringLiteral("the unit read is not of the default unit's category: ") + text);
    else
        FUZZ_CHECK(!quantity.unit,
                   QStringLiteral("a unit was read without a default unit: ") + text);
    try {
        FUZZ_CHECK(!unitValueToText(quantity.unit, quantity.value, separator).isEmpty(),
                   QStringLiteral("a value shows as nothing: ") + text);
    } catch (const Error &) {
    }
    return 0;
}
