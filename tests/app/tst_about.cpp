// The About box on the real widgets: its English texts whatever language is
// in force, the dialog font, the links and logos that open the configured
// pages, and the main window's Help menu opening it.
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "language/Language.h"
#include "language/Translate.h"
#include "tst_mainwindow_support.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace quorvix;

class TestAbout : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void itsTextsStayEnglishWhateverTheLanguage_data();
    void itsTextsStayEnglishWhateverTheLanguage();
    void itTakesTheDialogFontAndShowsItsLinksBlueAndUnderlined();
    void itIsCentredOnTheScreen();
    void aLogoOpensThePageOfTheAddressBesideIt_data();
    void aLogoOpensThePageOfTheAddressBesideIt();
    void thePagesAreTheConfiguredWebAddresses();
    void theHelpMenuOpensItWithoutAnOwner();

private:
    void showAbout();
    QLabel *label(const char *name) const
    {
        return m_about->findChild<QLabel *>(QLatin1String(name));
    }

    std::unique_ptr<AboutDialog> m_about;
};

void TestAbout::init()
{
    putLanguageInForce(UiLanguage::English);
}

void TestAbout::cleanup()
{
    m_about.reset();
    if (m_window)
        tearDownWindow();
    putLanguageInForce(UiLanguage::English);
}

void TestAbout::showAbout()
{
    m_about = std::make_unique<AboutDialog>(DialogFont(QStringLiteral("DejaVu Sans"), -13));
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
}

void TestAbout::itsTextsStayEnglishWhateverTheLanguage_data()
{
    QTest::addColumn<bool>("german");
    QTest::newRow("English") << false;
    QTest::newRow("German") << true;
}

void TestAbout::itsTextsStayEnglishWhateverTheLanguage()
{
    QFETCH(bool, german);
    putLanguageInForce(german ? UiLanguage::German : UiLanguage::English);
    showAbout();
    QCOMPARE(m_about->windowTitle(), QStringLiteral("About Quorvix!"));
    QCOMPARE(m_about->objectName(), QStringLiteral("AboutForm"));
    QCOMPARE(label("Label5")->text(), QStringLiteral("V" QUORVIX_VERSION));
    QCOMPARE(label("Label1")->text(), QStringLiteral("\u00A9 2026 Quorvix team"));
    QCOMPARE(label("Label6")->text(), QStringLiteral("brought to you by:"));
    QCOMPARE(label("Label7")->text(), QStringLiteral("Quorvix contributors"));
    QCOMPARE(m_about->findChild<QPushButton *>("Button1")->text(), QStringLiteral("OK"));
    QVERIFY(m_about->findChild<QPushButton *>("Button1")->isDefault());
    QCOMPARE(label("Image1")->pixmap().size(), QSize(300, 107));
    QCOMPARE(label("Image2")->pixmap().size(), QSize(120, 126));
}

void TestAbout::itTakesTheDialogFontAndShowsItsLinksBlueAndUnderlined()
{
    showAbout();
    QCOMPARE(m_about->font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(m_about->font().pixelSize(), 13);
    QCOMPARE(label("Label2")->font().pixelSize(), 13);
    for (const char *name : {"StaticText1", "StaticText2"}) {
        QLabel *link = label(name);
        QCOMPARE(link->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(link->font().pixelSize(), 13);
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(label("Image1")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label("Image2")->cursor().shape(), Qt::PointingHandCursor);
}

void TestAbout::itIsCentredOnTheScreen()
{
    showAbout();
    const QRect screen = m_about->screen()->availableGeometry();
    const QPoint offset = m_about->frameGeometry().center() - screen.center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TestAbout::aLogoOpensThePageOfTheAddressBesideIt_data()
{
    QTest::addColumn<QString>("logo");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QUrl>("page");
    QTest::newRow("maker") << "Image1"
                           << "StaticText1" << QUrl(QStringLiteral(QUORVIX_HOMEPAGE_URL));
    QTest::newRow("contributors") << "Image2"
                                  << "StaticText2" << QUrl(QStringLiteral(QUORVIX_SOURCE_URL));
}

void TestAbout::aLogoOpensThePageOfTheAddressBesideIt()
{
    QFETCH(QString, logo);
    QFETCH(QString, address);
    QFETCH(QUrl, page);

    showAbout();
    PageCatcher catcher;
    QDesktopServices::setUrlHandler(page.scheme(), &catcher, "open");
    QTest::mouseClick(label(qPrintable(logo)), Qt::LeftButton);
    QTest::mouseClick(label(qPrintable(address)), Qt::LeftButton);
    // Another button or a click on a plain label opens nothing.
    QTest::mouseClick(label(qPrintable(address)), Qt::RightButton);
    QTest::mouseClick(label("Label2"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(page.scheme());
    QCOMPARE(catcher.pages, (QList<QUrl>{page, page}));
    // The address shown is the page's, without its scheme and closing slash.
    const QString shown = label(qPrintable(address))->text();
    QVERIFY(!shown.endsWith(QLatin1Char('/')));
    QVERIFY(!shown.contains(QLatin1String("://")));
    QVERIFY(page.toString().contains(shown));
}

void TestAbout::thePagesAreTheConfiguredWebAddresses()
{
    QCOMPARE(AboutDialog::makerPage(), QUrl(QStringLiteral(QUORVIX_HOMEPAGE_URL)));
    QCOMPARE(AboutDialog::sourcePage(), QUrl(QStringLiteral(QUORVIX_SOURCE_URL)));
    QCOMPARE(AboutDialog::makerPage().scheme(), QStringLiteral("https"));
    QCOMPARE(AboutDialog::sourcePage().scheme(), QStringLiteral("https"));
}

void TestAbout::theHelpMenuOpensItWithoutAnOwner()
{
    setUpWindow();
    QString title;
    QWidget *owner = m_window.get();
    ModalAnswer answer([&](QWidget *modal) {
        title = modal->windowTitle();
        owner = modal->parentWidget();
        qobject_cast<QDialog *>(modal)->accept();
    });
    QAction *item = m_window->findChild<QAction *>(QStringLiteral("About1"));
    QVERIFY(item);
    QCOMPARE(item->parent()->objectName(), QStringLiteral("Help1"));
    QCOMPARE(tagOf(item), 1810);
    QVERIFY(item->isEnabled());
    item->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(title, QStringLiteral("About Quorvix!"));
    QCOMPARE(owner, nullptr);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestAbout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_about.moc"
