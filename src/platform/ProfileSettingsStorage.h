// Settings kept in one section of a profile file (ProfileFile.h), such as
// section "Settings" of "quorvix.ini". Names and values are 8-bit text in
// the system's code page, or UTF-8 where the section holds Unicode text.
#pragma once

#include "platform/ProfileFile.h"
#include "platform/SettingsStorage.h"

namespace quorvix {

class ProfileSettingsStorage : public SettingsStorage
{
public:
    enum class Access
    {
        ReadWrite,
        ReadOnly // commit() writes nothing and says so
    };

    enum class Encoding
    {
        System, // the system's 8-bit code page
        // UTF-8 is written; a stored value that is not valid UTF-8 was
        // written the old way and reads as Windows-1252.
        Unicode
    };

    // Reads the file; a missing file reads as one without values.
    ProfileSettingsStorage(const QString &fileName, const QByteArray &section,
                           Access access = Access::ReadWrite, Encoding encoding = Encoding::System);

    bool exists() const override;

protected:
    std::optional<QString> storedString(const QString &name) const override;
    // Applies the changes to the file as it stands now (so that other
    // sections written in the meantime stay) and replaces it atomically.
    // A file that cannot be written is left whole, and the result names
    // the cause ("Cannot write the settings file <file>: The disk is
    // full").
    SaveResult store(const QList<Change> &changes) override;

private:
    QByteArray encoded(const QString &text) const;
    QString decoded(const QByteArray &bytes) const;

    QString m_fileName;
    QByteArray m_section;
    Access m_access;
    Encoding m_encoding;
    TProfileFile m_file;
};

} // namespace quorvix
