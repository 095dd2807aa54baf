// "-stop" closes every registered instance through its main window's close
// path, one after the other in slot order, skipping slots nobody answers.
#include "InstanceProbes.h"
#include "common/FileFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

namespace {

const QString WindowProbe = QStringLiteral(QUORVIX_TEST_BIN_DIR "/window_probe");
const QString TalkProbe = QStringLiteral(QUORVIX_TEST_BIN_DIR "/talk_probe");
const QString Program = QStringLiteral(QUORVIX_BIN_DIR "/quorvix");

std::unique_ptr<TProbe> StartWindow(const TProbeFolders &folders, const QString &log,
                                    const QString &name, const QStringList &arguments = {})
{
    QProcessEnvironment environment = folders.Environment();
    environment.insert(QStringLiteral("QUORVIX_PROBE_LOG"), log);
    environment.insert(QStringLiteral("QUORVIX_PROBE_NAME"), name);
    return std::make_unique<TProbe>(WindowProbe, environment, arguments);
}

// Runs "quorvix -stop" and returns its exit code (-1 when it did not end).
int RunStop(const TProbeFolders &folders, quint32 *pid = nullptr)
{
    QProcess stop;
    stop.setProcessEnvironment(folders.Environment());
    stop.setProcessChannelMode(QProcess::ForwardedChannels);
    stop.start(Program, {QStringLiteral("-stop"), QStringLiteral("-mobile")});
    if (!stop.waitForStarted(30000))
        return -1;
    if (pid)
        *pid = quint32(stop.processId());
    if (!stop.waitForFinished(120000) || stop.exitStatus() != QProcess::NormalExit)
        return -1;
    return stop.exitCode();
}

// What "quorvix -stop" ended with, and what it wrote on standard error.
struct StopOutcome
{
    int exitCode = -1; // -1 when it did not end
    QString errors;
};

StopOutcome RunStopReading(const TProbeFolders &folders)
{
    QProcess stop;
    stop.setProcessEnvironment(folders.Environment());
    stop.start(Program, {QStringLiteral("-stop")});
    StopOutcome outcome;
    if (stop.waitForFinished(120000) && stop.exitStatus() == QProcess::NormalExit)
        outcome.exitCode = stop.exitCode();
    outcome.errors = QString::fromLocal8Bit(stop.readAllStandardError());
    return outcome;
}

// The real main window over the shipped catalogue in its own portable
// data folder, running as QUORVIX_PROBE_MODAL says.
std::unique_ptr<TProbe> StartRealWindow(const TProbeFolders &folders, const QTemporaryDir &u3,
                                        const QString &modal, const QProcessEnvironment &extra = {})
{
    QFile::copy(QStringLiteral(QUORVIX_BIN_DIR "/units.xml"), u3.filePath("units.xml"));
    QProcessEnvironment environment = folders.Environment();
    environment.insert(QStringLiteral("U3_APP_DATA_PATH"), u3.path());
    environment.insert(QStringLiteral("QUORVIX_PROBE_MODAL"), modal);
    environment.insert(extra);
    return std::make_unique<TProbe>(WindowProbe, environment);
}

// The real main window in normal mode over a settings store that cannot be
// written (its folder lies under a plain file), reporting its message boxes
// and taking commands.
std::unique_ptr<TProbe> StartUnsavableWindow(const TProbeFolders &folders, QString *blocker)
{
    *blocker = folders.Config.filePath(QStringLiteral("blocked"));
    QFile file(*blocker);
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    file.close();
    QProcessEnvironment environment = folders.Environment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), *blocker + QStringLiteral("/config"));
    environment.insert(QStringLiteral("QUORVIX_PROBE_MODAL"), QStringLiteral("window"));
    environment.insert(QStringLiteral("QUORVIX_PROBE_BOXES"), QStringLiteral("1"));
    return std::make_unique<TProbe>(WindowProbe, environment);
}

// The next box the probe reports about the settings, passing over other
// boxes (the notice of unit files not found).
QByteArray NextSettingsBox(TProbe &probe)
{
    for (int lines = 0; lines < 10; ++lines) {
        const QByteArray line = probe.ReadLine();
        if (line.isEmpty() || line.startsWith("box Cannot write the settings file"))
            return line;
    }
    return QByteArray();
}

} // namespace

