// The installation as a desktop sees it: cmake --install into a temporary
// prefix puts the programs, the shipped data, the desktop entry, the
// AppStream metainfo, the icons and the manual pages in their places, and
// each passes the checks a distribution runs on it.
#include "InstallSupport.h"

#include "platform/AppContext.h"

#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace quorvix;

namespace {

const QString AppId = QStringLiteral("org.quorvix.Quorvix");

// The key=value lines of the group [Desktop Entry].
QMap<QString, QString> desktopEntry(const QString &path)
{
    QMap<QString, QString> entry;
    bool inGroup = false;
    for (const QString &line : textOfFile(path).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0 && !line.startsWith(QLatin1Char('#')))
            entry.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entry;
}

// What the metainfo file says of the component.
struct Metainfo
{
    QString id;
    QString projectLicense;
    QString launchable;
    QStringList binaries;
    QStringList releases;
    QStringList screenshots;
};

Metainfo readMetainfo(const QString &path)
{
    Metainfo info;
    QXmlStreamReader xml(textOfFile(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("release"))
            info.releases.append(xml.attributes().value(QLatin1String("version")).toString());
        else if (name == QLatin1String("id"))
            info.id = xml.readElementText();
        else if (name == QLatin1String("project_license"))
            info.projectLicense = xml.readElementText();
        else if (name == QLatin1String("launchable"))
            info.launchable = xml.readElementText();
        else if (name == QLatin1String("binary"))
            info.binaries.append(xml.readElementText());
        else if (name == QLatin1String("image"))
            info.screenshots.append(xml.readElementText());
    }
    return info;
}

// Every option a help text names: words that begin with "-" or "--" and a
// letter, not inside another word (the "-MM" of "YYYY-MM-DD").
QSet<QString> optionsIn(const QString &text)
{
    QSet<QString> options;
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[A-Za-z][\\w-]*)"));
    for (const QRegularExpressionMatch &match : option.globalMatch(text))
        options.insert(match.captured(1));
    return options;
}

bool mentions(const QString &text, const QString &option)
{
    const QRegularExpression word(
        QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(QRegularExpression::escape(option)));
    return word.match(text).hasMatch();
}

// The switches a manual page's OPTIONS section lists (its .TP tags).
QStringList documentedSwitches(const QString &page)
{
    QStringList switches;
    bool inOptions = false;
    bool tag = false;
    for (const QString &line : page.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(".SH")))
            inOptions = line == QLatin1String(".SH OPTIONS");
        else if (inOptions && tag && line.startsWith(QLatin1String(".B ")))
            switches.append(line.mid(3).remove(QLatin1Char('\\')));
        tag = line == QLatin1String(".TP");
    }
    return switches;
}

} // namespace

class InstalledFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyInstalledFileIsInItsPlace_data();
    void everyInstalledFileIsInItsPlace();
    void eachPngIconHasTheSizeOfItsFolder_data();
    void eachPngIconHasTheSizeOfItsFolder();
    void theDesktopEntryPassesDesktopFileValidate();
    void theDesktopEntryStartsTheInstalledProgramWithItsIcon();
    void theMetainfoPassesAppstreamValidation();
    void theMetainfoNamesTheDesktopEntryTheProgramsAndThisVersion();
    void theManPagesRenderWithoutWarnings_data();
    void theManPagesRenderWithoutWarnings();
    void theCliManPageMentionsEveryOptionOfItsHelp();
    void theProgramManPageDocumentsTheSwitchesTheProgramReadsAndNoOthers();
    void theInstalledCliConvertsAKilometreIntoMiles();
    void theInstalledCliHandsTheRateUpdateToItsHelper();

private:
    QString installed(const QString &relative) const
    {
        return m_prefix + QLatin1Char('/') + relative;
    }
    QString manPage(const QString &name) const
    {
        return installed(QStringLiteral("share/man/man1/") + name);
    }
    // The page rendered as plain text.
    QString renderedManPage(const QString &name) const;

    QTemporaryDir m_root;
    QString m_prefix;
};

void InstalledFilesTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    m_prefix = m_root.filePath(QStringLiteral("prefix"));
    const QByteArray failure = installInto(m_prefix);
    QVERIFY2(failure.isEmpty(), failure.constData());
}

void InstalledFilesTest::everyInstalledFileIsInItsPlace_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : installedPaths())
        QTest::newRow(qPrintable(path)) << path;
}

