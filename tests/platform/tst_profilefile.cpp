// Profile files follow the Windows rules, so that "quorvix.ini" and the
// language files read and write the same on both platforms.
#include "common/FileFixture.h"
#include "common/FullDisk.h"
#include "common/SaveTargets.h"
#include "platform/ProfileFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvix;

namespace {

QString Fixture(const char *name)
{
    return QStringLiteral(QUORVIX_TEST_DATA "/profile/") + QLatin1String(name);
}

} // namespace

class TestProfileFile : public QObject
{
    Q_OBJECT

private slots:
    void readsValuesWrittenOnWindows_data();
    void readsValuesWrittenOnWindows();
    void listsTheKeysOfTheFirstSectionInFileOrder();
    void readsFilesWithLfLineEndsAndAByteOrderMark();
    void aMissingFileReadsAsEmpty();
    void writingAKeyReplacesItsFirstLineInPlace();
    void writingANewKeyAppendsItToItsSection();
    void writingANewSectionPutsItAtTheEnd();
    void writtenValuesStayOnOneLine();
    void enclosingDoubleQuotesAreStrippedOnce_data();
    void enclosingDoubleQuotesAreStrippedOnce();
    void valuesThatNeedQuotesReadBackAsWritten_data();
    void valuesThatNeedQuotesReadBackAsWritten();
    void erasingASectionKeepsTheRest();
    void updateFileCreatesTheFileAndReportsFailure();
    void savingANewKeyKeepsEveryLineWhateverItsLineEnd_data();
    void savingANewKeyKeepsEveryLineWhateverItsLineEnd();
    void namesWithANulCharacterCompareWhole_data();
    void namesWithANulCharacterCompareWhole();
    void anOddFileReadsAsEmptyAtOnceAndIsNeverWrittenOver_data();
    void anOddFileReadsAsEmptyAtOnceAndIsNeverWrittenOver();
    void aFileLargerThanTheLimitIsNotReadNorWrittenOver();
    void theNextOccurrenceCountsOnceTheFirstIsGone_data();
    void theNextOccurrenceCountsOnceTheFirstIsGone();
};

void TestProfileFile::readsValuesWrittenOnWindows_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("first of two duplicates wins")
        << QByteArray("Settings") << QByteArray("Language") << true << QByteArray("english");
    QTest::newRow("key compared without case")
        << QByteArray("SETTINGS") << QByteArray("COLOR") << true << QByteArray("#D4D0C8");
    QTest::newRow("commas, equals and backslashes stay")
        << QByteArray("settings") << QByteArray("path") << true
        << QByteArray("C:\\Data\\A, B\\x=y");
    QTest::newRow("one pair of enclosing quotes is stripped")
        << QByteArray("Settings") << QByteArray("Quoted") << true << QByteArray("two words");
    QTest::newRow("a comma list is one value")
        << QByteArray("Favorites") << QByteArray("0") << true << QByteArray("length,m,ft");
    QTest::newRow("comment line is no key")
        << QByteArray("Favorites") << QByteArray(";Color") << false << QByteArray();
    QTest::newRow("second section of the same name is not read")
        << QByteArray("Favorites") << QByteArray("Color") << false << QByteArray();
    QTest::newRow("missing section")
        << QByteArray("Customizer") << QByteArray("1") << false << QByteArray();
}

void TestProfileFile::readsValuesWrittenOnWindows()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(bool, found);
    QFETCH(QByteArray, value);

    const TProfileFile file(Fixture("windows.ini"));
    const auto read = file.Value(section, key);
    QCOMPARE(read.has_value(), found);
    if (found)
        QCOMPARE(*read, value);
    QCOMPARE(file.ReadString(section, key, "default"), found ? value : QByteArray("default"));
}

void TestProfileFile::listsTheKeysOfTheFirstSectionInFileOrder()
{
    const TProfileFile file(Fixture("windows.ini"));
    QCOMPARE(file.ReadSection("settings"),
             (QList<QByteArray>{"Language", "LANGUAGE", "color", "Path", "Quoted"}));
    QVERIFY(file.SectionExists("FAVORITES"));
    QVERIFY(!file.SectionExists("Customizer"));
}

void TestProfileFile::readsFilesWithLfLineEndsAndAByteOrderMark()
{
    const TProfileFile lf(Fixture("lf-only.ini"));
    QCOMPARE(lf.ReadString("Customizer", "1"), QByteArray("Fran\xc3\xa7"
                                                          "ais"));
    QCOMPARE(lf.ReadString("Customizer", "6"), QByteArray("fr"));
    const TProfileFile bom(Fixture("bom.ini"));
    QCOMPARE(bom.ReadString("Customizer", "1"), QByteArray("Deutsch"));
}

