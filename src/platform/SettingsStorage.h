// One group of the program's stored settings: named string values, read
// and written through this one interface wherever they are kept. Two
// implementations: a key of the settings store (RegistrySettingsStorage.h)
// and a section of a profile file such as "quorvix.ini"
// (ProfileSettingsStorage.h).
//
// Reads see the stored group with this object's own pending changes on top.
// Changes stay pending until commit() writes them all at once, in the order
// they were made. A pending change applies to a name in any letter case, as
// both stores treat names on Windows.
#pragma once

#include "platform/SaveResult.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvix {

class SettingsStorage
{
public:
    virtual ~SettingsStorage();
    SettingsStorage(const SettingsStorage &) = delete;
    SettingsStorage &operator=(const SettingsStorage &) = delete;

    // Whether the group existed when it was opened.
    virtual bool exists() const = 0;

    // A string value, or nothing when it is missing.
    std::optional<QString> readString(const QString &name) const;
    // The same with a missing value read as defaultValue.
    QString readString(const QString &name, const QString &defaultValue) const;

    void writeString(const QString &name, const QString &value);
    void remove(const QString &name);
    // Removes every value of the group.
    void clear();

    bool hasPendingChanges() const { return !m_changes.isEmpty(); }
    // Writes the pending changes; the pending changes are dropped either
    // way. A store that cannot be written is left whole, and the result
    // names the cause; so does a store that takes no writes (the read-only
    // profile of CD mode). Without pending changes nothing is written, and
    // the result is saved.
    SaveResult commit();

protected:
    SettingsStorage() = default;

    struct Change
    {
        enum Kind
        {
            Write,
            Remove,
            Clear
        };
        Kind kind;
        QString name;
        QString value;
    };

    // The value as stored when the group was opened.
    virtual std::optional<QString> storedString(const QString &name) const = 0;
    // Writes the changes, in order. May raise Error (PlatformError) instead
    // of returning a failure; commit() turns that into the result.
    virtual SaveResult store(const QList<Change> &changes) = 0;

private:
    QList<Change> m_changes;
};

} // namespace quorvix
