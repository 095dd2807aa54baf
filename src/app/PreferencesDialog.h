// The preferences dialog "PreferencesForm": the interface language and the
// main window's background colour. Both take effect at once, while the
// dialog is open, through the user's settings (AppSettings): the
// application puts a new language in force, and every open window that
// follows the settings' languageChanged (this dialog and the main window)
// shows itself in it; the main window repaints in a new colour. The dialog has no
// Cancel, and writes nothing: the settings are stored when the main window
// closes.
#pragma once

#include "app/LanguageList.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace quorvix {

class AppSettings;
class ColorButton;

class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    // languageFolder is where the language files lie (the shipped data
    // folder). The settings must outlive the dialog.
    PreferencesDialog(AppSettings &settings, QString languageFolder, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createHeader();
    void createControls();
    void connectControls();
    void fillLanguageList();

    // Handlers of the user's actions; changes made by code do not reach
    // them.
    void onLanguageChosen(int index);
    void onDefaultBackgroundClicked(bool checked);
    void chooseColor();
    void showBackgroundColor();

    AppSettings &m_settings;
    QString m_languageFolder;
    QVector<LanguageEntry> m_languages; // in the order of the list

    QComboBox *m_languageList = nullptr;
    QCheckBox *m_defaultBackground = nullptr;
    ColorButton *m_colorButton = nullptr;
    QPushButton *m_okButton = nullptr;
};

} // namespace quorvix
