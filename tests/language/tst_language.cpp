// Lookup of interface texts by string ID in the built-in tables and in
// external language files.
#include "catalogue/Catalogue.h"
#include "language/Language.h"
#include "language/LanguageTables.h"

#include <QTest>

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
    void builtInLookup_data();
    void builtInLookup();
    void externalFileLookup_data();
    void externalFileLookup();
    void aMissingFileFallsBackToEnglish();
    void selectLanguageComparesCodesExactly_data();
    void selectLanguageComparesCodesExactly();
    void builtInLanguageLeavesTheFileNameAlone();
    void catalogueLanguageFollowsString6_data();
    void catalogueLanguageFollowsString6();
    void utf8Decoding_data();
    void utf8Decoding();
    void builtInFlagsAre135Pixels();
};

void TestLanguage::theTablesHoldEveryEntry()
{
    QCOMPARE(GermanStringCount, std::size_t(98));
    QCOMPARE(EnglishStringCount, std::size_t(94));
}

void TestLanguage::builtInLookup_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    QTest::newRow("English caption")
        << 1 << 4200 << u"Select Input Unit"_qs << u"Select Input Unit"_qs;
    QTest::newRow("English dash is empty") << 1 << 3200 << QString() << QString();
    QTest::newRow("English unknown ID") << 1 << 9999 << u"<9999>"_qs << u" "_qs;
    QTest::newRow("German-only dash unknown in English") << 1 << 2200 << u"<2200>"_qs << u" "_qs;
    QTest::newRow("German umlaut decoded") << 0 << 1810 << u"Über..."_qs << u"Über..."_qs;
    QTest::newRow("German eszett") << 0 << 3002 << u"&Schließen"_qs << u"&Schließen"_qs;
    QTest::newRow("German-only dash") << 0 << 2200 << QString() << QString();
    QTest::newRow("German unknown ID") << 0 << 9999 << u"<9999>"_qs << u" "_qs;
    QTest::newRow("German language code") << 0 << 0 << u"deutsch"_qs << u"deutsch"_qs;
}

void TestLanguage::builtInLookup()
{
    QFETCH(int, language);
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    LoadLanguage(quint8(language), QString());
    QCOMPARE(UILanguage, quint8(language));
    QCOMPARE(GetLangText(id), text);
    QCOMPARE(GetLangHint(id), hint);
}

void TestLanguage::externalFileLookup_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    QTest::newRow("display name, first of two") << 1 << u"Français"_qs << u"Français"_qs;
    QTest::newRow("catalogue code") << 6 << u"fr"_qs << u"fr"_qs;
    QTest::newRow("missing ID from English") << 1000 << u"&File"_qs << u"&File"_qs;
    QTest::newRow("missing everywhere shows the marker") << 9999 << u"<9999>"_qs << u"<9999>"_qs;
    QTest::newRow("dash is empty") << 3100 << QString() << QString();
    QTest::newRow("malformed UTF-8 is empty") << 5000 << QString() << QString();
    QTest::newRow("four-byte sequence is empty") << 5010 << QString() << QString();
    QTest::newRow("three-byte sequence") << 5020 << u"€"_qs << u"€"_qs;
}

void TestLanguage::externalFileLookup()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    LoadLanguageFromPath(Fixture("francais.lng"), u"francais.lng"_qs);
    QCOMPARE(UILanguage, quint8(2));
    QCOMPARE(LanguageFileName, u"francais.lng"_qs);
    QCOMPARE(GetLangText(id), text);
    QCOMPARE(GetLangHint(id), hint);
}

void TestLanguage::aMissingFileFallsBackToEnglish()
{
    LoadLanguage(2, u"no-such-language.lng"_qs);
    QCOMPARE(UILanguage, quint8(2));
    QCOMPARE(LanguageFileName, u"no-such-language.lng"_qs);
    QCOMPARE(GetLangText(1000), u"&File"_qs);
    QCOMPARE(GetLangHint(4200), u"Select Input Unit"_qs);
    QCOMPARE(GetLangHint(9999), u"<9999>"_qs);
}

void TestLanguage::selectLanguageComparesCodesExactly_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::newRow("deutsch") << u"deutsch"_qs << 0;
    QTest::newRow("english") << u"english"_qs << 1;
    QTest::newRow("extern") << u"<extern>"_qs << 2;
    QTest::newRow("other case is a file") << u"Deutsch"_qs << 2;
}

void TestLanguage::selectLanguageComparesCodesExactly()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    SelectLanguage(code, u"francais.lng"_qs);
    QCOMPARE(UILanguage, quint8(language));
}

void TestLanguage::builtInLanguageLeavesTheFileNameAlone()
{
    LoadLanguageFromPath(Fixture("francais.lng"), u"francais.lng"_qs);
    LoadLanguage(0, QString());
    QCOMPARE(LanguageFileName, u"francais.lng"_qs);
    QCOMPARE(GetLangText(1), u"deutsch"_qs);
}

void TestLanguage::catalogueLanguageFollowsString6_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << QString() << 0 << u"de"_qs;
    QTest::newRow("English") << QString() << 1 << u"en"_qs;
    QTest::newRow("file with key 6") << Fixture("francais.lng") << 2 << u"fr"_qs;
    QTest::newRow("file without key 6") << Fixture("nocode.lng") << 2 << u"en"_qs;
}

void TestLanguage::catalogueLanguageFollowsString6()
{
    QFETCH(QString, file);
    QFETCH(int, language);
    QFETCH(QString, code);
    if (file.isEmpty())
        LoadLanguage(quint8(language), QString());
    else
        LoadLanguageFromPath(file, u"x.lng"_qs);
    QCOMPARE(CatalogueLanguage(), code);
}

void TestLanguage::utf8Decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("Units") << u"Units"_qs;
    QTest::newRow("two bytes") << QByteArray("\xc3\x9c") << u"Ü"_qs;
    QTest::newRow("three bytes") << QByteArray("\xe2\x82\xac") << u"€"_qs;
    QTest::newRow("four bytes") << QByteArray("a\xf0\x9f\x98\x80") << QString();
    QTest::newRow("cut short") << QByteArray("a\xe2\x82") << QString();
    QTest::newRow("stray continuation") << QByteArray("a\x80z") << QString();
}

void TestLanguage::utf8Decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeLangText(bytes), text);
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
