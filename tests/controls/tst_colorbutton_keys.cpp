// The colour button and the keyboard, on real widgets in a dialog: Space
// works it as a click does, Enter goes on to the dialog's default button.
#include "controls/ColorButton.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorvix;

class TestColorButtonKeys : public QObject
{
    Q_OBJECT

private slots:
    void spaceWorksTheButtonAndEnterGoesToTheDialog();
};

void TestColorButtonKeys::spaceWorksTheButtonAndEnterGoesToTheDialog()
{
    QDialog dialog;
    auto *button = new ColorButton(&dialog);
    button->setGeometry(0, 0, 105, 33);
    button->setTabStop(true);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->move(0, 40);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QSignalSpy clicks(button, &ColorButton::clicked);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    button->setFocus();
    QVERIFY(button->hasFocus());

    // Pushed while Space is held, however long it repeats; one click on
    // its release, as a left click gives.
    QTest::keyPress(button, Qt::Key_Space);
    QVERIFY(button->isPressed());
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(button, &repeated);
    QCOMPARE(clicks.size(), 0);
    QTest::keyRelease(button, Qt::Key_Space);
    QCOMPARE(clicks.size(), 1);
    QVERIFY(!button->isPressed());
    QVERIFY(!button->isDown());
    // Space with a modifier is not the button's.
    QTest::keyClick(button, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(clicks.size(), 1);
    QVERIFY(accepted.isEmpty());

    // Enter works the dialog's default button, not the colour button.
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(accepted.size(), 1);
}

QTEST_MAIN(TestColorButtonKeys)
#include "tst_colorbutton_keys.moc"
