// Recognising units in typed text by their names and abbreviations in every
// language: matches begin words, whole words beat partial ones, the earlier
// and longer match wins, the exact letter case settles what is left, and
// across categories the preferred one settles a tie.
#include "engine/UnitMatch.h"
#include "common/EngineFixture.h"

using namespace quorvix;

namespace {

// "category/unit", so that units of the same id in two categories differ.
QString qualifiedId(const Unit *unit)
{
    // Joins category id and unit id with a slash so that rows can compare by string; a null unit
    // gives "none".
    return unit ? unit->category()->id() + QLatin1Char('/') + unit->id() : QStringLiteral("none");
}

// Typed texts, the unit in the field before, and what they read as.
const struct
{
    const char *row;
    // Unit in the field before typing, as "category/unit"; readQuantity replaces it with the unit
    // it finds, and it stays when none is found, as in "3 zin".
    const char *defaultUnit;
    const char *text;
    const char *unit;
    // For example "5 Fuß 3 Zoll" is 5 × 0.3048 + 3 × 0.0254 = 1.524 + 0.0762 = 1.6002 m, and "2 h
    // 15 min" is 7200 + 900 = 8100 s.
    double value; // in base units
} TypedQuantities[] = {
    {"English name", "length/m", "2 kilometre", "length/km", 2000.0},
    {"German name", "length/m", "2 Kilometer", "length/km", 2000.0},
    {"word form", "length/m", "3 feet", "length/ft", 0.9144},
    {"German words in two parts", "length/m", "5 Fuß 3 Zoll", "length/ft", 1.6002},
    {"English words in two parts", "length/m", "5 feet 3 inches", "length/ft", 1.6002},
    {"name beats the abbreviation it begins with", "length/m", "1 mile", "length/mi", 1609.344},
    {"a plural not listed finds its singular", "length/m", "2 Meilen", "length/mi", 3218.688},
    {"a plural not listed takes its whole word", "length/m", "1 miles 3 ft", "length/mi",
     1610.2584},
    {"symbol in another case", "length/m", "12 KM", "length/km", 12000.0},
    {"exact case picks nm", "length/m", "1 nm", "length/nm", 1e-9},
    {"compact parts", "length/m", "5ft3in", "length/ft", 1.6002},
    {"symbol inside a word does not count", "length/m", "3 zin", "length/m", 3.0},
    {"name inside a word does not count", "length/m", "3 xfoot", "length/m", 3.0},
    {"hours and minutes", "time/s", "2 h 15 min", "time/h", 8100.0},
    {"hours and minutes compact", "time/s", "2h15min", "time/h", 8100.0},
    {"hours and minutes in words", "time/s", "2 hours 15 minutes", "time/h", 8100.0},
    {"hours and minutes in German", "time/s", "2 Stunden 15 Minuten", "time/h", 8100.0},
    {"German singular", "time/s", "1 Woche", "time/wk", 604800.0},
    {"milliseconds", "time/s", "1 ms", "time/ms", 0.001},
    {"name beats a shorter symbol it begins with", "mass/kg", "1 gram", "mass/g", 0.001},
    {"tonne is no short ton", "mass/kg", "1 tonne", "mass/t", 1000.0},
    {"German Tonne", "mass/kg", "3 Tonne", "mass/t", 3000.0},
    {"symbol t", "mass/kg", "3 t", "mass/t", 3000.0},
    {"exact case picks mWh", "energy/J", "1 mWh", "energy/mWh", 3.6},
    {"exact case picks MWh", "energy/J", "1 MWh", "energy/MWh", 3.6e9},
    {"Wh inside a word does not count", "energy/J", "1 zWh", "energy/J", 1.0},
    {"name with blanks", "temperature/K", "20 degree Celsius", "temperature/degC", 293.15},
    {"German name with blanks", "temperature/K", "20 Grad Celsius", "temperature/degC", 293.15},
    {"symbol with a slash and digits", "fuel/kml", "8 l/100km", "fuel/l100km", 1.25e7},
    {"symbol with a blank", "fuel/kml", "8 l/100 km", "fuel/l100km", 1.25e7},
};

// Texts searched across all categories, the category in view (empty for
// none), and the units found ("category/unit", sorted).
const struct
{
    const char *row;
    const char *text;
    // Category id in view, or empty for none; the test turns empty into a null category.
    const char *preferred;
    // Empty braces mean that nothing was found; a row holds at most two units.
    const char *units[2]; // unused places null
} SearchedTexts[] = {
    {"feet are no farad", "3 feet", "", {"length/ft"}},
    {"a week is no watt", "1 week", "", {"time/wk"}},
    {"a kilogram is no kelvin", "1 kilogram", "", {"mass/kg"}},
    {"Sekunde is no Swedish krona", "1 Sekunde", "", {"time/s"}},
    {"Jahr is no joule", "1 Jahr", "", {"time/yr"}},
    {"a mile is no thou", "1 mile", "", {"length/mi"}},
    {"a gram is no grain", "1 gram", "", {"mass/g"}},
    {"a tonne is no short ton", "1 tonne", "", {"mass/t"}},
    {"mWh is no megawatt-hour", "1 mWh", "", {"energy/mWh"}},
    {"ft beats ft3 in compact parts", "5ft3in", "", {"length/ft"}},
    {"l/100km is no litre", "8 l/100km", "", {"fuel/l100km"}},
    {"km/h is no kilometre", "65 km/h", "", {"speed/kmh"}},
    {"h is hour", "2 h 15 min", "", {"time/h"}},
    {"H is henry", "2 H", "", {"inductance/H"}},
    {"s is second", "30 s", "", {"time/s"}},
    {"S is siemens", "30 S", "", {"conductance/S"}},
    {"ms is millisecond", "1 ms", "", {"time/ms"}},
    {"mS is millisiemens", "1 mS", "", {"conductance/mS"}},
    {"t is tonne", "1 t", "", {"mass/t"}},
    {"T is tesla", "1 T", "", {"fluxdensity/T"}},
    {"Pa is pascal", "1 Pa", "", {"pressure/Pa"}},
    {"pA is picoampere", "1 pA", "", {"current/pA"}},
    {"kn is knot", "100 kn", "", {"speed/kn"}},
    {"kN is kilonewton", "100 kN", "", {"force/kN"}},
    {"nm is nanometre", "1 nm", "", {"length/nm"}},
    {"Nm is newton metre", "1 Nm", "", {"torque/Nm"}},
    {"PS is metric horsepower", "1 PS", "", {"power/PS"}},
    {"ps is picosecond", "1 ps", "", {"time/ps"}},
    {"a symbol in no unit's case still counts", "12 KM", "", {"length/km"}},
    {"C inside a word does not count", "1 zC", "", {}},
    {"plain number", "5", "", {}},
    {"same symbol in two categories is a choice", "1 pt", "", {"length/pt", "volume/pt"}},
    {"the preferred category settles it", "1 pt", "volume", {"volume/pt"}},
    {"either way", "1 pt", "length", {"length/pt"}},
    {"a category out of the tie settles nothing", "1 pt", "mass", {"length/pt", "volume/pt"}},
    {"two symbols that differ only in case are a choice in a third",
     "1 PA",
     "",
     {"current/pA", "pressure/Pa"}},
    {"the preferred category settles a case tie", "1 PA", "current", {"current/pA"}},
    {"exact case beats the preferred category", "1 Pa", "current", {"pressure/Pa"}},
    {"a longer match beats the preferred category", "65 km/h", "length", {"speed/kmh"}},
};

} // namespace

