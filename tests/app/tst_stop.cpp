// "-stop" against real instances of the program: three windows on the
// offscreen platform, each with its own data folder, closed through their
// normal close path in the order they registered.
#include "common/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <filesystem>
#include <memory>
#include <vector>

#include <sys/stat.h>

class TestStop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stopClosesEveryRunningProgramInSlotOrderAndEachSavesItsSettings();
    void stopNamesAProgramThatCannotSaveItsSettingsAndClosesTheRest();
    void asRootAPortableProgramOnAFullDiskKeepsItsSettingsFileAndSaysWhy();
    void aCurrencyFileThatIsNoRegularFileHoldsNoWindowUp_data();
    void aCurrencyFileThatIsNoRegularFileHoldsNoWindowUp();
    void cleanup();

private:
    QProcessEnvironment Environment(const QString &dataFolder) const;
    // Starts the program and waits until it has registered as entry number
    // count; its process id, 0 on failure.
    qint32 StartInstance(const QProcessEnvironment &environment, int count);
    // EntryCount, then the used slots, of the block in the runtime folder.
    QVector<qint32> Block(const char *runtime = "runtime") const;

    QTemporaryDir FRoot;
    std::vector<std::unique_ptr<QProcess>> FInstances;
};

static const QString Program = QStringLiteral(QUORVIX_BIN_DIR "/quorvix");

void TestStop::initTestCase()
{
    QVERIFY(FRoot.isValid());
    QVERIFY2(QFile::exists(Program), qPrintable(Program));
    for (const char *folder :
         {"config", "data", "cache", "runtime", "runtime-full", "runtime-odd", "home"})
        QVERIFY(QDir(FRoot.path()).mkpath(folder));
    for (const char *runtime : {"runtime", "runtime-full", "runtime-odd"})
        QFile::setPermissions(FRoot.filePath(runtime), QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner);
}

void TestStop::asRootAPortableProgramOnAFullDiskKeepsItsSettingsFileAndSaysWhy()
{
    // A portable data folder (U3 mode) on a small disk of its own, with the
    // shipped catalogue and 200 favourites; the disk is then filled.
    const QString folder = FRoot.filePath("full");
    FullDisk disk(folder, 1024);
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    QVERIFY(QFile::copy(QStringLiteral(QUORVIX_BIN_DIR "/units.xml"), folder + "/units.xml"));
    QByteArray ini = "[Settings]\r\nColor=#D4D0C8\r\n[Favorites]\r\nCount=200\r\n";
    for (int i = 0; i < 200; ++i) {
        const QByteArray index = QByteArray::number(i, 16).toUpper().rightJustified(2, '0');
        ini += index + ".cat=length\r\n" + index + ".from=metre\r\n" + index + ".to=foot\r\n";
    }
    const QString settingsFile = folder + "/quorvix.ini";
    QFile file(settingsFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(ini), qint64(ini.size()));
    file.close();
    QVERIFY(disk.fill());

    QProcessEnvironment environment = Environment(folder);
    environment.insert("XDG_RUNTIME_DIR", FRoot.filePath("runtime-full"));
    auto instance = std::make_unique<QProcess>();
    instance->setProcessEnvironment(environment);
    instance->start(Program, {});
    QVERIFY(instance->waitForStarted(10000));
    FInstances.push_back(std::move(instance));
    QTRY_COMPARE_WITH_TIMEOUT(Block("runtime-full").value(0), 1, 30000);

    QProcess stop;
    stop.setProcessEnvironment(environment);
    stop.start(Program, {"-stop"});
    QVERIFY(stop.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(stop.readAllStandardError());
    QCOMPARE(stop.exitCode(), 1);
    QVERIFY2(errors.contains("Cannot write the settings file " + settingsFile +
                             ": The disk is full"),
             qPrintable(errors));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), ini);
}

void TestStop::aCurrencyFileThatIsNoRegularFileHoldsNoWindowUp_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo without a writer") << "fifo";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
    QTest::newRow("link to /dev/urandom") << "/dev/urandom";
}

