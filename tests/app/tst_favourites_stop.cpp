// The real program keeps its favourites: started with favourites in the
// settings store (normal mode) or in "quorvix.ini" ("-mobile"), then closed
// by "quorvix -stop", it stores the same favourites again.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

const QString Program = QStringLiteral(QUORVIX_BIN_DIR "/quorvix");

// Favourites as the runs store them: named in German, the language the
// runs are in; one name lies outside every 8-bit code page.
const QList<std::pair<QString, QString>> Favourites = {
    {u"Count"_qs, u"3"_qs},
    {u"00.cat"_qs, u"length"_qs},
    {u"00.from"_qs, u"Meter"_qs},
    {u"00.to"_qs, u"Fuß"_qs},
    {u"01.cat"_qs, u"currencies"_qs},
    {u"01.from"_qs, u"Polnischer Złoty"_qs},
    {u"01.to"_qs, u"Euro"_qs},
    {u"02.cat"_qs, u"temperature"_qs},
    {u"02.from"_qs, u"Grad Celsius"_qs},
    {u"02.to"_qs, u"Grad Fahrenheit"_qs},
};

// The same favourites as found before the runs: a count with leading
// zeros and one unit under its English name, so that what the runs store
// differs from what they found unless they rewrote it.
QList<std::pair<QString, QString>> foundFavourites()
{
    QList<std::pair<QString, QString>> found = Favourites;
    found[0].second = u"003"_qs;
    found[2].second = u"metre"_qs;
    return found;
}

QMap<QString, QString> expectedFavourites()
{
    QMap<QString, QString> values;
    for (const auto &[name, value] : Favourites)
        values.insert(name, value);
    return values;
}

// The key/value lines of one section of a profile file, decoded as UTF-8.
QMap<QString, QString> profileSection(const QString &fileName, const QByteArray &section)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> values;
    bool inside = false;
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inside = line == '[' + section + ']';
        } else if (inside && line.contains('=')) {
            const qsizetype equals = line.indexOf('=');
            values.insert(QString::fromUtf8(line.left(equals)),
                          QString::fromUtf8(line.mid(equals + 1)));
        }
    }
    return values;
}

} // namespace

class TestFavouritesStop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theSettingsStoreKeepsTheSameFavouritesAfterStop();
    void theSettingsFileKeepsTheSameFavouritesAfterStop();

private:
    QProcessEnvironment environment() const;
    int registeredInstances() const;
    // Runs the program with the arguments until "-stop" has closed it.
    void runAndStop(const QString &program, const QStringList &arguments);

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QProcess> m_instance;
};

void TestFavouritesStop::init()
{
    QVERIFY(QFile::exists(Program));
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    for (const char *folder : {"config", "data", "cache", "home", "program"})
        QVERIFY(QDir(m_root->path()).mkpath(folder));
    QVERIFY(QDir(m_root->path()).mkpath("runtime"));
    QFile::setPermissions(m_root->filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestFavouritesStop::cleanup()
{
    // Nothing may outlive a failed test.
    if (m_instance && m_instance->state() != QProcess::NotRunning) {
        m_instance->kill();
        m_instance->waitForFinished(5000);
    }
    m_instance.reset();
}

QProcessEnvironment TestFavouritesStop::environment() const
{
    QProcessEnvironment result = QProcessEnvironment::systemEnvironment();
    result.insert("QT_QPA_PLATFORM", "offscreen");
    result.insert("LANG", "C");
    result.remove("LC_ALL");
    result.remove("LANGUAGE");
    result.remove("U3_APP_DATA_PATH");
    result.insert("HOME", m_root->filePath("home"));
    result.insert("XDG_CONFIG_HOME", m_root->filePath("config"));
    result.insert("XDG_DATA_HOME", m_root->filePath("data"));
    result.insert("XDG_CACHE_HOME", m_root->filePath("cache"));
    result.insert("XDG_RUNTIME_DIR", m_root->filePath("runtime"));
    return result;
}

int TestFavouritesStop::registeredInstances() const
{
    QFile block(m_root->filePath("runtime/RovuDaruvadazInstanceTalk"));
    if (!block.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray count = block.read(4);
    return count.size() == 4 ? qFromLittleEndian<qint32>(count.constData()) : 0;
}

void TestFavouritesStop::runAndStop(const QString &program, const QStringList &arguments)
{
    m_instance = std::make_unique<QProcess>();
    m_instance->setProcessEnvironment(environment());
    m_instance->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_instance->start(program, arguments);
    QVERIFY(m_instance->waitForStarted(10000));
    QTRY_COMPARE_WITH_TIMEOUT(registeredInstances(), 1, 30000);

    QProcess stop;
    stop.setProcessEnvironment(environment());
    stop.setProcessChannelMode(QProcess::ForwardedChannels);
    stop.start(Program, {"-stop"});
    QVERIFY(stop.waitForFinished(60000));
    QCOMPARE(stop.exitCode(), 0);
    QVERIFY(m_instance->state() == QProcess::NotRunning || m_instance->waitForFinished(10000));
    QCOMPARE(m_instance->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_instance->exitCode(), 0);
}

void TestFavouritesStop::theSettingsStoreKeepsTheSameFavouritesAfterStop()
{
    const QString store = m_root->filePath("config/Halvek/Quorvix.conf");
    {
        QSettings settings(store, QSettings::IniFormat);
        settings.setValue("Language", "deutsch");
        settings.beginGroup("Favorites");
        for (const auto &[name, value] : foundFavourites())
            settings.setValue(name, value);
    }
    runAndStop(Program, {});

    QSettings stored(store, QSettings::IniFormat);
    QCOMPARE(stored.value("Color").typeId(), QMetaType::QString); // the settings were saved
    stored.beginGroup("Favorites");
    QMap<QString, QString> values;
    for (const QString &name : stored.childKeys())
        values.insert(name, stored.value(name).toString());
    QCOMPARE(values, expectedFavourites());
}

void TestFavouritesStop::theSettingsFileKeepsTheSameFavouritesAfterStop()
{
    // "-mobile" keeps everything beside the program: a copy of it with the
    // shipped catalogue in a folder of its own.
    const QString folder = m_root->filePath("program");
    const QString program = folder + "/quorvix";
    QVERIFY(QFile::copy(Program, program));
    for (const char *data : {"units.xml", "currencies.xml"})
        QVERIFY(QFile::copy(QStringLiteral(QUORVIX_BIN_DIR "/") + data, folder + '/' + data));
    // The foot as the file was written the old way, in the Windows code
    // page.
    QByteArray ini = "[Settings]\r\nLanguage=deutsch\r\n[Favorites]\r\n";
    for (const auto &[name, value] : foundFavourites())
        ini += name.toUtf8() + '=' + (value == u"Fuß"_qs ? "Fu\xDF" : value.toUtf8()) + "\r\n";
    QFile file(folder + "/quorvix.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();

    runAndStop(program, {"-mobile"});

    QCOMPARE(profileSection(folder + "/quorvix.ini", "Favorites"), expectedFavourites());
    QCOMPARE(profileSection(folder + "/quorvix.ini", "Settings").value("Language"), u"deutsch"_qs);
    // Nothing went to the settings store.
    QVERIFY(!QFile::exists(m_root->filePath("config/Halvek/Quorvix.conf")));
}

QTEST_GUILESS_MAIN(TestFavouritesStop)
#include "tst_favourites_stop.moc"
