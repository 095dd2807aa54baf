// The languages offered in the preferences: the flag pictures with their
// 16-colour palette, the entries of language files and their order.
#include "app/LanguageList.h"
#include "common/FileFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

Q_DECLARE_METATYPE(UiLanguage)

namespace {

QByteArray languageFile(const QByteArray &name, const QByteArray &flag)
{
    return "[Customizer]\r\n1=" + name + "\r\n6=xx\r\n[Flag]\r\nPixels=" + flag + "\r\n";
}

QStringList displayTexts(const QVector<LanguageEntry> &entries)
{
    QStringList texts;
    for (const LanguageEntry &entry : entries)
        texts.append(entry.displayText);
    return texts;
}

} // namespace

class TestLanguageList : public QObject
{
    Q_OBJECT

private slots:
    void flagCharactersIndexTheSixteenColourPalette_data();
    void flagCharactersIndexTheSixteenColourPalette();
    void aFlagIs15By9PixelsRowByRow();
    void onlyA135CharacterFlagMakesAPicture_data();
    void onlyA135CharacterFlagMakesAPicture();
    void fuchsiaIsDrawnTransparent();
    void aLanguageFileIsListedByItsNameAndFile_data();
    void aLanguageFileIsListedByItsNameAndFile();
    void theBuiltInLanguagesComeWithTheirFlags();
    void entriesAreSortedByDisplayTextIgnoringCase();
    void withoutAFolderOnlyTheBuiltInLanguagesAreListed();
    void theEntryInForceIsFoundByLanguageAndExactFileName_data();
    void theEntryInForceIsFoundByLanguageAndExactFileName();
};

void TestLanguageList::flagCharactersIndexTheSixteenColourPalette_data()
{
    QTest::addColumn<char>("character");
    QTest::addColumn<QColor>("color");

    const QList<QPair<char, QColor>> palette = {
        {'0', QColor(0, 0, 0)},       {'1', QColor(128, 0, 0)},     {'2', QColor(0, 128, 0)},
        {'3', QColor(128, 128, 0)},   {'4', QColor(0, 0, 128)},     {'5', QColor(128, 0, 128)},
        {'6', QColor(0, 128, 128)},   {'7', QColor(128, 128, 128)}, {'8', QColor(192, 192, 192)},
        {'9', QColor(255, 0, 0)},     {'A', QColor(0, 255, 0)},     {'B', QColor(255, 255, 0)},
        {'C', QColor(0, 0, 255)},     {'D', QColor(255, 0, 255)},   {'E', QColor(0, 255, 255)},
        {'F', QColor(255, 255, 255)}, {'a', QColor(0, 0, 0)},       {'f', QColor(0, 0, 0)},
        {'G', QColor(0, 0, 0)},       {' ', QColor(0, 0, 0)},       {'-', QColor(0, 0, 0)},
    };
    for (const auto &[character, color] : palette)
        QTest::newRow(QByteArray(1, character).constData()) << character << color;
}

void TestLanguageList::flagCharactersIndexTheSixteenColourPalette()
{
    QFETCH(char, character);
    QFETCH(QColor, color);
    QCOMPARE(QColor(flagColor(character)), color);
    const QImage flag = MakeFlagBitmap(QByteArray(135, character));
    QCOMPARE(flag.pixelColor(0, 0), color);
    QCOMPARE(flag.pixelColor(14, 8), color);
}

void TestLanguageList::aFlagIs15By9PixelsRowByRow()
{
    // Row r, column c is character 15 r + c: a red first row, a white last
    // column, blue everywhere else.
    QByteArray pixels;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 15; ++column)
            pixels += row == 0 ? '9' : column == 14 ? 'F' : 'C';
    }
    const QImage flag = MakeFlagBitmap(pixels);
    QCOMPARE(flag.size(), QSize(15, 9));
    QCOMPARE(flag.pixelColor(14, 0), QColor(255, 0, 0));
    QCOMPARE(flag.pixelColor(14, 1), QColor(255, 255, 255));
    QCOMPARE(flag.pixelColor(13, 8), QColor(0, 0, 255));
    QCOMPARE(flag.pixelColor(0, 1), QColor(0, 0, 255));
}

void TestLanguageList::onlyA135CharacterFlagMakesAPicture_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("picture");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("134") << 134 << false;
    QTest::newRow("135") << 135 << true;
    QTest::newRow("136") << 136 << false;
}

void TestLanguageList::onlyA135CharacterFlagMakesAPicture()
{
    QFETCH(int, length);
    QFETCH(bool, picture);
    QCOMPARE(!MakeFlagBitmap(QByteArray(length, 'C')).isNull(), picture);
}

void TestLanguageList::fuchsiaIsDrawnTransparent()
{
    const QImage drawn = transparentFlag(MakeFlagBitmap("D" + QByteArray(134, '9')));
    QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);
    QCOMPARE(drawn.pixelColor(1, 0), QColor(255, 0, 0));
    QCOMPARE(qAlpha(drawn.pixel(14, 8)), 255);
}

