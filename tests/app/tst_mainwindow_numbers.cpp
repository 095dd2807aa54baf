// Numbers the main window shows on the real widgets: a difference of nearly
// equal values shows as 0, not as its rounding noise.
#include "app/MainWindow.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace quorvix;

class TestMainWindowNumbers : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { putLanguageInForce(UiLanguage::English); }
    void init()
    {
        setUpWindow();
        // Fahrenheit as the shipped catalogue defines it, merged into the
        // running catalogue as a later unit file would be.
        m_catalogue->loadFromData(R"(<units><class ref="temperature"><unit id="degF">
            <name lang="en">degree Fahrenheit</name><abbr>°F</abbr>
            <definition>5/9 K + 459.67</definition></unit></class></units>)");
        itemNamed(m_ui->categoryMenu, "Temperature")->trigger();
    }
    void cleanup() { tearDownWindow(); }

    void thirtyTwoFahrenheitShowsAsZeroCelsius()
    {
        QCOMPARE(m_ui->outputUnitButton->text(), QStringLiteral("°C"));
        type(m_ui->input, QStringLiteral("32 °F"));
        QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("°F"));
        QCOMPARE(m_ui->output->text(), QStringLiteral("0"));
    }

    void zeroCelsiusTypedInTheOutputShowsThirtyTwoFahrenheit()
    {
        type(m_ui->input, QStringLiteral("5 °F"));
        // Leaving the input rewrites the output; the user then empties it.
        m_ui->output->setFocus();
        m_ui->output->clear();
        QTest::keyClicks(m_ui->output, QStringLiteral("0"));
        QCOMPARE(m_ui->input->text(), QStringLiteral("32"));
    }

    void feetLessTheirInchesShowAsZeroMetres()
    {
        itemNamed(m_ui->categoryMenu, "Length")->trigger();
        QCOMPARE(m_ui->outputUnitButton->text(), QStringLiteral("ft"));
        type(m_ui->input, QStringLiteral("5 ft -60 in"));
        QCOMPARE(m_ui->output->text(), QStringLiteral("0"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestMainWindowNumbers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_numbers.moc"
