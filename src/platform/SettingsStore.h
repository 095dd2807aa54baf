// The registry: keys "Software\<Maker>\<Product>[\<Subkey>...]" of the
// current user or of the machine, holding string values.
//
// Back end: QSettings in its native format. On Windows that is the registry
// key itself; on Linux the file <config>/<Maker>/<Product>.conf (current
// user: $XDG_CONFIG_HOME, machine: the system configuration folder), where
// a subkey is a group. Reads never fall back from one scope to the other.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

namespace quorvix {

enum class RegistryRoot
{
    CurrentUser,
    LocalMachine
};

class TRegistryKey
{
public:
    ~TRegistryKey();
    TRegistryKey(const TRegistryKey &) = delete;
    TRegistryKey &operator=(const TRegistryKey &) = delete;

    // Opens the key for reading; nothing when it does not exist. Opening for
    // reading never creates a key.
    static std::unique_ptr<TRegistryKey> OpenRead(RegistryRoot root, const QString &path);
    // Opens the key for writing, creating it when needed. Raises
    // PlatformError when the store cannot be used.
    static std::unique_ptr<TRegistryKey> OpenWrite(RegistryRoot root, const QString &path);

    // A string value; a value of another type counts as missing.
    std::optional<QString> ReadString(const QString &name) const;
    QStringList ValueNames() const;
    QStringList SubkeyNames() const;

    // Writes go to the store at once; a failure raises PlatformError.
    void WriteString(const QString &name, const QString &value);
    void DeleteValue(const QString &name);
    void DeleteSubkey(const QString &name);

    // Between BeginUpdate and EndUpdate the writes above stay in memory, so
    // that a batch of changes rewrites the store once: EndUpdate writes them
    // all and raises PlatformError when that fails.
    void BeginUpdate();
    void EndUpdate();

private:
    TRegistryKey() = default;
    void Flush();
    std::unique_ptr<QSettings> FSettings;
    QString FPath;
    int FUpdateLevel = 0;
};

} // namespace quorvix