class RecognitionTest : public QObject
{
    Q_OBJECT

private:
    // Loaded once in initTestCase; tests that change a catalogue build their own so that this one
    // stays as loaded.
    std::unique_ptr<Catalogue> m_catalogue;

    // Splits a "category/unit" string and looks the unit up; the text must contain a slash, as
    // every row's does.
    const Unit *unit(const QString &qualified) const
    {
        const QStringList parts = qualified.split(QLatin1Char('/'));
        return unitById(*m_catalogue, parts.at(0), parts.at(1));
    }

private slots:
    // words.xml must give 19 categories, and every unit must resolve; a failure names the unit by
    // its qualified id.
    void initTestCase()
    {
        m_catalogue = catalogueFromFixture("words.xml");
        QCOMPARE(m_catalogue->count(), 19);
        for (int c = 0; c < m_catalogue->count(); ++c) {
            const Category *category = m_catalogue->category(c);
            for (int u = 0; u < category->count(); ++u)
                QVERIFY2(category->unit(u)->isResolved(),
                         qPrintable(qualifiedId(category->unit(u))));
        }
    }

    // Rows come from TypedQuantities; texts are UTF-8 so that "Fuß" arrives intact.
    void typingAQuantityNamesItsUnitAndValue_data()
    {
        QTest::addColumn<QString>("defaultUnit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expectedUnit");
        QTest::addColumn<double>("expectedValue");
        for (const auto &typed : TypedQuantities)
            QTest::newRow(typed.row)
                << QString::fromUtf8(typed.defaultUnit) << QString::fromUtf8(typed.text)
                << QString::fromUtf8(typed.unit) << typed.value;
    }

