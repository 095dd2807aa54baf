// Errors in the main window on the real widgets: what the user types never
// brings up a box, deliberate actions do.
#include "app/MainWindow.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using namespace quorvix;

class TestMainWindowErrors : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void anEngineErrorIsShownAndTheWindowStaysUsable();
    void anErrorWhileTypingShowsInTheStatusBarWithoutABox_data();
    void anErrorWhileTypingShowsInTheStatusBarWithoutABox();
    void aButtonOverATextWithoutValueSaysWhyInTheStatusBar();
};

void TestMainWindowErrors::initTestCase()
{
    putLanguageInForce(UiLanguage::English);
}

void TestMainWindowErrors::init()
{
    setUpWindow();
}

void TestMainWindowErrors::cleanup()
{
    tearDownWindow();
}

void TestMainWindowErrors::anEngineErrorIsShownAndTheWindowStaysUsable()
{
    ModalAnswer box([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    type(m_ui->input, "1/0");
    // While typing, the error shows in the status bar.
    QCOMPARE(m_ui->statusBar->currentMessage(), QStringLiteral("Floating point division by zero"));
    QVERIFY(!box.answered());
    QVERIFY(!m_window->isUpdating());
    QTest::keyClick(m_ui->input, Qt::Key_Backspace);
    QTest::keyClick(m_ui->input, '2');
    QCOMPARE(m_ui->output->text(), QStringLiteral("1.64041994750656"));
    QCOMPARE(m_ui->statusBar->currentMessage(), QString());
}

void TestMainWindowErrors::anErrorWhileTypingShowsInTheStatusBarWithoutABox_data()
{
    QTest::addColumn<bool>("inOutput");
    QTest::addColumn<QStringList>("results"); // the other field after each keystroke

    // The output shows nothing for an input it cannot read; the input stays
    // as it is for an output it cannot read.
    QTest::newRow("input") << false
                           << QStringList{"3.28083989501312", "", "", "", "6.56167979002625"};
    QTest::newRow("output") << true
                            << QStringList{"0.3048", "0.3048", "0.3048", "0.3048", "0.6096"};
}

void TestMainWindowErrors::anErrorWhileTypingShowsInTheStatusBarWithoutABox()
{
    QFETCH(bool, inOutput);
    QFETCH(QStringList, results);

    const QString error = QStringLiteral("Floating point division by zero");
    const QStringList messages{"", QStringLiteral("cannot read \"1/\" in \"1/\""), error, error,
                               ""};
    QLineEdit *typedInto = inOutput ? m_ui->output : m_ui->input;
    QLineEdit *result = inOutput ? m_ui->input : m_ui->output;
    ModalAnswer box([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    typedInto->setFocus();
    const QString typed = QStringLiteral("1/0.5");
    for (int i = 0; i < typed.size(); ++i) {
        QTest::keyClick(typedInto, typed.at(i).toLatin1());
        QCOMPARE(m_ui->statusBar->currentMessage(), messages.at(i));
        QCOMPARE(result->text(), results.at(i));
    }
    // No keystroke was lost and no box came up.
    QCOMPARE(typedInto->text(), typed);
    QVERIFY(typedInto->hasFocus());
    QVERIFY(!box.answered());
    QCOMPARE(m_ui->statusPanels[0]->text(), QStringLiteral("6 Categories"));
}

void TestMainWindowErrors::aButtonOverATextWithoutValueSaysWhyInTheStatusBar()
{
    type(m_ui->input, "1/0");
    ModalAnswer box([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    QTest::mouseClick(m_ui->swapButton, Qt::LeftButton);
    QVERIFY(!box.answered());
    QCOMPARE(m_ui->statusBar->currentMessage(), QStringLiteral("Floating point division by zero"));
    // The units stay as they were.
    QCOMPARE(inputUnit(), unit("length", "m"));
    QCOMPARE(outputUnit(), unit("length", "ft"));
    QVERIFY(!m_window->isUpdating());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestMainWindowErrors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_errors.moc"
