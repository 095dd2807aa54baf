/*
 * Maps registry-style key paths onto QSettings: a path splits into maker, product and a group of
 * subkeys, and each opened key owns one QSettings positioned in that group. Every write or removal
 * syncs the store at once, unless BeginUpdate has raised the update level; in that case the last
 * EndUpdate syncs the batch. A failed sync becomes a PlatformError naming the file and the cause.
 */
#include "platform/SettingsStore.h"

#include "platform/FileErrors.h"
#include "platform/PlatformError.h"

#include <QFileInfo>
#include <QSettings>

#include <cerrno>

namespace quorvix {

namespace {

struct KeyPath
{
    QString Maker;
    QString Product;
    QString Group; // subkeys joined with "/"
};

// "Software\Maker\Product\Sub" -> maker, product and group "Sub".
std::optional<KeyPath> SplitPath(const QString &path)
{
    // Empty parts are skipped, so "\Software\\Maker\Product" splits like "Software\Maker\Product".
    // Fewer than three parts, or a first part other than "Software" in any letter case, is no key.
    QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.size() < 3 || parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive))
        return std::nullopt;
    KeyPath result;
    result.Maker = parts.at(1);
    result.Product = parts.at(2);
    result.Group = parts.mid(3).join(QLatin1Char('/'));
    return result;
}

std::unique_ptr<QSettings> MakeSettings(RegistryRoot root, const KeyPath &path)
{
    auto settings = std::make_unique<QSettings>(
        QSettings::NativeFormat,
        root == RegistryRoot::CurrentUser ? QSettings::UserScope : QSettings::SystemScope,
        path.Maker, path.Product);
    // Without this, a missing value could be read from the other scope or from a maker-wide file.
    settings->setFallbacksEnabled(false);
    if (!path.Group.isEmpty())
        settings->beginGroup(path.Group);
    return settings;
}

// The message of a store that cannot be written: its file and why. The
// error of the failed write itself names the cause where it is one that a
// write runs into (a full or read-only disk); a store that could not even
// be opened is looked at as it stands.
QString WriteFailure(const QSettings &settings, int writeError = 0)
{
    QString cause;
    switch (writeError) {
    // Errors that a write itself runs into are named directly. Any other value, including the
    // default 0 when no write was tried, leaves the cause to the file's present state.
    case ENOSPC:
    case EDQUOT:
    case EROFS:
    case EFBIG:
    case EIO:
        cause = Platform::plainErrorText(writeError);
        break;
    default:
        cause = Platform::whyNotWritable(settings.fileName());
    }
    return QStringLiteral("Cannot write the settings file %1: %2").arg(settings.fileName(), cause);
}

} // namespace

TRegistryKey::~TRegistryKey() = default;

std::unique_ptr<TRegistryKey> TRegistryKey::OpenRead(RegistryRoot root, const QString &path)
{
    const auto split = SplitPath(path);
    if (!split)
        return nullptr;
    std::unique_ptr<QSettings> settings = MakeSettings(root, *split);
    bool exists;
    if (split->Group.isEmpty()) {
        // A key without subkeys exists when the store's absolute file exists, even if that file is
        // empty. Otherwise, and for a group, it exists only when it holds at least one value at
        // any depth.
        exists = settings->format() == QSettings::NativeFormat &&
                         QFileInfo(settings->fileName()).isAbsolute()
                     ? QFileInfo::exists(settings->fileName())
                     : !settings->allKeys().isEmpty();
    } else {
        exists = !settings->allKeys().isEmpty();
    }
    if (!exists)
        return nullptr;
    std::unique_ptr<TRegistryKey> key(new TRegistryKey);
    key->FSettings = std::move(settings);
    key->FPath = path;
    return key;
}

std::unique_ptr<TRegistryKey> TRegistryKey::OpenWrite(RegistryRoot root, const QString &path)
{
    const auto split = SplitPath(path);
    if (!split)
        throw PlatformError(QStringLiteral("Invalid registry key %1").arg(path));
    std::unique_ptr<TRegistryKey> key(new TRegistryKey);
    key->FSettings = MakeSettings(root, *split);
    key->FPath = path;
    if (!key->FSettings->isWritable())
        throw PlatformError(WriteFailure(*key->FSettings));
    return key;
}

std::optional<QString> TRegistryKey::ReadString(const QString &name) const
{
    const QVariant value = FSettings->value(name);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

QStringList TRegistryKey::ValueNames() const
{
    return FSettings->childKeys();
}

QStringList TRegistryKey::SubkeyNames() const
{
    return FSettings->childGroups();
}

void TRegistryKey::Flush()
{
    if (FUpdateLevel > 0)
        return;
    // Cleared first so that the errno read after sync() is the one its own failure set, not a
    // leftover.
    errno = 0;
    FSettings->sync();
    const int writeError = errno;
    if (FSettings->status() != QSettings::NoError)
        throw PlatformError(WriteFailure(*FSettings, writeError));
}

void TRegistryKey::BeginUpdate()
{
    ++FUpdateLevel;
}

void TRegistryKey::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate does nothing; with nested pairs only the
    // outermost EndUpdate syncs.
    if (FUpdateLevel > 0 && --FUpdateLevel == 0)
        Flush();
}

void TRegistryKey::WriteString(const QString &name, const QString &value)
{
    FSettings->setValue(name, value);
    Flush();
}

void TRegistryKey::DeleteValue(const QString &name)
{
    FSettings->remove(name);
    Flush();
}

void TRegistryKey::DeleteSubkey(const QString &name)
{
    // QSettings::remove takes the name together with every key beneath it, so the whole subkey
    // goes.
    FSettings->remove(name);
    Flush();
}

} // namespace quorvix
