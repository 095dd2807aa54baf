// The shared block lives as long as some process has it open; the first
// opener after that starts with a zeroed block.
#include "platform/SharedBlock.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/stat.h>

class TestSharedBlock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theFirstOpenerCreatesAZeroedPrivateBlock();
    void laterOpenersShareTheContents();
    void theBlockIsDiscardedWhenTheLastHolderCloses();
    void aFileCutShortIsExtendedBeforeMapping();

private:
    QTemporaryDir FRuntime;
};

void TestSharedBlock::initTestCase()
{
    QVERIFY(FRuntime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime.path()));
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

QTEST_GUILESS_MAIN(TestSharedBlock)
#include "tst_sharedblock.moc"
