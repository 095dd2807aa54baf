// The shipped currency category and currencies.xml against the two ECB
// publications kept as fixtures in tests/data/ecb.
#include "ShippedCatalogue.h"

#include <QDate>
#include <QFile>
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
// rate and date in units.xml, so a rate update without them keeps them too.
void TestShippedCurrencies::currenciesMissingFromTheLatestKeepTheirEarlierRate()
{
    QCOMPARE(FEarlier.size(), 3); // BGN, HRK, RUB
    Catalogue unitsOnly;
    unitsOnly.loadFromFile(Shipped::dataFile("units.xml"));
    unitsOnly.loadFromFile(Shipped::dataFile("currencies.xml"));
    unitsOnly.loadFromFile(Shipped::dataFile("currencies.xml"));
    const Category *currencies = unitsOnly.findCategory(QStringLiteral("currencies"));
    for (const Rate &rate : FEarlier) {
        const Unit *unit = currencies->findUnit(rate.Currency);
        QVERIFY(unit);
        QVERIFY2(unit->isResolved(), qPrintable(rate.Currency));
        QVERIFY(closeTo(unit->factor(), 1.0L / rate.Rate.toDouble(), 1e-15L));
        QCOMPARE(unit->effectiveTime(), dayNumber(rate.Date));
    }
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
    for (const Rate &rate : FLatest + FEarlier)
        QTest::newRow(qPrintable(rate.Currency)) << rate.Currency << rate.Rate << rate.Date;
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
    QCOMPARE(before, 1 + FLatest.size() + FEarlier.size());

    FCatalogue->loadFromFile(Shipped::dataFile("currencies.xml"));

    QCOMPARE(currencies->count(), before);
    QCOMPARE(FCatalogue->unitCount(), allBefore);
    QCOMPARE(FCatalogue->findCategory(QStringLiteral("currencies")), currencies);
    for (int u = 0; u < currencies->count(); ++u)
        QVERIFY2(currencies->unit(u)->isResolved(), qPrintable(currencies->unit(u)->id()));
}

QTEST_GUILESS_MAIN(TestShippedCurrencies)
#include "tst_shipped_currencies.moc"
