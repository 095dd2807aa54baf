#include "platform/ProfileSettingsStorage.h"

ProfileSettingsStorage::ProfileSettingsStorage(const QString &fileName, const QByteArray &section,
                                               Access access)
    : m_fileName(fileName), m_section(section), m_access(access), m_file(fileName)
{
}

bool ProfileSettingsStorage::exists() const
{
    return m_file.SectionExists(m_section);
}

std::optional<QString> ProfileSettingsStorage::storedString(const QString &name) const
{
    if (const auto value = m_file.Value(m_section, name.toLocal8Bit()))
        return QString::fromLocal8Bit(*value);
    return std::nullopt;
}

bool ProfileSettingsStorage::store(const QList<Change> &changes)
{
    if (m_access == Access::ReadOnly)
        return false;
    TProfileFile file(m_fileName);
    for (const Change &change : changes) {
        switch (change.kind) {
        case Change::Write:
            file.WriteString(m_section, change.name.toLocal8Bit(), change.value.toLocal8Bit());
            break;
        case Change::Remove:
            file.DeleteKey(m_section, change.name.toLocal8Bit());
            break;
        case Change::Clear:
            for (const QByteArray &key : file.ReadSection(m_section))
                file.DeleteKey(m_section, key);
            break;
        }
    }
    const bool written = file.UpdateFile();
    if (written)
        m_file = file;
    return written;
}
