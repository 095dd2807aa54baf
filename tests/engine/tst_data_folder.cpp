// The one lookup of the shipped data folder, used by the window's start-up
// and by quorvix-cli alike.
#include "core/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

namespace {

// Where the lookup ends when neither the program folder nor the prefix
// around it holds the data: the configured folder on a machine that has the
// data installed there, else the program folder itself.
QString withoutDataNearby(const QString &programFolder)
{
    const QString configured = QDir::cleanPath(configuredDataFolder());
    return QFile::exists(configured + QStringLiteral("/units.xml")) ? configured : programFolder;
}

void PutUnits(const QString &folder)
{
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/units.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<units/>\n");
}

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theProgramFolderWinsWhenItHoldsTheUnits();
    void anInstalledProgramFindsShareQuorvixBesideItsBinFolder();
    void aFolderWithoutShippedDataNearbyStandsForItself();
    void withoutAProgramFolderTheWorkingDirectoryIsNeverTried();
    void theRunningProgramLooksFromItsOwnFolder();

private:
    std::unique_ptr<QTemporaryDir> FPrefix;
    QString Bin() const { return FPrefix->path() + QStringLiteral("/bin"); }
    QString Share() const { return FPrefix->path() + QStringLiteral("/share/quorvix"); }
};

void TestDataFolder::init()
{
    FPrefix = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(Bin()));
}

void TestDataFolder::theProgramFolderWinsWhenItHoldsTheUnits()
{
    PutUnits(Bin());
    PutUnits(Share());
    QCOMPARE(shippedDataFolder(Bin()), Bin());
    QCOMPARE(shippedDataFolder(Bin() + u'/'), Bin());
}

void TestDataFolder::anInstalledProgramFindsShareQuorvixBesideItsBinFolder()
{
    PutUnits(Share());
    QCOMPARE(shippedDataFolder(Bin()), Share());
}

void TestDataFolder::aFolderWithoutShippedDataNearbyStandsForItself()
{
    // An empty share/quorvix does not count: it holds no units.
    QVERIFY(QDir().mkpath(Share()));
    QCOMPARE(shippedDataFolder(Bin()), withoutDataNearby(Bin()));
}

void TestDataFolder::withoutAProgramFolderTheWorkingDirectoryIsNeverTried()
{
    PutUnits(FPrefix->path());
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(FPrefix->path()));
    const QString found = shippedDataFolder(QString());
    QVERIFY(QDir::setCurrent(saved));
    QCOMPARE(found, QDir::cleanPath(configuredDataFolder()));
}

void TestDataFolder::theRunningProgramLooksFromItsOwnFolder()
{
    // The test's own folder holds no shipped data, nor does an installed
    // prefix around it.
    QCOMPARE(shippedDataFolder(), withoutDataNearby(QStringLiteral(QUORVIX_TEST_BIN_DIR)));
    QCOMPARE(shippedDataFolder(), shippedDataFolder(QCoreApplication::applicationDirPath()));
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
