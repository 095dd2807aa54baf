// Writing the catalogue as a unit definition file.
#include "catalogue/Catalogue.h"

#include <QBuffer>
#include <QSaveFile>

namespace {

QByteArray escaped(const QString &text, bool attribute)
{
    QString result = text;
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    if (attribute)
        result.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return result.toUtf8();
}

void writeNames(QIODevice &stream, const LocalizedTexts &names, int indent)
{
    for (int i = 0; i < names.count(); ++i) {
        const LocalizedText &entry = names.at(i);
        writeLine(stream, QByteArray(indent, ' ') + "<name lang=\"" + escaped(entry.lang, true) +
                              "\">" + escaped(entry.text, false) + "</name>");
    }
}

} // namespace

void writeLine(QIODevice &stream, const QByteArray &line)
{
    stream.write(line);
    stream.write("\r\n", 2);
}

void Catalogue::saveToStream(QIODevice &stream) const
{
    writeLine(stream, "<units>");
    for (const auto &group : m_groups) {
        writeLine(stream, "  <group>");
        writeNames(stream, group->names(), 4);
        writeLine(stream, "  </group>");
    }
    for (const auto &category : m_categories) {
        writeLine(stream, "  <class>");
        writeNames(stream, category->names(), 4);
        for (int i = 0; i < category->count(); ++i) {
            const Unit *unit = category->unit(i);
            writeLine(stream, "    <unit>");
            writeNames(stream, unit->names(), 6);
            writeLine(stream, "      <abbr>" + escaped(unit->abbreviation(), false) + "</abbr>");
            // A base unit read back from a saved file has no definition;
            // it stays the base in the next save too. A reciprocal unit
            // keeps its definition even when that is "1".
            const bool base = (unit->definition() == QLatin1String("1") && !unit->isReciprocal()) ||
                              (unit == category->baseUnit() && unit->definition().isEmpty());
            if (base)
                writeLine(stream, "      <base/>");
            else
                writeLine(stream, "      <definition>" + escaped(unit->definition(), false) +
                                      "</definition>");
            if (unit->isReciprocal())
                writeLine(stream, "      <reciprocal/>");
            if (unit->isCommon())
                writeLine(stream, "      <common/>");
            writeLine(stream, "    </unit>");
        }
        writeLine(stream, "  </class>");
    }
    writeLine(stream, "</units>");
}

QByteArray Catalogue::saveToData() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    saveToStream(buffer);
    return buffer.data();
}

void Catalogue::saveToFile(const QString &fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EngineError(QStringLiteral("Cannot create file %1").arg(fileName));
    saveToStream(file);
    if (!file.commit())
        throw EngineError(QStringLiteral("Cannot create file %1").arg(fileName));
}