void TestProfileFile::aMissingFileReadsAsEmpty()
{
    const TProfileFile file(Fixture("no-such-file.ini"));
    QVERIFY(!file.SectionExists("Settings"));
    QVERIFY(file.ReadSectionValues("Settings").isEmpty());
    QVERIFY(file.Contents().isEmpty());
}

void TestProfileFile::writingAKeyReplacesItsFirstLineInPlace()
{
    TProfileFile file(Fixture("windows.ini"));
    const QByteArray before = file.Contents();
    file.WriteString("SETTINGS", "LANGUAGE", "deutsch");
    QByteArray expected = before;
    expected.replace("Language = english\r\n", "LANGUAGE=deutsch\r\n");
    QCOMPARE(file.Contents(), expected);
    QCOMPARE(file.ReadString("Settings", "Language"), QByteArray("deutsch"));
}

void TestProfileFile::writingANewKeyAppendsItToItsSection()
{
    TProfileFile file(Fixture("windows.ini"));
    file.WriteString("Favorites", "1", "mass,kg,lb");
    QVERIFY(file.Contents().contains("0=length,m,ft\r\n1=mass,kg,lb\r\n\r\n[settings]"));
    QCOMPARE(file.ReadSection("Favorites"), (QList<QByteArray>{"0", "1"}));
}

void TestProfileFile::writingANewSectionPutsItAtTheEnd()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("lf.ini"));
    writeAll(name, "; keep me\n[A]\nx=1");
    TProfileFile file(name);
    file.WriteString("B", "y", "2");
    QVERIFY(file.UpdateFile());
    QCOMPARE(readAll(name), QByteArray("; keep me\n[A]\nx=1\r\n[B]\r\ny=2\r\n"));
}

void TestProfileFile::writtenValuesStayOnOneLine()
{
    TProfileFile file(Fixture("no-such-file.ini"));
    file.WriteString("Settings", "LanguageFile", "a\r\n[Evil]\nx=1");
    QCOMPARE(file.ReadSection("Settings"), QList<QByteArray>{"LanguageFile"});
    QVERIFY(!file.SectionExists("Evil"));
}

void TestProfileFile::enclosingDoubleQuotesAreStrippedOnce_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("colour in quotes") << QByteArray("Color=\"#0000FF\"") << QByteArray("#0000FF");
    QTest::newRow("blanks outside the quotes")
        << QByteArray("Color =  \"#0000FF\"  ") << QByteArray("#0000FF");
    QTest::newRow("blanks inside the quotes stay")
        << QByteArray("Color=\"  x  \"") << QByteArray("  x  ");
    QTest::newRow("only one pair") << QByteArray("Color=\"\"x\"\"") << QByteArray("\"x\"");
    QTest::newRow("empty quotes") << QByteArray("Color=\"\"") << QByteArray();
    QTest::newRow("a lone quote stays") << QByteArray("Color=\"") << QByteArray("\"");
    QTest::newRow("an opening quote alone stays")
        << QByteArray("Color=\"#0000FF") << QByteArray("\"#0000FF");
    QTest::newRow("a closing quote alone stays")
        << QByteArray("Color=#0000FF\"") << QByteArray("#0000FF\"");
    QTest::newRow("quotes inside stay") << QByteArray("Color=a \"b\" c") << QByteArray("a \"b\" c");
    QTest::newRow("single quotes stay") << QByteArray("Color='x'") << QByteArray("'x'");
}

void TestProfileFile::enclosingDoubleQuotesAreStrippedOnce()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, value);

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("quorvix.ini"));
    writeAll(name, "[Settings]\r\n" + line + "\r\nLanguage=\"deutsch\"\r\n");
    const TProfileFile file(name);
    QCOMPARE(file.ReadString("Settings", "Color"), value);
    QCOMPARE(file.ReadSectionValues("Settings").first().second, value);
    QCOMPARE(file.ReadString("Settings", "Language"), QByteArray("deutsch"));
}

void TestProfileFile::valuesThatNeedQuotesReadBackAsWritten_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain") << QByteArray("fr.lng") << QByteArray("File=fr.lng");
    QTest::newRow("enclosed in quotes")
        << QByteArray("\"fr.lng\"") << QByteArray("File=\"\"fr.lng\"\"");
    QTest::newRow("empty quotes") << QByteArray("\"\"") << QByteArray("File=\"\"\"\"");
    QTest::newRow("quote at one end only") << QByteArray("\"fr.lng") << QByteArray("File=\"fr.lng");
    QTest::newRow("blanks at the ends")
        << QByteArray(" fr.lng\t") << QByteArray("File=\" fr.lng\t\"");
    QTest::newRow("empty") << QByteArray() << QByteArray("File=");
}

