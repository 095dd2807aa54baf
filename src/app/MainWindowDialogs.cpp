// The main window's preferences and About commands, and showing the window
// again after a change of language.
#include "app/AboutDialog.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/PreferencesDialog.h"
#include "language/Translate.h"
#include "platform/AppContext.h"

void MainWindow::retranslate()
{
    TranslateForm(this);
    m_menuBuilder->buildCategoryMenu(m_mainMenu->categoryMenu());
    rebuildEditUnitMenus();
    updateDisplay();
}

void MainWindow::openPreferences()
{
    // Language files lie beside the shipped unit file.
    PreferencesDialog dialog(m_settings, m_context.shippedDataFolder, this);
    dialog.exec();
}

void MainWindow::openAbout()
{
    AboutDialog dialog(m_dialogFont);
    dialog.exec();
}
