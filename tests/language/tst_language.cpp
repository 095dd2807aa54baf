// Lookup of interface texts by string ID in the built-in tables and in
// external language files; the stored codes of the languages.
#include "language/Language.h"
#include "language/LanguageTables.h"

#include <QTest>

using namespace quorvix;

Q_DECLARE_METATYPE(UiLanguage)

namespace {

QString Fixture(const char *name)
{
    return QStringLiteral(QUORVIX_TEST_DATA "/language/") + QLatin1String(name);
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void theTablesHoldEveryEntry();
    void aBuiltInTableGivesItsTextsAndMarksUnknownIds_data();
    void aBuiltInTableGivesItsTextsAndMarksUnknownIds();
    void aLanguageFileGivesItsTextsAndFallsBackToEnglish_data();
    void aLanguageFileGivesItsTextsAndFallsBackToEnglish();
    void aMissingLanguageFileFallsBackToEnglish();
    void eachLanguageIsStoredUnderItsCode_data();
    void eachLanguageIsStoredUnderItsCode();
    void storedCodesAreComparedExactly_data();
    void storedCodesAreComparedExactly();
    void aStoredBuiltInLanguageLeavesTheFileNameAlone();
    void theCatalogueLanguageIsString6_data();
    void theCatalogueLanguageIsString6();
    void utf8DecodingReplacesMalformedSequences_data();
    void utf8DecodingReplacesMalformedSequences();
    void builtInFlagsAre135Pixels();
};

void TestLanguage::theTablesHoldEveryEntry()
{
    // The designed 98 and 94 entries, the notices of the start-up (3), the
    // status texts of the currency update (9), the empty hints of the
    // currency dialog's tagged labels (9), the buttons of the failed save's
    // box (2) and the status bar's notices on typed text (6).
    QCOMPARE(GermanStringCount, std::size_t(98 + 29));
    QCOMPARE(EnglishStringCount, std::size_t(94 + 29));
}

void TestLanguage::aBuiltInTableGivesItsTextsAndMarksUnknownIds_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    const UiLanguage english = UiLanguage::English;
    const UiLanguage german = UiLanguage::German;
    QTest::newRow("English caption")
        << english << 4200 << u"Select Input Unit"_qs << u"Select Input Unit"_qs;
    QTest::newRow("English dash is empty") << english << 3200 << QString() << QString();
    QTest::newRow("English unknown ID") << english << 9999 << u"<9999>"_qs << u" "_qs;
    QTest::newRow("German-only dash unknown in English")
        << english << 2200 << u"<2200>"_qs << u" "_qs;
    QTest::newRow("German umlaut decoded") << german << 1810 << u"Über..."_qs << u"Über..."_qs;
    QTest::newRow("German eszett") << german << 3002 << u"&Schließen"_qs << u"&Schließen"_qs;
    QTest::newRow("German-only dash") << german << 2200 << QString() << QString();
    QTest::newRow("German unknown ID") << german << 9999 << u"<9999>"_qs << u" "_qs;
    QTest::newRow("German language code") << german << 0 << u"deutsch"_qs << u"deutsch"_qs;
}

void TestLanguage::aBuiltInTableGivesItsTextsAndMarksUnknownIds()
{
    QFETCH(UiLanguage, language);
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    putLanguageInForce(language);
    QCOMPARE(languageInForce(), language);
    QCOMPARE(langText(id), text);
    QCOMPARE(langHint(id), hint);
}

void TestLanguage::aLanguageFileGivesItsTextsAndFallsBackToEnglish_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    QTest::newRow("display name, first of two") << 1 << u"Français"_qs << u"Français"_qs;
    QTest::newRow("catalogue code") << 6 << u"fr"_qs << u"fr"_qs;
    QTest::newRow("missing ID from English") << 1000 << u"&File"_qs << u"&File"_qs;
    QTest::newRow("missing everywhere shows the marker") << 9999 << u"<9999>"_qs << u"<9999>"_qs;
    QTest::newRow("dash is empty") << 3100 << QString() << QString();
    // A malformed byte is one replacement character; the text stays.
    QTest::newRow("malformed UTF-8 keeps the text")
        << 5000 << u"bad \uFFFD byte"_qs << u"bad \uFFFD byte"_qs;
    QTest::newRow("four-byte sequence")
        << 5010 << u"four bytes \U0001F600"_qs << u"four bytes \U0001F600"_qs;
    QTest::newRow("three-byte sequence") << 5020 << u"€"_qs << u"€"_qs;
}

void TestLanguage::aLanguageFileGivesItsTextsAndFallsBackToEnglish()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    putLanguageInForce(UiLanguage::External, Fixture("francais.lng"));
    QCOMPARE(languageInForce(), UiLanguage::External);
    QCOMPARE(langText(id), text);
    QCOMPARE(langHint(id), hint);
}

void TestLanguage::aMissingLanguageFileFallsBackToEnglish()
{
    putLanguageInForce(UiLanguage::External, Fixture("no-such-language.lng"));
    QCOMPARE(languageInForce(), UiLanguage::External);
    QCOMPARE(langText(1000), u"&File"_qs);
    QCOMPARE(langHint(4200), u"Select Input Unit"_qs);
    QCOMPARE(langHint(9999), u"<9999>"_qs);
}

