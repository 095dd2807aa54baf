// Writing the catalogue as a unit definition file.
#include "engine/UnitFileWriting.h"

#include "engine/Catalogue.h"
#include "engine/DayCount.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/XmlText.h"
#include "core/WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace quorvix {

namespace {

// Links are followed at most this deep, as the system's own lookup does.
constexpr int MaxLinkDepth = 40;

QString cannotCreate(const QString &fileName)
{
    return QStringLiteral("Cannot create file %1").arg(fileName);
}

QString cannotWrite(const QString &fileName, const QIODevice &device)
{
    return QStringLiteral("Cannot write file %1: %2").arg(fileName, device.errorString());
}

// One line per entry, each with its language; abbreviations without one
// are written without the attribute.
void writeTexts(QIODevice &stream, const LocalizedTexts &texts, const char *element, int indent,
                bool alwaysLang)
{
    for (int i = 0; i < texts.count(); ++i) {
        const LocalizedText &entry = texts.at(i);
        QByteArray line = QByteArray(indent, ' ') + '<' + element;
        if (alwaysLang || !entry.lang.isEmpty())
            line += " lang=\"" + xmlEscaped(entry.lang, XmlPlace::AttributeValue) + '"';
        line += '>' + xmlEscaped(entry.text, XmlPlace::ElementText) + "</" + element + '>';
        writeLine(stream, line);
    }
}

void writeNames(QIODevice &stream, const LocalizedTexts &names, int indent)
{
    writeTexts(stream, names, "name", indent, true);
}

// A start tag with its id, when there is one: a file read back takes the
// same ids, so that later files merge into it by reference.
QByteArray startTag(const char *element, const QString &id, int indent)
{
    QByteArray tag = QByteArray(indent, ' ') + '<' + element;
    if (!id.isEmpty())
        tag += " id=\"" + xmlEscaped(id, XmlPlace::AttributeValue) + '"';
    return tag + '>';
}

void writeUnit(QIODevice &stream, const Unit *unit)
{
    writeLine(stream, startTag("unit", unit->id(), 4));
    writeNames(stream, unit->names(), 6);
    // Every abbreviation, since a definition may name a unit by any of them.
    if (unit->abbreviations().count() == 0)
        writeLine(stream, "      <abbr></abbr>");
    writeTexts(stream, unit->abbreviations(), "abbr", 6, false);
    // The mark stands for the definition "1"; any other definition of the
    // base unit is kept beside it. No other unit is marked, whatever its
    // definition, so that the file read back has the same base.
    const bool base = unit == unit->category()->baseUnit();
    if (!base || !(unit->definition().isEmpty() || unit->definition() == QLatin1String("1")))
        writeLine(stream, "      <definition>" +
                              xmlEscaped(unit->definition(), XmlPlace::ElementText) +
                              "</definition>");
    if (base)
        writeLine(stream, "      <base/>");
    if (unit->isReciprocal())
        writeLine(stream, "      <reciprocal/>");
    if (unit->isCommon())
        writeLine(stream, "      <common/>");
    if (unit->time() != 0) // a date before 1899-12-30 counts below 0
        writeLine(stream, "      <time>" + unitFileDate(unit->time()) + "</time>");
    // Each membership names the group's id; the reader joins the first
    // group of that id, as the unit did.
    for (const UnitGroup *group : unit->groups())
        writeLine(stream, "      <group ref=\"" +
                              xmlEscaped(group->id(), XmlPlace::AttributeValue) + "\"/>");
    writeLine(stream, "    </unit>");
}

// The file a save into fileName replaces: fileName itself, or the file at
// the end of the chain of links it starts (which need not exist yet). Empty
// for a chain that does not end.
QString linkedFile(const QString &fileName)
{
    QString path = fileName;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            return path;
        path = info.symLinkTarget();
    }
    return QString();
}

// A device or FIFO is written into as it stands; it is not replaced.
void writeInto(const QString &fileName, const QByteArray &document)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EngineError(cannotCreate(fileName));
    if (file.write(document) != document.size() || !file.flush())
        throw EngineError(cannotWrite(fileName, file));
}

// An ordinary file is replaced at once, or left whole when writing fails.
void replaceFile(const QString &fileName, const QString &path, const QByteArray &document)
{
    const WholeFileWrite written = replaceWholeFile(path, document);
    if (!written.created)
        throw EngineError(cannotCreate(fileName));
    if (!written.isWritten())
        throw EngineError(
            QStringLiteral("Cannot write file %1: %2").arg(fileName, written.problem));
}

} // namespace

void writeLine(QIODevice &stream, const QByteArray &line)
{
    const QByteArray whole = line + "\r\n";
    if (stream.write(whole) != whole.size())
        throw EngineError(QStringLiteral("Cannot write: %1").arg(stream.errorString()));
}

void Catalogue::saveToStream(QIODevice &stream) const
{
    writeLine(stream, "<units>");
    for (const auto &group : m_groups) {
        writeLine(stream, startTag("group", group->id(), 2));
        writeNames(stream, group->names(), 4);
        writeLine(stream, "  </group>");
    }
    for (const auto &category : m_categories) {
        writeLine(stream, startTag("class", category->id(), 2));
        writeNames(stream, category->names(), 4);
        if (!category->definition().isEmpty())
            writeLine(stream, "    <definition>" +
                                  xmlEscaped(category->definition(), XmlPlace::ElementText) +
                                  "</definition>");
        if (category->dimension()) {
            const QString factor = category->dimensionFactorText();
            writeLine(stream, "    <dimension" +
                                  (factor.isEmpty()
                                       ? QByteArray()
                                       : " factor=\"" +
                                             xmlEscaped(factor, XmlPlace::AttributeValue) + '"') +
                                  '>' + category->dimension()->text().toUtf8() + "</dimension>");
        }
        for (int i = 0; i < category->count(); ++i)
            writeUnit(stream, category->unit(i));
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
    const QByteArray document = saveToData();
    const QFileInfo target(fileName); // what a link names
    if (target.isDir())
        throw EngineError(cannotCreate(fileName));
    if (target.exists() && !target.isFile()) {
        writeInto(fileName, document);
        return;
    }
    const QString path = linkedFile(fileName);
    if (path.isEmpty())
        throw EngineError(cannotCreate(fileName));
    replaceFile(fileName, path, document);
}

} // namespace quorvix