class TestCloseRequest : public QObject
{
    Q_OBJECT

private slots:
    void stopWithNoInstanceEndsAtOnce();
    void stopClosesEveryInstanceInSlotOrder();
    void stopSkipsSlotsThatNobodyAnswers();
    void aRequestDuringStartUpWaitsForTheWindow();
    void cdModeWritesNothingWhenStopped();
    void stopClosesAnOpenModalDialogBeforeItsWindow();
    void stopEndsTheRealWindowWhileItsUnitChoiceIsOpen();
    void stopLeavesADialogWithUnsavedChangesOpenAndSaysSo_data();
    void stopLeavesADialogWithUnsavedChangesOpenAndSaysSo();
    void anUnusableInstanceBlockIsShownAndTheInstanceRunsAlone();
    void closeRequestsAroundAFailedSaveAreAnsweredAndNeverCrash();
};

void TestCloseRequest::stopWithNoInstanceEndsAtOnce()
{
    TProbeFolders folders;
    QCOMPARE(RunStop(folders), 0);
    QCOMPARE(folders.Slots(), QList<quint32>());
}

void TestCloseRequest::stopClosesEveryInstanceInSlotOrder()
{
    TProbeFolders folders;
    const QString log = folders.Data.filePath(QStringLiteral("closed.log"));
    std::vector<std::unique_ptr<TProbe>> windows;
    QList<quint32> pids;
    for (const char *name : {"A", "B", "C"}) {
        windows.push_back(StartWindow(folders, log, QString::fromLatin1(name)));
        QCOMPARE(windows.back()->ReadLine(), QByteArray("shown"));
        pids.append(windows.back()->Pid());
    }
    QCOMPARE(folders.Slots(), pids);

    QCOMPARE(RunStop(folders), 0);
    QCOMPARE(readAll(log), QByteArray("A\nB\nC\n"));
    for (const auto &window : windows) {
        QVERIFY(window->Process().waitForFinished(30000));
        QCOMPARE(window->Process().exitCode(), 0);
    }
    QCOMPARE(folders.Slots(), QList<quint32>());
    // Their close handlers saved the settings.
    QVERIFY(QFileInfo::exists(folders.Config.filePath(QStringLiteral("Halvek/Quorvix.conf"))));
}

void TestCloseRequest::stopSkipsSlotsThatNobodyAnswers()
{
    TProbeFolders folders;
    const QString log = folders.Data.filePath(QStringLiteral("closed.log"));
    const auto a = StartWindow(folders, log, QStringLiteral("A"));
    QCOMPARE(a->ReadLine(), QByteArray("shown"));
    // An instance that is registered but cannot be reached.
    TProbe silent(TalkProbe, folders.Environment());
    QCOMPARE(silent.ReadLine(), QByteArray("ready"));
    QCOMPARE(silent.Command("register"), QByteArray("done register"));
    const auto b = StartWindow(folders, log, QStringLiteral("B"));
    QCOMPARE(b->ReadLine(), QByteArray("shown"));
    // A stale slot: its process is gone and nobody listens for it (put in
    // after the registrations, which would have dropped it).
    const quint32 stale = 0x7FFFFFF0;
    folders.WriteSlots({a->Pid(), stale, silent.Pid(), b->Pid()}, 4);

    quint32 stopPid = 0;
    QCOMPARE(RunStop(folders, &stopPid), 0);
    QCOMPARE(readAll(log), QByteArray("A\nB\n"));
    QVERIFY(a->Process().waitForFinished(30000));
    QVERIFY(b->Process().waitForFinished(30000));
    // The stopping process never registered; the unreachable ones remain.
    QCOMPARE(folders.Slots(), (QList<quint32>{stale, silent.Pid()}));
    QVERIFY(!folders.Slots().contains(stopPid));
    QCOMPARE(silent.Process().state(), QProcess::Running);
}

