// Instances as real processes against a registry in a bad state: full of
// entries of killed instances, full of running ones, and a block whose
// lock another process holds. "-stop" is the real program's.
#include "InstanceProbes.h"
#include "common/FileFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <vector>

namespace {

const QString WindowProbe = QStringLiteral(QUORVIX_TEST_BIN_DIR "/window_probe");
const QString TalkProbe = QStringLiteral(QUORVIX_TEST_BIN_DIR "/talk_probe");
const QString Program = QStringLiteral(QUORVIX_BIN_DIR "/quorvix");

// A window instance that logs its name to the log file when it closes and
// reports every message box it shows.
std::unique_ptr<TProbe> StartWindow(const TProbeFolders &folders, const QString &log,
                                    const QString &name)
{
    QProcessEnvironment environment = folders.Environment();
    environment.insert(QStringLiteral("QUORVIX_PROBE_LOG"), log);
    environment.insert(QStringLiteral("QUORVIX_PROBE_NAME"), name);
    environment.insert(QStringLiteral("QUORVIX_PROBE_BOXES"), QStringLiteral("1"));
    return std::make_unique<TProbe>(WindowProbe, environment);
}

// What "quorvix -stop" ended with, and what it wrote on standard error.
struct StopOutcome
{
    int exitCode = -1; // -1 when it did not end within two minutes
    QString errors;
};

StopOutcome RunStop(const TProbeFolders &folders)
{
    QProcess stop;
    stop.setProcessEnvironment(folders.Environment());
    stop.start(Program, {QStringLiteral("-stop")});
    StopOutcome outcome;
    if (stop.waitForFinished(120000) && stop.exitStatus() == QProcess::NormalExit)
        outcome.exitCode = stop.exitCode();
    else
        stop.kill();
    outcome.errors = QString::fromLocal8Bit(stop.readAllStandardError());
    return outcome;
}

// The lines a probe prints up to the first that starts with prefix, which
// is returned (empty when it never came).
QByteArray ReadUntil(TProbe &probe, const QByteArray &prefix)
{
    for (;;) {
        const QByteArray line = probe.ReadLine();
        if (line.isEmpty() || line.startsWith(prefix))
            return line;
    }
}

} // namespace

class TestRegistryFaults : public QObject
{
    Q_OBJECT

private slots:
    void aRegistryFullOfKilledInstancesTakesANewOneAndStopClosesIt();
    void anInstanceThatCannotRegisterSaysSo();
    void stopWaitsForAHeldLockOnlyAFewSecondsAndSaysWhy_data();
    void stopWaitsForAHeldLockOnlyAFewSecondsAndSaysWhy();
};

