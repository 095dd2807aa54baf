// Typing into the main window's fields, key by key, with the shipped
// catalogue: the units follow the text alone, a unit of another category
// is named in the status bar until the field is left, and text that cannot
// be read is said so, with the other field empty.
#include "app/MainWindow.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using namespace quorvix;

class TestMainWindowTyping : public QObject, public WindowFixture
{
    Q_OBJECT

    void feetIntoMetres()
    {
        // The window starts converting metres into feet.
        QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("m"));
        QCOMPARE(m_ui->outputUnitButton->text(), QStringLiteral("ft"));
        QTest::mouseClick(m_ui->swapButton, Qt::LeftButton);
        QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("ft"));
        m_ui->input->setFocus();
    }

private slots:
    void initTestCase() { putLanguageInForce(UiLanguage::English); }
    void init()
    {
        QFile units(QStringLiteral(QUORVIX_SOURCE_DIR "/data/units.xml"));
        QVERIFY(units.open(QIODevice::ReadOnly));
        setUpWindow(units.readAll());
        QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Length"));
    }
    void cleanup() { tearDownWindow(); }

    // "3 mi" passes through "3 m", the output unit: the units that passing
    // text named leave no trace.
    void threeMilesThroughThreeMetres()
    {
        feetIntoMetres();
        QTest::keyClicks(m_ui->input, QStringLiteral("3 m"));
        QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("m"));
        QTest::keyClicks(m_ui->input, QStringLiteral("i"));
        QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("mi"));
        QCOMPARE(m_ui->outputUnitButton->text(), QStringLiteral("m"));
        // 1 mi = 1609.344 m (NIST HB 44 C-6).
        QCOMPARE(m_ui->output->text(), QStringLiteral("4828.032"));
        QCOMPARE(m_ui->statusBar->currentMessage(), QString());
    }

    // Typed into the output field, "25 mm" passes through "25 m", the
    // input unit; the input unit stays metres.
    void millimetresTypedIntoTheOutput()
    {
        m_ui->output->setFocus();
        QTest::keyClicks(m_ui->output, QStringLiteral("25 mm"));
        QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("m"));
        QCOMPARE(m_ui->outputUnitButton->text(), QStringLiteral("mm"));
        QCOMPARE(m_ui->input->text(), QStringLiteral("0.025"));
    }

    // A unit of another category switches nothing while typing: the status
    // bar names its category, and leaving the field switches.
    void milesPerHourInALengthWindow()
    {
        QTest::keyClicks(m_ui->input, QStringLiteral("65 mph"));
        QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Length"));
        QCOMPARE(m_ui->output->text(), QString());
        QCOMPARE(m_ui->statusBar->currentMessage(),
                 QStringLiteral("mph: Speed — press Tab or Enter to switch"));
        leaveInput();
        QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Speed"));
        QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("mph"));
        QCOMPARE(m_ui->input->text(), QStringLiteral("65"));
        QVERIFY(!m_ui->output->text().isEmpty());
        QCOMPARE(m_ui->statusBar->currentMessage(), QString());
    }

    // A unit expression switches the category as a listed unit does: the
    // unit shown is the listed unit equal to it, else the expression.
    void anExpressionSwitchesTheCategory_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inputUnit");
        QTest::addColumn<QString>("inputAfter");
        QTest::addColumn<QString>("outputUnit");
        QTest::addColumn<double>("output");
        // 1 ft·lbf/s = 1.355818 W (NIST SP 811 B.8); the output shows the
        // first unit of Power, the watt.
        QTest::newRow("equal to a listed unit")
            << "3 ft*lbf/s" << "ft·lbf/s" << "3" << "W" << 3 * 1.355818;
        // 1 kJ/min = 1000 J / 60 s (SI Brochure table 8); the input unit is
        // the watt under the expression, so the output shows the next unit,
        // the horsepower: 1 hp = 745.6999 W (NIST SP 811 B.8).
        QTest::newRow("no listed unit equal")
            << "2 kJ/min" << "kJ/min" << "2 kJ/min" << "hp" << 2000.0 / 60 / 745.6999;
    }
    void anExpressionSwitchesTheCategory()
    {
        QFETCH(QString, text);
        QFETCH(QString, inputUnit);
        QFETCH(QString, inputAfter);
        QFETCH(QString, outputUnit);
        QFETCH(double, output);
        const QString expression = text.section(QLatin1Char(' '), 1);
        QTest::keyClicks(m_ui->input, text);
        QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Length"));
        QCOMPARE(m_ui->statusBar->currentMessage(),
                 expression + QStringLiteral(": Power — press Tab or Enter to switch"));
        leaveInput();
        QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Power"));
        QCOMPARE(m_ui->inputUnitButton->text(), inputUnit);
        QCOMPARE(m_ui->input->text(), inputAfter);
        QCOMPARE(m_ui->outputUnitButton->text(), outputUnit);
        bool read = false;
        const double shown = m_ui->output->text().toDouble(&read);
        QVERIFY2(read && qAbs(shown - output) <= 1e-6 * output, qPrintable(m_ui->output->text()));
        QCOMPARE(m_ui->statusBar->currentMessage(), QString());
    }

    void textThatCannotBeReadIsSaidSo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("trailing word")
            << "1 m garbage" << "cannot read \"garbage\" in \"1 m garbage\"";
        QTest::newRow("a word that begins with an abbreviation")
            << "10 bananas" << "cannot read \"bananas\" in \"10 bananas\"";
        QTest::newRow("a digit after a unit") << "5 xy9" << "cannot read \"xy9\" in \"5 xy9\"";
    }
    void textThatCannotBeReadIsSaidSo()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QTest::keyClicks(m_ui->input, text);
        QCOMPARE(m_ui->output->text(), QString());
        QCOMPARE(m_ui->statusBar->currentMessage(), message);
        // Mended, the text converts again and the message goes.
        m_ui->input->clear();
        QTest::keyClicks(m_ui->input, QStringLiteral("2 ft"));
        QCOMPARE(m_ui->output->text(), QStringLiteral("0.6096"));
        QCOMPARE(m_ui->statusBar->currentMessage(), QString());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestMainWindowTyping test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_typing.moc"