void TestCloseRequest::aRequestDuringStartUpWaitsForTheWindow()
{
    TProbeFolders folders;
    const QString log = folders.Data.filePath(QStringLiteral("closed.log"));
    QProcessEnvironment environment = folders.Environment();
    environment.insert(QStringLiteral("QUORVIX_PROBE_LOG"), log);
    environment.insert(QStringLiteral("QUORVIX_PROBE_NAME"), QStringLiteral("Late"));
    environment.insert(QStringLiteral("QUORVIX_PROBE_SLOW_START"), QStringLiteral("1"));
    TProbe window(WindowProbe, environment);
    QCOMPARE(window.ReadLine(), QByteArray("starting"));
    QCOMPARE(folders.Slots(), QList<quint32>{window.Pid()});

    QCOMPARE(RunStop(folders), 0);
    QCOMPARE(readAll(log), QByteArray("Late\n"));
    QVERIFY(window.Process().waitForFinished(30000));
    QCOMPARE(window.ReadLine(), QByteArray("shown"));
}

void TestCloseRequest::cdModeWritesNothingWhenStopped()
{
    TProbeFolders folders;
    QTemporaryDir u3;
    const QString log = folders.Runtime.filePath(QStringLiteral("closed.log"));
    QProcessEnvironment environment = folders.Environment();
    environment.insert(QStringLiteral("U3_APP_DATA_PATH"), u3.path());
    environment.insert(QStringLiteral("QUORVIX_PROBE_LOG"), log);
    environment.insert(QStringLiteral("QUORVIX_PROBE_NAME"), QStringLiteral("CD"));
    TProbe window(WindowProbe, environment, {QStringLiteral("-cd")});
    QCOMPARE(window.ReadLine(), QByteArray("shown"));

    QCOMPARE(RunStop(folders), 0);
    QVERIFY(window.Process().waitForFinished(30000));
    QCOMPARE(readAll(log), QByteArray("CD\n"));
    QVERIFY(QDir(u3.path()).isEmpty());
    QVERIFY(QDir(folders.Config.path()).isEmpty());
}