void InstalledFilesTest::everyInstalledFileIsInItsPlace()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    if (path.startsWith(QLatin1String("bin/")) || path.startsWith(QLatin1String("libexec/")))
        QVERIFY(file.isExecutable());
}

void InstalledFilesTest::eachPngIconHasTheSizeOfItsFolder_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
}

void InstalledFilesTest::eachPngIconHasTheSizeOfItsFolder()
{
    QFETCH(int, size);
    QImageReader reader(
        installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId)));
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
}

void InstalledFilesTest::theDesktopEntryPassesDesktopFileValidate()
{
    const QString validate = toolPath(QStringLiteral("desktop-file-validate"));
    QVERIFY2(!validate.isEmpty(), missingTool(QStringLiteral("desktop-file-validate")));
    const ToolRun run =
        runTool(validate, {installed(QStringLiteral("share/applications/%1.desktop").arg(AppId))});
    // Errors and warnings alike fail; hints are printed too.
    QVERIFY2(run.code == 0 && run.transcript().isEmpty(), run.transcript().constData());
}

void InstalledFilesTest::theDesktopEntryStartsTheInstalledProgramWithItsIcon()
{
    const auto entry =
        desktopEntry(installed(QStringLiteral("share/applications/%1.desktop").arg(AppId)));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Quorvix"));
    QCOMPARE(entry.value(QStringLiteral("GenericName")), QStringLiteral("Unit Converter"));
    QCOMPARE(entry.value(QStringLiteral("GenericName[de]")), QStringLiteral("Einheitenumrechner"));
    QVERIFY(!entry.value(QStringLiteral("Comment[de]")).isEmpty());
    // The program takes no files: its command is the program alone.
    const QString exec = entry.value(QStringLiteral("Exec"));
    QCOMPARE(exec, QStringLiteral("quorvix"));
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + exec)).isExecutable());
    QCOMPARE(entry.value(QStringLiteral("Icon")), AppId);
    // Qt names an X11 window's class after the executable while the program
    // sets no application name of its own.
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), exec);
    QCOMPARE(entry.value(QStringLiteral("Terminal")), QStringLiteral("false"));
}

void InstalledFilesTest::theMetainfoPassesAppstreamValidation()
{
    const QString appstreamcli = toolPath(QStringLiteral("appstreamcli"));
    QVERIFY2(!appstreamcli.isEmpty(), missingTool(QStringLiteral("appstreamcli")));
    const ToolRun run = runTool(
        appstreamcli, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                       QStringLiteral("--pedantic"), QStringLiteral("--explain"),
                       installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId))});
    QVERIFY2(run.code == 0, run.transcript().constData());
}

void InstalledFilesTest::theMetainfoNamesTheDesktopEntryTheProgramsAndThisVersion()
{
    const Metainfo info =
        readMetainfo(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId)));
    QCOMPARE(info.id, AppId);
    // Stores refuse a component without the project's licence.
    QVERIFY(!info.projectLicense.isEmpty());
    QCOMPARE(info.launchable, AppId + QStringLiteral(".desktop"));
    QVERIFY(QFile::exists(installed(QStringLiteral("share/applications/") + info.launchable)));
    QCOMPARE(info.binaries,
             QStringList({QStringLiteral("quorvix"), QStringLiteral("quorvix-cli")}));
    for (const QString &binary : info.binaries)
        QVERIFY2(QFileInfo(installed(QStringLiteral("bin/") + binary)).isExecutable(),
                 qPrintable(binary));
    QVERIFY(!info.releases.isEmpty());
    QCOMPARE(info.releases.first(), QStringLiteral(QUORVIX_VERSION));
    // The screenshots are the project's own pictures.
    QVERIFY(info.screenshots.size() >= 3);
    for (const QString &url : info.screenshots) {
        const QString name = url.section(QLatin1Char('/'), -1);
        QVERIFY2(QFile::exists(QStringLiteral(QUORVIX_SOURCE_DIR "/docs/") + name),
                 qPrintable(url));
    }
}

void InstalledFilesTest::theManPagesRenderWithoutWarnings_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("program");
    QTest::newRow("quorvix") << QStringLiteral("quorvix.1") << QStringLiteral("quorvix");
    QTest::newRow("quorvix-cli") << QStringLiteral("quorvix-cli.1")
                                 << QStringLiteral("quorvix-cli");
}

