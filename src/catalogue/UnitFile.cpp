// Reading unit definition files.
#include "catalogue/Catalogue.h"
#include "catalogue/DayCount.h"
#include "catalogue/WholeFile.h"
#include "catalogue/XmlScanner.h"

#include <QDate>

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
    static void readDimension(XmlScanner &scanner, Category *category);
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
        } else if (name == QLatin1String("abbr")) {
            const QString lang = scanner.attribute(u"lang");
            unit->m_abbreviations.addText(scanner.readElementText(), lang);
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
        } else if (name == QLatin1String("dimension")) {
            readDimension(scanner, category);
        } else {
            scanner.skipElement();
        }
    }
    category->resolveAll();
}

// A dimension that does not read, or a factor that is not a positive
// number, leaves the category without one: it then converts only within
// itself, as a file without dimensions does.
void UnitFileReader::readDimension(XmlScanner &scanner, Category *category)
{
    const QString factorText = scanner.attribute(u"factor");
    const std::optional<Dimension> dimension = Dimension::fromText(scanner.readElementText());
    long double factor = 1.0L;
    if (!factorText.isEmpty() && (!textToFloat(factorText, factor) || !(factor > 0)))
        return;
    category->m_dimension = dimension;
    category->m_dimensionFactor = factor;
    category->m_dimensionFactorText = dimension ? factorText : QString();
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

LoadProblem Catalogue::loadFromFile(const QString &fileName)
{
    const WholeFileRead file = readWholeFile(fileName, FileSizeLimit::UnitFile);
    if (file.status == WholeFileRead::Missing)
        return {fileName, 0, file.problem};
    if (!file.isRead())
        return {fileName, 0, QStringLiteral("the file cannot be read: ") + file.problem};
    const QByteArray &document = file.data;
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