void TestLanguage::eachLanguageIsStoredUnderItsCode_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << UiLanguage::German << u"deutsch"_qs;
    QTest::newRow("English") << UiLanguage::English << u"english"_qs;
    QTest::newRow("language file") << UiLanguage::External << u"<extern>"_qs;
}

void TestLanguage::eachLanguageIsStoredUnderItsCode()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, code);
    QCOMPARE(languageCode(language), code);
    // What is stored reads back as the same language.
    QCOMPARE(chooseStoredLanguage(LanguageChoice(), code, u"francais.lng"_qs).language, language);
}

void TestLanguage::storedCodesAreComparedExactly_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("deutsch") << u"deutsch"_qs << UiLanguage::German;
    QTest::newRow("english") << u"english"_qs << UiLanguage::English;
    QTest::newRow("extern") << u"<extern>"_qs << UiLanguage::External;
    QTest::newRow("other case is a file") << u"Deutsch"_qs << UiLanguage::External;
}

void TestLanguage::storedCodesAreComparedExactly()
{
    QFETCH(QString, code);
    QFETCH(UiLanguage, language);
    const LanguageChoice choice = chooseStoredLanguage(LanguageChoice(), code, u"francais.lng"_qs);
    QCOMPARE(choice.language, language);
    if (language == UiLanguage::External)
        QCOMPARE(choice.fileName, u"francais.lng"_qs);
}

void TestLanguage::aStoredBuiltInLanguageLeavesTheFileNameAlone()
{
    const LanguageChoice external{UiLanguage::External, u"francais.lng"_qs};
    const LanguageChoice german = chooseStoredLanguage(external, u"deutsch"_qs, u"other.lng"_qs);
    QCOMPARE(german.language, UiLanguage::German);
    QCOMPARE(german.fileName, u"francais.lng"_qs);
    putLanguageInForce(german.language);
    QCOMPARE(langText(1), u"deutsch"_qs);
}

void TestLanguage::theCatalogueLanguageIsString6_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << QString() << UiLanguage::German << u"de"_qs;
    QTest::newRow("English") << QString() << UiLanguage::English << u"en"_qs;
    QTest::newRow("file with key 6") << Fixture("francais.lng") << UiLanguage::External << u"fr"_qs;
    QTest::newRow("file without key 6")
        << Fixture("nocode.lng") << UiLanguage::External << u"en"_qs;
}

void TestLanguage::theCatalogueLanguageIsString6()
{
    QFETCH(QString, file);
    QFETCH(UiLanguage, language);
    QFETCH(QString, code);
    putLanguageInForce(language, file);
    QCOMPARE(catalogueLanguage(), code);
}

void TestLanguage::utf8DecodingReplacesMalformedSequences_data()
{
    // Expected texts: the UTF-8 decoder of the WHATWG Encoding Standard
    // (section 9.1.1), which replaces each maximal malformed subpart with
    // one U+FFFD and goes on; the byte values from RFC 3629 and Unicode 15,
    // table 3-7 (well-formed UTF-8 byte sequences).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString r(QChar::ReplacementCharacter);
    QTest::newRow("ASCII") << QByteArray("Units") << u"Units"_qs;
    QTest::newRow("two bytes") << QByteArray("\xc3\x9c") << u"\u00dc"_qs;
    QTest::newRow("three bytes") << QByteArray("\xe2\x82\xac") << u"\u20ac"_qs;
    QTest::newRow("four bytes") << QByteArray("a\xf0\x9f\x98\x80") << u"a\U0001F600"_qs;
    QTest::newRow("cut short at the end") << QByteArray("a\xe2\x82") << u"a"_qs + r;
    QTest::newRow("cut short inside") << QByteArray("&Fich\xc3ier") << u"&Fich"_qs + r + u"ier"_qs;
    QTest::newRow("stray continuation") << QByteArray("a\x80z") << u"a"_qs + r + u"z"_qs;
    QTest::newRow("Latin-1 byte") << QByteArray("Caf\xe9") << u"Caf"_qs + r;
    QTest::newRow("byte never used") << QByteArray("x\xffy") << u"x"_qs + r + u"y"_qs;
    QTest::newRow("overlong NUL") << QByteArray("a\xc0\x80") << u"a"_qs + r + r;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80z") << r + r + r + u"z"_qs;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << r + r + r + r;
}

void TestLanguage::utf8DecodingReplacesMalformedSequences()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeLangText(bytes), text);
}

void TestLanguage::builtInFlagsAre135Pixels()
{
    QCOMPARE(BuiltInFlags[0].size(), 135);
    QCOMPARE(BuiltInFlags[1].size(), 135);
    QVERIFY(BuiltInFlags[0].startsWith(QByteArray(45, '0') + QByteArray(45, '9')));
    QVERIFY(BuiltInFlags[1].startsWith("CCF9FCF9FCF9FCC"));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
