// Reading unit definition files.
#include "engine/UnitFileReading.h"

#include "engine/Catalogue.h"
#include "engine/DayCount.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/QuantityParser.h"
#include "engine/XmlScanner.h"
#include "core/WholeFile.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <optional>

namespace quorvix {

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

// A document in UTF-16 or UTF-32, told by its byte-order mark or by a
// first "<" in that form, as UTF-8; any other document as it stands.
QByteArray utf8Document(const QByteArray &document)
{
    const std::optional<QStringConverter::Encoding> encoding =
        QStringConverter::encodingForData(document, u'<');
    if (!encoding || *encoding == QStringConverter::Utf8 || *encoding == QStringConverter::Latin1 ||
        *encoding == QStringConverter::System)
        return document;
    QStringDecoder decoder(*encoding);
    const QString text = decoder.decode(document);
    return text.toUtf8();
}

// How a problem names a unit: its abbreviation, else its name, else its id.
QString unitLabel(const Unit *unit)
{
    QString label = unit->abbreviation();
    if (label.isEmpty())
        label = unit->name();
    if (label.isEmpty())
        label = unit->id();
    return QLatin1Char('"') + label + QLatin1Char('"');
}

QString laterUnitMessage(const Unit *unit, const Unit *named)
{
    if (named == unit)
        return QStringLiteral("the definition of %1 names the unit itself; its number was taken "
                              "in base units")
            .arg(unitLabel(unit));
    return QStringLiteral("the definition of %1 names %2, which is listed after it; its number "
                          "was taken in base units")
        .arg(unitLabel(unit), unitLabel(named));
}

// The units of a category in list order, for telling which of two comes
// first.
class UnitOrder
{
public:
    explicit UnitOrder(const Category &category) : m_category(category)
    {
        m_positions.reserve(category.count());
        for (int i = 0; i < category.count(); ++i)
            m_positions.insert(category.unit(i), i);
    }

    // A unit other than the base unit that the resolved unit's definition
    // names and that stands at or after the unit: when the unit was
    // resolved that one was not, so it was not recognised and the number
    // before it was taken in base units. Null when there is none.
    const Unit *laterUnitNamed(const Unit *unit) const
    {
        const QString &definition = unit->definition();
        const qsizetype plus = definition.indexOf(QLatin1Char('+'));
        if (plus < 0)
            return laterUnitIn(unit, definition);
        if (const Unit *named = laterUnitIn(unit, definition.left(plus)))
            return named;
        return laterUnitIn(unit, definition.mid(plus + 1, TextLimit::AfterUnit));
    }

private:
    const Unit *laterUnitIn(const Unit *unit, QString text) const
    {
        const int own = m_positions.value(unit, -1);
        while (!text.isEmpty()) {
            const Category::TextMatch match = m_category.findUnitInText(text);
            if (!match.unit)
                break;
            if (match.unit != m_category.baseUnit() && m_positions.value(match.unit, -1) >= own)
                return match.unit;
            text = match.after; // shorter than text: the match took a character
        }
        return nullptr;
    }

    const Category &m_category;
    QHash<const Unit *, int> m_positions;
};

} // namespace

// Reads unit definition documents into a catalogue; the one place that
// builds categories, groups and units.
class UnitFileReader
{
public:
    UnitFileReader(XmlScanner &scanner, Catalogue &catalogue)
        : m_scanner(scanner), m_catalogue(catalogue)
    {
    }

    // Reads the document. The result is the first unit read whose
    // definition did not resolve as written, with the line of its
    // definition; null when every one did.
    LoadProblem read();

private:
    // A unit met in the category being read and where its definition (or,
    // without one, its element) stands in the document.
    struct UnitRead
    {
        const Unit *unit;
        qsizetype offset;
    };

    void readUnitsContent();
    void readGroup(UnitGroup *group);
    void readCategory(Category *category);
    void readUnit(Unit *unit, qsizetype &definitionOffset);
    void readDimension(Category *category);
    void checkResolution(const Category &category, const std::vector<UnitRead> &units);
    // Appends a text, and tells the catalogue's indexes that one was added.
    void addText(LocalizedTexts &texts, const QString &text, const QString &lang);

    XmlScanner &m_scanner;
    Catalogue &m_catalogue;
    LoadProblem m_problem;
};

void UnitFileReader::addText(LocalizedTexts &texts, const QString &text, const QString &lang)
{
    if (text.isEmpty())
        return;
    texts.addText(text, lang);
    ++m_catalogue.m_textGeneration;
}

