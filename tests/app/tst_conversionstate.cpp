// The state of the main window's two fields without widgets: which units
// the fields have and which texts they show after each operation. Captions
// and notices: tst_conversionstate_notices.cpp.
#include "ConversionStateFixture.h"

class TestConversionState : public QObject, protected ConversionStateFixture
{
    Q_OBJECT

private slots:
    void initTestCase();

    void theStateStartsWithTheFirstTwoResolvedUnitsOfTheFirstCategory_data();
    void theStateStartsWithTheFirstTwoResolvedUnitsOfTheFirstCategory();
    void readingTheInputConvertsIntoTheOutputUnit_data();
    void readingTheInputConvertsIntoTheOutputUnit();
    void readingTheOutputConvertsBackIntoTheInputUnit_data();
    void readingTheOutputConvertsBackIntoTheInputUnit();
    void choosingAnInputUnitKeepsTheNumberOfTheText_data();
    void choosingAnInputUnitKeepsTheNumberOfTheText();
    void choosingAnOutputUnitConvertsTheInputText_data();
    void choosingAnOutputUnitConvertsTheInputText();
    void choosingACategoryStartsWithItsFirstTwoUnits_data();
    void choosingACategoryStartsWithItsFirstTwoUnits();
    void swappingExchangesTheUnitsAndKeepsTheInputText_data();
    void swappingExchangesTheUnitsAndKeepsTheInputText();
    void leavingTheInputLooksForUnitsOfEveryCategory_data();
    void leavingTheInputLooksForUnitsOfEveryCategory();
    void leavingTheInputWithAChosenUnitKeepsOnlyTheNumber_data();
    void leavingTheInputWithAChosenUnitKeepsOnlyTheNumber();
};

void TestConversionState::initTestCase()
{
    setUpCatalogue();
}

void TestConversionState::theStateStartsWithTheFirstTwoResolvedUnitsOfTheFirstCategory_data()
{
    QTest::addColumn<QByteArray>("units");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");

    QTest::newRow("two units") << windowTestUnits() << "m"
                               << "ft";
    QTest::newRow("a first unit that does not resolve is passed over")
        << QByteArray(R"(<units><class id="c"><name>C</name>
             <unit id="bad"><name>bad</name><abbr>b</abbr></unit>
             <unit id="a"><name>a</name><abbr>a</abbr><definition>1</definition><base/></unit>
             <unit id="c"><name>c</name><abbr>c</abbr><definition>2 a</definition></unit>
           </class></units>)")
        << "a"
        << "c";
    QTest::newRow("one unit") << QByteArray(R"(<units><class id="c"><name>C</name>
             <unit id="a"><name>a</name><abbr>a</abbr><definition>1</definition><base/></unit>
           </class></units>)") << "a"
                              << "";
    QTest::newRow("no categories") << QByteArray("<units/>") << ""
                                   << "";
}

void TestConversionState::theStateStartsWithTheFirstTwoResolvedUnitsOfTheFirstCategory()
{
    QFETCH(QByteArray, units);
    QFETCH(QString, in);
    QFETCH(QString, out);

    const auto catalogue = catalogueFrom(units);
    const ConversionState state(*catalogue);
    QCOMPARE(state.inputUnit(), in.isEmpty() ? nullptr : unitById(*catalogue, in));
    QCOMPARE(state.outputUnit(), out.isEmpty() ? nullptr : unitById(*catalogue, out));
}

void TestConversionState::readingTheInputConvertsIntoTheOutputUnit_data()
{
    QTest::addColumn<QStringList>("units"); // input and output unit before
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("after");

    const auto row = [](const char *name, const QStringList &units, const char *text,
                        const char *output, const QStringList &after) {
        QTest::newRow(name) << units << QString(text) << QString(output) << after;
    };
    row("number", {"m", "ft"}, "12", "39.3700787401575", {"m", "ft"});
    row("fraction", {"m", "ft"}, "1/4", "0.820209973753281", {"m", "ft"});
    row("empty reads as zero", {"m", "ft"}, "", "0", {"m", "ft"});
    row("the output unit typed trades places", {"m", "ft"}, "3 ft", "0.9144", {"ft", "m"});
    row("another unit of the category", {"m", "ft"}, "2 ch", "132", {"ch", "ft"});
    row("two parts", {"m", "ft"}, "5 ft 3 in", "1.6002", {"ft", "m"});
    // A unit of another category switches nothing while typing; the notice
    // names it (see aUnitOfAnotherCategoryIsNamedUntilTheFieldIsLeft).
    row("a unit of another category is not read while typing", {"m", "ft"}, "5 kg", "",
        {"m", "ft"});
    row("offset", {"degC", "K"}, "0", "273.15", {"degC", "K"});
    row("a unit into itself", {"m", "m"}, "5", "5", {"m", "m"});
}