// In normal mode the user's "currencies.xml" is read at start, after the
// instance has registered: a reader that waited for the FIFO's writer or
// read the device to its end would never get to the window, and the close
// request of "-stop" would go unanswered.
void TestStop::aCurrencyFileThatIsNoRegularFileHoldsNoWindowUp()
{
    QFETCH(QString, kind);
    const QString data =
        FRoot.filePath("odd-data-" + QString::fromLatin1(QTest::currentDataTag()).remove('/'));
    QVERIFY(QDir().mkpath(data + "/Quorvix"));
    const QString rates = data + "/Quorvix/currencies.xml";
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(rates).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(kind, rates));
    QProcessEnvironment environment = Environment(QString());
    environment.insert("XDG_DATA_HOME", data);
    environment.insert("XDG_RUNTIME_DIR", FRoot.filePath("runtime-odd"));
    auto instance = std::make_unique<QProcess>();
    instance->setProcessEnvironment(environment);
    instance->start(Program, {});
    QVERIFY(instance->waitForStarted(10000));
    QProcess *running = instance.get();
    FInstances.push_back(std::move(instance));
    QTRY_COMPARE_WITH_TIMEOUT(Block("runtime-odd").value(0), 1, 30000);

    QProcess stop;
    stop.setProcessEnvironment(environment);
    stop.start(Program, {"-stop"});
    QVERIFY(stop.waitForFinished(60000));
    QCOMPARE(stop.exitCode(), 0);
    QVERIFY(running->waitForFinished(30000));
    QCOMPARE(running->exitCode(), 0);
}

void TestStop::cleanup()
{
    // Nothing may outlive a failed test.
    for (auto &instance : FInstances) {
        if (instance->state() != QProcess::NotRunning) {
            instance->kill();
            instance->waitForFinished(5000);
        }
    }
    FInstances.clear();
}

QProcessEnvironment TestStop::Environment(const QString &dataFolder) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LANG", "C");
    environment.remove("LC_ALL");
    environment.remove("LANGUAGE");
    environment.insert("HOME", FRoot.filePath("home"));
    environment.insert("XDG_CONFIG_HOME", FRoot.filePath("config"));
    environment.insert("XDG_DATA_HOME", FRoot.filePath("data"));
    environment.insert("XDG_CACHE_HOME", FRoot.filePath("cache"));
    environment.insert("XDG_RUNTIME_DIR", FRoot.filePath("runtime"));
    if (dataFolder.isEmpty())
        environment.remove("U3_APP_DATA_PATH");
    else
        environment.insert("U3_APP_DATA_PATH", dataFolder);
    return environment;
}

QVector<qint32> TestStop::Block(const char *runtime) const
{
    QFile file(FRoot.filePath(QLatin1String(runtime) + "/RovuDaruvadazInstanceTalk"));
    if (!file.open(QIODevice::ReadOnly))
        return {0};
    const QByteArray bytes = file.read(404);
    if (bytes.size() < 404)
        return {0};
    const auto word = [&bytes](int index) {
        return qFromLittleEndian<qint32>(bytes.constData() + 4 * index);
    };
    QVector<qint32> result{word(0)};
    for (int slot = 0; slot < qBound(0, result.first(), 100); ++slot)
        result.append(word(1 + slot));
    return result;
}

void TestStop::stopClosesEveryRunningProgramInSlotOrderAndEachSavesItsSettings()
{
    // Each instance runs on its own portable data folder (U3 mode) with the
    // shipped catalogue, so each writes its own settings file on close.
    QStringList settingsFiles;
    QVector<qint32> tokens;
    for (int i = 0; i < 3; ++i) {
        const QString folder = FRoot.filePath(QStringLiteral("instance%1").arg(i));
        QVERIFY(QDir().mkpath(folder));
        QFile::copy(QStringLiteral(QUORVIX_BIN_DIR "/units.xml"), folder + "/units.xml");
        settingsFiles.append(folder + "/quorvix.ini");

        auto instance = std::make_unique<QProcess>();
        instance->setProcessEnvironment(Environment(folder));
        instance->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        instance->start(Program, {});
        QVERIFY(instance->waitForStarted(10000));
        tokens.append(qint32(instance->processId()));
        // Wait for its registration before starting the next, so that the
        // slots follow the start order.
        QTRY_COMPARE_WITH_TIMEOUT(Block().value(0), i + 1, 30000);
        FInstances.push_back(std::move(instance));
    }
    QCOMPARE(Block().mid(1), tokens);
    for (const QString &file : std::as_const(settingsFiles))
        QVERIFY(!QFile::exists(file));

    QProcess stop;
    stop.setProcessEnvironment(Environment(QString()));
    stop.setProcessChannelMode(QProcess::ForwardedChannels);
    stop.start(Program, {"-stop"});
    QVERIFY(stop.waitForFinished(60000));
    QCOMPARE(stop.exitStatus(), QProcess::NormalExit);
    QCOMPARE(stop.exitCode(), 0);

    for (auto &instance : FInstances) {
        QVERIFY(instance->state() == QProcess::NotRunning || instance->waitForFinished(10000));
        QCOMPARE(instance->exitStatus(), QProcess::NormalExit);
        QCOMPARE(instance->exitCode(), 0);
    }
    QCOMPARE(Block().value(0), 0);

    // Every instance saved its settings on the way out, one after the
    // other in slot order (a later slot never saved earlier).
    std::filesystem::file_time_type previous = std::filesystem::file_time_type::min();
    for (const QString &file : std::as_const(settingsFiles)) {
        QFile settings(file);
        QVERIFY2(settings.open(QIODevice::ReadOnly), qPrintable(file));
        const QByteArray content = settings.readAll();
        QVERIFY2(content.contains("Language=english\r\n"), content.constData());
        QVERIFY(content.contains("Color=#"));
        const auto saved = std::filesystem::last_write_time(QFile::encodeName(file).toStdString());
        QVERIFY(saved >= previous);
        previous = saved;
    }
}