void UnitFileReader::readUnit(Unit *unit, qsizetype &definitionOffset)
{
    XmlScanner &scanner = m_scanner;
    while (scanner.scan()) {
        const XmlScanner::Kind kind = scanner.kind();
        if (kind == XmlScanner::EndTag)
            return;
        if (kind != XmlScanner::StartTag && kind != XmlScanner::EmptyTag)
            continue;
        const QString &name = scanner.name();
        if (name == QLatin1String("name")) {
            const QString lang = scanner.attribute(u"lang");
            addText(unit->m_names, scanner.readElementText(), lang);
        } else if (name == QLatin1String("abbr")) {
            const QString lang = scanner.attribute(u"lang");
            addText(unit->m_abbreviations, scanner.readElementText(), lang);
        } else if (name == QLatin1String("definition")) {
            definitionOffset = scanner.tagOffset();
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
            } else if (const UnitGroup *found = m_catalogue.findGroup(scanner.attribute(u"ref"))) {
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

void UnitFileReader::readCategory(Category *category)
{
    XmlScanner &scanner = m_scanner;
    std::vector<UnitRead> unitsRead;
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
            qsizetype offset = scanner.tagOffset();
            readUnit(unit, offset);
            unitsRead.push_back({unit, offset});
        } else if (name == QLatin1String("name")) {
            const QString lang = scanner.attribute(u"lang");
            addText(category->m_names, scanner.readElementText(), lang);
        } else if (name == QLatin1String("definition")) {
            category->m_definition = scanner.readElementText();
        } else if (name == QLatin1String("dimension")) {
            readDimension(category);
        } else {
            scanner.skipElement();
        }
    }
    category->resolveAll();
    checkResolution(*category, unitsRead);
}

// A dimension that does not read, or a factor that is not a positive
// number, leaves the category without one: it then converts only within
// itself, as a file without dimensions does.
void UnitFileReader::readDimension(Category *category)
{
    const QString factorText = m_scanner.attribute(u"factor");
    const std::optional<Dimension> dimension = Dimension::fromText(m_scanner.readElementText());
    long double factor = 1.0L;
    if (!factorText.isEmpty() &&
        (!textToFloat(factorText, factor, QLatin1Char('.')) || !(factor > 0)))
        return;
    category->m_dimension = dimension;
    category->m_dimensionFactor = factor;
    category->m_dimensionFactorText = dimension ? factorText : QString();
}

void UnitFileReader::checkResolution(const Category &category, const std::vector<UnitRead> &units)
{
    if (!m_problem.isNull())
        return; // the first one is told
    std::optional<UnitOrder> order;
    for (const UnitRead &read : units) {
        const Unit *unit = read.unit;
        QString message;
        if (!unit->failure().isEmpty()) {
            message = QStringLiteral("the definition of %1 cannot be resolved: %2")
                          .arg(unitLabel(unit), unit->failure());
        } else if (unit->isResolved() && unit != category.baseUnit()) {
            if (!order)
                order.emplace(category);
            if (const Unit *named = order->laterUnitNamed(unit))
                message = laterUnitMessage(unit, named);
        }
        if (!message.isEmpty()) {
            m_problem = {QString(), m_scanner.lineOf(read.offset), message};
            return;
        }
    }
}

void UnitFileReader::readGroup(UnitGroup *group)
{
    XmlScanner &scanner = m_scanner;
    while (scanner.scan()) {
        const XmlScanner::Kind kind = scanner.kind();
        if (kind == XmlScanner::EndTag)
            return;
        if (kind != XmlScanner::StartTag && kind != XmlScanner::EmptyTag)
            continue;
        if (scanner.name() == QLatin1String("name")) {
            const QString lang = scanner.attribute(u"lang");
            addText(group->m_names, scanner.readElementText(), lang);
        } else {
            scanner.skipElement();
        }
    }
}

void UnitFileReader::readUnitsContent()
{
    XmlScanner &scanner = m_scanner;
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
                ref.isEmpty() ? nullptr : const_cast<Category *>(m_catalogue.findCategory(ref));
            if (!category) {
                const QString id = scanner.attribute(u"id");
                category = m_catalogue.addCategory(id.isEmpty() ? ref : id);
            }
            readCategory(category);
        } else if (name == QLatin1String("group")) {
            const QString id = scanner.attribute(u"id");
            readGroup(m_catalogue.addGroup(id.isEmpty() ? scanner.attribute(u"ref") : id));
        } else {
            scanner.skipElement();
        }
    }
}

LoadProblem UnitFileReader::read()
{
    while (m_scanner.scan()) {
        if (m_scanner.kind() != XmlScanner::StartTag)
            continue;
        if (m_scanner.name() == QLatin1String("units"))
            readUnitsContent();
        else
            m_scanner.skipElement();
    }
    return m_problem;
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
    XmlScanner scanner(utf8Document(document));
    const LoadProblem resolution = UnitFileReader(scanner, *this).read();
    // A document cut short loses more than a unit misread.
    if (scanner.errorMessage().isEmpty())
        return resolution;
    return {QString(), scanner.errorLine(), scanner.errorMessage()};
}

QString LoadProblem::text() const
{
    if (line <= 0)
        return QStringLiteral("%1: %2").arg(fileName, message);
    return QStringLiteral("%1 line %2: %3").arg(fileName).arg(line).arg(message);
}

QList<LoadProblem> loadCurrencyFiles(Catalogue &catalogue, const CurrencyFiles &files)
{
    QList<LoadProblem> problems;
    for (const QString &file : files.toRead()) {
        if (!QFileInfo::exists(file))
            continue;
        const LoadProblem problem = catalogue.loadFromFile(file);
        if (!problem.isNull())
            problems.append(problem);
    }
    return problems;
}

} // namespace quorvix
