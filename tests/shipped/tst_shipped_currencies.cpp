// The shipped currency category and currencies.xml against the two ECB
// publications kept as fixtures in tests/data/ecb, and the currencies the
// euro replaced against their irrevocable conversion rates.
#include "ShippedCatalogue.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Rate
{
    QString Currency;
    QString Rate;
    QString Date;
};

// The currency entries of an ECB daily publication, in document order.
QList<Rate> ecbRates(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Rate> rates;
    QString date;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Cube"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!attributes.value(QLatin1String("time")).isEmpty())
            date = attributes.value(QLatin1String("time")).toString();
        if (attributes.hasAttribute(QLatin1String("currency")))
            rates.append({attributes.value(QLatin1String("currency")).toString(),
                          attributes.value(QLatin1String("rate")).toString(), date});
    }
    return rates;
}

// Units per euro as fixed by the Council (Regulation (EC) No 2866/98 and its
// amendments) and the day each currency became part of the euro.
struct Predecessor
{
    const char *Currency;
    const char *PerEuro;
    const char *Joined;
};

// clang-format off
const Predecessor EuroPredecessors[] = {
    {"DEM", "1.95583", "1999-01-01"}, {"FRF", "6.55957", "1999-01-01"}, {"ITL", "1936.27", "1999-01-01"},
    {"ESP", "166.386", "1999-01-01"}, {"ATS", "13.7603", "1999-01-01"}, {"NLG", "2.20371", "1999-01-01"},
    {"BEF", "40.3399", "1999-01-01"}, {"LUF", "40.3399", "1999-01-01"}, {"PTE", "200.482", "1999-01-01"},
    {"FIM", "5.94573", "1999-01-01"}, {"IEP", "0.787564", "1999-01-01"}, {"GRD", "340.750", "2001-01-01"},
    {"SIT", "239.640", "2007-01-01"}, {"CYP", "0.585274", "2008-01-01"}, {"MTL", "0.429300", "2008-01-01"},
    {"SKK", "30.1260", "2009-01-01"}, {"EEK", "15.6466", "2011-01-01"}, {"LVL", "0.702804", "2014-01-01"},
    {"LTL", "3.45280", "2015-01-01"}, {"HRK", "7.53450", "2023-01-01"}, {"BGN", "1.95583", "2026-01-01"},
};
// clang-format on

const Predecessor *euroPredecessor(const QString &code)
{
    for (const Predecessor &p : EuroPredecessors) {
        if (code == QLatin1String(p.Currency))
            return &p;
    }
    return nullptr;
}

QString fixture(const char *name)
{
    return QStringLiteral(QUORVIX_TEST_DATA "/ecb/") + QLatin1String(name);
}

double dayNumber(const QString &isoDate)
{
    return double(QDate(1899, 12, 30).daysTo(QDate::fromString(isoDate, Qt::ISODate)));
}

} // namespace

class TestShippedCurrencies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void currencyFileIsTheRateUpdateOfTheLatestPublication();
    void currenciesMissingFromTheLatestKeepTheirEarlierRate();
    void euroPredecessorsKeepTheirIrrevocableRate_data();
    void euroPredecessorsKeepTheirIrrevocableRate();
    void euroIsTheBaseCurrency();
    void everyReferenceCurrencyIsNamedAndRated_data();
    void everyReferenceCurrencyIsNamedAndRated();
    void readingTheCurrencyFileAgainKeepsTheNumberOfCurrencies();

private:
    QList<Rate> FLatest;  // 2026-05-28
    QList<Rate> FEarlier; // 2018-09-12, rates of currencies the latest lacks
    std::unique_ptr<Catalogue> FCatalogue;
};

void TestShippedCurrencies::initTestCase()
{
    FLatest = ecbRates(fixture("eurofxref-daily-2026-05-28.xml"));
    QCOMPARE(FLatest.size(), 29);
    for (const Rate &rate : ecbRates(fixture("eurofxref-daily-2018-09-12.xml"))) {
        bool known = false;
        for (const Rate &latest : FLatest)
            known = known || latest.Currency == rate.Currency;
        if (!known)
            FEarlier.append(rate);
    }
    FCatalogue = Shipped::load();
}