void TestProfileFile::valuesThatNeedQuotesReadBackAsWritten()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, line);

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("quorvix.ini"));
    TProfileFile file(name);
    file.WriteString("Settings", "File", value);
    QVERIFY(file.UpdateFile());
    QCOMPARE(readAll(name), "[Settings]\r\n" + line + "\r\n");
    QCOMPARE(TProfileFile(name).ReadString("Settings", "File"), value);
}

void TestProfileFile::erasingASectionKeepsTheRest()
{
    TProfileFile file(Fixture("windows.ini"));
    file.EraseSection("favorites");
    QVERIFY(!file.Contents().contains("length,m,ft"));
    QCOMPARE(file.ReadString("Settings", "Color"), QByteArray("#D4D0C8"));
    QVERIFY(file.Contents().startsWith("; Settings as Windows writes them\r\n"));
}

void TestProfileFile::updateFileCreatesTheFileAndReportsFailure()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("quorvix.ini"));
    TProfileFile file(name);
    file.WriteString("Settings", "Color", "#123456");
    QVERIFY(file.UpdateFile());
    QCOMPARE(readAll(name), QByteArray("[Settings]\r\nColor=#123456\r\n"));
    QCOMPARE(TProfileFile(name).ReadString("settings", "color"), QByteArray("#123456"));

    TProfileFile unwritable(dir.filePath(QStringLiteral("missing-folder/quorvix.ini")));
    unwritable.WriteString("Settings", "Color", "#123456");
    QVERIFY(!unwritable.UpdateFile());
}

void TestProfileFile::savingANewKeyKeepsEveryLineWhateverItsLineEnd_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("last line ends in CR") << QByteArray("[Settings]\r\nColor=#123456\r");
    QTest::newRow("last line ends in LF") << QByteArray("[Settings]\nColor=#123456\n");
    QTest::newRow("last line ends in CR LF") << QByteArray("[Settings]\r\nColor=#123456\r\n");
    QTest::newRow("last line without line end") << QByteArray("[Settings]\r\nColor=#123456");
    QTest::newRow("a CR in the middle") << QByteArray("[Settings]\rColor=#123456\r\n");
}

void TestProfileFile::savingANewKeyKeepsEveryLineWhateverItsLineEnd()
{
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("quorvix.ini"));
    writeAll(name, content);
    QCOMPARE(TProfileFile(name).ReadString("Settings", "Color"), QByteArray("#123456"));

    TProfileFile file(name);
    file.WriteString("Settings", "Language", "english");
    QVERIFY(file.UpdateFile());

    const TProfileFile reread(name);
    QCOMPARE(reread.ReadSectionValues("Settings"),
             (QList<QPair<QByteArray, QByteArray>>{{"Color", "#123456"}, {"Language", "english"}}));
    // A second save of yet another key keeps them all as well.
    TProfileFile again(name);
    again.WriteString("Settings", "LanguageFile", "fr.lng");
    QVERIFY(again.UpdateFile());
    QCOMPARE(TProfileFile(name).ReadSection("Settings"),
             (QList<QByteArray>{"Color", "Language", "LanguageFile"}));
}

void TestProfileFile::namesWithANulCharacterCompareWhole_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("value");

    QTest::addColumn<bool>("isColor"); // the name is the stored "Color"

    const QByteArray nul(1, '\0');
    QTest::newRow("a key with a NUL after a stored name")
        << QByteArray("Settings") << QByteArray("Color") + nul + "x" << false << QByteArray()
        << false;
    QTest::newRow("a key ending in NUL")
        << QByteArray("Settings") << QByteArray("Color") + nul << false << QByteArray() << false;
    QTest::newRow("a section with a NUL after a stored name")
        << QByteArray("Settings") + nul + "x" << QByteArray("Color") << false << QByteArray()
        << false;
    QTest::newRow("a stored key with a NUL is found whole")
        << QByteArray("Settings") << QByteArray("Lang") + nul + "x" << true << QByteArray("nul")
        << false;
    QTest::newRow("the stored key with a NUL is not its first part")
        << QByteArray("Settings") << QByteArray("Lang") << false << QByteArray() << false;
    QTest::newRow("the plain name still matches")
        << QByteArray("SETTINGS") << QByteArray("color") << true << QByteArray("#123456") << true;
}

