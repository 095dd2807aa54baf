// The unit-choice dialog: which ways of ending it take the selected unit.
#include "app/ChooseUnitDialog.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestChooseUnit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void endingTheDialog_data();
    void endingTheDialog();
    void equalDisplayNamesAreTakenByTheirLine();
    void showsTranslatedTitleAndFocusesList();

private:
    // Fills the dialog as the main window does, shows it modally and ends
    // it with `how` after selecting `row`.
    int Run(ChooseUnitDialog &dialog, const QVector<const Unit *> &units, int row,
            const QString &how);

    std::unique_ptr<Catalogue> FCatalogue;
    ModalWatchdog *FWatchdog = nullptr;
};

void TestChooseUnit::initTestCase()
{
    putLanguageInForce(UiLanguage::English);
    FCatalogue = catalogueFrom(WindowTestUnits());
    FWatchdog = new ModalWatchdog;
}

int TestChooseUnit::Run(ChooseUnitDialog &dialog, const QVector<const Unit *> &units, int row,
                        const QString &how)
{
    for (const Unit *unit : units)
        dialog.AddUnit(unit);
    dialog.ListBox1->setCurrentRow(0);
    ModalAnswer answer([&](QWidget *) {
        QListWidget *list = dialog.ListBox1;
        list->setCurrentRow(row);
        if (how == "ok") {
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        } else if (how == "enter") {
            QTest::keyClick(list, Qt::Key_Return);
        } else if (how == "double-click") {
            const QPoint centre = list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        } else if (how == "escape") {
            QTest::keyClick(list, Qt::Key_Escape);
        } else {
            dialog.close();
        }
    });
    const int result = dialog.exec();
    if (!answer.Answered())
        qWarning("the dialog was not answered");
    return result;
}

void TestChooseUnit::endingTheDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("OK button") << "ok" << true;
    QTest::newRow("Enter") << "enter" << true;
    QTest::newRow("double-click on a line") << "double-click" << true;
    QTest::newRow("close box") << "close" << false;
    QTest::newRow("Escape") << "escape" << false;
}

void TestChooseUnit::endingTheDialog()
{
    QFETCH(QString, how);
    QFETCH(bool, accepted);

    const Unit *minute = unitById(*FCatalogue, "time", "min");
    const Unit *arcminute = unitById(*FCatalogue, "angle", "arcmin");
    ChooseUnitDialog dialog;
    const int result = Run(dialog, {minute, arcminute}, 1, how);
    QCOMPARE(result == QDialog::Accepted, accepted);
    if (accepted)
        QCOMPARE(dialog.SelectedUnit(), arcminute);
    QVERIFY2(!FWatchdog->TakeStray(), "the dialog did not end");
}

void TestChooseUnit::equalDisplayNamesAreTakenByTheirLine()
{
    // The same name and abbreviation in two categories.
    auto catalogue = catalogueFrom(R"(<units>
      <class id="a"><name>A</name>
        <unit id="x"><name>thing</name><abbr>th</abbr><definition>1</definition><base/></unit></class>
      <class id="b"><name>B</name>
        <unit id="x"><name>thing</name><abbr>th</abbr><definition>1</definition><base/></unit></class>
    </units>)");
    const Unit *first = unitById(*catalogue, "a", "x");
    const Unit *second = unitById(*catalogue, "b", "x");
    ChooseUnitDialog dialog;
    QCOMPARE(Run(dialog, {first, second}, 1, "ok"), int(QDialog::Accepted));
    QCOMPARE(dialog.ListBox1->item(0)->text(), dialog.ListBox1->item(1)->text());
    QCOMPARE(dialog.SelectedUnit(), second);
}

void TestChooseUnit::showsTranslatedTitleAndFocusesList()
{
    ChooseUnitDialog dialog;
    putLanguageInForce(UiLanguage::German);
    dialog.show();
    putLanguageInForce(UiLanguage::English);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Maßeinheit auswählen"));
    QCOMPARE(dialog.Button1->text(), QStringLiteral("OK"));
    QVERIFY(dialog.ListBox1->hasFocus());
}

int main(int argc, char **argv)
{
    IsolateUserFolders();
    QApplication app(argc, argv);
    TestChooseUnit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chooseunit.moc"
