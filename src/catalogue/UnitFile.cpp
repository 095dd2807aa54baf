// Reading and writing unit definition files.
#include "catalogue/Catalogue.h"
#include "catalogue/DayCount.h"
#include "catalogue/XmlScanner.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QSaveFile>

namespace {

// "YYYY-MM-DD" as a day count since 1899-12-30; false for any other text or
// a day that does not exist. A part that is not a number counts as 2000, 1
// and 1 respectively.
bool readTime(const QString &text, double &time)
{
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return false;
    auto part = [&](int from, int length, int fallback) {
        bool ok = false;
        const int value = text.mid(from, length).toInt(&ok, 10);
        return ok ? value : fallback;
    };
    const int year = part(0, 4, 2000);
    const int month = part(5, 2, 1);
    const int day = part(8, 2, 1);
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    time = dayCountFromDate(QDate(year, month, day));
    return true;
}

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

// Reads unit definition documents into a catalogue; the one place that
// builds categories, groups and units.
class UnitFileReader
{
public:
    static void read(XmlScanner &scanner, Catalogue &catalogue);

private:
    static void readUnitsContent(XmlScanner &scanner, Catalogue &catalogue);
    static void readGroup(XmlScanner &scanner, UnitGroup *group);
    static void readCategory(XmlScanner &scanner, Category *category);
    static void readUnit(XmlScanner &scanner, Unit *unit);
};

void UnitFileReader::readUnit(XmlScanner &scanner, Unit *unit)
{
    const Catalogue *catalogue = unit->category()->catalogue();
    while (scanner.scan()) {
        const XmlScanner::Kind kind = scanner.kind();
        if (kind == XmlScanner::EndTag)
            return;
        if (kind != XmlScanner::StartTag && kind != XmlScanner::EmptyTag)
            continue;
        const QString &name = scanner.name();
        if (name == QLatin1String("name")) {
            const QString lang = scanner.attribute(u"lang");
            unit->m_names.addText(scanner.readElementText(), lang);
            unit->category()->unitTextsChanged();
        } else if (name == QLatin1String("abbr")) {
            const QString lang = scanner.attribute(u"lang");
            unit->m_abbreviations.addText(scanner.readElementText(), lang);
            unit->category()->unitTextsChanged();
        } else if (name == QLatin1String("definition")) {
            unit->m_definition = scanner.readElementText();
        } else if (name == QLatin1String("time")) {
            double time = 0;
            if (readTime(scanner.readElementText(), time))
                unit->m_time = time;
        } else if (name == QLatin1String("base") || name == QLatin1String("common") ||
                   name == QLatin1String("reciprocal") || name == QLatin1String("group")) {
            if (name == QLatin1String("base")) {
                const_cast<Category *>(unit->category())->m_baseUnit = unit;
            } else if (name == QLatin1String("common")) {
                unit->m_common = true;
            } else if (name == QLatin1String("reciprocal")) {
                unit->m_reciprocal = true;
            } else if (const UnitGroup *found = catalogue->findGroup(scanner.attribute(u"ref"))) {
                UnitGroup *group = const_cast<UnitGroup *>(found);
                group->m_members.append(unit);
                unit->m_groups.append(group);
            }
            // Written with an end tag, these elements end at their own end
            // tag, not at the unit's.
            scanner.skipElement();
        } else {
            scanner.skipElement();
        }
    }
}

void UnitFileReader::readCategory(XmlScanner &scanner, Category *category)
{
    while (scanner.scan()) {
        const XmlScanner::Kind kind = scanner.kind();
        if (kind == XmlScanner::EndTag)
            break;
        if (kind != XmlScanner::StartTag)
            continue;
        const QString &name = scanner.name();
        if (name == QLatin1String("unit")) {
            const QString ref = scanner.attribute(u"ref");
            Unit *unit = ref.isEmpty() ? nullptr : category->findMutableUnit(ref);
            if (!unit) {
                const QString id = scanner.attribute(u"id");
                unit = category->addUnit(id.isEmpty() ? ref : id);
            }
            readUnit(scanner, unit);
        } else if (name == QLatin1String("name")) {
            const QString lang = scanner.attribute(u"lang");
            category->m_names.addText(scanner.readElementText(), lang);
        } else if (name == QLatin1String("definition")) {
            category->m_definition = scanner.readElementText();
        } else {
            scanner.skipElement();
        }
    }
    category->resolveAll();
}

void UnitFileReader::readGroup(XmlScanner &scanner, UnitGroup *group)
{
    while (scanner.scan()) {
        const XmlScanner::Kind kind = scanner.kind();
        if (kind == XmlScanner::EndTag)
            return;
        if (kind != XmlScanner::StartTag && kind != XmlScanner::EmptyTag)
            continue;
        if (scanner.name() == QLatin1String("name")) {
            const QString lang = scanner.attribute(u"lang");
            group->m_names.addText(scanner.readElementText(), lang);
        } else {
            scanner.skipElement();
        }
    }
}

void UnitFileReader::readUnitsContent(XmlScanner &scanner, Catalogue &catalogue)
{
    while (scanner.scan()) {
        const XmlScanner::Kind kind = scanner.kind();
        if (kind == XmlScanner::EndTag)
            return;
        if (kind != XmlScanner::StartTag)
            continue;
        const QString &name = scanner.name();
        if (name == QLatin1String("class")) {
            const QString ref = scanner.attribute(u"ref");
            Category *category =
                ref.isEmpty() ? nullptr : const_cast<Category *>(catalogue.findCategory(ref));
            if (!category) {
                const QString id = scanner.attribute(u"id");
                category = catalogue.addCategory(id.isEmpty() ? ref : id);
            }
            readCategory(scanner, category);
        } else if (name == QLatin1String("group")) {
            const QString id = scanner.attribute(u"id");
            readGroup(scanner, catalogue.addGroup(id.isEmpty() ? scanner.attribute(u"ref") : id));
        } else {
            scanner.skipElement();
        }
    }
}

void UnitFileReader::read(XmlScanner &scanner, Catalogue &catalogue)
{
    const DecimalSeparatorScope pointWhileReading(QLatin1Char('.'));
    while (scanner.scan()) {
        if (scanner.kind() != XmlScanner::StartTag)
            continue;
        if (scanner.name() == QLatin1String("units"))
            readUnitsContent(scanner, catalogue);
        else
            scanner.skipElement();
    }
}

void writeLine(QIODevice &stream, const QByteArray &line)
{
    stream.write(line);
    stream.write("\r\n", 2);
}

LoadProblem Catalogue::loadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return {fileName, 0, QStringLiteral("file not found")};
        return {fileName, 0, QStringLiteral("the file cannot be read: ") + file.errorString()};
    }
    const QByteArray document = file.readAll();
    if (document.isEmpty())
        return {fileName, 0, QStringLiteral("the file is empty")};
    LoadProblem problem = loadFromData(document);
    if (!problem.isNull())
        problem.fileName = fileName;
    return problem;
}

LoadProblem Catalogue::loadFromStream(QIODevice &stream)
{
    // The whole stream counts, wherever its position: a buffer just
    // written is read from its first byte.
    if (!stream.isSequential())
        stream.seek(0);
    return loadFromData(stream.readAll());
}

LoadProblem Catalogue::loadFromData(const QByteArray &document)
{
    if (document.isEmpty())
        return {QString(), 0, QStringLiteral("the document is empty")};
    XmlScanner scanner(document);
    UnitFileReader::read(scanner, *this);
    if (scanner.errorMessage().isEmpty())
        return {};
    return {QString(), scanner.errorLine(), scanner.errorMessage()};
}

QString LoadProblem::text() const
{
    if (line <= 0)
        return QStringLiteral("%1: %2").arg(fileName, message);
    return QStringLiteral("%1 line %2: %3").arg(fileName).arg(line).arg(message);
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
