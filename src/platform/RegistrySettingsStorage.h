// Settings kept in a key of the settings store (SettingsStore.h): the key
// "Software\<Maker>\<Product>" itself or one of its subkeys.
#pragma once

#include "platform/SettingsStorage.h"
#include "platform/SettingsStore.h"

#include <memory>

namespace quorvix {

class RegistrySettingsStorage : public SettingsStorage
{
public:
    // Opens keyPath (with subkey below it, if given) for reading; opening
    // never creates the key.
    RegistrySettingsStorage(RegistryRoot root, const QString &keyPath,
                            const QString &subkey = QString());
    ~RegistrySettingsStorage() override;

    bool exists() const override;

protected:
    std::optional<QString> storedString(const QString &name) const override;
    // Opens the key for writing, creating it if needed, and writes every
    // change at once, rewriting the store once. A store that cannot be
    // written raises PlatformError (SettingsStore.h), which commit() turns
    // into its result.
    SaveResult store(const QList<Change> &changes) override;

private:
    RegistryRoot m_root;
    QString m_path;
    std::unique_ptr<TRegistryKey> m_key; // null while the key does not exist
};

} // namespace quorvix
