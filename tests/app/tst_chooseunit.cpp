// The unit-choice dialog: which ways of ending it take the selected unit.
#include "app/ChooseUnitDialog.h"
#include "controls/DesignLayout.h"
#include "language/Language.h"
#include "language/Translate.h"
#include "tst_mainwindow_support.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace quorvix;

class TestChooseUnit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void okEnterAndDoubleClickAcceptWhileCloseAndEscapeCancel_data();
    void okEnterAndDoubleClickAcceptWhileCloseAndEscapeCancel();
    void equalDisplayNamesAreTakenByTheUnitTheirLineCarries();
    void theDialogShowsItsTranslatedTitleAndFocusesTheList();
    void theControlsSitAtTheirDesignedPlacesWithTheirTags();
    void choosingOffersTheCandidatesWithTheFirstSelected_data();
    void choosingOffersTheCandidatesWithTheFirstSelected();

private:
    // Fills the dialog as the main window does, shows it modally and ends
    // it with `how` after selecting `row`.
    int run(ChooseUnitDialog &dialog, const QVector<const Unit *> &units, int row,
            const QString &how);

    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<ModalWatchdog> m_watchdog;
};

static QListWidget *listOf(QWidget *dialog)
{
    return dialog->findChild<QListWidget *>("ListBox1");
}

static QPushButton *okButtonOf(QWidget *dialog)
{
    return dialog->findChild<QPushButton *>("Button1");
}

void TestChooseUnit::initTestCase()
{
    putLanguageInForce(UiLanguage::English);
    m_catalogue = catalogueFrom(windowTestUnits());
    m_watchdog = std::make_unique<ModalWatchdog>();
}

void TestChooseUnit::cleanupTestCase()
{
    m_watchdog.reset();
}

int TestChooseUnit::run(ChooseUnitDialog &dialog, const QVector<const Unit *> &units, int row,
                        const QString &how)
{
    for (const Unit *unit : units)
        dialog.addUnit(unit);
    QListWidget *list = listOf(&dialog);
    list->setCurrentRow(0);
    ModalAnswer answer([&](QWidget *) {
        list->setCurrentRow(row);
        if (how == "ok") {
            QTest::mouseClick(okButtonOf(&dialog), Qt::LeftButton);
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
    if (!answer.answered())
        qWarning("the dialog was not answered");
    return result;
}

void TestChooseUnit::okEnterAndDoubleClickAcceptWhileCloseAndEscapeCancel_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("OK button") << "ok" << true;
    QTest::newRow("Enter") << "enter" << true;
    QTest::newRow("double-click on a line") << "double-click" << true;
    QTest::newRow("close box") << "close" << false;
    QTest::newRow("Escape") << "escape" << false;
}

void TestChooseUnit::okEnterAndDoubleClickAcceptWhileCloseAndEscapeCancel()
{
    QFETCH(QString, how);
    QFETCH(bool, accepted);

    const Unit *minute = unitById(*m_catalogue, "time", "min");
    const Unit *arcminute = unitById(*m_catalogue, "angle", "arcmin");
    ChooseUnitDialog dialog;
    const int result = run(dialog, {minute, arcminute}, 1, how);
    QCOMPARE(result == QDialog::Accepted, accepted);
    if (accepted)
        QCOMPARE(dialog.selectedUnit(), arcminute);
    QVERIFY2(!m_watchdog->takeStray(), "the dialog did not end");
}

void TestChooseUnit::equalDisplayNamesAreTakenByTheUnitTheirLineCarries()
{
    // The same name and abbreviation in two categories of the same name.
    auto catalogue = catalogueFrom(R"(<units>
      <class id="a"><name>A</name>
        <unit id="x"><name>thing</name><abbr>th</abbr><definition>1</definition><base/></unit></class>
      <class id="b"><name>A</name>
        <unit id="x"><name>thing</name><abbr>th</abbr><definition>1</definition><base/></unit></class>
    </units>)");
    const Unit *first = unitById(*catalogue, "a", "x");
    const Unit *second = unitById(*catalogue, "b", "x");
    ChooseUnitDialog dialog;
    QCOMPARE(run(dialog, {first, second}, 1, "ok"), int(QDialog::Accepted));
    QCOMPARE(listOf(&dialog)->item(0)->text(), listOf(&dialog)->item(1)->text());
    QCOMPARE(dialog.selectedUnit(), second);
}

void TestChooseUnit::theDialogShowsItsTranslatedTitleAndFocusesTheList()
{
    ChooseUnitDialog dialog;
    putLanguageInForce(UiLanguage::German);
    dialog.show();
    putLanguageInForce(UiLanguage::English);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Maßeinheit auswählen"));
    QCOMPARE(okButtonOf(&dialog)->text(), QStringLiteral("OK"));
    QVERIFY(listOf(&dialog)->hasFocus());
}

void TestChooseUnit::theControlsSitAtTheirDesignedPlacesWithTheirTags()
{
    ChooseUnitDialog dialog;
    // The offscreen screen has the design's 96 dpi.
    QCOMPARE(logicalDpi(&dialog), 96.0);
    QCOMPARE(dialog.size(), QSize(309, 169));
    QCOMPARE(listOf(&dialog)->geometry(), QRect(8, 8, 289, 121));
    QCOMPARE(okButtonOf(&dialog)->geometry(), QRect(224, 136, 75, 25));
    QCOMPARE(tagOf(okButtonOf(&dialog)), 3000);
    QCOMPARE(tagOf(&dialog), 5200);
    QCOMPARE(tagOf(listOf(&dialog)), 0);
}

void TestChooseUnit::choosingOffersTheCandidatesWithTheFirstSelected_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("chosen"); // unit id, empty for none

    QTest::newRow("OK on the first line") << "ok first"
                                          << "min";
    QTest::newRow("OK on the second line") << "ok second"
                                           << "arcmin";
    QTest::newRow("close box") << "close"
                               << "";
}

void TestChooseUnit::choosingOffersTheCandidatesWithTheFirstSelected()
{
    QFETCH(QString, how);
    QFETCH(QString, chosen);

    const Unit *minute = unitById(*m_catalogue, "time", "min");
    const Unit *arcminute = unitById(*m_catalogue, "angle", "arcmin");
    QStringList lines;
    int selected = -1;
    ModalAnswer answer([&](QWidget *modal) {
        QListWidget *list = listOf(modal);
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        selected = list->currentRow();
        if (how == "close") {
            modal->close();
            return;
        }
        if (how == "ok second")
            list->setCurrentRow(1);
        QTest::mouseClick(okButtonOf(modal), Qt::LeftButton);
    });
    const Unit *result = ChooseUnitDialog::choose({minute, arcminute});
    QVERIFY(answer.answered());
    // Each line names the unit's category.
    QCOMPARE(lines, (QStringList{"minute [min] (Time)", "arcminute [min] (Angle)"}));
    QCOMPARE(selected, 0);
    QCOMPARE(result, chosen.isEmpty() ? nullptr : unitById(*m_catalogue, chosen));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestChooseUnit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chooseunit.moc"