    // readQuantity replaces named with the unit it recognised, which is why named is compared
    // after the call; the value it returns is in base units.
    void typingAQuantityNamesItsUnitAndValue()
    {
        QFETCH(QString, defaultUnit);
        QFETCH(QString, text);
        QFETCH(QString, expectedUnit);
        QFETCH(double, expectedValue);
        const Unit *named = unit(defaultUnit);
        QVERIFY(named);
        const long double value = readQuantity(text, named);
        QCOMPARE(qualifiedId(named), expectedUnit);
        QCOMPARE_CLOSE(value, expectedValue);
    }

    void leavingTheFieldFindsTheUnitAcrossCategories_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("preferred"); // category id, or empty
        QTest::addColumn<QStringList>("expected");
        for (const auto &searched : SearchedTexts) {
            QStringList units;
            for (const char *unit : searched.units) {
                if (unit)
                    units.append(QString::fromUtf8(unit));
            }
            QTest::newRow(searched.row) << QString::fromUtf8(searched.text)
                                        << QString::fromUtf8(searched.preferred) << units;
        }
    }

    // Searches every category for the unit in text, with an optional preferred category; results
    // are sorted because only the set is compared.
    void leavingTheFieldFindsTheUnitAcrossCategories()
    {
        QFETCH(QString, text);
        QFETCH(QString, preferred);
        QFETCH(QStringList, expected);
        const Category *preferredCategory =
            preferred.isEmpty() ? nullptr : m_catalogue->findCategory(preferred);
        // A non-empty preferred id must name a real category, or the row would pass as if none
        // were preferred.
        QVERIFY(preferred.isEmpty() || preferredCategory);
        QStringList found;
        for (const Unit *u : findUnitsInAllCategories(*m_catalogue, text, preferredCategory))
            found.append(qualifiedId(u));
        found.sort();
        QCOMPARE(found, expected);
    }

    // Checks the parts of a single match: "mile" starts at position 3 counting from 1, after "1 ",
    // and is 4 long; endsWord is false because "s" follows, and after skips the rest of "miles".
    void findUnitInTextReportsTheWinningMatch()
    {
        const Category *length = m_catalogue->findCategory(QStringLiteral("length"));
        const Category::TextMatch match = length->findUnitInText(QStringLiteral("1 miles 3 ft"));
        QCOMPARE(qualifiedId(match.unit), QStringLiteral("length/mi"));
        QCOMPARE(match.rank.pos, 3);
        QCOMPARE(match.rank.len, 4);
        QVERIFY(!match.rank.endsWord);
        QVERIFY(match.rank.exactCase);
        QCOMPARE(match.before, QStringLiteral("1 "));
        QCOMPARE(match.after, QStringLiteral("3 ft"));
    }

    void matchesRankByStartWholeWordLengthAndCase_data()
    {
        QTest::addColumn<int>("winnerPos");
        QTest::addColumn<bool>("winnerEndsWord");
        QTest::addColumn<int>("winnerLen");
        QTest::addColumn<bool>("winnerExact");
        QTest::addColumn<int>("loserPos");
        QTest::addColumn<bool>("loserEndsWord");
        QTest::addColumn<int>("loserLen");
        QTest::addColumn<bool>("loserExact");
        // An earlier start wins even against a whole-word, longer, exact match.
        QTest::newRow("earlier start") << 1 << false << 1 << false << 2 << true << 5 << true;
        // At the same start, a match ending a word wins even when shorter and in another case.
        QTest::newRow("whole word") << 3 << true << 2 << false << 3 << false << 3 << true;
        // At the same start with neither ending a word, the longer match wins over exact case.
        QTest::newRow("longer") << 3 << false << 4 << false << 3 << false << 2 << true;
        // With start, word end and length equal, exact case decides.
        QTest::newRow("exact case") << 3 << true << 2 << true << 3 << true << 2 << false;
        // A length of 0 stands for no match, so any match beats it wherever it starts.
        QTest::newRow("any match beats none")
            << 999 << false << 1 << false << 0 << false << 0 << false;
    }

    // Checks that betterMatch orders each pair one way only and that no rank beats itself.
    void matchesRankByStartWholeWordLengthAndCase()
    {
        QFETCH(int, winnerPos);
        QFETCH(bool, winnerEndsWord);
        QFETCH(int, winnerLen);
        QFETCH(bool, winnerExact);
        QFETCH(int, loserPos);
        QFETCH(bool, loserEndsWord);
        QFETCH(int, loserLen);
        QFETCH(bool, loserExact);
        // TextMatchRank is built as pos, len, endsWord, exact, which is not the column order.
        const TextMatchRank winner{winnerPos, winnerLen, winnerEndsWord, winnerExact};
        const TextMatchRank loser{loserPos, loserLen, loserEndsWord, loserExact};
        QVERIFY(betterMatch(winner, loser));
        QVERIFY(!betterMatch(loser, winner));
        QVERIFY(!betterMatch(winner, winner));
    }

    // "twin" is the English name of "first" (2 b) and the abbreviation of "second" (3 b); the unit
    // listed first wins, so 1 twin is 2, and the search ignoring case still finds only "first".
    void withinACategoryTheUnitListedFirstWinsATie()
    {
        auto catalogue = catalogueFrom(R"(<units><class id="c">
            <unit id="b"><abbr>b</abbr><base/></unit>
            <unit id="first"><name lang="en">twin</name><definition>2 b</definition></unit>
            <unit id="second"><abbr>twin</abbr><definition>3 b</definition></unit>
            </class></units>)");
        const Unit *named = unitById(*catalogue, QStringLiteral("b"));
        QCOMPARE_CLOSE(readQuantity(QStringLiteral("1 twin"), named), 2.0L);
        QCOMPARE(named->id(), QStringLiteral("first"));
        const QVector<const Unit *> found =
            findUnitsInAllCategories(*catalogue, QStringLiteral("1 TWIN"));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->id(), QStringLiteral("first"));
    }

    // Before the extra file is loaded, "Fuesse" is unknown, so 2 stays in metres; after
    // loadFromData adds it as a German name of ft, 2 ft gives 0.6096 m and named becomes ft.
    void namesAddedByALaterFileAreRecognised()
    {
        auto catalogue = catalogueFromFixture("words.xml");
        const Unit *metre = unitById(*catalogue, QStringLiteral("length"), QStringLiteral("m"));
        const Unit *named = metre;
        QCOMPARE_CLOSE(readQuantity(QStringLiteral("2 Fuesse"), named), 2.0L);
        QCOMPARE(named, metre);
        catalogue->loadFromData(R"(<units><class ref="length">
            <unit ref="ft"><name lang="de">Fuesse</name></unit></class></units>)");
        QCOMPARE_CLOSE(readQuantity(QStringLiteral("2 Fuesse"), named), 0.6096L);
        QCOMPARE(named->id(), QStringLiteral("ft"));
    }
};

QTEST_GUILESS_MAIN(RecognitionTest)
#include "tst_recognition.moc"
