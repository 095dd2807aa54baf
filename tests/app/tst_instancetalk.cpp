// The instance registry across real processes: registration order, removal
// without gaps in any order, the 100-slot limit, and the block's life.
#include "InstanceProbes.h"

#include <QFileInfo>

namespace {

const QString TalkProbe = QStringLiteral(QUORVIX_TEST_BIN_DIR "/talk_probe");

} // namespace

class TestInstanceTalk : public QObject
{
    Q_OBJECT

private slots:
    void theFirstInstanceCreatesTheBlockAndRegisters();
    void instancesEndInAnyOrderKeepingTheRestInOrder_data();
    void instancesEndInAnyOrderKeepingTheRestInOrder();
    void aKilledInstanceStaysUntilEveryInstanceHasEnded();
    void aFullRegistryTakesNoMoreInstances();
};

void TestInstanceTalk::theFirstInstanceCreatesTheBlockAndRegisters()
{
    TProbeFolders folders;
    TProbe a(TalkProbe, folders.Environment());
    QCOMPARE(a.ReadLine(), QByteArray("ready"));
    int count = -1;
    QCOMPARE(folders.Slots(&count), QList<quint32>());
    QCOMPARE(count, 0);
    QCOMPARE(QFileInfo(folders.BlockFile()).size(), 404);

    QCOMPARE(a.Command("register"), QByteArray("done register"));
    QCOMPARE(folders.Slots(), QList<quint32>{a.Pid()});

    TProbe b(TalkProbe, folders.Environment());
    QCOMPARE(b.ReadLine(), QByteArray("ready"));
    QCOMPARE(folders.Slots(), QList<quint32>{a.Pid()}); // opened without clearing
    QCOMPARE(b.Command("register"), QByteArray("done register"));
    QCOMPARE(folders.Slots(), (QList<quint32>{a.Pid(), b.Pid()}));
}

void TestInstanceTalk::instancesEndInAnyOrderKeepingTheRestInOrder_data()
{
    QTest::addColumn<QList<int>>("endOrder");
    QTest::newRow("first to last") << QList<int>{0, 1, 2};
    QTest::newRow("middle first") << QList<int>{1, 0, 2};
    QTest::newRow("last to first") << QList<int>{2, 1, 0};
    QTest::newRow("middle, last, first") << QList<int>{1, 2, 0};
}

void TestInstanceTalk::instancesEndInAnyOrderKeepingTheRestInOrder()
{
    QFETCH(QList<int>, endOrder);
    TProbeFolders folders;
    std::vector<std::unique_ptr<TProbe>> probes;
    QList<quint32> registered;
    for (int i = 0; i < 3; ++i) {
        probes.push_back(std::make_unique<TProbe>(TalkProbe, folders.Environment()));
        QCOMPARE(probes.back()->ReadLine(), QByteArray("ready"));
        QCOMPARE(probes.back()->Command("register"), QByteArray("done register"));
        registered.append(probes.back()->Pid());
    }
    QCOMPARE(folders.Slots(), registered);

    for (int index : endOrder) {
        const quint32 pid = probes[index]->Pid();
        QVERIFY(probes[index]->Exit());
        registered.removeOne(pid);
        if (!registered.isEmpty())
            QCOMPARE(folders.Slots(), registered);
    }
    QCOMPARE(folders.Slots(), QList<quint32>());
}

void TestInstanceTalk::aKilledInstanceStaysUntilEveryInstanceHasEnded()
{
    TProbeFolders folders;
    TProbe a(TalkProbe, folders.Environment());
    QCOMPARE(a.ReadLine(), QByteArray("ready"));
    QCOMPARE(a.Command("register"), QByteArray("done register"));
    auto b = std::make_unique<TProbe>(TalkProbe, folders.Environment());
    QCOMPARE(b->ReadLine(), QByteArray("ready"));
    QCOMPARE(b->Command("register"), QByteArray("done register"));
    const quint32 killed = b->Pid();
    b->Process().kill();
    QVERIFY(b->Process().waitForFinished(30000));

    QVERIFY(a.Exit());
    QCOMPARE(folders.Slots(), QList<quint32>{killed}); // nobody cleaned it up

    TProbe c(TalkProbe, folders.Environment());
    QCOMPARE(c.ReadLine(), QByteArray("ready"));
    QCOMPARE(folders.Slots(), QList<quint32>()); // a fresh block
    QCOMPARE(c.Command("register"), QByteArray("done register"));
    QCOMPARE(folders.Slots(), QList<quint32>{c.Pid()});
}

void TestInstanceTalk::aFullRegistryTakesNoMoreInstances()
{
    TProbeFolders folders;
    TProbe a(TalkProbe, folders.Environment());
    QCOMPARE(a.ReadLine(), QByteArray("ready"));
    QCOMPARE(a.Command("register"), QByteArray("done register"));
    QList<quint32> full{a.Pid()};
    for (quint32 i = 1; i < 100; ++i)
        full.append(0x7FFF0000 + i);
    folders.WriteSlots(full, 100);

    TProbe b(TalkProbe, folders.Environment());
    QCOMPARE(b.ReadLine(), QByteArray("ready"));
    QCOMPARE(b.Command("register"), QByteArray("done register"));
    QCOMPARE(folders.Slots(), full);
    QCOMPARE(QFileInfo(folders.BlockFile()).size(), 404);
    QVERIFY(b.Exit()); // not registered: nothing to remove
    QCOMPARE(folders.Slots(), full);

    QVERIFY(a.Exit());
    QCOMPARE(folders.Slots(), full.mid(1));
}

QTEST_GUILESS_MAIN(TestInstanceTalk)
#include "tst_instancetalk.moc"