qint32 TestStop::StartInstance(const QProcessEnvironment &environment, int count)
{
    auto instance = std::make_unique<QProcess>();
    instance->setProcessEnvironment(environment);
    instance->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    instance->start(Program, {});
    if (!instance->waitForStarted(10000))
        return 0;
    const qint32 pid = qint32(instance->processId());
    FInstances.push_back(std::move(instance));
    // The instance enters itself in the shared registry once its window is up.
    if (!QTest::qWaitFor([&] { return Block().value(0) >= count; }, 30000))
        return 0;
    return Block().value(count) == pid ? pid : 0;
}

void TestStop::stopNamesAProgramThatCannotSaveItsSettingsAndClosesTheRest()
{
    // The middle instance runs in normal mode with its settings store under
    // a plain file, where even root cannot write: its close handler shows
    // the error and its window stays open.
    QFile blocker(FRoot.filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString settingsFile = FRoot.filePath("blocked/config/Halvek/Quorvix.conf");
    QProcessEnvironment blocked = Environment(QString());
    blocked.insert("XDG_CONFIG_HOME", FRoot.filePath("blocked/config"));

    QStringList folders;
    for (const char *name : {"first", "last"}) {
        folders.append(FRoot.filePath(name));
        QVERIFY(QDir().mkpath(folders.last()));
        QFile::copy(QStringLiteral(QUORVIX_BIN_DIR "/units.xml"), folders.last() + "/units.xml");
    }
    const qint32 first = StartInstance(Environment(folders.at(0)), 1);
    const qint32 stuck = StartInstance(blocked, 2);
    const qint32 last = StartInstance(Environment(folders.at(1)), 3);
    QVERIFY(first && stuck && last);

    QProcess stop;
    stop.setProcessEnvironment(Environment(QString()));
    stop.start(Program, {"-stop"});
    QVERIFY(stop.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(stop.readAllStandardError());
    QCOMPARE(stop.exitStatus(), QProcess::NormalExit);
    QCOMPARE(stop.exitCode(), 1);
    // Standard error names the instance, its window and why it stays open.
    QVERIFY2(errors.contains(QStringLiteral("instance %1 did not close: \"Quorvix!\"").arg(stuck)),
             qPrintable(errors));
    QVERIFY2(errors.contains("Cannot write the settings file " + settingsFile +
                             ": A part of its path is a file, not a folder"),
             qPrintable(errors));
    QVERIFY2(!errors.contains(QString::number(first)) && !errors.contains(QString::number(last)),
             qPrintable(errors));

    // The others closed and saved their settings; the stuck one runs on.
    for (const int i : {0, 2}) {
        QVERIFY(FInstances[i]->waitForFinished(30000));
        QCOMPARE(FInstances[i]->exitCode(), 0);
    }
    for (const QString &folder : std::as_const(folders))
        QVERIFY(QFile::exists(folder + "/quorvix.ini"));
    QVERIFY(!FInstances[1]->waitForFinished(1000));
    QCOMPARE(Block(), (QVector<qint32>{1, stuck}));
}

QTEST_GUILESS_MAIN(TestStop)

#include "tst_stop.moc"
