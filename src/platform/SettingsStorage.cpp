/*
 * Implements the shared part of a settings group: writes, removals and clears are only queued in a
 * list. Reads replay that list newest first over the value the subclass reports as stored. commit
 * hands a non-empty list to the subclass's store() once, and turns an Error or standard exception
 * it raises into a failed result.
 */
#include "platform/SettingsStorage.h"

#include "core/Error.h"

#include <exception>
#include <utility>

namespace quorvix {

SettingsStorage::~SettingsStorage() = default;

std::optional<QString> SettingsStorage::readString(const QString &name) const
{
    // The latest pending change that touches the name decides.
    for (auto change = m_changes.crbegin(); change != m_changes.crend(); ++change) {
        if (change->kind == Change::Clear)
            return std::nullopt;
        // Names match in any letter case, so a pending write to "WIDTH" answers a read of "Width".
        if (change->name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (change->kind == Change::Remove)
            return std::nullopt;
        return change->value;
    }
    return storedString(name);
}

QString SettingsStorage::readString(const QString &name, const QString &defaultValue) const
{
    return readString(name).value_or(defaultValue);
}

void SettingsStorage::writeString(const QString &name, const QString &value)
{
    m_changes.append({Change::Write, name, value});
}

void SettingsStorage::remove(const QString &name)
{
    m_changes.append({Change::Remove, name, QString()});
}

void SettingsStorage::clear()
{
    m_changes.append({Change::Clear, QString(), QString()});
}

SaveResult SettingsStorage::commit()
{
    // Taking the list out before store() runs is what drops the changes even when store() throws.
    const QList<Change> changes = std::exchange(m_changes, {});
    if (changes.isEmpty())
        return SaveResult::saved();
    try {
        return store(changes);
    } catch (const Error &error) {
        return SaveResult::failed(error.message());
    } catch (const std::exception &error) {
        return SaveResult::failed(QString::fromUtf8(error.what()));
    }
}

} // namespace quorvix
