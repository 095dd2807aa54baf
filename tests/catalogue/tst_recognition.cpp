// Recognising units in typed text by their names and abbreviations in every
// language: matches begin words, whole words beat partial ones, the earlier
// and longer match wins, the exact letter case settles what is left, and
// across categories the preferred one settles a tie.
#include "common/EngineFixture.h"

namespace {

// "category/unit", so that units of the same id in two categories differ.
QString qualifiedId(const Unit *unit)
{
    return unit ? unit->category()->id() + QLatin1Char('/') + unit->id() : QStringLiteral("none");
}

} // namespace

class RecognitionTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Catalogue> m_catalogue;

    const Unit *unit(const QString &qualified) const
    {
        const QStringList parts = qualified.split(QLatin1Char('/'));
        return unitById(*m_catalogue, parts.at(0), parts.at(1));
    }

private slots:
    void initTestCase()
    {
        setDecimalSeparator(QLatin1Char('.'));
        m_catalogue = catalogueFromFixture("words.xml");
        QCOMPARE(m_catalogue->count(), 19);
        for (int c = 0; c < m_catalogue->count(); ++c) {
            const Category *category = m_catalogue->category(c);
            for (int u = 0; u < category->count(); ++u)
                QVERIFY2(category->unit(u)->isResolved(),
                         qPrintable(qualifiedId(category->unit(u))));
        }
    }

    void typingAQuantityNamesItsUnitAndValue_data()
    {
        QTest::addColumn<QString>("defaultUnit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expectedUnit");
        QTest::addColumn<double>("expectedValue"); // in base units

        QTest::newRow("English name") << "length/m"
                                      << "2 kilometre"
                                      << "length/km" << 2000.0;
        QTest::newRow("German name") << "length/m"
                                     << "2 Kilometer"
                                     << "length/km" << 2000.0;
        QTest::newRow("word form") << "length/m"
                                   << "3 feet"
                                   << "length/ft" << 0.9144;
        QTest::newRow("German words in two parts") << "length/m"
                                                   << "5 Fuß 3 Zoll"
                                                   << "length/ft" << 1.6002;
        QTest::newRow("English words in two parts") << "length/m"
                                                    << "5 feet 3 inches"
                                                    << "length/ft" << 1.6002;
        QTest::newRow("name beats the abbreviation it begins with") << "length/m"
                                                                    << "1 mile"
                                                                    << "length/mi" << 1609.344;
        QTest::newRow("a plural not listed finds its singular") << "length/m"
                                                                << "2 Meilen"
                                                                << "length/mi" << 3218.688;
        QTest::newRow("a plural not listed takes its whole word") << "length/m"
                                                                  << "1 miles 3 ft"
                                                                  << "length/mi" << 1610.2584;
        QTest::newRow("symbol in another case") << "length/m"
                                                << "12 KM"
                                                << "length/km" << 12000.0;
        QTest::newRow("exact case picks nm") << "length/m"
                                             << "1 nm"
                                             << "length/nm" << 1e-9;
        QTest::newRow("compact parts") << "length/m"
                                       << "5ft3in"
                                       << "length/ft" << 1.6002;
        QTest::newRow("symbol inside a word does not count") << "length/m"
                                                             << "3 zin"
                                                             << "length/m" << 3.0;
        QTest::newRow("name inside a word does not count") << "length/m"
                                                           << "3 xfoot"
                                                           << "length/m" << 3.0;
        QTest::newRow("hours and minutes") << "time/s"
                                           << "2 h 15 min"
                                           << "time/h" << 8100.0;
        QTest::newRow("hours and minutes compact") << "time/s"
                                                   << "2h15min"
                                                   << "time/h" << 8100.0;
        QTest::newRow("hours and minutes in words") << "time/s"
                                                    << "2 hours 15 minutes"
                                                    << "time/h" << 8100.0;
        QTest::newRow("hours and minutes in German") << "time/s"
                                                     << "2 Stunden 15 Minuten"
                                                     << "time/h" << 8100.0;
        QTest::newRow("German singular") << "time/s"
                                         << "1 Woche"
                                         << "time/wk" << 604800.0;
        QTest::newRow("milliseconds") << "time/s"
                                      << "1 ms"
                                      << "time/ms" << 0.001;
        QTest::newRow("name beats a shorter symbol it begins with") << "mass/kg"
                                                                    << "1 gram"
                                                                    << "mass/g" << 0.001;
        QTest::newRow("tonne is no short ton") << "mass/kg"
                                               << "1 tonne"
                                               << "mass/t" << 1000.0;
        QTest::newRow("German Tonne") << "mass/kg"
                                      << "3 Tonne"
                                      << "mass/t" << 3000.0;
        QTest::newRow("symbol t") << "mass/kg"
                                  << "3 t"
                                  << "mass/t" << 3000.0;
        QTest::newRow("exact case picks mWh") << "energy/J"
                                              << "1 mWh"
                                              << "energy/mWh" << 3.6;
        QTest::newRow("exact case picks MWh") << "energy/J"
                                              << "1 MWh"
                                              << "energy/MWh" << 3.6e9;
        QTest::newRow("Wh inside a word does not count") << "energy/J"
                                                         << "1 zWh"
                                                         << "energy/J" << 1.0;
        QTest::newRow("name with blanks") << "temperature/K"
                                          << "20 degree Celsius"
                                          << "temperature/degC" << 293.15;
        QTest::newRow("German name with blanks") << "temperature/K"
                                                 << "20 Grad Celsius"
                                                 << "temperature/degC" << 293.15;
        QTest::newRow("symbol with a slash and digits") << "fuel/kml"
                                                        << "8 l/100km"
                                                        << "fuel/l100km" << 1.25e7;
        QTest::newRow("symbol with a blank") << "fuel/kml"
                                             << "8 l/100 km"
                                             << "fuel/l100km" << 1.25e7;
    }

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

        const QString none;
        QTest::newRow("feet are no farad") << "3 feet" << none << QStringList{"length/ft"};
        QTest::newRow("a week is no watt") << "1 week" << none << QStringList{"time/wk"};
        QTest::newRow("a kilogram is no kelvin") << "1 kilogram" << none << QStringList{"mass/kg"};
        QTest::newRow("Sekunde is no Swedish krona")
            << "1 Sekunde" << none << QStringList{"time/s"};
        QTest::newRow("Jahr is no joule") << "1 Jahr" << none << QStringList{"time/yr"};
        QTest::newRow("a mile is no thou") << "1 mile" << none << QStringList{"length/mi"};
        QTest::newRow("a gram is no grain") << "1 gram" << none << QStringList{"mass/g"};
        QTest::newRow("a tonne is no short ton") << "1 tonne" << none << QStringList{"mass/t"};
        QTest::newRow("mWh is no megawatt-hour") << "1 mWh" << none << QStringList{"energy/mWh"};
        QTest::newRow("ft beats ft3 in compact parts")
            << "5ft3in" << none << QStringList{"length/ft"};
        QTest::newRow("l/100km is no litre") << "8 l/100km" << none << QStringList{"fuel/l100km"};
        QTest::newRow("km/h is no kilometre") << "65 km/h" << none << QStringList{"speed/kmh"};
        QTest::newRow("h is hour") << "2 h 15 min" << none << QStringList{"time/h"};
        QTest::newRow("H is henry") << "2 H" << none << QStringList{"inductance/H"};
        QTest::newRow("s is second") << "30 s" << none << QStringList{"time/s"};
        QTest::newRow("S is siemens") << "30 S" << none << QStringList{"conductance/S"};
        QTest::newRow("ms is millisecond") << "1 ms" << none << QStringList{"time/ms"};
        QTest::newRow("mS is millisiemens") << "1 mS" << none << QStringList{"conductance/mS"};
        QTest::newRow("t is tonne") << "1 t" << none << QStringList{"mass/t"};
        QTest::newRow("T is tesla") << "1 T" << none << QStringList{"fluxdensity/T"};
        QTest::newRow("Pa is pascal") << "1 Pa" << none << QStringList{"pressure/Pa"};
        QTest::newRow("pA is picoampere") << "1 pA" << none << QStringList{"current/pA"};
        QTest::newRow("kn is knot") << "100 kn" << none << QStringList{"speed/kn"};
        QTest::newRow("kN is kilonewton") << "100 kN" << none << QStringList{"force/kN"};
        QTest::newRow("nm is nanometre") << "1 nm" << none << QStringList{"length/nm"};
        QTest::newRow("Nm is newton metre") << "1 Nm" << none << QStringList{"torque/Nm"};
        QTest::newRow("PS is metric horsepower") << "1 PS" << none << QStringList{"power/PS"};
        QTest::newRow("ps is picosecond") << "1 ps" << none << QStringList{"time/ps"};
        QTest::newRow("a symbol in no unit's case still counts")
            << "12 KM" << none << QStringList{"length/km"};
        QTest::newRow("C inside a word does not count") << "1 zC" << none << QStringList();
        QTest::newRow("plain number") << "5" << none << QStringList();
        QTest::newRow("same symbol in two categories is a choice")
            << "1 pt" << none << QStringList{"length/pt", "volume/pt"};
        QTest::newRow("the preferred category settles it") << "1 pt"
                                                           << "volume" << QStringList{"volume/pt"};
        QTest::newRow("either way") << "1 pt"
                                    << "length" << QStringList{"length/pt"};
        QTest::newRow("a category out of the tie settles nothing")
            << "1 pt"
            << "mass" << QStringList{"length/pt", "volume/pt"};
        QTest::newRow("two symbols that differ only in case are a choice in a third")
            << "1 PA" << none << QStringList{"current/pA", "pressure/Pa"};
        QTest::newRow("the preferred category settles a case tie")
            << "1 PA"
            << "current" << QStringList{"current/pA"};
        QTest::newRow("exact case beats the preferred category")
            << "1 Pa"
            << "current" << QStringList{"pressure/Pa"};
        QTest::newRow("a longer match beats the preferred category")
            << "65 km/h"
            << "length" << QStringList{"speed/kmh"};
    }

    void leavingTheFieldFindsTheUnitAcrossCategories()
    {
        QFETCH(QString, text);
        QFETCH(QString, preferred);
        QFETCH(QStringList, expected);
        const Category *preferredCategory =
            preferred.isEmpty() ? nullptr : m_catalogue->findCategory(preferred);
        QVERIFY(preferred.isEmpty() || preferredCategory);
        QStringList found;
        for (const Unit *u : findUnitsInAllCategories(*m_catalogue, text, preferredCategory))
            found.append(qualifiedId(u));
        found.sort();
        QCOMPARE(found, expected);
    }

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
        QTest::newRow("earlier start") << 1 << false << 1 << false << 2 << true << 5 << true;
        QTest::newRow("whole word") << 3 << true << 2 << false << 3 << false << 3 << true;
        QTest::newRow("longer") << 3 << false << 4 << false << 3 << false << 2 << true;
        QTest::newRow("exact case") << 3 << true << 2 << true << 3 << true << 2 << false;
        QTest::newRow("any match beats none")
            << 999 << false << 1 << false << 0 << false << 0 << false;
    }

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
        const TextMatchRank winner{winnerPos, winnerLen, winnerEndsWord, winnerExact};
        const TextMatchRank loser{loserPos, loserLen, loserEndsWord, loserExact};
        QVERIFY(betterMatch(winner, loser));
        QVERIFY(!betterMatch(loser, winner));
        QVERIFY(!betterMatch(winner, winner));
    }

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
