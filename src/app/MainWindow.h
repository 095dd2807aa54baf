// The main window: two quantity fields, each with its unit, converting into
// each other as the user types; the category and unit menus; the main menu.
#pragma once

#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolButton;
class Unit;
class Category;
class Catalogue;
class UnitGroup;
class AppSettings;
struct AppContext;

// The system's message font, which the dialogs take over. The height is in
// the negative-pixel convention: -11 is a character height of 11 pixels.
extern QString DialogFontName;
extern int DialogFontHeight;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The window refers to the catalogue's units, the run's context and the
    // user's settings; all three must outlive it.
    MainWindow(Catalogue &catalogue, const AppContext &context, AppSettings &settings,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    using UnitHandler = void (MainWindow::*)(QAction *item);

    // Controls, named as in the window's design.
    QLabel *Label2 = nullptr;
    QToolButton *SetUnitClass = nullptr;
    QLineEdit *Edit1 = nullptr;
    QToolButton *ChangeInUnit = nullptr;
    QLabel *LabelInUnit = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QToolButton *ChangeOutUnit = nullptr;
    QLabel *LabelOutUnit = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLabel *LabelTime = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *StatusPanel[4] = {};

    // Main menu.
    QMenu *File1 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *Edit3 = nullptr;
    QMenu *SelectUnitClass1 = nullptr;
    QMenu *SelectInputUnit = nullptr;
    QMenu *SelectOutputUnit = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Homepage1 = nullptr;

    // Pop-up menus of the three buttons.
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenuInUnit = nullptr;
    QMenu *PopupMenuOutUnit = nullptr;

    const Unit *InUnit() const { return FInUnit; }
    const Unit *OutUnit() const { return FOutUnit; }
    bool Updating() const { return FUpdating; }

    // Conversion fields. These raise the engine's errors; the connections to
    // the widgets show them in the error box.
    void Edit1Change();
    void Edit2Change();
    void Edit1Exit();
    void SpeedButton1Click();
    void SetInUnit(QAction *item);
    void SetOutUnit(QAction *item);
    void ApplyUnitClass(const Category *unitClass);
    void UpdateDisplay();
    QString unitValueToText(const Unit *unit, long double value) const;

    // Category and unit menus.
    void BuildUnitClassMenu(QMenu *parent);
    void BuildUnitMenu(QMenu *parent, bool topLevel, bool isOutput, const UnitGroup *group,
                       UnitHandler handler);
    void SetClassClick(QAction *item);
    void SetUnitClassClick();
    void ChangeInUnitClick();
    void ChangeOutUnitClick();

    // The category, unit or group a menu item refers to (null for none).
    static const Category *ItemUnitClass(const QAction *item);
    static const Unit *ItemUnit(const QAction *item);
    static const UnitGroup *ItemGroup(const QAction *item);

    void Exit1Click();
    void Homepage1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateMenus();
    void FormCreate();
    void FormShow();
    void InputGroupClick(QMenu *item);
    void OutputGroupClick(QMenu *item);
    void GroupClick(QMenu *item, bool isOutput, UnitHandler handler);
    void ChooseInitialUnits();
    // Steps shared by the two change handlers: reads a field against its
    // own unit and keeps the other unit in the same category.
    long double ReadField(const QLineEdit *edit, const Unit *&own, const Unit *&other);
    void ApplyDialogFont();
    // Runs a handler and shows any error it raises in the error box.
    void Guarded(const std::function<void()> &handler);
    void ShowError(const QString &message);

    Catalogue &FCatalogue;
    const AppContext &m_context;
    AppSettings &m_settings;
    const Unit *FInUnit = nullptr;
    const Unit *FOutUnit = nullptr;
    bool FUpdating = false;
};
