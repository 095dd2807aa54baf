// The instance registry across real processes: registration order, removal
// without gaps in any order, entries of ended processes dropped, the
// 100-slot limit, and the block's life.
#include "InstanceProbes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString TalkProbe = QStringLiteral(QUORVIX_TEST_BIN_DIR "/talk_probe");

// A process that has ended but that its parent never collects: the shell
// starts a child and becomes "sleep", which never waits for it; the child
// ends a second later, after the shell is gone. Prints the child's id.
const QString ZombieScript = QStringLiteral("sleep 1 & echo $!; exec sleep 60");

// The state letter that /proc/<pid>/stat gives a process.
char processState(quint32 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

} // namespace

class TestInstanceTalk : public QObject
{
    Q_OBJECT

private slots:
    void theFirstInstanceCreatesTheBlockAndRegisters();
    void instancesEndInAnyOrderKeepingTheRestInOrder_data();
    void instancesEndInAnyOrderKeepingTheRestInOrder();
    void aKilledInstanceStaysUntilEveryInstanceHasEnded();
    void registeringDropsTheEntriesOfEndedProcesses_data();
    void registeringDropsTheEntriesOfEndedProcesses();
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

void TestInstanceTalk::registeringDropsTheEntriesOfEndedProcesses_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("killed") << QStringLiteral("killed");
    QTest::newRow("ended, not collected by its parent") << QStringLiteral("zombie");
    QTest::newRow("the registering process's own, left from before")
        << QStringLiteral("own");
    // Beyond any process id (the kernel's limit is at most 2^22).
    QTest::newRow("no process id") << QStringLiteral("0x7FFFFFF0");
    QTest::newRow("zero") << QStringLiteral("0");
    // Negative as a process id, which would name a process group.
    QTest::newRow("above 2^31") << QStringLiteral("0xFFFFFFF0");
}

void TestInstanceTalk::registeringDropsTheEntriesOfEndedProcesses()
{
    QFETCH(QString, entry);
    TProbeFolders folders;
    TProbe a(TalkProbe, folders.Environment());
    QCOMPARE(a.ReadLine(), QByteArray("ready"));
    QCOMPARE(a.Command("register"), QByteArray("done register"));
    TProbe b(TalkProbe, folders.Environment());
    QCOMPARE(b.ReadLine(), QByteArray("ready"));

    quint32 stale = 0;
    std::unique_ptr<TProbe> ended;
    if (entry == QLatin1String("killed")) {
        ended = std::make_unique<TProbe>(TalkProbe, folders.Environment());
        QCOMPARE(ended->ReadLine(), QByteArray("ready"));
        QCOMPARE(ended->Command("register"), QByteArray("done register"));
        stale = ended->Pid();
        ended->Process().kill();
        QVERIFY(ended->Process().waitForFinished(30000));
    } else if (entry == QLatin1String("zombie")) {
        ended = std::make_unique<TProbe>(QStringLiteral("/bin/sh"), folders.Environment(),
                                         QStringList{QStringLiteral("-c"), ZombieScript});
        bool ok = false;
        stale = ended->ReadLine().toUInt(&ok);
        QVERIFY(ok);
        QTRY_COMPARE(processState(stale), 'Z');
    } else if (entry == QLatin1String("own")) {
        stale = b.Pid();
    } else {
        bool ok = false;
        stale = entry.toUInt(&ok, 0);
        QVERIFY(ok);
    }
    // The stale entry between two running ones.
    folders.WriteSlots({stale, a.Pid()}, 2);
    QCOMPARE(folders.Slots(), (QList<quint32>{stale, a.Pid()}));

    QCOMPARE(b.Command("register"), QByteArray("done register"));
    QCOMPARE(folders.Slots(), (QList<quint32>{a.Pid(), b.Pid()}));
}

void TestInstanceTalk::aFullRegistryTakesNoMoreInstances()
{
    TProbeFolders folders;
    TProbe a(TalkProbe, folders.Environment());
    QCOMPARE(a.ReadLine(), QByteArray("ready"));
    QCOMPARE(a.Command("register"), QByteArray("done register"));
    // The other 99 entries name a process that runs: this test.
    QList<quint32> full{a.Pid()};
    for (quint32 i = 1; i < 100; ++i)
        full.append(quint32(QCoreApplication::applicationPid()));
    folders.WriteSlots(full, 100);

    TProbe b(TalkProbe, folders.Environment());
    QCOMPARE(b.ReadLine(), QByteArray("ready"));
    // It says why it is not entered.
    QCOMPARE(b.Command("register"),
             QStringLiteral("alone Cannot enter this instance in the instance block %1: all 100 "
                            "places are taken by running instances")
                 .arg(folders.BlockFile())
                 .toUtf8());
    QCOMPARE(folders.Slots(), full);
    QCOMPARE(QFileInfo(folders.BlockFile()).size(), 404);
    QVERIFY(b.Exit()); // not registered: nothing to remove
    QCOMPARE(folders.Slots(), full);

    QVERIFY(a.Exit());
    QCOMPARE(folders.Slots(), full.mid(1));
}

QTEST_GUILESS_MAIN(TestInstanceTalk)
#include "tst_instancetalk.moc"
