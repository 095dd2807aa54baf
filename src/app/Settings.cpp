#include "app/Settings.h"

#include "catalogue/Catalogue.h"
#include "language/Language.h"
#include "platform/Folders.h"
#include "platform/ProfileFile.h"
#include "platform/SettingsStore.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

bool MobileMode = false;
bool U3Mode = false;
bool CDMode = false;

QString ProgramFolder;
QString DataFolder;
QString UserDataFolder;

quint32 BackgroundColor = 0;

const QString SettingsKeyPath = QStringLiteral("Software\\Halvek\\Quorvix");
const QString SettingsFileName = QStringLiteral("quorvix.ini");

namespace {

const QByteArray SettingsSection("Settings");

QString WithSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString Hex2(unsigned value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

bool PortableMode()
{
    return MobileMode || U3Mode || CDMode;
}

bool ReadCommandLine(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("-stop"))
            return true;
        if (argument == QLatin1String("-mobile"))
            MobileMode = true;
        else if (argument == QLatin1String("-cd"))
            CDMode = true;
    }
    return false;
}

void ReadEnvironment()
{
    if (!qEnvironmentVariableIsEmpty("U3_APP_DATA_PATH")) {
        U3Mode = true;
        MobileMode = false;
    }
}

void SetUpFolders()
{
    ProgramFolder = WithSeparator(Platform::ProgramFolder());
    if (U3Mode)
        DataFolder = WithSeparator(qEnvironmentVariable("U3_APP_DATA_PATH"));
    else if (PortableMode())
        DataFolder = ProgramFolder;
    else
        DataFolder = WithSeparator(Platform::ShippedDataFolder());
    UserDataFolder = PortableMode()
                         ? QString()
                         : GetSpecialFolderPath(CSIDL_APPDATA) + QStringLiteral("/Quorvix/");
}

std::unique_ptr<Catalogue> LoadSettingsAndData()
{
    BackgroundColor = DefaultBackgroundColor();
    if (PortableMode()) {
        const TProfileFile ini(DataFolder + SettingsFileName);
        if (const auto color = ini.Value(SettingsSection, "Color"))
            BackgroundColor = TextToColor(QString::fromLocal8Bit(*color));
        const QString language =
            QString::fromLocal8Bit(ini.ReadString(SettingsSection, "Language"));
        const QString languageFile =
            QString::fromLocal8Bit(ini.ReadString(SettingsSection, "LanguageFile"));
        if (!language.isEmpty())
            SelectLanguage(language, languageFile);
    } else if (const auto key =
                   TRegistryKey::OpenRead(RegistryRoot::CurrentUser, SettingsKeyPath)) {
        // "Language" and "LanguageFile" were read by InitLanguage.
        if (const auto color = key->ReadString(QStringLiteral("Color")))
            BackgroundColor = TextToColor(*color);
    }

    auto catalogue = std::make_unique<Catalogue>();
    catalogue->setLanguage(CatalogueLanguage());
    catalogue->loadFromFile(DataFolder + QStringLiteral("units.xml"));

    const QString currencies = QStringLiteral("currencies.xml");
    if (!PortableMode()) {
        if (QFileInfo::exists(UserDataFolder + currencies))
            catalogue->loadFromFile(UserDataFolder + currencies);
        else if (QFileInfo::exists(DataFolder + currencies))
            catalogue->loadFromFile(DataFolder + currencies);
    } else if (QFileInfo::exists(DataFolder + currencies)) {
        catalogue->loadFromFile(DataFolder + currencies);
    }

    // ==== FAVOURITES: create the favourites here and fill them, from
    // "quorvix.ini" in portable mode, else from the settings store (after
    // the catalogue: favourites are matched by unit names). ====

    return catalogue;
}

void SaveSettings()
{
    if (CDMode)
        return;
    const QString language = UILanguage < 3 ? LanguageCodes[UILanguage] : QString();
    const QString color = ColorToText(BackgroundColor);
    if (PortableMode()) {
        // ==== FAVOURITES: save the favourites to "quorvix.ini" here. ====
        TProfileFile ini(DataFolder + SettingsFileName);
        ini.WriteString(SettingsSection, "Language", language.toLocal8Bit());
        ini.WriteString(SettingsSection, "LanguageFile", LanguageFileName.toLocal8Bit());
        ini.WriteString(SettingsSection, "Color", color.toLocal8Bit());
        ini.UpdateFile(); // a failure here is dropped; the old file stays whole
        return;
    }
    // ==== FAVOURITES: save the favourites to the settings store here. ====
    const auto key = TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, SettingsKeyPath);
    key->WriteString(QStringLiteral("Language"), language);
    key->WriteString(QStringLiteral("LanguageFile"), LanguageFileName);
    key->WriteString(QStringLiteral("Color"), color);
}

quint32 DefaultBackgroundColor()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QColor face = QGuiApplication::palette().color(QPalette::Button);
        return quint32(face.red()) | quint32(face.green()) << 8 | quint32(face.blue()) << 16;
    }
    return 0xF0F0F0; // the usual button face without a window system
}

QString ColorToText(quint32 color)
{
    return QLatin1Char('#') + Hex2(color) + Hex2(color >> 8) + Hex2(color >> 16);
}

quint32 TextToColor(const QString &text)
{
    if (text.size() != 7)
        return DefaultBackgroundColor();
    const quint32 red = quint32(HexToInt(text.mid(1, 2)));
    const quint32 green = quint32(HexToInt(text.mid(3, 2)));
    const quint32 blue = quint32(HexToInt(text.mid(5, 2)));
    return red + green * 256 + blue * 65536;
}

int HexDigitValue(QChar c)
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

int HexToInt(const QString &text)
{
    unsigned value = 0; // wraps like the 32-bit integer it stands for
    for (const QChar c : text)
        value = value * 16 + unsigned(HexDigitValue(c));
    return int(value);
}

QString GetSpecialFolderPath(int csidl)
{
    QString path = Platform::SpecialFolderPath(csidl);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
