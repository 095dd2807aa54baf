/*
 * Keeps settings in one section of a profile file, converting names and values between QString and
 * bytes according to the chosen encoding. m_file holds the file as last read or saved and serves
 * every read. store instead reads the file from disk again, applies the changes to that copy and
 * writes it. Only a successful write replaces m_file, so a failed one leaves the values read so
 * far in place.
 */
#include "platform/ProfileSettingsStorage.h"

#include <QDir>
#include <QStringDecoder>

namespace quorvix {

namespace {

// Windows-1252 is Latin-1 but for 0x80..0x9F, where it has letters and
// punctuation; its five unassigned bytes keep their C1 control codes.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte becomes one UTF-16 unit: 0x80..0x9F through the table, every other byte as its Latin-1
// code point. The result therefore has as many characters as there are bytes.
QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.append(
            QChar(byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte)));
    }
    return text;
}

} // namespace

ProfileSettingsStorage::ProfileSettingsStorage(const QString &fileName, const QByteArray &section,
                                               Access access, Encoding encoding)
    : m_fileName(fileName), m_section(section), m_access(access), m_encoding(encoding),
      m_file(fileName)
{
}

bool ProfileSettingsStorage::exists() const
{
    return m_file.SectionExists(m_section);
}

QByteArray ProfileSettingsStorage::encoded(const QString &text) const
{
    return m_encoding == Encoding::Unicode ? text.toUtf8() : text.toLocal8Bit();
}

QString ProfileSettingsStorage::decoded(const QByteArray &bytes) const
{
    if (m_encoding == Encoding::System)
        return QString::fromLocal8Bit(bytes);
    // The whole value falls back to Windows-1252 if any byte is not valid UTF-8. For example, a
    // lone byte 0xE9 fails as UTF-8 and reads as 'é'.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

std::optional<QString> ProfileSettingsStorage::storedString(const QString &name) const
{
    // Names are encoded the same way for lookup, and TProfileFile then matches them without regard
    // to ASCII case.
    if (const auto value = m_file.Value(m_section, encoded(name)))
        return decoded(*value);
    return std::nullopt;
}

SaveResult ProfileSettingsStorage::store(const QList<Change> &changes)
{
    if (m_access == Access::ReadOnly)
        return SaveResult::failed(QStringLiteral("The settings file %1 is read-only")
                                      .arg(QDir::toNativeSeparators(m_fileName)));
    // Reading the file afresh keeps sections that others wrote since m_file was read.
    TProfileFile file(m_fileName);
    for (const Change &change : changes) {
        switch (change.kind) {
        case Change::Write:
            file.WriteString(m_section, encoded(change.name), encoded(change.value));
            break;
        case Change::Remove:
            file.DeleteKey(m_section, encoded(change.name));
            break;
        case Change::Clear:
            // ReadSection lists duplicate keys once each, and each DeleteKey removes one
            // occurrence, so every line of the section goes.
            for (const QByteArray &key : file.ReadSection(m_section))
                file.DeleteKey(m_section, key);
            break;
        }
    }
    if (!file.UpdateFile())
        return SaveResult::failed(
            QStringLiteral("Cannot write the settings file %1: %2")
                .arg(QDir::toNativeSeparators(m_fileName), file.WriteProblem()));
    // m_file changes only after a successful write, so later reads reflect the file as saved.
    m_file = file;
    return SaveResult::saved();
}

} // namespace quorvix
