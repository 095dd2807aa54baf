// The Debian package cpack makes of the build: the whole installation under
// /usr, named after the project and its version, with Depends on the Qt 6
// libraries its programs link, and programs that find their data once
// unpacked.
#include "InstallSupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class DebianPackageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thePackageIsNamedAfterTheProjectAndItsVersion();
    void thePackageDependsOnTheQtLibrariesItsProgramsLink_data();
    void thePackageDependsOnTheQtLibrariesItsProgramsLink();
    void thePackageRecommendsQtsTranslations();
    void thePackageHoldsEveryInstalledFileUnderUsr_data();
    void thePackageHoldsEveryInstalledFileUnderUsr();
    void theUnpackedCliConvertsWithThePackagedData();

private:
    // A field of the package's control file.
    QString field(const QString &name) const;

    QTemporaryDir m_root;
    QString m_package;
    QString m_dpkgDeb;
    QStringList m_contents;
};

void DebianPackageTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    m_dpkgDeb = toolPath(QStringLiteral("dpkg-deb"));
    QVERIFY2(!m_dpkgDeb.isEmpty(), missingTool(QStringLiteral("dpkg-deb")));
    QVERIFY2(!toolPath(QStringLiteral("dpkg-shlibdeps")).isEmpty(),
             missingTool(QStringLiteral("dpkg-shlibdeps (dpkg-dev)")));
    const ToolRun cpack =
        runTool(QStringLiteral(QUORVIX_CPACK_COMMAND),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(QUORVIX_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"),
                 m_root.path()},
                QProcessEnvironment::systemEnvironment(), 300000);
    QVERIFY2(cpack.code == 0, cpack.transcript().constData());
    const QStringList packages =
        QDir(m_root.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(packages.size(), 1);
    m_package = m_root.filePath(packages.first());
    const ToolRun contents = runTool(m_dpkgDeb, {QStringLiteral("--contents"), m_package});
    QVERIFY2(contents.code == 0, contents.transcript().constData());
    for (const QString &line : QString::fromUtf8(contents.out).split(QLatin1Char('\n')))
        m_contents.append(line.section(QLatin1Char(' '), -1));
}

QString DebianPackageTest::field(const QString &name) const
{
    const ToolRun run = runTool(m_dpkgDeb, {QStringLiteral("--field"), m_package, name});
    return QString::fromUtf8(run.out).trimmed();
}

void DebianPackageTest::thePackageIsNamedAfterTheProjectAndItsVersion()
{
    QCOMPARE(field(QStringLiteral("Package")), QStringLiteral("quorvix"));
    QCOMPARE(field(QStringLiteral("Version")), QStringLiteral(QUORVIX_VERSION));
    const ToolRun architecture =
        runTool(toolPath(QStringLiteral("dpkg")), {QStringLiteral("--print-architecture")});
    const QString arch = QString::fromUtf8(architecture.out).trimmed();
    QVERIFY(!arch.isEmpty());
    QCOMPARE(field(QStringLiteral("Architecture")), arch);
    QCOMPARE(QFileInfo(m_package).fileName(),
             QStringLiteral("quorvix_" QUORVIX_VERSION "_%1.deb").arg(arch));
    QVERIFY(field(QStringLiteral("Maintainer")).contains(QLatin1Char('@')));
    QVERIFY(!field(QStringLiteral("Description")).isEmpty());
}

void DebianPackageTest::thePackageDependsOnTheQtLibrariesItsProgramsLink_data()
{
    QTest::addColumn<QString>("library");
    for (const char *library : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6"})
        QTest::newRow(library) << QString::fromLatin1(library);
}

void DebianPackageTest::thePackageDependsOnTheQtLibrariesItsProgramsLink()
{
    QFETCH(QString, library);
    const QString depends = field(QStringLiteral("Depends"));
    // Each with the least version dpkg-shlibdeps found: "libqt6core6 (>= 6.4.0)".
    const QRegularExpression dependency(QStringLiteral("(^|, )%1 \\(>= [0-9.]+\\)").arg(library));
    QVERIFY2(dependency.match(depends).hasMatch(), qPrintable(depends));
}

void DebianPackageTest::thePackageRecommendsQtsTranslations()
{
    // Qt's own dialogs in the language in force; ca-certificates for the
    // feeds over https.
    const QStringList recommends = field(QStringLiteral("Recommends")).split(QStringLiteral(", "));
    QVERIFY2(recommends.contains(QStringLiteral("qt6-translations-l10n")),
             qPrintable(recommends.join('|')));
    QVERIFY2(recommends.contains(QStringLiteral("ca-certificates")),
             qPrintable(recommends.join('|')));
}

void DebianPackageTest::thePackageHoldsEveryInstalledFileUnderUsr_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : installedPaths())
        QTest::newRow(qPrintable(path)) << path;
}

void DebianPackageTest::thePackageHoldsEveryInstalledFileUnderUsr()
{
    QFETCH(QString, path);
    QVERIFY2(m_contents.contains(QStringLiteral("./usr/") + path), qPrintable(path));
}

void DebianPackageTest::theUnpackedCliConvertsWithThePackagedData()
{
    const QString unpacked = m_root.filePath(QStringLiteral("unpacked"));
    const ToolRun extract = runTool(m_dpkgDeb, {QStringLiteral("--extract"), m_package, unpacked});
    QVERIFY2(extract.code == 0, extract.transcript().constData());
    QProcessEnvironment bare; // nothing from the build or the user
    bare.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
    bare.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    const ToolRun run = runTool(unpacked + QStringLiteral("/usr/bin/quorvix-cli"),
                                {QStringLiteral("1 km"), QStringLiteral("mi")}, bare);
    QCOMPARE(run.out, QByteArray("0.621371192237334\n"));
    QCOMPARE(run.code, 0);
}

QTEST_GUILESS_MAIN(DebianPackageTest)
#include "tst_debian_package.moc"