void InstalledFilesTest::theManPagesRenderWithoutWarnings()
{
    QFETCH(QString, page);
    QFETCH(QString, program);
    const QString groff = toolPath(QStringLiteral("groff"));
    QVERIFY2(!groff.isEmpty(), missingTool(QStringLiteral("groff")));
    const ToolRun render =
        runTool(groff, {QStringLiteral("-man"), QStringLiteral("-Tutf8"), QStringLiteral("-ww"),
                        QStringLiteral("-z"), manPage(page)});
    QVERIFY2(render.code == 0 && render.err.isEmpty(), render.err.constData());
    // The NAME line that whatis and apropos index.
    const QString lexgrog = toolPath(QStringLiteral("lexgrog"));
    QVERIFY2(!lexgrog.isEmpty(), missingTool(QStringLiteral("lexgrog")));
    const ToolRun whatis = runTool(lexgrog, {manPage(page)});
    QVERIFY2(whatis.code == 0, whatis.transcript().constData());
    QVERIFY2(whatis.out.contains(": \"" + program.toUtf8() + " - "), whatis.out.constData());
}

QString InstalledFilesTest::renderedManPage(const QString &name) const
{
    // Without hyphenation, so that no option is broken across two lines.
    const ToolRun render =
        runTool(toolPath(QStringLiteral("groff")),
                {QStringLiteral("-man"), QStringLiteral("-Tascii"), QStringLiteral("-rHY=0"),
                 QStringLiteral("-P-cbou"), manPage(name)});
    return QString::fromUtf8(render.out);
}

void InstalledFilesTest::theCliManPageMentionsEveryOptionOfItsHelp()
{
    QVERIFY2(!toolPath(QStringLiteral("groff")).isEmpty(), missingTool(QStringLiteral("groff")));
    const ToolRun help =
        runTool(installed(QStringLiteral("bin/quorvix-cli")), {QStringLiteral("--help")});
    QCOMPARE(help.code, 0);
    const QSet<QString> options = optionsIn(QString::fromUtf8(help.out));
    QVERIFY2(options.contains(QStringLiteral("--help")) &&
                 options.contains(QStringLiteral("--units")),
             help.out.constData());
    const QString page = renderedManPage(QStringLiteral("quorvix-cli.1"));
    QVERIFY(page.contains(QLatin1String("NAME")));
    for (const QString &option : options)
        QVERIFY2(mentions(page, option),
                 qPrintable(option + QStringLiteral(" is not in quorvix-cli.1")));
}

void InstalledFilesTest::theProgramManPageDocumentsTheSwitchesTheProgramReadsAndNoOthers()
{
    const QStringList documented =
        documentedSwitches(textOfFile(manPage(QStringLiteral("quorvix.1"))));
    const CommandLine none = readCommandLine({});
    const auto reactsTo = [&none](const QString &word) {
        const CommandLine read = readCommandLine({word});
        return read.stop != none.stop || !(read.mode == none.mode);
    };
    for (const QString &word : documented)
        QVERIFY2(reactsTo(word), qPrintable(word + QStringLiteral(" does nothing")));
    const QStringList switches = {QStringLiteral("-stop"), QStringLiteral("-mobile"),
                                  QStringLiteral("-cd")};
    for (const QString &word : switches) {
        QVERIFY(reactsTo(word));
        QVERIFY2(documented.contains(word),
                 qPrintable(word + QStringLiteral(" is not in quorvix.1")));
    }
    QCOMPARE(documented.size(), switches.size());
}

void InstalledFilesTest::theInstalledCliConvertsAKilometreIntoMiles()
{
    QProcessEnvironment bare; // nothing from the build or the user
    bare.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
    bare.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    const ToolRun run = runTool(installed(QStringLiteral("bin/quorvix-cli")),
                                {QStringLiteral("1 km"), QStringLiteral("mi")}, bare);
    QCOMPARE(run.out, QByteArray("0.621371192237334\n"));
    QCOMPARE(run.code, 0);
}

void InstalledFilesTest::theInstalledCliHandsTheRateUpdateToItsHelper()
{
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
    bare.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // A usage error, answered by the installed quorvix-update-rates without
    // going to the network.
    const ToolRun run = runTool(installed(QStringLiteral("bin/quorvix-cli")),
                                {QStringLiteral("--update-rates"), QStringLiteral("imf")}, bare);
    QCOMPARE(run.err, QByteArray("quorvix-cli: --update-rates takes ecb or nyfrb, not \"imf\"\n"));
    QCOMPARE(run.code, 2);
}

QTEST_GUILESS_MAIN(InstalledFilesTest)
#include "tst_installed_files.moc"
