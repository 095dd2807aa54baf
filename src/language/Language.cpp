#include "language/Language.h"

#include "language/LanguageTables.h"

#include "catalogue/Catalogue.h"
#include "platform/Folders.h"
#include "platform/Locale.h"
#include "platform/ProfileFile.h"
#include "platform/SettingsStore.h"

#include <QVector>

quint8 UILanguage = 255;
QString LanguageFileName;
const QString LanguageCodes[3] = {QStringLiteral("deutsch"), QStringLiteral("english"),
                                  QStringLiteral("<extern>")};
const QByteArray BuiltInFlags[2] = {
    QByteArray(45, '0') + QByteArray(45, '9') + QByteArray(45, 'B'),
    QByteArrayLiteral("CCF9FCF9FCF9FCCCCCF9FF9FF9FCCCCCCCF9F9F9FCCCCFFFFFF999FFFFFF999999999999999F"
                      "FFFFF999FFFFFFCCCCF9F9F9FCCCCCCCF9FF9FF9FCCCCCF9FCF9FCF9FCC"),
};

namespace {

struct TExternalString
{
    int ID;
    QByteArray Text;
};

// The table of the external language file in force; empty otherwise.
QVector<TExternalString> ExternalStrings;

const char *const RegistryPath = "Software\\Halvek\\Quorvix";

const char *FindBuiltIn(quint8 language, int id)
{
    const TLangString *table = language == 0 ? GermanStrings : EnglishStrings;
    const std::size_t count = language == 0 ? GermanStringCount : EnglishStringCount;
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].ID == id)
            return table[i].Text;
    }
    return nullptr;
}

QByteArray EmptyForDash(const QByteArray &text)
{
    return text == "-" ? QByteArray() : text;
}

QByteArray CaptionFromTable(quint8 language, int id)
{
    if (const char *text = FindBuiltIn(language, id))
        return EmptyForDash(QByteArray(text));
    return '<' + QByteArray::number(id) + '>';
}

QByteArray Lookup(int id, bool hint)
{
    if (UILanguage == 2) {
        for (const TExternalString &entry : std::as_const(ExternalStrings)) {
            if (entry.ID == id)
                return EmptyForDash(entry.Text);
        }
        // Missing from the file: the English table, with the caption marker
        // for hints too.
        return CaptionFromTable(1, id);
    }
    const quint8 language = UILanguage == 0 ? 0 : 1;
    if (const char *text = FindBuiltIn(language, id))
        return EmptyForDash(QByteArray(text));
    return hint ? QByteArray(" ") : '<' + QByteArray::number(id) + '>';
}

// A stored string value; longer than 255 characters counts as missing.
std::optional<QString> ReadStoredString(const TRegistryKey *key, const QString &name)
{
    if (!key)
        return std::nullopt;
    std::optional<QString> value = key->ReadString(name);
    if (value && value->size() > 255)
        return std::nullopt;
    return value;
}

} // namespace

QString DecodeLangText(const QByteArray &text)
{
    QString result;
    result.reserve(text.size());
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.constData());
    const qsizetype size = text.size();
    auto continuation = [&](qsizetype at) { return at < size && (bytes[at] & 0xC0) == 0x80; };
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            result.append(QChar(lead));
            i += 1;
        } else if ((lead & 0xE0) == 0xC0 && continuation(i + 1)) {
            result.append(QChar(char16_t(((lead & 0x1F) << 6) | (bytes[i + 1] & 0x3F))));
            i += 2;
        } else if ((lead & 0xF0) == 0xE0 && continuation(i + 1) && continuation(i + 2)) {
            result.append(QChar(char16_t(((lead & 0x0F) << 12) | ((bytes[i + 1] & 0x3F) << 6) |
                                         (bytes[i + 2] & 0x3F))));
            i += 3;
        } else {
            return QString();
        }
    }
    return result;
}

QString GetLangText(int id)
{
    return DecodeLangText(Lookup(id, false));
}

QString GetLangHint(int id)
{
    return DecodeLangText(Lookup(id, true));
}

QString LanguageFolder()
{
    return Platform::ShippedDataFolder();
}

void LoadLanguageFromPath(const QString &path, const QString &fileName)
{
    ExternalStrings.clear();
    const TProfileFile file(path);
    for (const auto &[key, value] : file.ReadSectionValues("Customizer")) {
        // Every occurrence of a key reads the value of its first occurrence.
        bool ok = false;
        const int id = key.toInt(&ok, 10);
        if (!ok)
            continue; // not a string ID: the line is passed over
        ExternalStrings.append({id, file.ReadString("Customizer", key)});
    }
    UILanguage = 2;
    LanguageFileName = fileName;
}

void LoadLanguage(quint8 language, const QString &fileName)
{
    ExternalStrings.clear();
    if (language == 0 || language == 1) {
        UILanguage = language;
        return;
    }
    LoadLanguageFromPath(LanguageFolder() + QLatin1Char('/') + fileName, fileName);
}

void SelectLanguage(const QString &code, const QString &fileName)
{
    if (code == LanguageCodes[0])
        LoadLanguage(0, QString());
    else if (code == LanguageCodes[1])
        LoadLanguage(1, QString());
    else
        LoadLanguage(2, fileName);
}

void InitLanguage()
{
    UILanguage = 255;
    const QString path = QString::fromLatin1(RegistryPath);
    const auto machineKey = TRegistryKey::OpenRead(RegistryRoot::LocalMachine, path);
    const auto userKey = TRegistryKey::OpenRead(RegistryRoot::CurrentUser, path);

    std::optional<QString> language =
        ReadStoredString(machineKey.get(), QStringLiteral("Language"));
    if (auto userLanguage = ReadStoredString(userKey.get(), QStringLiteral("Language")))
        language = userLanguage;
    if (language && !language->isEmpty()) {
        const TRegistryKey *fileKey = userKey ? userKey.get() : machineKey.get();
        const QString file =
            ReadStoredString(fileKey, QStringLiteral("LanguageFile")).value_or(QString());
        SelectLanguage(*language, file);
        return;
    }
    LoadLanguage(Platform::UserLocaleIsGerman() ? 0 : 1, QString());
}

QString CatalogueLanguage()
{
    return GetLangText(6);
}
