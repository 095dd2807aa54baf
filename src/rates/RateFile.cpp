#include "rates/RateFile.h"

#include "engine/Catalogue.h"
#include "engine/DayCount.h"
#include "engine/UnitFileWriting.h"
#include "engine/XmlText.h"
#include "core/WholeFile.h"
#include "rates/RateConverter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace quorvix {

namespace {

const QString CurrencyCategory = QStringLiteral("currencies");

// Each text of a list once, in the order of first appearance, with its
// language when it has one.
QByteArray textElements(const LocalizedTexts &texts, const char *element)
{
    QByteArray elements;
    QList<QPair<QString, QString>> seen;
    for (int i = 0; i < texts.count(); ++i) {
        const LocalizedText &entry = texts.at(i);
        if (seen.contains({entry.lang, entry.text}))
            continue;
        seen.append({entry.lang, entry.text});
        elements += QByteArray("<") + element;
        if (!entry.lang.isEmpty())
            elements += " lang=\"" + xmlEscaped(entry.lang, XmlPlace::AttributeValue) + '"';
        elements += '>' + xmlEscaped(entry.text, XmlPlace::ElementText) + "</" + element + '>';
    }
    return elements;
}

// A currency as the update writes it: merged into the unit of its code,
// with its names, abbreviations, definition and date (an empty date
// element changes nothing when read).
QByteArray currencyLine(const Unit &unit)
{
    QByteArray line = "<unit ref=\"" + xmlEscaped(unit.id(), XmlPlace::AttributeValue) + "\">";
    line += textElements(unit.names(), "name");
    line += textElements(unit.abbreviations(), "abbr");
    if (!unit.definition().isEmpty())
        line +=
            "<definition>" + xmlEscaped(unit.definition(), XmlPlace::ElementText) + "</definition>";
    const QByteArray date = unit.time() != 0 ? unitFileDate(unit.time()) : QByteArray();
    return line + "<time>" + date + "</time></unit>";
}

} // namespace

QByteArray mergedRateDocument(const QString &existingFile, const QByteArray &document)
{
    // The catalogue's own reader merges the two as start-up will: by code,
    // the later definition and date winning.
    Catalogue merged;
    if (QFileInfo(existingFile).isFile())
        merged.loadFromFile(existingFile);
    merged.loadFromData(document);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    writeCurrencyDocumentStart(output);
    if (const Category *currencies = merged.findCategory(CurrencyCategory)) {
        for (int i = 0; i < currencies->count(); ++i)
            writeLine(output, currencyLine(*currencies->unit(i)));
    }
    writeCurrencyDocumentEnd(output);
    return output.data();
}

QString saveRateFile(const CurrencyFiles &files, const QByteArray &document)
{
    if (files.mode.writesNothing())
        return QString();
    const QString target = files.target();
    // An unknown folder is not the file-system root.
    if (target.isEmpty())
        return QStringLiteral("no data folder to save %1 in").arg(QLatin1String(CurrencyFileName));
    const QString folder = QFileInfo(target).path();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
    const QByteArray merged = mergedRateDocument(target, document);
    const WholeFileWrite written = replaceWholeFile(target, merged);
    if (written.isWritten())
        return QString();
    return QStringLiteral("cannot save %1: %2")
        .arg(QDir::toNativeSeparators(target), written.problem);
}

} // namespace quorvix
