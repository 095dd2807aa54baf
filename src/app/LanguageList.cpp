#include "app/LanguageList.h"

#include "platform/ProfileFile.h"

#include <QCollator>
#include <QDir>

#include <algorithm>
#include <array>

namespace quorvix {

namespace {

constexpr int FlagWidth = 15;
constexpr int FlagHeight = 9;

constexpr std::array<QRgb, 16> FlagPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QStringList languageFiles(const QString &folder)
{
    return folder.isEmpty()
               ? QStringList()
               : QDir(folder).entryList({QStringLiteral("*.lng")}, QDir::Files | QDir::Hidden);
}

LanguageEntry builtInEntry(UiLanguage language)
{
    LanguageEntry entry;
    entry.displayText = languageCode(language);
    entry.flag = MakeFlagBitmap(BuiltInFlags[language == UiLanguage::German ? 0 : 1]);
    entry.choice.language = language;
    return entry;
}

} // namespace

QRgb flagColor(char c)
{
    if (c >= '0' && c <= '9')
        return FlagPalette[std::size_t(c - '0')];
    if (c >= 'A' && c <= 'F')
        return FlagPalette[std::size_t(c - 'A' + 10)];
    return FlagPalette[0];
}

QImage MakeFlagBitmap(const QByteArray &pixels)
{
    if (pixels.size() != FlagWidth * FlagHeight)
        return QImage();
    QImage flag(FlagWidth, FlagHeight, QImage::Format_RGB32);
    for (int row = 0; row < FlagHeight; ++row) {
        for (int column = 0; column < FlagWidth; ++column)
            flag.setPixel(column, row, flagColor(pixels.at(row * FlagWidth + column)));
    }
    return flag;
}

QImage transparentFlag(const QImage &flag)
{
    QImage drawn = flag.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < drawn.height(); ++row) {
        for (int column = 0; column < drawn.width(); ++column) {
            if (drawn.pixel(column, row) == FlagTransparentColor)
                drawn.setPixel(column, row, qRgba(0, 0, 0, 0));
        }
    }
    return drawn;
}

LanguageEntry languageFileEntry(const QString &folder, const QString &fileName)
{
    const TProfileFile file(QDir(folder).filePath(fileName), FileSizeLimit::LanguageFile);
    LanguageEntry entry;
    entry.displayText = decodeLangText(file.ReadString("Customizer", "1")) + QStringLiteral(" (") +
                        fileName + QLatin1Char(')');
    entry.flag = MakeFlagBitmap(file.ReadString("Flag", "Pixels"));
    entry.choice = {UiLanguage::External, fileName};
    return entry;
}

QVector<LanguageEntry> availableLanguages(const QString &folder)
{
    QVector<LanguageEntry> entries{builtInEntry(UiLanguage::German),
                                   builtInEntry(UiLanguage::English)};
    for (const QString &fileName : languageFiles(folder))
        entries.append(languageFileEntry(folder, fileName));

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const LanguageEntry &a, const LanguageEntry &b) {
                         return collator.compare(a.displayText, b.displayText) < 0;
                     });
    return entries;
}

bool isListedLanguageFile(const QString &folder, const QString &fileName)
{
    return !fileName.isEmpty() && languageFiles(folder).contains(fileName);
}

LanguageChoice offeredLanguage(const QString &folder, const LanguageChoice &choice)
{
    if (choice.language != UiLanguage::External || isListedLanguageFile(folder, choice.fileName))
        return choice;
    return LanguageChoice{UiLanguage::English, QString()};
}

int indexOfLanguage(const QVector<LanguageEntry> &entries, const LanguageChoice &choice)
{
    for (int i = 0; i < entries.size(); ++i) {
        const LanguageChoice &candidate = entries.at(i).choice;
        if (candidate.language != choice.language)
            continue;
        // A built-in language matches whatever file name was last chosen;
        // a file matches by its exact name.
        if (choice.language != UiLanguage::External || candidate.fileName == choice.fileName)
            return i;
    }
    return -1;
}

} // namespace quorvix
