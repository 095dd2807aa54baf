/*
 * Helpers shared by the main-window tests: a small unit catalogue in XML, menu lookups, and a set
 * of the window's controls found by object name. ModalAnswer handles the next modal dialog from a
 * timer while the dialog's own loop blocks the test, and ModalWatchdog closes dialogs left open
 * too long. WindowFixture builds the window over a catalogue, types into fields and tears
 * everything down. A test calls setUpWindow() first and tearDownWindow() afterwards; teardown
 * fails if the watchdog had to close a stray dialog.
 */
#include "tst_mainwindow_support.h"

#include "app/AppController.h"
#include "app/MainWindow.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>

using namespace quorvix;

// Length has the unit nd without a definition. Temperature defines Celsius as kelvin plus 273.15.
// The currency units carry rate dates. arcminute and minute share the abbreviation min in
// different classes.
QByteArray windowTestUnits()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<units>
  <group id="imperial"><name lang="en">Imperial</name></group>
  <group id="surveying"><name lang="en">Surveying</name></group>
  <class id="length">
    <name lang="en">Length</name>
    <unit id="m"><name lang="en">metre</name><abbr>m</abbr><definition>1</definition><base/><common/></unit>
    <unit id="ft"><name lang="en">foot</name><abbr>ft</abbr><definition>0.3048 m</definition><common/></unit>
    <unit id="in"><name lang="en">inch</name><abbr>in</abbr><definition>0.0254 m</definition><group ref="imperial"/></unit>
    <unit id="ch"><name lang="en">chain</name><abbr>ch</abbr><definition>20.1168 m</definition><group ref="imperial"/><group ref="surveying"/></unit>
    <unit id="cu"><name lang="en">cubit</name><abbr>cu</abbr><definition>0.4572 m</definition></unit>
    <unit id="nd"><name lang="en">undefined</name><abbr>nd</abbr></unit>
  </class>
  <class id="mass">
    <name lang="en">Mass</name>
    <unit id="g"><name lang="en">gram</name><abbr>g</abbr><definition>1</definition><base/><common/></unit>
    <unit id="kg"><name lang="en">kilogram</name><abbr>kg</abbr><definition>1000 g</definition><common/></unit>
    <unit id="lb"><name lang="en">pound</name><abbr>lb</abbr><definition>453.59237 g</definition><common/></unit>
  </class>
  <class id="time">
    <name lang="en">Time</name>
    <unit id="s"><name lang="en">second</name><abbr>s</abbr><definition>1</definition><base/><common/></unit>
    <unit id="min"><name lang="en">minute</name><abbr>min</abbr><definition>60 s</definition><common/></unit>
  </class>
  <class id="angle">
    <name lang="en">Angle</name>
    <unit id="deg"><name lang="en">degree</name><abbr>deg</abbr><definition>1</definition><base/><common/></unit>
    <unit id="arcmin"><name lang="en">arcminute</name><abbr>min</abbr><definition>0.025 deg</definition><common/></unit>
  </class>
  <class id="temperature">
    <name lang="en">Temperature</name>
    <unit id="K"><name lang="en">kelvin</name><abbr>K</abbr><definition>1</definition><base/><common/></unit>
    <unit id="degC"><name lang="en">degree Celsius</name><abbr>°C</abbr><definition>1 K + 273.15</definition><common/></unit>
  </class>
  <class id="currency">
    <name lang="en">Currency</name>
    <unit id="EUR"><name lang="en">euro</name><abbr>EUR</abbr><definition>1</definition><base/><common/></unit>
    <unit id="USD"><name lang="en">US dollar</name><abbr>USD</abbr><definition>0.8 EUR</definition><common/><time>2006-03-01</time></unit>
    <unit id="GBP"><name lang="en">pound sterling</name><abbr>GBP</abbr><definition>1.5 EUR</definition><common/><time>2006-03-03</time></unit>
  </class>
</units>
)";
}

QStringList captions(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *item : menu->actions())
        captions.append(item->text());
    return captions;
}

// Returns the first action whose text matches exactly, including any mnemonic ampersand, or null
// when none does.
QAction *itemNamed(const QMenu *menu, const QString &caption)
{
    for (QAction *item : menu->actions()) {
        if (item->text() == caption)
            return item;
    }
    return nullptr;
}

void openSubMenu(QMenu *menu)
{
    // popup() emits aboutToShow, so menus filled on demand get their items. Hiding the menu at
    // once leaves nothing open for the next step.
    menu->popup(QPoint(0, 0));
    menu->hide();
}

