// Where the currency files lie in each storage mode, and reading them: the
// shipped copy first, the user's merged over it.
#include "engine/UnitFileReading.h"
#include "common/EngineFixture.h"
#include "common/FileFixture.h"
#include "core/CurrencyFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

// Lets StorageMode values go into QTest data columns.
Q_DECLARE_METATYPE(StorageMode)

namespace {

// A currency category over the euro, with two currencies that have no rate
// until a currency file gives one.
const QByteArray Units = R"(<units><class id="currencies">
    <unit id="EUR"><abbr>EUR</abbr><base/></unit>
    <unit id="CHF"><abbr>CHF</abbr></unit>
    <unit id="SEK"><abbr>SEK</abbr></unit>
  </class></units>)";

// Wraps unit elements in a class that refers to the existing currencies class by ref, so the units
// of a loaded file are matched to units already in the catalogue.
QByteArray currencyFile(const QByteArray &units)
{
    return "<units><class ref=\"currencies\">" + units + "</class></units>";
}

// The shipped rates give CHF and SEK their definitions in EUR. The rows below show whether each
// definition comes from this file or from the user's.
const QByteArray ShippedRates =
    currencyFile(R"(<unit ref="CHF"><definition>1/0.9167 EUR</definition></unit>
                    <unit ref="SEK"><definition>1/10.8215 EUR</definition></unit>)");

} // namespace

class CurrencyFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the mode, the user folder, the files to read in order and the file to write.
    // In the normal mode the shipped file is read first, the user's after it, and the user's is
    // written; a trailing separator makes no difference. With "/Quorvix/" or no user folder, only
    // the shipped file is read and nothing is written. With mobile set, the shipped file is read
    // and written; with cd set, nothing is written.
    void eachModeHasItsFiles_data()
    {
        QTest::addColumn<StorageMode>("mode");
        QTest::addColumn<QString>("userFolder");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QString>("written");
        const QString shipped = QStringLiteral("/opt/q/share/currencies.xml");
        const QString user = QStringLiteral("/home/u/.local/share/Quorvix/currencies.xml");
        QTest::newRow("normal") << StorageMode{} << "/home/u/.local/share/Quorvix/"
                                << QStringList{shipped, user} << user;
        QTest::newRow("normal, folder without separator")
            << StorageMode{} << "/home/u/.local/share/Quorvix" << QStringList{shipped, user}
            << user;
        QTest::newRow("normal, application data unknown")
            << StorageMode{} << "/Quorvix/" << QStringList{shipped} << "";
        QTest::newRow("normal, no user folder")
            << StorageMode{} << "" << QStringList{shipped} << "";
        QTest::newRow("portable") << StorageMode{.mobile = true} << "" << QStringList{shipped}
                                  << shipped;
        QTest::newRow("read-only") << StorageMode{.cd = true} << "" << QStringList{shipped} << "";
    }

    void eachModeHasItsFiles()
    {
        QFETCH(StorageMode, mode);
        QFETCH(QString, userFolder);
        QFETCH(QStringList, read);
        QFETCH(QString, written);
        const CurrencyFiles files =
            currencyFiles(mode, QStringLiteral("/opt/q/share/"), userFolder);
        QCOMPARE(files.toRead(), read);
        QCOMPARE(files.target(), written);
    }

    // The user data folder is the given folder with "Quorvix/" appended, ending in a separator.
    void theUserDataFolderLiesInTheApplicationDataFolder()
    {
        QCOMPARE(userDataFolderIn(QStringLiteral("/home/u/.local/share")),
                 QStringLiteral("/home/u/.local/share/Quorvix/"));
    }

    // Each row gives the user file's bytes, the CHF definition expected after loading, and part of
    // the expected problem text. A null array means no file at all, while an empty non-null one
    // writes an empty file, which is reported.
    void theUsersCopyIsMergedOverTheShippedOne_data()
    {
        QTest::addColumn<QByteArray>("userFile");
        QTest::addColumn<QString>("chf");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no user file") << QByteArray() << "1/0.9167 EUR"
                                      << "";
        QTest::newRow("a user file with CHF only")
            << currencyFile(R"(<unit ref="CHF"><definition>1/1.1277 EUR</definition></unit>)")
            << "1/1.1277 EUR"
            << "";
        QTest::newRow("an empty user file") << QByteArray("") << "1/0.9167 EUR"
                                            << "the file is empty";
        QTest::newRow("a user file cut short")
            << QByteArray("<units><class ref=\"currencies\"><unit ref=\"USD\"><defin")
            << "1/0.9167 EUR"
            << "line 1: ";
    }

    void theUsersCopyIsMergedOverTheShippedOne()
    {
        QFETCH(QByteArray, userFile);
        QFETCH(QString, chf);
        QFETCH(QString, problem);
        QTemporaryDir temp;
        writeAll(temp.filePath(QStringLiteral("data/currencies.xml")), ShippedRates);
        // isNull, not isEmpty, so the "an empty user file" row still writes its file.
        const bool hasUserFile = !userFile.isNull();
        if (hasUserFile)
            writeAll(temp.filePath(QStringLiteral("user/currencies.xml")), userFile);
        // Before loading, CHF and SEK have no rate; the checks after it show both resolved from
        // the files.
        auto catalogue = catalogueFrom(Units);
        const QList<LoadProblem> problems = loadCurrencyFiles(
            *catalogue, currencyFiles(StorageMode{}, temp.filePath(QStringLiteral("data")),
                                      temp.filePath(QStringLiteral("user"))));
        const Unit *swissFranc = unitById(*catalogue, "currencies", "CHF");
        const Unit *krona = unitById(*catalogue, "currencies", "SEK");
        QCOMPARE(swissFranc->definition(), chf);
        // A currency the user's copy lacks keeps its shipped rate.
        QCOMPARE(krona->definition(), QStringLiteral("1/10.8215 EUR"));
        QVERIFY(krona->isResolved());
        QVERIFY(swissFranc->isResolved());
        // A broken user file gives exactly one problem, naming the user's file, while the shipped
        // CHF rate it would have replaced stays in force.
        if (problem.isEmpty()) {
            QCOMPARE(problems.size(), 0);
        } else {
            QCOMPARE(problems.size(), 1);
            QCOMPARE(problems.first().fileName,
                     temp.filePath(QStringLiteral("user/currencies.xml")));
            QVERIFY2(problems.first().text().contains(problem),
                     qPrintable(problems.first().text()));
        }
    }

    // In the portable mode the one file is both the shipped copy and the target, and loading it
    // gives no problems. CHF starts with its own abbreviation from Units and the file adds "Fr.",
    // giving the expected 2.
    void onePortableCopyIsReadOnce()
    {
        QTemporaryDir temp;
        writeAll(temp.filePath(QStringLiteral("currencies.xml")),
                 currencyFile(R"(<unit ref="CHF"><abbr>Fr.</abbr></unit>)"));
        auto catalogue = catalogueFrom(Units);
        QCOMPARE(loadCurrencyFiles(
                     *catalogue, currencyFiles(StorageMode{.mobile = true}, temp.path(), QString()))
                     .size(),
                 0);
        // Read twice, the abbreviation would be there twice.
        QCOMPARE(unitById(*catalogue, "currencies", "CHF")->abbreviations().count(), 2);
    }
};

QTEST_GUILESS_MAIN(CurrencyFilesTest)
#include "tst_currency_files.moc"