void TestConversionState::readingTheInputConvertsIntoTheOutputUnit()
{
    QFETCH(QStringList, units);
    QFETCH(QString, text);
    QFETCH(QString, output);
    QFETCH(QStringList, after);

    ConversionState state = stateWith(units);
    const FieldTexts texts = state.inputEdited(text);
    QCOMPARE(texts.output, std::optional<QString>(output));
    // The field being typed in is never written back.
    QVERIFY(!texts.input);
    QVERIFY(!texts.categoryApplied);
    compareUnits(state, after);
}

void TestConversionState::readingTheOutputConvertsBackIntoTheInputUnit_data()
{
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QString>>("input"); // none: the input stays
    QTest::addColumn<QStringList>("after");

    const auto row = [](const char *name, const QStringList &units, const char *text,
                        std::optional<QString> input, const QStringList &after) {
        QTest::newRow(name) << units << QString(text) << input << after;
    };
    row("number", {"m", "ft"}, "2", "0.6096", {"m", "ft"});
    row("zero converts", {"m", "ft"}, "0", "0", {"m", "ft"});
    row("the offset's zero converts", {"K", "degC"}, "-273.15", "0", {"K", "degC"});
    row("empty leaves the input", {"m", "ft"}, "", std::nullopt, {"m", "ft"});
    row("a text without digits leaves the input", {"m", "ft"}, "ft", std::nullopt, {"m", "ft"});
    row("the input unit typed trades places", {"ch", "ft"}, "1 ch", "66", {"ft", "ch"});
}

void TestConversionState::readingTheOutputConvertsBackIntoTheInputUnit()
{
    QFETCH(QStringList, units);
    QFETCH(QString, text);
    QFETCH(std::optional<QString>, input);
    QFETCH(QStringList, after);

    ConversionState state = stateWith(units);
    const FieldTexts texts = state.outputEdited(text, QStringLiteral("7"));
    QCOMPARE(texts.input, input);
    QVERIFY(!texts.output);
    compareUnits(state, after);
}

void TestConversionState::choosingAnInputUnitKeepsTheNumberOfTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<std::optional<QString>>("input"); // none: the input stays
    QTest::addColumn<QString>("output");

    const auto row = [](const char *name, const char *text, const char *chosen,
                        std::optional<QString> input, const char *output) {
        QTest::newRow(name) << QString(text) << QString(chosen) << input << QString(output);
    };
    row("the named unit goes", "3 in", "m", "3", "9.84251968503937");
    row("a plain number stays", "3", "ch", std::nullopt, "198");
    row("the chosen unit named stays", "2 ch", "ch", std::nullopt, "132");
}

void TestConversionState::choosingAnInputUnitKeepsTheNumberOfTheText()
{
    QFETCH(QString, text);
    QFETCH(QString, chosen);
    QFETCH(std::optional<QString>, input);
    QFETCH(QString, output);

    ConversionState state = stateWith({"m", "ft"});
    const FieldTexts texts = state.chooseInputUnit(unit(chosen), text);
    QCOMPARE(texts.input, input);
    QCOMPARE(texts.output, std::optional<QString>(output));
    compareUnits(state, {chosen, "ft"});
}

void TestConversionState::choosingAnOutputUnitConvertsTheInputText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("number") << "1"
                            << "in"
                            << "39.3700787401575" << QStringList{"m", "in"};
    QTest::newRow("feet and inches") << "5 ft 3 in"
                                     << "m"
                                     << "1.6002" << QStringList{"ft", "m"};
}

void TestConversionState::choosingAnOutputUnitConvertsTheInputText()
{
    QFETCH(QString, text);
    QFETCH(QString, chosen);
    QFETCH(QString, output);
    QFETCH(QStringList, after);

    ConversionState state = stateWith({"m", "ft"});
    const FieldTexts texts = state.chooseOutputUnit(unit(chosen), text);
    QCOMPARE(texts.output, std::optional<QString>(output));
    QVERIFY(!texts.input);
    compareUnits(state, after);
}

void TestConversionState::choosingACategoryStartsWithItsFirstTwoUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("category");
    QTest::addColumn<std::optional<QString>>("input"); // none: the input stays
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("after");

    const auto row = [](const char *name, const char *text, const char *category,
                        std::optional<QString> input, const char *output,
                        const QStringList &after) {
        QTest::newRow(name) << QString(text) << QString(category) << input << QString(output)
                            << after;
    };
    row("another category", "3", "mass", std::nullopt, "0.003", {"g", "kg"});
    row("the same category keeps the units", "3", "length", std::nullopt, "9.84251968503937",
        {"m", "ft"});
    row("an offset unit second", "", "temperature", std::nullopt, "-273.15", {"K", "degC"});
    // The text's number now reads in the first unit, and the output unit is
    // another one.
    row("a unit of the category named in the text", "5 kg", "mass", "5", "0.005", {"g", "kg"});
}