void TestProfileFile::namesWithANulCharacterCompareWhole()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(bool, found);
    QFETCH(QByteArray, value);
    QFETCH(bool, isColor);

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("quorvix.ini"));
    writeAll(name, "[Settings]\r\nColor=#123456\r\n" + QByteArray("Lang\0x=nul\r\n", 12));
    TProfileFile file(name);
    QCOMPARE(file.Value(section, key).has_value(), found);
    QCOMPARE(file.ReadString(section, key, "default"), found ? value : QByteArray("default"));
    QCOMPARE(file.SectionExists(section), !section.contains('\0'));

    // Writing under such a name adds it and leaves the shorter name alone.
    file.WriteString(section, key, "written");
    QCOMPARE(file.ReadString(section, key), QByteArray("written"));
    QCOMPARE(file.ReadString("Settings", "Color"),
             isColor ? QByteArray("written") : QByteArray("#123456"));
    file.DeleteKey(section, key);
    QVERIFY(!file.Value(section, key));
    QCOMPARE(file.ReadString("Settings", "Color").isEmpty(), isColor);
}

void TestProfileFile::anOddFileReadsAsEmptyAtOnceAndIsNeverWrittenOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo without a writer") << "fifo";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
    QTest::newRow("link to /dev/urandom") << "/dev/urandom";
}

void TestProfileFile::anOddFileReadsAsEmptyAtOnceAndIsNeverWrittenOver()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("quorvix.ini"));
    if (kind == QLatin1String("fifo"))
        QVERIFY(makeFifo(name));
    else
        QVERIFY(QFile::link(kind, name));
    const QString before = fileKind(name);
    auto file = withinTimeLimit(5000, "reading an odd profile file",
                                [name] { return std::make_shared<TProfileFile>(name); });
    QCOMPARE(file->ReadProblem(), QStringLiteral("it is not a regular file"));
    QVERIFY(!file->SectionExists("Settings"));
    file->WriteString("Settings", "Color", "#123456");
    QVERIFY(!file->UpdateFile());
    QCOMPARE(file->WriteProblem(),
             QStringLiteral("the file cannot be read: it is not a regular file"));
    QCOMPARE(fileKind(name), before);
}

void TestProfileFile::aFileLargerThanTheLimitIsNotReadNorWrittenOver()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("fr.lng"));
    const QByteArray text = "[Customizer]\r\n1=Fichier\r\n";
    writeAll(name, text);
    QCOMPARE(TProfileFile(name, text.size()).ReadString("Customizer", "1"), QByteArray("Fichier"));
    TProfileFile tooLarge(name, text.size() - 1);
    QCOMPARE(tooLarge.ReadProblem(), QStringLiteral("it is larger than %1 bytes").arg(text.size() - 1));
    QVERIFY(!tooLarge.SectionExists("Customizer"));
    tooLarge.WriteString("Customizer", "2", "Quitter");
    QVERIFY(!tooLarge.UpdateFile());
    QCOMPARE(readAll(name), text);
}

// What the profile-file rules (ProfileFile.h) make of a first occurrence
// that goes: the next one in file order counts.
void TestProfileFile::theNextOccurrenceCountsOnceTheFirstIsGone_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected"); // Value of [S] k after the change
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("rewritten"); // after writing k=4
    QTest::newRow("a deleted key")
        << QByteArray("[S]\r\nk=1\r\nK=2\r\n") << QByteArray("2")
        << QByteArray("[S]\r\nK=2\r\n") << QByteArray("[S]\r\nk=4\r\n");
    QTest::newRow("an erased section")
        << QByteArray("[S]\r\nk=1\r\n[s]\r\nk=3\r\n") << QByteArray("3")
        << QByteArray("[s]\r\nk=3\r\n") << QByteArray("[s]\r\nk=4\r\n");
}

void TestProfileFile::theNextOccurrenceCountsOnceTheFirstIsGone()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, rewritten);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("quorvix.ini"));
    writeAll(name, text);
    TProfileFile file(name);
    if (QByteArray(QTest::currentDataTag()) == "a deleted key")
        file.DeleteKey("S", "k");
    else
        file.EraseSection("S");
    QCOMPARE(file.ReadString("S", "k"), expected);
    QCOMPARE(file.Contents(), contents);
    // A key written now replaces the one that counts, in place.
    file.WriteString("S", "k", "4");
    QCOMPARE(file.Contents(), rewritten);
}

QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
