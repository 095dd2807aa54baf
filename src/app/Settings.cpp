#include "app/Settings.h"

#include "app/LanguageList.h"
#include "catalogue/Catalogue.h"
#include "catalogue/UnitFileReading.h"
#include "favourites/FavouriteStorage.h"
#include "language/AppSettings.h"
#include "language/Language.h"
#include "platform/AppContext.h"
#include "platform/SettingsStorage.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

const QString LanguageValue = QStringLiteral("Language");
const QString LanguageFileValue = QStringLiteral("LanguageFile");
const QString ColorValue = QStringLiteral("Color");

QString hex2(unsigned value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

void readSettings(const AppContext &context, AppSettings &settings)
{
    settings.setBackgroundColor(defaultBackgroundColor());
    const auto storage = openSettingsStorage(context, SettingsGroup::Settings);
    if (const auto color = storage->readString(ColorValue))
        settings.setBackgroundColor(textToColor(*color));
    if (context.mode.portable()) {
        const QString language = storage->readString(LanguageValue, QString());
        if (!language.isEmpty())
            settings.selectStoredLanguage(language,
                                          storage->readString(LanguageFileValue, QString()));
    }
}

} // namespace

std::unique_ptr<Catalogue> loadSettingsAndData(const AppContext &context, AppSettings &settings,
                                               QList<LoadProblem> *problems)
{
    readSettings(context, settings);
    // A stored language file that is no longer there: English, as its
    // lookups would show, offered as such by the preferences and stored so.
    settings.setLanguage(offeredLanguage(context.shippedDataFolder, settings.language()));
    auto catalogue = std::make_unique<Catalogue>();
    applyLanguage(context, settings, *catalogue);
    const LoadProblem units =
        catalogue->loadFromFile(context.dataFolder + QStringLiteral("units.xml"));
    const QList<LoadProblem> currencies = loadCurrencyFiles(*catalogue, currencyFilesOf(context));
    if (problems) {
        problems->clear();
        if (!units.isNull())
            problems->append(units);
        problems->append(currencies);
    }
    return catalogue;
}

std::unique_ptr<Catalogue> loadSettingsAndData(const AppContext &context, AppSettings &settings,
                                               FavouriteList &favourites,
                                               QList<LoadProblem> *problems)
{
    auto catalogue = loadSettingsAndData(context, settings, problems);
    // After the catalogue: favourites are matched by unit names.
    loadFavourites(favourites, *openSettingsStorage(context, SettingsGroup::Favorites), *catalogue);
    return catalogue;
}

void saveSettings(const AppContext &context, const AppSettings &settings)
{
    if (context.mode.cd)
        return;
    const auto storage = openSettingsStorage(context, SettingsGroup::Settings);
    storage->writeString(LanguageValue, languageCode(settings.language().language));
    storage->writeString(LanguageFileValue, settings.language().fileName);
    storage->writeString(ColorValue, colorToText(settings.backgroundColor()));
    // A store that cannot be written is left whole and raises
    // PlatformError with the cause.
    storage->commit();
}

void saveSettings(const AppContext &context, const AppSettings &settings,
                  const FavouriteList &favourites)
{
    if (context.mode.cd)
        return;
    // A store that cannot be written raises PlatformError, and the
    // settings stay unwritten.
    saveFavourites(favourites, *openSettingsStorage(context, SettingsGroup::Favorites));
    saveSettings(context, settings);
}

void applyLanguage(const AppContext &context, const AppSettings &settings, Catalogue &catalogue)
{
    const LanguageChoice &choice = settings.language();
    putLanguageInForce(choice.language, choice.language == UiLanguage::External
                                            ? context.shippedDataFolder + choice.fileName
                                            : QString());
    catalogue.setLanguage(catalogueLanguage());
}

QMetaObject::Connection followLanguage(const AppContext &context, AppSettings &settings,
                                       Catalogue &catalogue)
{
    return QObject::connect(
        &settings, &AppSettings::languageChanged, &settings,
        [&context, &settings, &catalogue] { applyLanguage(context, settings, catalogue); });
}

quint32 defaultBackgroundColor()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QColor face = QGuiApplication::palette().color(QPalette::Button);
        return quint32(face.red()) | quint32(face.green()) << 8 | quint32(face.blue()) << 16;
    }
    return 0xF0F0F0; // the usual button face without a window system
}

QString colorToText(quint32 color)
{
    return QLatin1Char('#') + hex2(color) + hex2(color >> 8) + hex2(color >> 16);
}

quint32 textToColor(const QString &text)
{
    if (text.size() != 7)
        return defaultBackgroundColor();
    const quint32 red = quint32(hexToInt(text.mid(1, 2)));
    const quint32 green = quint32(hexToInt(text.mid(3, 2)));
    const quint32 blue = quint32(hexToInt(text.mid(5, 2)));
    return red + green * 256 + blue * 65536;
}

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return 0;
}

int hexToInt(const QString &text)
{
    unsigned value = 0; // wraps like the 32-bit integer it stands for
    for (const QChar c : text)
        value = value * 16 + unsigned(hexDigitValue(c));
    return int(value);
}
