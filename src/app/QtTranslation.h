// Qt's own texts (the colour and file dialogs, the buttons of message
// boxes) in the language in force, from Qt's translations as the system
// installs them (Debian: qt6-translations-l10n).
#pragma once

#include <QObject>
#include <QString>

class QTranslator;

namespace quorvix {

class AppSettings;
class Catalogue;

class QtTranslation : public QObject
{
    Q_OBJECT

public:
    // folder holds Qt's translation files ("qtbase_de.qm", ...); by default
    // the one Qt was installed with.
    explicit QtTranslation(QString folder = defaultFolder(), QObject *parent = nullptr);
    ~QtTranslation() override;

    static QString defaultFolder();

    // Puts Qt's texts for a language code ("de", "fr", "pt_BR") in force,
    // in place of any before. English, an unknown code or a missing file
    // leave Qt's own English texts. Returns whether a translation was
    // loaded.
    bool apply(const QString &languageCode);

    // Applies the catalogue's language code now and after every change of
    // the settings' language. The catalogue must outlive the connection,
    // and the settings' other followers that set its code must have been
    // connected first.
    void follow(AppSettings &settings, const Catalogue &catalogue);

private:
    const QString m_folder;
    QTranslator *m_translator = nullptr; // a child; installed while loaded
};

} // namespace quorvix
