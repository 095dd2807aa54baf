/*
 * Reads the stored settings at start-up, creates the catalogue, and writes settings and favourites
 * back through the run's settings storage. applyLanguage puts the language in force and is rerun
 * by followLanguage on each languageChanged, so the catalogue's code tracks the settings. The
 * colour is stored as "#RRGGBB" text, built by hex2 and parsed by byteOfText.
 */
#include "app/Settings.h"

#include "app/AppSettings.h"
#include "app/LanguageList.h"
#include "engine/Catalogue.h"
#include "engine/UnitFileReading.h"
#include "controls/ColorValue.h"
#include "favourites/FavouriteStorage.h"
#include "language/Language.h"
#include "platform/AppContext.h"
#include "platform/SettingsStorage.h"

#include <QGuiApplication>
#include <QPalette>

namespace quorvix {

namespace {

// Reading and writing share these value names, so renaming one orphans what is already stored.
const QString LanguageValue = QStringLiteral("Language");
const QString LanguageFileValue = QStringLiteral("LanguageFile");
const QString ColorValue = QStringLiteral("Color");

// Masks to the low byte and pads to two digits: 10 gives "0A", 300 gives "2C".
QString hex2(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// Two characters as a hexadecimal byte; a character that is no digit
// counts as 0.
int byteOfText(QStringView text)
{
    // Accumulates digit by digit: "A5" gives 10*16+5 = 165, "G5" gives 0*16+5 = 5.
    int value = 0;
    for (const QChar c : text) {
        const int digit = QStringView(u"0123456789ABCDEF").indexOf(c.toUpper());
        value = value * 16 + (digit < 0 || c.unicode() > 0x7F ? 0 : digit);
    }
    return value;
}

} // namespace

void readStoredSettings(const AppContext &context, AppSettings &settings)
{
    // The default goes in first, so a missing Color value still leaves a defined colour.
    settings.setBackgroundColor(defaultBackgroundColor());
    const auto storage = openSettingsStorage(context, SettingsGroup::Settings);
    if (const auto color = storage->readString(ColorValue))
        settings.setBackgroundColor(textToColor(*color));
    if (context.mode.portable()) {
        const QString language = storage->readString(LanguageValue, QString());
        // An empty stored code keeps the language set before this call.
        if (!language.isEmpty())
            settings.selectStoredLanguage(language,
                                          storage->readString(LanguageFileValue, QString()));
    }
    // A stored language file that is no longer there: English, as its
    // lookups would show, offered as such by the preferences and stored so.
    settings.setLanguage(offeredLanguage(context.shippedDataFolder, settings.language()));
}

std::unique_ptr<Catalogue> loadCatalogue(const AppContext &context, const AppSettings &settings,
                                         QList<LoadProblem> *problems)
{
    auto catalogue = std::make_unique<Catalogue>();
    // The language is put in force before any file loads into the catalogue.
    applyLanguage(context, settings, *catalogue);
    const LoadProblem units =
        catalogue->loadFromFile(context.dataFolder + QStringLiteral("units.xml"));
    // Currency files load even when units.xml reported a problem; both kinds are kept.
    const QList<LoadProblem> currencies = loadCurrencyFiles(*catalogue, currencyFilesOf(context));
    if (problems) {
        problems->clear();
        // A null LoadProblem means units.xml read cleanly; a real one is listed ahead of the
        // currency problems.
        if (!units.isNull())
            problems->append(units);
        problems->append(currencies);
    }
    return catalogue;
}

void readStoredFavourites(const AppContext &context, const Catalogue &catalogue,
                          FavouriteList &favourites)
{
    loadFavourites(favourites, *openSettingsStorage(context, SettingsGroup::Favourites), catalogue);
}

SavePolicy savePolicy(const StorageMode &mode)
{
    return mode.writesNothing() ? SavePolicy::WriteNothing : SavePolicy::WriteAndReport;
}

SaveResult saveSettings(const AppContext &context, const AppSettings &settings)
{
    // In a mode that writes nothing, success is reported without opening the storage.
    if (savePolicy(context.mode) == SavePolicy::WriteNothing)
        return SaveResult::saved();
    const auto storage = openSettingsStorage(context, SettingsGroup::Settings);
    storage->writeString(LanguageValue, languageCode(settings.language().language));
    storage->writeString(LanguageFileValue, settings.language().fileName);
    storage->writeString(ColorValue, colorToText(settings.backgroundColor()));
    return storage->commit();
}

SaveResult saveSettings(const AppContext &context, const AppSettings &settings,
                        const FavouriteList &favourites)
{
    if (savePolicy(context.mode) == SavePolicy::WriteNothing)
        return SaveResult::saved();
    const SaveResult saved =
        saveFavourites(favourites, *openSettingsStorage(context, SettingsGroup::Favourites));
    if (!saved)
        return saved;
    return saveSettings(context, settings);
}

void applyLanguage(const AppContext &context, const AppSettings &settings, Catalogue &catalogue)
{
    const LanguageChoice &choice = settings.language();
    // Only an external language gets a path, its file name joined to the shipped data folder;
    // other languages pass an empty one.
    putLanguageInForce(choice.language, choice.language == UiLanguage::External
                                            ? context.shippedDataFolder + choice.fileName
                                            : QString());
    catalogue.setLanguage(catalogueLanguage());
}

QMetaObject::Connection followLanguage(const AppContext &context, AppSettings &settings,
                                       Catalogue &catalogue)
{
    // The settings object is the connection's context, so the connection ends with it; the lambda
    // holds references only.
    return QObject::connect(
        &settings, &AppSettings::languageChanged, &settings,
        [&context, &settings, &catalogue] { applyLanguage(context, settings, catalogue); });
}

quint32 defaultBackgroundColor()
{
    // The palette needs a GUI application; a plain core application, or none, gets the fixed grey.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return fromQColor(QGuiApplication::palette().color(QPalette::Button));
    return 0xF0F0F0; // the usual button face without a window system
}

QString colorToText(quint32 color)
{
    // Red 255, green 128, blue 0 gives "#FF8000".
    return QLatin1Char('#') + hex2(redOf(color)) + hex2(greenOf(color)) + hex2(blueOf(color));
}

quint32 textToColor(const QString &text)
{
    // Only the length is checked: "#ff8000" and "XFF8000" both parse, while "#FFF" gives the
    // default.
    if (text.size() != 7)
        return defaultBackgroundColor();
    const QStringView digits(text);
    return rgbColor(byteOfText(digits.mid(1, 2)), byteOfText(digits.mid(3, 2)),
                    byteOfText(digits.mid(5, 2)));
}

} // namespace quorvix
