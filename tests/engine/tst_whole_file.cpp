// Whole files as the program reads them at start and replaces them later:
// odd files are refused at once, a full disk leaves the old file as it was
// and says so.
#include "common/FileFixture.h"
#include "common/FullDisk.h"
#include "common/SaveTargets.h"
#include "core/WholeFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace quorvix;

class WholeFileTest : public QObject
{
    Q_OBJECT

private slots:
    void filesThatAreNoRegularFilesAreRefusedWithoutWaiting_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        QTest::newRow("fifo without a writer") << "fifo"
                                               << "it is not a regular file";
        QTest::newRow("link to /dev/zero") << "/dev/zero"
                                           << "it is not a regular file";
        QTest::newRow("link to /dev/urandom") << "/dev/urandom"
                                              << "it is not a regular file";
        QTest::newRow("folder") << "folder"
                                << "It is a folder, not a file";
    }

    void filesThatAreNoRegularFilesAreRefusedWithoutWaiting()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("currencies.xml"));
        if (kind == QLatin1String("fifo"))
            QVERIFY(makeFifo(path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(QFile::link(kind, path));
        const WholeFileRead read = withinTimeLimit(
            5000, "reading an odd file", [path] { return readWholeFile(path, 1024 * 1024); });
        QCOMPARE(read.status, WholeFileRead::Refused);
        QCOMPARE(read.problem, problem);
        QVERIFY(read.data.isEmpty());
    }

    void aRegularFileIsReadThroughLinksUpToItsLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("read");
        QTest::newRow("empty") << 0 << 10 << true;
        QTest::newRow("at the limit") << 10 << 10 << true;
        QTest::newRow("one byte more") << 11 << 10 << false;
        QTest::newRow("two chunks of a mebibyte and one byte")
            << (2 << 20) + 1 << (3 << 20) << true;
    }

    void aRegularFileIsReadThroughLinksUpToItsLimit()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(bool, read);
        QTemporaryDir dir;
        QByteArray data(size, 'x');
        for (int i = 0; i < size; i += 997)
            data[i] = char('a' + i % 26);
        writeAll(dir.filePath(QStringLiteral("target.xml")), data);
        const QString link = dir.filePath(QStringLiteral("link.xml"));
        QVERIFY(QFile::link(QStringLiteral("target.xml"), link));
        const WholeFileRead result = readWholeFile(link, limit);
        QCOMPARE(result.isRead(), read);
        QCOMPARE(result.data, read ? data : QByteArray());
        if (!read)
            QCOMPARE(result.problem, QStringLiteral("it is larger than 10 bytes"));
    }

    void aMissingFileIsMissing()
    {
        QTemporaryDir dir;
        const WholeFileRead read = readWholeFile(dir.filePath(QStringLiteral("none")), 10);
        QCOMPARE(read.status, WholeFileRead::Missing);
        QCOMPARE(read.problem, QStringLiteral("file not found"));
    }

    void aReplacementKeepsTheModeAndReplacesWhatTheLinkNames()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("quorvix.ini"));
        writeAll(target, "old");
        QVERIFY(
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QString link = dir.filePath(QStringLiteral("link.ini"));
        QVERIFY(QFile::link(target, link));
        const WholeFileWrite written = replaceWholeFile(link, "new contents");
        QCOMPARE(written.problem, QString());
        QCOMPARE(fileKind(link), QStringLiteral("link"));
        QCOMPARE(readAll(target), QByteArray("new contents"));
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0640));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"link.ini", "quorvix.ini"}));
    }

    void aDeviceIsNeverReplaced()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("currencies.xml"));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
        const WholeFileWrite written = replaceWholeFile(link, "data");
        QCOMPARE(written.problem, QStringLiteral("it is not a regular file"));
        QCOMPARE(fileKind(QStringLiteral("/dev/null")), QStringLiteral("character device"));
    }

    void asRootAFullDiskLeavesTheOldFileWholeAndSaysSo_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("less than a page") << 100;
        QTest::newRow("several pages") << 20000;
    }

    void asRootAFullDiskLeavesTheOldFileWholeAndSaysSo()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("disk"));
        FullDisk disk(folder);
        QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
        const QString file = folder + QStringLiteral("/currencies.xml");
        const QByteArray old(8000, 'o');
        writeAll(file, old);
        QVERIFY(disk.fill());
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);

        const WholeFileWrite written = replaceWholeFile(file, QByteArray(size, 'n'));
        QCOMPARE(written.problem, QStringLiteral("The disk is full"));
        QCOMPARE(readAll(file), old);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), entries);
    }
};

QTEST_GUILESS_MAIN(WholeFileTest)
#include "tst_whole_file.moc"