void TestRegistryFaults::aRegistryFullOfKilledInstancesTakesANewOneAndStopClosesIt()
{
    TProbeFolders folders;
    TProbe live(TalkProbe, folders.Environment());
    QCOMPARE(live.ReadLine(), QByteArray("ready"));
    QCOMPARE(live.Command("register"), QByteArray("done register"));

    // A hundred more instances; the first 99 fill the registry, the last
    // finds no place. Then all of them are killed.
    std::vector<std::unique_ptr<TProbe>> killed;
    for (int i = 0; i < 100; ++i)
        killed.push_back(std::make_unique<TProbe>(TalkProbe, folders.Environment()));
    QList<quint32> full{live.Pid()};
    for (auto &probe : killed) {
        QCOMPARE(probe->ReadLine(), QByteArray("ready"));
        const QByteArray answer = probe->Command("register");
        if (full.size() < 100) {
            QCOMPARE(answer, QByteArray("done register"));
            full.append(probe->Pid());
        } else {
            QVERIFY2(answer.startsWith("alone "), answer.constData());
        }
    }
    QCOMPARE(folders.Slots(), full);
    for (auto &probe : killed) {
        probe->Process().kill();
        QVERIFY(probe->Process().waitForFinished(30000));
    }
    QCOMPARE(folders.Slots(), full); // killed instances leave their entries

    const QString log = folders.Data.filePath(QStringLiteral("closed.log"));
    const auto window = StartWindow(folders, log, QStringLiteral("New"));
    QCOMPARE(window->ReadLine(), QByteArray("shown"));
    QCOMPARE(folders.Slots(), (QList<quint32>{live.Pid(), window->Pid()}));

    const StopOutcome stop = RunStop(folders);
    QCOMPARE(stop.exitCode, 0);
    QVERIFY(window->Process().waitForFinished(30000));
    QCOMPARE(window->Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(window->Process().exitCode(), 0);
    QCOMPARE(readAll(log), QByteArray("New\n"));
    QCOMPARE(folders.Slots(), QList<quint32>{live.Pid()});
}

void TestRegistryFaults::anInstanceThatCannotRegisterSaysSo()
{
    TProbeFolders folders;
    TProbe live(TalkProbe, folders.Environment());
    QCOMPARE(live.ReadLine(), QByteArray("ready"));
    QCOMPARE(live.Command("register"), QByteArray("done register"));
    // Every other place names a process that runs: this test.
    QList<quint32> full{live.Pid()};
    while (full.size() < 100)
        full.append(quint32(QCoreApplication::applicationPid()));
    folders.WriteSlots(full, 100);

    const QString log = folders.Data.filePath(QStringLiteral("closed.log"));
    const auto window = StartWindow(folders, log, QStringLiteral("Alone"));
    QCOMPARE(window->ReadLine(), QByteArray("shown"));
    const QByteArray box = ReadUntil(*window, "box Cannot enter");
    QVERIFY2(box.startsWith(QStringLiteral("box Cannot enter this instance in the instance block "
                                           "%1: all 100 places are taken by running instances.")
                                .arg(folders.BlockFile())
                                .toUtf8()),
             box.constData());
    QVERIFY2(box.contains("stop\" cannot close it"), box.constData());
    QCOMPARE(folders.Slots(), full);
    QCOMPARE(window->Process().state(), QProcess::Running);
}

void TestRegistryFaults::stopWaitsForAHeldLockOnlyAFewSecondsAndSaysWhy_data()
{
    QTest::addColumn<QString>("lockedFile");
    QTest::newRow("the companion lock file") << QStringLiteral("RovuDaruvadazInstanceTalk.lock");
    QTest::newRow("the block file") << QStringLiteral("RovuDaruvadazInstanceTalk");
}

void TestRegistryFaults::stopWaitsForAHeldLockOnlyAFewSecondsAndSaysWhy()
{
    QFETCH(QString, lockedFile);
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    QVERIFY2(!flock.isEmpty(), "flock (util-linux) is needed");

    TProbeFolders folders;
    // Another process takes the lock exclusively and keeps it until its
    // standard input closes (-o: the shell it runs does not hold it).
    const QString path = folders.Runtime.filePath(lockedFile);
    auto holder = std::make_unique<TProbe>(
        flock, folders.Environment(),
        QStringList{QStringLiteral("-x"), QStringLiteral("-o"), path, QStringLiteral("-c"),
                    QStringLiteral("echo held; read line || true")});
    QCOMPARE(holder->ReadLine(), QByteArray("held"));

    QElapsedTimer waited;
    waited.start();
    const StopOutcome blocked = RunStop(folders);
    QCOMPARE(blocked.exitCode, 1);
    QVERIFY2(blocked.errors.contains(
                 QStringLiteral("Cannot use the instance block %1: another process has held its "
                                "lock for 3 seconds; no instance could be reached")
                     .arg(path)),
             qPrintable(blocked.errors));
    // It waited for the lock before it gave up.
    QVERIFY(waited.elapsed() >= 3000);

    // Once the lock is free again, instances register and "-stop" closes
    // them.
    holder->Process().closeWriteChannel();
    QVERIFY(holder->Process().waitForFinished(30000));
    QCOMPARE(holder->Process().exitCode(), 0);
    const QString log = folders.Data.filePath(QStringLiteral("closed.log"));
    const auto window = StartWindow(folders, log, QStringLiteral("Running"));
    QCOMPARE(window->ReadLine(), QByteArray("shown"));
    QCOMPARE(folders.Slots(), QList<quint32>{window->Pid()});
    const StopOutcome stop = RunStop(folders);
    QCOMPARE(stop.exitCode, 0);
    QVERIFY(window->Process().waitForFinished(30000));
    QCOMPARE(readAll(log), QByteArray("Running\n"));
}

QTEST_GUILESS_MAIN(TestRegistryFaults)
#include "tst_registryfaults.moc"
