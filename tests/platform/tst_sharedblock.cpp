// The shared block lives as long as some process has it open; the first
// opener after that starts with a zeroed block.
#include "common/TestHome.h"
#include "platform/PlatformError.h"
#include "platform/SharedBlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace quorvix;

class TestSharedBlock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theFirstOpenerCreatesAZeroedPrivateBlock();
    void laterOpenersShareTheContents();
    void theBlockIsDiscardedWhenTheLastHolderCloses();
    void aFileCutShortIsExtendedBeforeMapping();
    void aBlockThatCannotBeUsedIsReportedInPlainWordsWithoutHanging_data();
    void aBlockThatCannotBeUsedIsReportedInPlainWordsWithoutHanging();

private:
    const TestFolder FRuntime{"XDG_RUNTIME_DIR"};
};

void TestSharedBlock::initTestCase()
{
    QVERIFY(FRuntime.isValid());
}

void TestSharedBlock::theFirstOpenerCreatesAZeroedPrivateBlock()
{
    bool created = false;
    const auto block = TSharedBlock::Open(QStringLiteral("FirstBlock"), 404, &created);
    QVERIFY(created);
    QCOMPARE(block->FileName(), FRuntime.filePath(QStringLiteral("FirstBlock")));
    const QFileInfo info(block->FileName());
    QCOMPARE(info.size(), 404);
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(block->FileName()).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0600));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(block->Data()), 404), QByteArray(404, '\0'));
}

void TestSharedBlock::laterOpenersShareTheContents()
{
    const auto first = TSharedBlock::Open(QStringLiteral("SharedBlock"), 404);
    std::memcpy(first->Data() + 4, "abcd", 4);
    bool created = true;
    const auto second = TSharedBlock::Open(QStringLiteral("SharedBlock"), 404, &created);
    QVERIFY(!created);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(second->Data()) + 4, 4), QByteArray("abcd"));
    {
        TSharedBlock::Guard guard(*second);
        second->Data()[0] = 7;
    }
    QCOMPARE(int(first->Data()[0]), 7);
}

void TestSharedBlock::theBlockIsDiscardedWhenTheLastHolderCloses()
{
    auto first = TSharedBlock::Open(QStringLiteral("LastHolder"), 404);
    first->Data()[10] = 1;
    auto second = TSharedBlock::Open(QStringLiteral("LastHolder"), 404);
    first.reset();
    QCOMPARE(int(second->Data()[10]), 1);
    second.reset();

    bool created = false;
    const auto fresh = TSharedBlock::Open(QStringLiteral("LastHolder"), 404, &created);
    QVERIFY(created);
    QCOMPARE(int(fresh->Data()[10]), 0);
}

void TestSharedBlock::aFileCutShortIsExtendedBeforeMapping()
{
    const auto holder = TSharedBlock::Open(QStringLiteral("ShortBlock"), 404);
    holder->Data()[0] = 5;
    QVERIFY(QFile::resize(holder->FileName(), 2));
    const auto opener = TSharedBlock::Open(QStringLiteral("ShortBlock"), 404);
    QCOMPARE(QFileInfo(opener->FileName()).size(), 404);
    QCOMPARE(int(opener->Data()[0]), 5);
    QCOMPARE(int(opener->Data()[403]), 0); // readable up to the end
}

namespace {

// What opening the block reports, from another thread so that an open that
// hangs fails the test instead of stopping it: the error's message, "opened"
// when it opened, "hangs" when it did not return within 10 s.
QString OpenOutcome(const QString &name)
{
    auto outcome = std::make_shared<std::promise<QString>>();
    std::future<QString> result = outcome->get_future();
    std::thread([outcome, name] {
        try {
            TSharedBlock::Open(name, 404);
            outcome->set_value(QStringLiteral("opened"));
        } catch (const PlatformError &error) {
            outcome->set_value(error.message());
        }
    }).detach();
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        return QStringLiteral("hangs");
    return result.get();
}

} // namespace

void TestSharedBlock::aBlockThatCannotBeUsedIsReportedInPlainWordsWithoutHanging_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("blocked"); // the path the message names
    QTest::addColumn<QString>("reason");

    const QString folder = FRuntime.path() + QLatin1Char('/');
    QVERIFY(QDir().mkdir(folder + "FolderBlock"));
    QTest::newRow("the block is a folder") << "FolderBlock" << folder + "FolderBlock"
                                           << "It is a folder, not a file";

    QCOMPARE(::mkfifo(QFile::encodeName(folder + "FifoBlock").constData(), 0600), 0);
    QTest::newRow("the block is a FIFO") << "FifoBlock" << folder + "FifoBlock"
                                         << "It is not a plain file";

    QVERIFY(QDir().mkdir(folder + "LockedBlock.lock"));
    QTest::newRow("its lock file is a folder") << "LockedBlock" << folder + "LockedBlock.lock"
                                               << "It is a folder, not a file";

    QFile plain(folder + "Plain");
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QTest::newRow("it lies under a plain file") << "Plain/Block" << folder + "Plain/Block.lock"
                                                << "A part of its path is a file, not a folder";

    if (::geteuid() != 0) { // permissions do not bite for root
        QFile unreadable(folder + "UnreadableBlock");
        QVERIFY(unreadable.open(QIODevice::WriteOnly));
        unreadable.close();
        QVERIFY(unreadable.setPermissions(QFileDevice::WriteOwner));
        QFile lock(folder + "UnreadableBlock.lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        QTest::newRow("the block cannot be read") << "UnreadableBlock" << folder + "UnreadableBlock"
                                                  << "Permission denied";
    }
}

void TestSharedBlock::aBlockThatCannotBeUsedIsReportedInPlainWordsWithoutHanging()
{
    QFETCH(QString, name);
    QFETCH(QString, blocked);
    QFETCH(QString, reason);

    const QFileInfo before(blocked);
    const QString message = OpenOutcome(name);
    QVERIFY2(message.contains(blocked), qPrintable(message));
    QVERIFY2(message.endsWith(reason), qPrintable(message));
    // What stood in the way is left as it was.
    const QFileInfo after(blocked);
    QCOMPARE(after.exists(), before.exists());
    QCOMPARE(after.isDir(), before.isDir());
}

QTEST_GUILESS_MAIN(TestSharedBlock)
#include "tst_sharedblock.moc"
