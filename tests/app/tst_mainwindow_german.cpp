// The main window under a German locale, on the real widgets: numbers are
// read and written with the decimal comma, and a number the window wrote
// reads back as the same number.
#include "app/MainWindow.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <clocale>

using namespace quorvix;

class TestMainWindowGerman : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedQuantitiesConvertWithTheDecimalComma_data();
    void typedQuantitiesConvertWithTheDecimalComma();
    void leavingTheInputWritesANumberThatReadsBack();
};

void TestMainWindowGerman::initTestCase()
{
    // The test runs under LC_ALL=de_DE.UTF-8, which the application object
    // takes over into the C library's locale as well.
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    QVERIFY(std::setlocale(LC_NUMERIC, nullptr) != QByteArray("C"));
    putLanguageInForce(UiLanguage::German);
}

void TestMainWindowGerman::init()
{
    setUpWindow();
}

void TestMainWindowGerman::cleanup()
{
    tearDownWindow();
}

void TestMainWindowGerman::typedQuantitiesConvertWithTheDecimalComma_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inputId");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("outputId");

    // The window starts converting metres into feet; a typed foot makes the
    // two units trade places.
    QTest::newRow("feet and inches") << "5 ft 3 in"
                                     << "ft"
                                     << "1,6002"
                                     << "m";
    QTest::newRow("a decimal comma") << "1,5"
                                     << "m"
                                     << "4,92125984251969"
                                     << "ft";
    QTest::newRow("a thousand metres") << "1000"
                                       << "m"
                                       << "3280,83989501312"
                                       << "ft";
}

void TestMainWindowGerman::typedQuantitiesConvertWithTheDecimalComma()
{
    QFETCH(QString, typed);
    QFETCH(QString, inputId);
    QFETCH(QString, result);
    QFETCH(QString, outputId);

    type(m_ui->input, typed);
    QCOMPARE(m_ui->output->text(), result);
    QCOMPARE(inputUnit()->id(), inputId);
    QCOMPARE(outputUnit()->id(), outputId);
}

void TestMainWindowGerman::leavingTheInputWritesANumberThatReadsBack()
{
    type(m_ui->input, "5 ft 3 in");
    leaveInput();
    QCOMPARE(m_ui->input->text(), QStringLiteral("5,25"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("1,6002"));
    // Typing on from what the window wrote still reads as a number.
    m_ui->input->setFocus();
    m_ui->input->end(false);
    QTest::keyClick(m_ui->input, Qt::Key_Backspace);
    QTest::keyClick(m_ui->input, '0');
    QCOMPARE(m_ui->input->text(), QStringLiteral("5,20"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("1,58496"));
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    TestMainWindowGerman test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_german.moc"