void TestCloseRequest::stopClosesAnOpenModalDialogBeforeItsWindow()
{
    TProbeFolders folders;
    const QString log = folders.Data.filePath(QStringLiteral("closed.log"));
    QProcessEnvironment environment = folders.Environment();
    environment.insert(QStringLiteral("QUORVIX_PROBE_LOG"), log);
    environment.insert(QStringLiteral("QUORVIX_PROBE_NAME"), QStringLiteral("A"));
    environment.insert(QStringLiteral("QUORVIX_PROBE_MODAL"), QStringLiteral("dialog"));
    TProbe window(WindowProbe, environment);
    QCOMPARE(window.ReadLine(), QByteArray("shown"));
    QCOMPARE(window.ReadLine(), QByteArray("modal ProbeDialog"));

    QCOMPARE(RunStop(folders), 0);
    QVERIFY(window.Process().waitForFinished(30000));
    QCOMPARE(window.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(window.Process().exitCode(), 0);
    // The dialog closed first, then the window (which saved the settings);
    // the code that ran the dialog went on once the request was handled.
    QCOMPARE(readAll(log), QByteArray("dialog closed\nA\ndialog ended\n"));
    QVERIFY(QFileInfo::exists(folders.Config.filePath(QStringLiteral("Halvek/Quorvix.conf"))));
    QCOMPARE(folders.Slots(), QList<quint32>());
}

void TestCloseRequest::stopEndsTheRealWindowWhileItsUnitChoiceIsOpen()
{
    // The real main window over the shipped catalogue in a portable data
    // folder, asking which "kt" was meant.
    TProbeFolders folders;
    QTemporaryDir u3;
    QVERIFY(QFile::copy(QStringLiteral(QUORVIX_BIN_DIR "/units.xml"), u3.filePath("units.xml")));
    QProcessEnvironment environment = folders.Environment();
    environment.insert(QStringLiteral("U3_APP_DATA_PATH"), u3.path());
    environment.insert(QStringLiteral("QUORVIX_PROBE_MODAL"), QStringLiteral("choose-unit"));
    TProbe window(WindowProbe, environment);
    QCOMPARE(window.ReadLine(), QByteArray("shown"));
    QCOMPARE(window.ReadLine(), QByteArray("modal ChooseUnitForm"));
    QVERIFY(!QFileInfo::exists(u3.filePath("quorvix.ini")));

    QCOMPARE(RunStop(folders), 0);
    QVERIFY(window.Process().waitForFinished(30000));
    QCOMPARE(window.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(window.Process().exitCode(), 0);
    // It closed the usual way: the settings are saved.
    QFile settings(u3.filePath("quorvix.ini"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray content = settings.readAll();
    QVERIFY2(content.contains("[Settings]") && content.contains("Color=#"), content.constData());
    QCOMPARE(folders.Slots(), QList<quint32>());
}

void TestCloseRequest::stopLeavesADialogWithUnsavedChangesOpenAndSaysSo_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("closes");

    // Cancel would throw away the deleted line: the instance stays.
    QTest::newRow("a favourite deleted in the dialog") << QStringLiteral("delete") << false;
    // Nothing changed: closing the dialog as Cancel loses nothing.
    QTest::newRow("the dialog unchanged") << QString() << true;
}

void TestCloseRequest::stopLeavesADialogWithUnsavedChangesOpenAndSaysSo()
{
    QFETCH(QString, edit);
    QFETCH(bool, closes);

    TProbeFolders folders;
    QTemporaryDir u3;
    const QString log = folders.Data.filePath(QStringLiteral("closed.log"));
    const auto a = StartWindow(folders, log, QStringLiteral("A"));
    QCOMPARE(a->ReadLine(), QByteArray("shown"));
    QProcessEnvironment extra;
    if (!edit.isEmpty())
        extra.insert(QStringLiteral("QUORVIX_PROBE_EDIT"), edit);
    const auto dialog = StartRealWindow(folders, u3, QStringLiteral("favourites"), extra);
    QCOMPARE(dialog->ReadLine(), QByteArray("shown"));
    QCOMPARE(dialog->ReadLine(), QByteArray("modal ManageFavoritesForm"));
    const auto c = StartWindow(folders, log, QStringLiteral("C"));
    QCOMPARE(c->ReadLine(), QByteArray("shown"));

    const StopOutcome stop = RunStopReading(folders);
    // The others closed in any case.
    QCOMPARE(readAll(log), QByteArray("A\nC\n"));
    QVERIFY(a->Process().waitForFinished(30000));
    QVERIFY(c->Process().waitForFinished(30000));
    const QString named = QStringLiteral("instance %1 did not close").arg(dialog->Pid());
    if (closes) {
        QCOMPARE(stop.exitCode, 0);
        QVERIFY2(!stop.errors.contains(QLatin1String("did not close")), qPrintable(stop.errors));
        QVERIFY(dialog->Process().waitForFinished(30000));
        QCOMPARE(dialog->Process().exitCode(), 0);
        QCOMPARE(folders.Slots(), QList<quint32>());
    } else {
        QCOMPARE(stop.exitCode, 1);
        QVERIFY2(stop.errors.contains(named), qPrintable(stop.errors));
        QVERIFY2(stop.errors.contains(named + QStringLiteral(": \"Quorvix!\" stays open: \"Manage "
                                                             "Your Favorites\" is open with "
                                                             "unsaved changes")),
                 qPrintable(stop.errors));
        QVERIFY(!dialog->Process().waitForFinished(1000));
        QCOMPARE(folders.Slots(), QList<quint32>{dialog->Pid()});
        QVERIFY(!QFileInfo::exists(u3.filePath("quorvix.ini"))); // nothing was saved
    }
}

void TestCloseRequest::anUnusableInstanceBlockIsShownAndTheInstanceRunsAlone()
{
    TProbeFolders folders;
    QVERIFY(QDir().mkdir(folders.BlockFile()));
    const QString log = folders.Data.filePath(QStringLiteral("closed.log"));
    QProcessEnvironment environment = folders.Environment();
    environment.insert(QStringLiteral("QUORVIX_PROBE_LOG"), log);
    environment.insert(QStringLiteral("QUORVIX_PROBE_NAME"), QStringLiteral("Alone"));
    environment.insert(QStringLiteral("QUORVIX_PROBE_BOXES"), QStringLiteral("1"));
    TProbe window(WindowProbe, environment);
    const QString problem =
        QStringLiteral("Cannot use the instance block %1: It is a folder, not a file")
            .arg(folders.BlockFile());
    // The window shows, and then the box that says why it runs alone (the
    // probe has no unit files, so the notice of the missing units.xml may
    // come before or after it).
    QCOMPARE(window.ReadLine(), QByteArray("shown"));
    QByteArray box = window.ReadLine();
    if (box.contains("units.xml"))
        box = window.ReadLine();
    QVERIFY2(box.startsWith("box " + problem.toUtf8() + '.'), box.constData());

    // "-stop" cannot reach it and says why, without touching it.
    const StopOutcome stop = RunStopReading(folders);
    QCOMPARE(stop.exitCode, 1);
    QVERIFY2(stop.errors.contains(problem), qPrintable(stop.errors));
    QVERIFY(!window.Process().waitForFinished(500));

    // A close request on its own socket still closes it the usual way.
    QLocalSocket socket;
    socket.connectToServer(
        folders.Runtime.filePath(QStringLiteral("RovuDaruvadazInstanceTalk.%1").arg(window.Pid())));
    QVERIFY(socket.waitForConnected(10000));
    socket.write("close\n");
    while (!socket.canReadLine())
        QVERIFY(socket.waitForReadyRead(30000));
    QCOMPARE(socket.readLine(), QByteArray("closed\n"));
    QVERIFY(window.Process().waitForFinished(30000));
    QCOMPARE(window.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(window.Process().exitCode(), 0);
    QCOMPARE(readAll(log), QByteArray("Alone\n"));
    QVERIFY(QFileInfo(folders.BlockFile()).isDir()); // left as it was
}

void TestCloseRequest::closeRequestsAroundAFailedSaveAreAnsweredAndNeverCrash()
{
    TProbeFolders folders;
    QString blocker;
    const auto window = StartUnsavableWindow(folders, &blocker);
    QVERIFY(window);
    QCOMPARE(window->ReadLine(), QByteArray("shown"));
    const QString reason =
        QStringLiteral("Cannot write the settings file %1/config/Halvek/"
                       "Quorvix.conf: A part of its path is a file, not a folder")
            .arg(blocker);
    for (int round = 0; round < 20; ++round) {
        // Each request is answered at once with the reason; the box stays
        // for the user.
        const StopOutcome stop = RunStopReading(folders);
        QCOMPARE(stop.exitCode, 1);
        QVERIFY2(stop.errors.contains(reason), qPrintable(stop.errors));
        QCOMPARE(NextSettingsBox(*window), "box " + reason.toUtf8());
        if (round % 2 == 1) {
            // A request while the box is open: the same answer, a new box.
            const StopOutcome again = RunStopReading(folders);
            QCOMPARE(again.exitCode, 1);
            QVERIFY2(again.errors.contains(reason), qPrintable(again.errors));
            QCOMPARE(NextSettingsBox(*window), "box " + reason.toUtf8());
        }
        // The user answers the box: the window stays, nothing crashes.
        QCOMPARE(window->Command("press Cancel"), QByteArray("pressed Cancel"));
        QVERIFY2(!window->Process().waitForFinished(200), "the instance ended");
    }
    // A request while the box is open, once the store can be written: the
    // box gives way, the settings are saved and the instance ends.
    QCOMPARE(RunStopReading(folders).exitCode, 1);
    QCOMPARE(NextSettingsBox(*window), "box " + reason.toUtf8());
    QVERIFY(QFile::remove(blocker));
    const StopOutcome stop = RunStopReading(folders);
    QCOMPARE(stop.exitCode, 0);
    QVERIFY(window->Process().waitForFinished(30000));
    QCOMPARE(window->Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(window->Process().exitCode(), 0);
    QVERIFY(QFileInfo(blocker + QStringLiteral("/config/Halvek/Quorvix.conf")).isFile());
    QCOMPARE(folders.Slots(), QList<quint32>());
}

QTEST_GUILESS_MAIN(TestCloseRequest)
#include "tst_closerequest.moc"