// currencies.xml is byte for byte the file the rate update writes for the
// latest publication.
void TestShippedCurrencies::currencyFileIsTheRateUpdateOfTheLatestPublication()
{
    QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                          "<units xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                          "xsi:noNamespaceSchemaLocation=\"rovudaruvadaz1.xsd\">\r\n"
                          "<class ref=\"currencies\">\r\n";
    for (const Rate &rate : FLatest)
        expected +=
            QStringLiteral("<unit ref=\"%1\"><abbr>%1</abbr><definition>1/%2 EUR</definition>"
                           "<time>%3</time></unit>\r\n")
                .arg(rate.Currency, rate.Rate, rate.Date)
                .toLatin1();
    expected += "</class>\r\n</units>\r\n";

    QFile file(Shipped::dataFile("currencies.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

// The currencies the latest publication lacks keep the earlier publication's
// rate and date in units.xml, so a rate update without them keeps them too;
// those the euro replaced keep their irrevocable rate and the day they joined.
void TestShippedCurrencies::currenciesMissingFromTheLatestKeepTheirEarlierRate()
{
    QCOMPARE(FEarlier.size(), 3); // BGN, HRK, RUB
    Catalogue unitsOnly;
    unitsOnly.loadFromFile(Shipped::dataFile("units.xml"));
    unitsOnly.loadFromFile(Shipped::dataFile("currencies.xml"));
    unitsOnly.loadFromFile(Shipped::dataFile("currencies.xml"));
    const Category *currencies = unitsOnly.findCategory(QStringLiteral("currencies"));
    int replacedByTheEuro = 0;
    for (const Rate &rate : FEarlier) {
        const Unit *unit = currencies->findUnit(rate.Currency);
        QVERIFY(unit);
        QVERIFY2(unit->isResolved(), qPrintable(rate.Currency));
        QString perEuro = rate.Rate;
        QString date = rate.Date;
        if (const Predecessor *p = euroPredecessor(rate.Currency)) {
            perEuro = QLatin1String(p->PerEuro);
            date = QLatin1String(p->Joined);
            ++replacedByTheEuro;
        }
        QVERIFY(closeTo(unit->factor(), 1.0L / perEuro.toDouble(), 1e-15L));
        QCOMPARE(unit->effectiveTime(), dayNumber(date));
    }
    QCOMPARE(replacedByTheEuro, 2); // BGN, HRK
}

void TestShippedCurrencies::euroPredecessorsKeepTheirIrrevocableRate_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("perEuro");
    QTest::addColumn<QString>("joined");
    for (const Predecessor &p : EuroPredecessors)
        QTest::newRow(p.Currency) << QString::fromLatin1(p.Currency)
                                  << QString::fromLatin1(p.PerEuro)
                                  << QString::fromLatin1(p.Joined);
}

// No ECB publication lists them, so the rate update never writes them: after
// reading the update's file again they keep the rate units.xml gives them.
void TestShippedCurrencies::euroPredecessorsKeepTheirIrrevocableRate()
{
    QFETCH(QString, code);
    QFETCH(QString, perEuro);
    QFETCH(QString, joined);
    for (const Rate &rate : FLatest)
        QVERIFY2(rate.Currency != code, qPrintable(code));

    Catalogue catalogue;
    catalogue.loadFromFile(Shipped::dataFile("units.xml"));
    catalogue.loadFromFile(Shipped::dataFile("currencies.xml"));
    catalogue.loadFromFile(Shipped::dataFile("currencies.xml"));
    const Unit *unit = catalogue.findCategory(QStringLiteral("currencies"))->findUnit(code);
    QVERIFY(unit);
    QCOMPARE(unit->abbreviation(), code);
    QVERIFY(!unit->names().findText(QStringLiteral("en")).isEmpty());
    QVERIFY(!unit->names().findText(QStringLiteral("de")).isEmpty());
    QVERIFY(unit->isResolved());
    QVERIFY(closeTo(unit->factor(), 1.0L / perEuro.toDouble(), 1e-15L));
    QCOMPARE(unit->effectiveTime(), dayNumber(joined));
}

void TestShippedCurrencies::euroIsTheBaseCurrency()
{
    const Category *currencies = FCatalogue->findCategory(QStringLiteral("currencies"));
    QVERIFY(currencies);
    QCOMPARE(currencies->baseUnit(), currencies->unit(0));
    QCOMPARE(currencies->baseUnit()->id(), QStringLiteral("EUR"));
    QCOMPARE(currencies->baseUnit()->abbreviation(), QStringLiteral("EUR"));
}

void TestShippedCurrencies::everyReferenceCurrencyIsNamedAndRated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("date");
    for (const Rate &rate : FLatest + FEarlier) {
        const Predecessor *p = euroPredecessor(rate.Currency);
        QTest::newRow(qPrintable(rate.Currency))
            << rate.Currency << (p ? QString::fromLatin1(p->PerEuro) : rate.Rate)
            << (p ? QString::fromLatin1(p->Joined) : rate.Date);
    }
}

void TestShippedCurrencies::everyReferenceCurrencyIsNamedAndRated()
{
    QFETCH(QString, code);
    QFETCH(QString, rate);
    QFETCH(QString, date);
    const Category *currencies = FCatalogue->findCategory(QStringLiteral("currencies"));
    const Unit *unit = currencies->findUnit(code);
    QVERIFY(unit);
    QCOMPARE(unit->abbreviation(), code);
    QVERIFY(!unit->names().findText(QStringLiteral("en")).isEmpty());
    QVERIFY(!unit->names().findText(QStringLiteral("de")).isEmpty());
    QVERIFY(unit->isResolved());
    QVERIFY(closeTo(unit->factor(), 1.0L / rate.toDouble(), 1e-15L));
    QCOMPARE(unit->effectiveTime(), dayNumber(date));
}

void TestShippedCurrencies::readingTheCurrencyFileAgainKeepsTheNumberOfCurrencies()
{
    const Category *currencies = FCatalogue->findCategory(QStringLiteral("currencies"));
    const int before = currencies->count();
    const int allBefore = FCatalogue->unitCount();
    QSet<QString> codes;
    for (const Rate &rate : FLatest + FEarlier)
        codes.insert(rate.Currency);
    for (const Predecessor &p : EuroPredecessors)
        codes.insert(QLatin1String(p.Currency));
    QCOMPARE(codes.size(), FLatest.size() + FEarlier.size() + int(std::size(EuroPredecessors)) - 2);
    QCOMPARE(before, 1 + int(codes.size()));

    FCatalogue->loadFromFile(Shipped::dataFile("currencies.xml"));

    QCOMPARE(currencies->count(), before);
    QCOMPARE(FCatalogue->unitCount(), allBefore);
    QCOMPARE(FCatalogue->findCategory(QStringLiteral("currencies")), currencies);
    for (int u = 0; u < currencies->count(); ++u)
        QVERIFY2(currencies->unit(u)->isResolved(), qPrintable(currencies->unit(u)->id()));
}

QTEST_GUILESS_MAIN(TestShippedCurrencies)
#include "tst_shipped_currencies.moc"
