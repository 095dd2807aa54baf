// The state of the main window's two fields without widgets: the captions
// of the category and the units, and the notices of texts that cannot be
// read or name a unit of another category.
#include "ConversionStateFixture.h"

#include "engine/DayCount.h"

using namespace quorvix;

class TestConversionStateNotices : public QObject, protected ConversionStateFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpCatalogue(); }

    void theCaptionsShowTheUnitsAndTheOlderRateDate_data();
    void theCaptionsShowTheUnitsAndTheOlderRateDate();
    void aNameThatIsTheAbbreviationIsNotRepeated();
    void withoutUnitsTheNumbersAreCopied();
    void aTextThatCannotBeReadSaysSoAndKeepsTheUnits_data();
    void aTextThatCannotBeReadSaysSoAndKeepsTheUnits();
    void aUnitOfAnotherCategoryIsNamedUntilTheFieldIsLeft();
};

void TestConversionStateNotices::theCaptionsShowTheUnitsAndTheOlderRateDate_data()
{
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("inCaption");
    QTest::addColumn<QStringList>("outCaption");
    QTest::addColumn<QDate>("date");

    const auto row = [](const char *name, const QStringList &units, const char *category,
                        const QStringList &in, const QStringList &out, QDate date) {
        QTest::newRow(name) << units << QString(category) << in << out << date;
    };
    row("lengths have no date", {"m", "ft"}, "Length", {"m", "metre"}, {"ft", "foot"}, QDate());
    row("a rate and the base", {"EUR", "USD"}, "Currency", {"EUR", "euro"}, {"USD", "US dollar"},
        QDate(2006, 3, 1));
    row("two rates show the older", {"GBP", "USD"}, "Currency", {"GBP", "pound sterling"},
        {"USD", "US dollar"}, QDate(2006, 3, 1));
    row("the other rate alone", {"GBP", "EUR"}, "Currency", {"GBP", "pound sterling"},
        {"EUR", "euro"}, QDate(2006, 3, 3));
}

void TestConversionStateNotices::theCaptionsShowTheUnitsAndTheOlderRateDate()
{
    QFETCH(QStringList, units);
    QFETCH(QString, category);
    QFETCH(QStringList, inCaption);
    QFETCH(QStringList, outCaption);
    QFETCH(QDate, date);

    const ConversionState state = stateWith(units);
    QCOMPARE(state.categoryCaption(), category);
    QCOMPARE(state.inputCaption(), (UnitCaption{inCaption.at(0), inCaption.at(1)}));
    QCOMPARE(state.outputCaption(), (UnitCaption{outCaption.at(0), outCaption.at(1)}));
    QCOMPARE(state.dataTime(), date.isValid() ? dayCountFromDate(date) : 0.0);
}

void TestConversionStateNotices::aNameThatIsTheAbbreviationIsNotRepeated()
{
    const auto catalogue = catalogueFrom(R"(<units><class id="c"><name>Things</name>
        <unit id="a"><name>a</name><abbr>a</abbr><definition>1</definition><base/></unit>
        <unit id="b"><name>bee</name><definition>2 a</definition></unit>
      </class></units>)");
    const ConversionState state(*catalogue);
    QCOMPARE(state.inputCaption(), (UnitCaption{"a", ""}));
    // Without an abbreviation the button shows nothing and the label the name.
    QCOMPARE(state.outputCaption(), (UnitCaption{"", "bee"}));
}

void TestConversionStateNotices::withoutUnitsTheNumbersAreCopied()
{
    Catalogue empty;
    ConversionState state(empty);
    QCOMPARE(state.categoryCaption(), QStringLiteral("<no units>"));
    QCOMPARE(state.inputCaption(), UnitCaption());
    QCOMPARE(state.outputCaption(), UnitCaption());
    QCOMPARE(state.dataTime(), 0.0);
    QCOMPARE(state.inputEdited("12.5").output, std::optional<QString>("12.5"));
    QCOMPARE(state.outputEdited("3", "12.5").input, std::optional<QString>("3"));
    QVERIFY(!state.inputUnit());
    QVERIFY(!state.outputUnit());
}

void TestConversionStateNotices::aTextThatCannotBeReadSaysSoAndKeepsTheUnits_data()
{
    QTest::addColumn<Operation>("operation");

    const QString text = QStringLiteral("2 ch 1/0");
    QTest::newRow("typing in the input") << Operation(
        [text](ConversionState &state, const Catalogue &) { return state.inputEdited(text); });
    QTest::newRow("typing in the output")
        << Operation([text](ConversionState &state, const Catalogue &) {
               return state.outputEdited(text, QString());
           });
    QTest::newRow("choosing an input unit")
        << Operation([text](ConversionState &state, const Catalogue &catalogue) {
               return state.chooseInputUnit(unitById(catalogue, "in"), text);
           });
    QTest::newRow("swapping") << Operation(
        [text](ConversionState &state, const Catalogue &) { return state.swapUnits(text); });
    QTest::newRow("leaving the input")
        << Operation([text](ConversionState &state, const Catalogue &catalogue) {
               return state.inputLeft(unitById(catalogue, "ch"), text);
           });
}

void TestConversionStateNotices::aTextThatCannotBeReadSaysSoAndKeepsTheUnits()
{
    QFETCH(Operation, operation);

    ConversionState state = stateWith({"m", "ft"});
    const FieldTexts texts = operation(state, *m_catalogue);
    QVERIFY(texts.notice);
    QCOMPARE(int(texts.notice->kind), int(FieldNotice::Kind::Error));
    QCOMPARE(texts.notice->subject, QStringLiteral("Floating point division by zero"));
    QVERIFY(!texts.input);
    compareUnits(state, {"m", "ft"});
}

void TestConversionStateNotices::aUnitOfAnotherCategoryIsNamedUntilTheFieldIsLeft()
{
    ConversionState state = stateWith({"m", "ft"});
    FieldTexts texts = state.inputEdited(QStringLiteral("5 kg"));
    QVERIFY(texts.notice);
    QCOMPARE(int(texts.notice->kind), int(FieldNotice::Kind::OtherCategory));
    QCOMPARE(texts.notice->subject, QStringLiteral("kg"));
    QCOMPARE(texts.output, std::optional<QString>(QString()));
    compareUnits(state, {"m", "ft"});
    // Mended, the text converts and the notice is gone.
    texts = state.inputEdited(QStringLiteral("5 in"));
    QVERIFY(!texts.notice);
    compareUnits(state, {"in", "ft"});
    // Units follow the text from the units the field started with: a unit
    // passed on the way leaves nothing behind.
    texts = state.inputEdited(QStringLiteral("5"));
    compareUnits(state, {"m", "ft"});
}

QTEST_GUILESS_MAIN(TestConversionStateNotices)

#include "tst_conversionstate_notices.moc"