namespace {

// findChild searches recursively and returns null when no object has that name and type.
template <typename T> T *named(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

} // namespace

// Any control that is not found stays null here. complete() reports whether all of them were
// found.
WindowWidgets::WindowWidgets(QWidget *window)
    : categoryLabel(named<QLabel>(window, "Label2")),
      categoryButton(named<QToolButton>(window, "SetUnitClass")),
      input(named<QLineEdit>(window, "Edit1")),
      inputUnitButton(named<QToolButton>(window, "ChangeInUnit")),
      inputUnitName(named<QLabel>(window, "LabelInUnit")),
      equalsLabel(named<QLabel>(window, "Label1")), output(named<QLineEdit>(window, "Edit2")),
      outputUnitButton(named<QToolButton>(window, "ChangeOutUnit")),
      outputUnitName(named<QLabel>(window, "LabelOutUnit")),
      swapButton(named<QToolButton>(window, "SpeedButton1")),
      rateDate(named<QLabel>(window, "LabelTime")),
      statusBar(named<QStatusBar>(window, "StatusBar1")),
      statusPanels{named<QLabel>(window, "StatusPanel0"), named<QLabel>(window, "StatusPanel1"),
                   named<QLabel>(window, "StatusPanel2"), named<QLabel>(window, "StatusPanel3")},
      fileMenu(named<QMenu>(window, "File1")), exitItem(named<QAction>(window, "Exit1")),
      editMenu(named<QMenu>(window, "Edit3")),
      categoryMenu(named<QMenu>(window, "SelectUnitClass1")),
      inputUnitMenu(named<QMenu>(window, "SelectInputUnit")),
      outputUnitMenu(named<QMenu>(window, "SelectOutputUnit")),
      helpMenu(named<QMenu>(window, "Help1")), homepageItem(named<QAction>(window, "Homepage1")),
      categoryPopup(named<QMenu>(window, "PopupMenu1")),
      inputUnitPopup(named<QMenu>(window, "PopupMenuInUnit")),
      outputUnitPopup(named<QMenu>(window, "PopupMenuOutUnit"))
{
}

bool WindowWidgets::complete() const
{
    const QObject *all[] = {categoryLabel,   categoryButton,  input,           inputUnitButton,
                            inputUnitName,   equalsLabel,     output,          outputUnitButton,
                            outputUnitName,  swapButton,      rateDate,        statusBar,
                            statusPanels[0], statusPanels[1], statusPanels[2], statusPanels[3],
                            fileMenu,        exitItem,        editMenu,        categoryMenu,
                            inputUnitMenu,   outputUnitMenu,  helpMenu,        homepageItem,
                            categoryPopup,   inputUnitPopup,  outputUnitPopup};
    // This is true only when every looked-up pointer is non-null.
    return std::all_of(std::begin(all), std::end(all), [](const QObject *o) { return o; });
}

ModalAnswer::ModalAnswer(std::function<void(QWidget *)> answer) : m_answer(std::move(answer))
{
    // The timer polls every 10 ms. Ticks with no visible modal widget are ignored, so the handler
    // waits until the dialog has actually appeared.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // The timer stops before the handler runs, so the handler runs only once, even if it opens
        // another dialog. A message box's text is kept for later checks.
        m_timer.stop();
        m_answered = true;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            m_text = box->text();
        m_answer(modal);
    });
    m_timer.start();
}

ModalWatchdog::ModalWatchdog()
{
    // A dialog that a test answers goes within a few ticks; one seen open
    // for five seconds is stray.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        // The count restarts whenever the active modal widget changes, including when it goes
        // away.
        if (!modal || modal != m_seen) {
            m_seen = modal;
            m_ticks = 0;
            return;
        }
        // 50 ticks of 100 ms each means the same dialog has been open for five seconds.
        if (++m_ticks < 50)
            return;
        m_stray = true;
        qWarning("closing a stray modal dialog: %s", qPrintable(modal->windowTitle()));
        // A QDialog is rejected so that its exec() returns; any other modal widget is simply
        // closed.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    m_timer.start();
}

bool ModalWatchdog::takeStray()
{
    // Reading the flag also clears it, so each stray dialog fails exactly one teardown.
    const bool stray = m_stray;
    m_stray = false;
    return stray;
}

void WindowFixture::setUpWindow(const QByteArray &units)
{
    // The watchdog is created once and kept running across all tests.
    if (!m_watchdog)
        m_watchdog = std::make_unique<ModalWatchdog>();
    // The catalogue is built before the window, which receives it by reference.
    m_catalogue = catalogueFrom(units);
    m_window = createApplicationWindow(*m_catalogue, m_context, m_settings, m_favourites);
    m_ui = std::make_unique<WindowWidgets>(m_window.get());
    // A failing QVERIFY returns from this function, so the window is not shown when a control is
    // missing.
    QVERIFY(m_ui->complete());
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Input focus is placed last, so tests that type straight away start in the input field.
    m_ui->input->setFocus();
}

void WindowFixture::tearDownWindow()
{
    // The widget set holds raw pointers into the window, so it goes first. The catalogue is
    // released only after the window built over it.
    m_ui.reset();
    m_window.reset();
    m_favourites.clear();
    m_catalogue.reset();
    // This fails the test if the watchdog closed a dialog since the last teardown.
    QVERIFY2(!m_watchdog->takeStray(), "a modal dialog was left open");
}

void WindowFixture::type(QLineEdit *edit, const QString &text)
{
    // The field gets focus first, so the keystrokes behave as a user's typing in that field would.
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

void WindowFixture::leaveInput()
{
    // Leaving requires focus to be in the input. Tab then moves focus out, which makes the window
    // rewrite the output.
    QVERIFY(m_ui->input->hasFocus());
    QTest::keyClick(m_ui->input, Qt::Key_Tab);
}

const Unit *WindowFixture::unit(const char *categoryId, const char *unitId) const
{
    return unitById(*m_catalogue, QLatin1String(categoryId), QLatin1String(unitId));
}

const Unit *WindowFixture::inputUnit() const
{
    // The unit is read from the window's state, not from a button's caption.
    return m_window->state().inputUnit();
}

const Unit *WindowFixture::outputUnit() const
{
    return m_window->state().outputUnit();
}
