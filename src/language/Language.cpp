/*
 * Holds the one interface language in force in a function-local static and looks up texts by
 * string ID in it. The source is a built-in table, or the strings read from an external file with
 * the English table behind them. Lookups return raw UTF-8 bytes that decodeLangText turns into a
 * QString, a "-" entry becoming the empty text. initialLanguage reads the stored choice from the
 * machine-wide and the current user's registry keys. putLanguageInForce is the only place that
 * changes what the lookups read.
 */
#include "language/Language.h"

#include "language/LanguageTables.h"

#include "engine/UserLocale.h"
#include "platform/AppContext.h"
#include "platform/ProfileFile.h"
#include "platform/RegistrySettingsStorage.h"

#include <QVector>

namespace quorvix {

const QByteArray BuiltInFlags[2] = {
    QByteArray(45, '0') + QByteArray(45, '9') + QByteArray(45, 'B'),
    QByteArrayLiteral("CCF9FCF9FCF9FCCCCCF9FF9FF9FCCCCCCCF9F9F9FCCCCFFFFFF999FFFFFF999999999999999F"
                      "FFFFF999FFFFFFCCCCF9F9F9FCCCCCCCF9FF9FF9FCCCCCF9FCF9FCF9FCC"),
};

namespace {

// One numbered entry of an external file, its text kept as the file's bytes.
struct ExternalString
{
    int id;
    QByteArray text;
};

// The language the lookups read.
struct LanguageInForce
{
    UiLanguage language = UiLanguage::English;
    QVector<ExternalString> externalStrings; // empty unless an external file
};

// Function-local static, so the state exists with English in force before any call of
// putLanguageInForce.
LanguageInForce &inForce()
{
    static LanguageInForce state;
    return state;
}

// Any language other than German reads the English table; the scan is linear and the first entry
// with the ID wins. Returns null when the ID is absent.
const char *findBuiltIn(UiLanguage language, int id)
{
    const bool german = language == UiLanguage::German;
    const LangString *table = german ? GermanStrings : EnglishStrings;
    const std::size_t count = german ? GermanStringCount : EnglishStringCount;
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].ID == id)
            return table[i].Text;
    }
    return nullptr;
}

// Turns a table's "-" into the empty text; any other text, empty included, passes unchanged.
QByteArray emptyForDash(const QByteArray &text)
{
    return text == "-" ? QByteArray() : text;
}

// Example: ID 42 gives "<42>".
QByteArray marker(int id)
{
    return '<' + QByteArray::number(id) + '>';
}

QByteArray lookup(int id, bool hint)
{
    const LanguageInForce &state = inForce();
    // The file's entries come first; of two entries with the same ID the earlier one is returned.
    if (state.language == UiLanguage::External) {
        for (const ExternalString &entry : state.externalStrings) {
            if (entry.id == id)
                return emptyForDash(entry.text);
        }
        // Missing from the file: the English table, with the caption marker
        // for hints too.
        if (const char *text = findBuiltIn(UiLanguage::English, id))
            return emptyForDash(QByteArray(text));
        return marker(id);
    }
    if (const char *text = findBuiltIn(state.language, id))
        return emptyForDash(QByteArray(text));
    // A built-in language gives hints a single blank rather than the marker. Example: with an ID
    // 9999 in no table, langHint(9999) gives " " and langText(9999) gives "<9999>".
    return hint ? QByteArray(" ") : marker(id);
}

QVector<ExternalString> readLanguageFile(const QString &path)
{
    QVector<ExternalString> strings;
    const TProfileFile file(path, FileSizeLimit::LanguageFile);
    for (const auto &[key, value] : file.ReadSectionValues("Customizer")) {
        // Every occurrence of a key reads the value of its first occurrence.
        bool ok = false;
        // Keys are read as base-10 integers; a key such as "abc" fails and is skipped.
        const int id = key.toInt(&ok, 10);
        if (!ok)
            continue; // not a string ID: the line is passed over
        // Entries keep the section's order, so lookup searches them in file order.
        strings.append({id, file.ReadString("Customizer", key)});
    }
    return strings;
}

// A stored string value; longer than 255 characters counts as missing.
std::optional<QString> storedLanguageValue(const SettingsStorage &storage, const QString &name)
{
    std::optional<QString> value = storage.readString(name);
    // A missing value and a too long one both give nullopt, so the caller falls back the same way
    // for either.
    if (value && value->size() > 255)
        return std::nullopt;
    return value;
}

} // namespace

QString languageCode(UiLanguage language)
{
    switch (language) {
    case UiLanguage::German:
        return QStringLiteral("deutsch");
    case UiLanguage::English:
        return QStringLiteral("english");
    case UiLanguage::External:
        break;
    }
    // External, and any value outside the enum, give "<extern>".
    return QStringLiteral("<extern>");
}

