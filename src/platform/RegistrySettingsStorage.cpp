/*
 * Keeps settings in a key of the settings store. m_key is a read handle opened at construction and
 * null while the key is absent; exists and storedString use it. store opens a separate write
 * handle, applies every change between BeginUpdate and EndUpdate, then reopens the read handle.
 */
#include "platform/RegistrySettingsStorage.h"

namespace quorvix {

RegistrySettingsStorage::RegistrySettingsStorage(RegistryRoot root, const QString &keyPath,
                                                 const QString &subkey)
    : m_root(root), m_path(subkey.isEmpty() ? keyPath : keyPath + QLatin1Char('\\') + subkey),
      m_key(TRegistryKey::OpenRead(m_root, m_path))
{
}

RegistrySettingsStorage::~RegistrySettingsStorage() = default;

bool RegistrySettingsStorage::exists() const
{
    return m_key != nullptr;
}

std::optional<QString> RegistrySettingsStorage::storedString(const QString &name) const
{
    return m_key ? m_key->ReadString(name) : std::nullopt;
}

SaveResult RegistrySettingsStorage::store(const QList<Change> &changes)
{
    const std::unique_ptr<TRegistryKey> key = TRegistryKey::OpenWrite(m_root, m_path);
    // One rewrite of the store for all the changes, not one per value.
    key->BeginUpdate();
    for (const Change &change : changes) {
        switch (change.kind) {
        case Change::Write:
            key->WriteString(change.name, change.value);
            break;
        case Change::Remove:
            key->DeleteValue(change.name);
            break;
        case Change::Clear:
            for (const QString &name : key->ValueNames())
                key->DeleteValue(name);
            break;
        }
    }
    key->EndUpdate();
    // The read handle is reopened because OpenWrite may have just created the key, and then a null
    // m_key would hide the written values.
    m_key = TRegistryKey::OpenRead(m_root, m_path);
    return SaveResult::saved();
}

} // namespace quorvix
