// Settings kept in one section of a profile file (ProfileFile.h), such as
// section "Settings" of "quorvix.ini". Names and values are 8-bit text in
// the system's code page.
#pragma once

#include "platform/ProfileFile.h"
#include "platform/SettingsStorage.h"

class ProfileSettingsStorage : public SettingsStorage
{
public:
    enum class Access
    {
        ReadWrite,
        ReadOnly // commit() writes nothing
    };

    // Reads the file; a missing file reads as one without values.
    ProfileSettingsStorage(const QString &fileName, const QByteArray &section,
                           Access access = Access::ReadWrite);

    bool exists() const override;

protected:
    std::optional<QString> storedString(const QString &name) const override;
    // Applies the changes to the file as it stands now (so that other
    // sections written in the meantime stay) and replaces it atomically.
    // A file that cannot be written is left whole and false is returned;
    // no error is raised.
    bool store(const QList<Change> &changes) override;

private:
    QString m_fileName;
    QByteArray m_section;
    Access m_access;
    TProfileFile m_file;
};