void TestLanguageList::aLanguageFileIsListedByItsNameAndFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("displayText");
    QTest::addColumn<bool>("flag");

    QTest::newRow("135-character flag")
        << languageFile("Nederlands", QByteArray(135, '9')) << "Nederlands (nl.lng)" << true;
    QTest::newRow("134-character flag")
        << languageFile("Nederlands", QByteArray(134, '9')) << "Nederlands (nl.lng)" << false;
    QTest::newRow("name with parentheses")
        << languageFile("Deutsch (Schweiz)", QByteArray(135, '9')) << "Deutsch (Schweiz) (nl.lng)"
        << true;
    // Display texts are Unicode: a name outside any 8-bit code page.
    QTest::newRow("Greek name") << languageFile("Ελληνικά", QByteArray()) << "Ελληνικά (nl.lng)"
                                << false;
    QTest::newRow("quoted name") << languageFile("\"Nederlands\"", QByteArray(135, '9'))
                                 << "Nederlands (nl.lng)" << true;
    QTest::newRow("no name") << QByteArray("[Customizer]\r\n6=nl\r\n") << " (nl.lng)" << false;
    QTest::newRow("not a language file")
        << QByteArray("\x00\x01 binary", 9) << " (nl.lng)" << false;
}

void TestLanguageList::aLanguageFileIsListedByItsNameAndFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, displayText);
    QFETCH(bool, flag);

    QTemporaryDir folder;
    writeAll(folder.filePath("nl.lng"), contents);
    const LanguageEntry entry = languageFileEntry(folder.path(), QStringLiteral("nl.lng"));
    QCOMPARE(entry.displayText, displayText);
    QCOMPARE(!entry.flag.isNull(), flag);
    QCOMPARE(entry.choice, (LanguageChoice{UiLanguage::External, QStringLiteral("nl.lng")}));

    const LanguageEntry missing = languageFileEntry(folder.path(), QStringLiteral("xx.lng"));
    QCOMPARE(missing.displayText, QStringLiteral(" (xx.lng)"));
    QVERIFY(missing.flag.isNull());
}

void TestLanguageList::theBuiltInLanguagesComeWithTheirFlags()
{
    const QVector<LanguageEntry> entries = availableLanguages(QString());
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].displayText, QStringLiteral("deutsch"));
    QCOMPARE(entries[0].choice, (LanguageChoice{UiLanguage::German, QString()}));
    // Black, red and gold bands.
    QCOMPARE(entries[0].flag.pixelColor(7, 0), QColor(0, 0, 0));
    QCOMPARE(entries[0].flag.pixelColor(7, 4), QColor(255, 0, 0));
    QCOMPARE(entries[0].flag.pixelColor(7, 8), QColor(255, 255, 0));
    QCOMPARE(entries[1].displayText, QStringLiteral("english"));
    QCOMPARE(entries[1].choice, (LanguageChoice{UiLanguage::English, QString()}));
    QCOMPARE(entries[1].flag.size(), QSize(15, 9));
}

void TestLanguageList::entriesAreSortedByDisplayTextIgnoringCase()
{
    QTemporaryDir folder;
    writeAll(folder.filePath("nl.lng"), languageFile("Nederlands", QByteArray(135, 'C')));
    writeAll(folder.filePath("fr.lng"), languageFile("Français", QByteArray(135, 'C')));
    writeAll(folder.filePath("el.lng"), languageFile("Ελληνικά", QByteArray(135, 'C')));
    writeAll(folder.filePath("ES.LNG"), languageFile("español", QByteArray(135, 'C')));
    writeAll(folder.filePath("notes.txt"), languageFile("Notes", QByteArray(135, 'C')));
    const QVector<LanguageEntry> entries = availableLanguages(folder.path());
    QCOMPARE(displayTexts(entries),
             (QStringList{"deutsch", "english", "español (ES.LNG)", "Français (fr.lng)",
                          "Nederlands (nl.lng)", "Ελληνικά (el.lng)"}));
}

void TestLanguageList::withoutAFolderOnlyTheBuiltInLanguagesAreListed()
{
    QTemporaryDir empty;
    QCOMPARE(displayTexts(availableLanguages(empty.path())), (QStringList{"deutsch", "english"}));
    QCOMPARE(displayTexts(availableLanguages(empty.filePath("missing"))),
             (QStringList{"deutsch", "english"}));
}

void TestLanguageList::theEntryInForceIsFoundByLanguageAndExactFileName_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("index");

    QTest::newRow("German") << UiLanguage::German << "" << 0;
    QTest::newRow("English after a file") << UiLanguage::English << "nl.lng" << 1;
    QTest::newRow("file") << UiLanguage::External << "nl.lng" << 2;
    QTest::newRow("file in another case") << UiLanguage::External << "NL.lng" << -1;
    QTest::newRow("missing file") << UiLanguage::External << "xx.lng" << -1;
}

void TestLanguageList::theEntryInForceIsFoundByLanguageAndExactFileName()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, fileName);
    QFETCH(int, index);

    QTemporaryDir folder;
    writeAll(folder.filePath("nl.lng"), languageFile("Nederlands", QByteArray(135, 'C')));
    const QVector<LanguageEntry> entries = availableLanguages(folder.path());
    QCOMPARE(indexOfLanguage(entries, {language, fileName}), index);
}

QTEST_GUILESS_MAIN(TestLanguageList)
#include "tst_languagelist.moc"