void TestConversionState::choosingACategoryStartsWithItsFirstTwoUnits()
{
    QFETCH(QString, text);
    QFETCH(QString, category);
    QFETCH(std::optional<QString>, input);
    QFETCH(QString, output);
    QFETCH(QStringList, after);

    ConversionState state = stateWith({"m", "ft"});
    const FieldTexts texts = state.chooseCategory(m_catalogue->findCategory(category), text);
    QVERIFY(texts.categoryApplied);
    QCOMPARE(texts.input, input);
    QCOMPARE(texts.output, std::optional<QString>(output));
    compareUnits(state, after);
    QCOMPARE(state.category(), m_catalogue->findCategory(category));
}

void TestConversionState::swappingExchangesTheUnitsAndKeepsTheInputText_data()
{
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QString>>("input"); // none: the input stays
    QTest::addColumn<QString>("output");

    const auto row = [](const char *name, const QStringList &units, const char *text,
                        std::optional<QString> input, const char *output) {
        QTest::newRow(name) << units << QString(text) << input << QString(output);
    };
    row("number", {"m", "ft"}, "10", std::nullopt, "3.048");
    row("empty", {"m", "ft"}, "", std::nullopt, "0");
    // A named unit becomes the number in the input unit first: the units
    // never end up the same.
    row("the input unit named", {"ft", "m"}, "5 ft", "5", "16.4041994750656");
    row("another unit named", {"ch", "ft"}, "2 ch", "2", "0.0303030303030303");
    row("two parts", {"ft", "m"}, "5 ft 3 in", "5.25", "17.2244094488189");
}

void TestConversionState::swappingExchangesTheUnitsAndKeepsTheInputText()
{
    QFETCH(QStringList, units);
    QFETCH(QString, text);
    QFETCH(std::optional<QString>, input);
    QFETCH(QString, output);

    ConversionState state = stateWith(units);
    const FieldTexts texts = state.swapUnits(text);
    QCOMPARE(texts.input, input);
    QCOMPARE(texts.output, std::optional<QString>(output));
    compareUnits(state, {units.at(1), units.at(0)});
}

void TestConversionState::leavingTheInputLooksForUnitsOfEveryCategory_data()
{
    QTest::addColumn<QStringList>("inView"); // the units of the state
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("candidates");

    const QStringList length{"m", "ft"};
    QTest::newRow("a plain number") << length << "5" << QStringList();
    QTest::newRow("a unit of another category") << length << "5 kg" << QStringList{"kg"};
    QTest::newRow("a unit of the category") << length << "2 ch" << QStringList{"ch"};
    QTest::newRow("an abbreviation of two categories")
        << length << "5 min" << QStringList{"min", "arcmin"};
    // The category in view settles a tie between categories.
    QTest::newRow("time in view") << QStringList{"s", "min"} << "5 min" << QStringList{"min"};
    QTest::newRow("angle in view")
        << QStringList{"deg", "arcmin"} << "5 min" << QStringList{"arcmin"};
}

void TestConversionState::leavingTheInputLooksForUnitsOfEveryCategory()
{
    QFETCH(QStringList, inView);
    QFETCH(QString, text);
    QFETCH(QStringList, candidates);

    const ConversionState state = stateWith(inView);
    QVector<const Unit *> expected;
    for (const QString &id : std::as_const(candidates))
        expected.append(unit(id));
    QCOMPARE(state.candidatesOnLeavingInput(text), expected);
}

void TestConversionState::leavingTheInputWithAChosenUnitKeepsOnlyTheNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("after");

    const auto row = [](const char *name, const char *text, const char *chosen, const char *input,
                        const char *output, const QStringList &after) {
        QTest::newRow(name) << QString(text) << QString(chosen) << QString(input) << QString(output)
                            << after;
    };
    row("mass", "5 kg", "kg", "5", "5000", {"kg", "g"});
    // The chosen unit comes first in its category: the output unit is the
    // next one, never the same.
    row("the first unit of its category", "5 g", "g", "5", "0.005", {"g", "kg"});
    row("the first unit of a two-unit category", "5 s", "s", "5", "0.0833333333333333",
        {"s", "min"});
    row("angle", "5 min", "arcmin", "5", "0.125", {"arcmin", "deg"});
    row("the same category keeps the output unit", "2 ch", "ch", "2", "132", {"ch", "ft"});
}

void TestConversionState::leavingTheInputWithAChosenUnitKeepsOnlyTheNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, chosen);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QStringList, after);

    ConversionState state = stateWith({"m", "ft"});
    const FieldTexts texts = state.inputLeft(unit(chosen), text);
    QCOMPARE(texts.input, std::optional<QString>(input));
    QCOMPARE(texts.output, std::optional<QString>(output));
    QVERIFY(texts.categoryApplied);
    compareUnits(state, after);
}

QTEST_GUILESS_MAIN(TestConversionState)

#include "tst_conversionstate.moc"
