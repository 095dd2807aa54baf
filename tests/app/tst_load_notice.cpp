// A unit file that did not read cleanly at start-up: the window opens with
// what was read and one notice, which names the file, the line and the
// reader's message and leaves the window usable while it is up.
#include "app/LoadNotice.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

namespace {

// Two categories read whole, then a unit cut off by a mismatched tag on
// line 9.
const QByteArray BrokenUnits = R"(<units>
  <class id="length"><name lang="en">Length</name>
    <unit id="m"><name lang="en">metre</name><abbr>m</abbr><base/><common/></unit>
    <unit id="ft"><name lang="en">foot</name><abbr>ft</abbr><definition>0.3048 m</definition><common/></unit>
  </class>
  <class id="mass"><name lang="en">Mass</name>
    <unit id="kg"><name lang="en">kilogram</name><abbr>kg</abbr><base/></unit>
    <unit id="g"><name lang="en">gram</name><abbr>g</abbr><definition>0.001 kg</definition>
  </class>
</units>
)";

} // namespace

class TestLoadNotice : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;

    AppContext contextWithUnits(const QByteArray &units)
    {
        m_folder = std::make_unique<QTemporaryDir>();
        PlatformFolders folders;
        folders.program = m_folder->path();
        folders.shippedData = m_folder->path();
        folders.applicationData = m_folder->filePath(QStringLiteral("user"));
        const AppContext context = makeAppContext({}, QString(), folders);
        QFile file(context.dataFolder + QStringLiteral("units.xml"));
        if (file.open(QIODevice::WriteOnly))
            file.write(units);
        return context;
    }

private slots:
    void initTestCase() { putLanguageInForce(UiLanguage::English); }

    void aMalformedUnitsFileOpensTheWindowWithANoticeThatDoesNotBlockIt()
    {
        ModalWatchdog watchdog;
        const AppContext context = contextWithUnits(BrokenUnits);
        AppSettings settings;
        FavouriteList favourites;
        QList<LoadProblem> problems;
        readStoredSettings(context, settings);
        const auto catalogue = loadCatalogue(context, settings, &problems);
        readStoredFavourites(context, *catalogue, favourites);
        QCOMPARE(problems.size(), 1);
        QCOMPARE(catalogue->count(), 2);

        MainWindow window(*catalogue, context, settings);
        window.show();
        QMessageBox *notice = showLoadNotice(window, problems);
        QVERIFY(notice);
        QCOMPARE(notice->objectName(), QStringLiteral("LoadNotice"));
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        QCOMPARE(window.findChildren<QMessageBox *>().size(), 1);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const QString path = context.dataFolder + QStringLiteral("units.xml");
        QVERIFY2(notice->text().contains(path + QStringLiteral(" line 9: mismatched tag")),
                 qPrintable(notice->text()));

        // The window takes input while the notice is up, with what was read.
        WindowWidgets ui(&window);
        QVERIFY(ui.complete());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ui.input->setFocus();
        QTest::keyClicks(ui.input, QStringLiteral("10 ft"));
        QCOMPARE(ui.output->text(), QStringLiteral("3.048"));
        QVERIFY(notice->isVisible());
        QVERIFY(!watchdog.takeStray());
    }

    void aCleanUnitsFileGivesNoNotice()
    {
        QFile shipped(QStringLiteral(QUORVIX_BIN_DIR "/units.xml"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const AppContext context = contextWithUnits(shipped.readAll());
        AppSettings settings;
        FavouriteList favourites;
        QList<LoadProblem> problems{LoadProblem{QStringLiteral("stale"), 1, QStringLiteral("x")}};
        readStoredSettings(context, settings);
        const auto catalogue = loadCatalogue(context, settings, &problems);
        readStoredFavourites(context, *catalogue, favourites);
        QVERIFY(catalogue->count() > 10);
        QVERIFY(problems.isEmpty());
        MainWindow window(*catalogue, context, settings);
        window.show();
        QCOMPARE(showLoadNotice(window, problems), nullptr);
        QVERIFY(window.findChildren<QMessageBox *>().isEmpty());
    }

    void aMissingUnitsFileIsNamedInTheNotice()
    {
        const AppContext context = contextWithUnits(QByteArray());
        QFile::remove(context.dataFolder + QStringLiteral("units.xml"));
        AppSettings settings;
        FavouriteList favourites;
        QList<LoadProblem> problems;
        readStoredSettings(context, settings);
        const auto catalogue = loadCatalogue(context, settings, &problems);
        readStoredFavourites(context, *catalogue, favourites);
        QCOMPARE(catalogue->count(), 0);
        MainWindow window(*catalogue, context, settings);
        window.show();
        QMessageBox *notice = showLoadNotice(window, problems);
        QVERIFY(notice);
        QVERIFY2(notice->text().contains(context.dataFolder +
                                         QStringLiteral("units.xml: file not found")),
                 qPrintable(notice->text()));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestLoadNotice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_load_notice.moc"