LanguageChoice chooseStoredLanguage(LanguageChoice current, const QString &code,
                                    const QString &fileName)
{
    if (code == languageCode(UiLanguage::German)) {
        current.language = UiLanguage::German;
    } else if (code == languageCode(UiLanguage::English)) {
        current.language = UiLanguage::English;
    } else {
        // Any unrecognised code, "<extern>" or not, selects the external file; the comparison is
        // case-sensitive, so "Deutsch" does too.
        current.language = UiLanguage::External;
        current.fileName = fileName;
    }
    return current;
}

LanguageChoice initialLanguage()
{
    const RegistrySettingsStorage machine(RegistryRoot::LocalMachine, SettingsKeyPath);
    const RegistrySettingsStorage user(RegistryRoot::CurrentUser, SettingsKeyPath);
    const QString languageName = QStringLiteral("Language");

    std::optional<QString> language = storedLanguageValue(machine, languageName);
    // A user value that is present overrides the machine's, even when it is empty; an empty result
    // then falls through to the locale. Example: machine "deutsch" with user "" gives the locale's
    // choice.
    if (auto userLanguage = storedLanguageValue(user, languageName))
        language = userLanguage;
    if (language && !language->isEmpty()) {
        // The file name comes from the user key whenever that key exists, even if the code came
        // from the machine key.
        const SettingsStorage &fileKey = user.exists() ? user : machine;
        const QString file =
            storedLanguageValue(fileKey, QStringLiteral("LanguageFile")).value_or(QString());
        return chooseStoredLanguage(LanguageChoice(), *language, file);
    }
    LanguageChoice choice;
    choice.language = userLocaleIsGerman() ? UiLanguage::German : UiLanguage::English;
    return choice;
}

void putLanguageInForce(UiLanguage language, const QString &filePath)
{
    LanguageInForce &state = inForce();
    // Cleared first so that a built-in language leaves no strings of an earlier file behind.
    state.externalStrings.clear();
    state.language = language;
    if (language == UiLanguage::External)
        state.externalStrings = readLanguageFile(filePath);
}

UiLanguage languageInForce()
{
    return inForce().language;
}

QString decodeLangText(const QByteArray &text)
{
    // The UTF-8 decoder of the WHATWG Encoding Standard: each maximal
    // malformed part becomes one replacement character and the rest of the
    // text is kept, so a caption never vanishes for one bad byte.
    QString result;
    result.reserve(text.size());
    char32_t code = 0;
    int needed = 0;
    int seen = 0;
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text.at(i));
        if (needed == 0) {
            if (byte <= 0x7F) {
                result.append(QChar(byte));
            } else if (byte >= 0xC2 && byte <= 0xDF) {
                needed = 1;
                code = byte & 0x1F;
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                // The narrowed ranges exclude overlong forms after E0 and surrogates after ED;
                // after F0 and F4 they keep code points between 10000 and 10FFFF.
                lower = byte == 0xE0 ? 0xA0 : 0x80;
                upper = byte == 0xED ? 0x9F : 0xBF;
                needed = 2;
                code = byte & 0x0F;
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                lower = byte == 0xF0 ? 0x90 : 0x80;
                upper = byte == 0xF4 ? 0x8F : 0xBF;
                needed = 3;
                code = byte & 0x07;
            } else {
                result.append(QChar::ReplacementCharacter);
            }
            continue;
        }
        // Only the first continuation byte is checked against the narrowed range; the range is
        // reset to 80..BF right after it passes.
        if (byte < lower || byte > upper) {
            // The sequence ends unfinished; this byte starts anew.
            needed = seen = 0;
            lower = 0x80;
            upper = 0xBF;
            result.append(QChar::ReplacementCharacter);
            // Stepping back makes the loop read the offending byte again as the start of a new
            // sequence. Example: E0 80 gives two replacement characters, one for the cut E0 and
            // one for the lone 80.
            --i;
            continue;
        }
        lower = 0x80;
        upper = 0xBF;
        // Example: C3 A4 starts with code 03, then (03 << 6) | 24 = E4, appended as U+00E4.
        code = (code << 6) | (byte & 0x3F);
        if (++seen == needed) {
            result.append(QString::fromUcs4(&code, 1));
            needed = seen = 0;
        }
    }
    // A text that ends inside a sequence gets one replacement character for it.
    if (needed != 0)
        result.append(QChar::ReplacementCharacter);
    return result;
}

QString langText(int id)
{
    return decodeLangText(lookup(id, false));
}

QString langHint(int id)
{
    return decodeLangText(lookup(id, true));
}

QString catalogueLanguage()
{
    // The code is whatever ID 6 gives, the "<6>" marker included if no table has it.
    return langText(6);
}

} // namespace quorvix
