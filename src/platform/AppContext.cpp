#include "platform/AppContext.h"

#include "core/DataFolder.h"
#include "platform/Folders.h"
#include "platform/ProfileSettingsStorage.h"
#include "platform/RegistrySettingsStorage.h"

#include <QCoreApplication>

namespace quorvix {

const QString SettingsKeyPath = QStringLiteral("Software\\Halvek\\Quorvix");
const QString SettingsFileName = QStringLiteral("quorvix.ini");

namespace {

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString groupName(SettingsGroup group)
{
    return group == SettingsGroup::Settings ? QStringLiteral("Settings")
                                            : QStringLiteral("Favorites");
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    CommandLine result;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("-stop")) {
            result.stop = true;
            break;
        }
        if (argument == QLatin1String("-mobile"))
            result.mode.mobile = true;
        else if (argument == QLatin1String("-cd"))
            result.mode.cd = true;
    }
    return result;
}

StorageMode readEnvironment(StorageMode mode, const QString &u3Path)
{
    if (!u3Path.isEmpty()) {
        mode.u3 = true;
        mode.mobile = false;
    }
    return mode;
}

PlatformFolders PlatformFolders::ofThisProgram()
{
    PlatformFolders folders;
    folders.program = QCoreApplication::applicationDirPath();
    folders.shippedData = shippedDataFolder(folders.program);
    folders.applicationData = Platform::SpecialFolderPath(Platform::CSIDL_APPDATA);
    return folders;
}

AppContext makeAppContext(StorageMode mode, const QString &u3Path, const PlatformFolders &folders)
{
    AppContext context;
    context.mode = mode;
    context.programFolder = withSeparator(folders.program);
    context.shippedDataFolder = withSeparator(folders.shippedData);
    if (mode.u3)
        context.dataFolder = withSeparator(u3Path);
    else if (mode.portable())
        context.dataFolder = context.programFolder;
    else
        context.dataFolder = context.shippedDataFolder;
    if (!mode.portable())
        context.userDataFolder = userDataFolderIn(folders.applicationData);
    return context;
}

CurrencyFiles currencyFilesOf(const AppContext &context)
{
    return currencyFiles(context.mode, context.dataFolder, context.userDataFolder);
}

std::unique_ptr<SettingsStorage> openSettingsStorage(const AppContext &context, SettingsGroup group)
{
    if (!context.mode.portable()) {
        return std::make_unique<RegistrySettingsStorage>(
            RegistryRoot::CurrentUser, SettingsKeyPath,
            group == SettingsGroup::Settings ? QString() : groupName(group));
    }
    // Favourites name units, whose names may lie outside any 8-bit code
    // page: they are kept as UTF-8.
    return std::make_unique<ProfileSettingsStorage>(
        context.settingsFile(), groupName(group).toLatin1(),
        context.mode.cd ? ProfileSettingsStorage::Access::ReadOnly
                        : ProfileSettingsStorage::Access::ReadWrite,
        group == SettingsGroup::Favourites ? ProfileSettingsStorage::Encoding::Unicode
                                          : ProfileSettingsStorage::Encoding::System);
}

} // namespace quorvix
