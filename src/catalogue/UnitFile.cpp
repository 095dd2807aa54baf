// Reading and writing unit definition files.
#include "UnitClasses.h"
#include "XmlScanner.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QSaveFile>

namespace {

const QDate DateZero(1899, 12, 30);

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
    time = double(QDate(year, month, day).toJulianDay() - DateZero.toJulianDay());
    return true;
}

void readUnit(XmlScanner &scanner, TUnit *unit)
{
    TUnitClasses *catalogue = unit->Owner->Owner;
    while (scanner.Scan()) {
        const XmlScanner::Kind kind = scanner.kind();
        if (kind == XmlScanner::EndTag)
            return;
        if (kind != XmlScanner::StartTag && kind != XmlScanner::EmptyTag)
            continue;
        const QString &name = scanner.name();
        if (name == QLatin1String("name")) {
            const QString lang = scanner.attribute(u"lang");
            unit->Names.AddText(scanner.ReadElementText(), lang);
        } else if (name == QLatin1String("abbr")) {
            const QString lang = scanner.attribute(u"lang");
            unit->Abbreviations.AddText(scanner.ReadElementText(), lang);
        } else if (name == QLatin1String("definition")) {
            unit->Definition = scanner.ReadElementText();
        } else if (name == QLatin1String("time")) {
            double time = 0;
            if (readTime(scanner.ReadElementText(), time))
                unit->Time = time;
        } else if (name == QLatin1String("base") || name == QLatin1String("common") ||
                   name == QLatin1String("group")) {
            if (name == QLatin1String("base")) {
                unit->Owner->BaseUnit = unit;
            } else if (name == QLatin1String("common")) {
                unit->Common = true;
            } else if (TUnitGroup *group = catalogue->FindGroup(scanner.attribute(u"ref"))) {
                group->Members.append(unit);
                unit->Groups.append(group);
            }
            // Written with an end tag, these elements end at their own end
            // tag, not at the unit's.
            scanner.SkipElement();
        } else {
            scanner.SkipElement();
        }
    }
}

void readClass(XmlScanner &scanner, TUnitClass *unitClass)
{
    while (scanner.Scan()) {
        const XmlScanner::Kind kind = scanner.kind();
        if (kind == XmlScanner::EndTag)
            break;
        if (kind != XmlScanner::StartTag)
            continue;
        const QString &name = scanner.name();
        if (name == QLatin1String("unit")) {
            const QString ref = scanner.attribute(u"ref");
            TUnit *unit = ref.isEmpty() ? nullptr : unitClass->FindUnit(ref);
            if (!unit) {
                const QString id = scanner.attribute(u"id");
                unit = unitClass->AddUnit(id.isEmpty() ? ref : id);
            }
            readUnit(scanner, unit);
        } else if (name == QLatin1String("name")) {
            const QString lang = scanner.attribute(u"lang");
            unitClass->Names.AddText(scanner.ReadElementText(), lang);
        } else if (name == QLatin1String("definition")) {
            unitClass->Definition = scanner.ReadElementText();
        } else {
            scanner.SkipElement();
        }
    }
    unitClass->ResolveAll();
}

void readGroup(XmlScanner &scanner, TUnitGroup *group)
{
    while (scanner.Scan()) {
        const XmlScanner::Kind kind = scanner.kind();
        if (kind == XmlScanner::EndTag)
            return;
        if (kind != XmlScanner::StartTag && kind != XmlScanner::EmptyTag)
            continue;
        if (scanner.name() == QLatin1String("name")) {
            const QString lang = scanner.attribute(u"lang");
            group->Names.AddText(scanner.ReadElementText(), lang);
        } else {
            scanner.SkipElement();
        }
    }
}

void readUnitsContent(XmlScanner &scanner, TUnitClasses &catalogue)
{
    while (scanner.Scan()) {
        const XmlScanner::Kind kind = scanner.kind();
        if (kind == XmlScanner::EndTag)
            return;
        if (kind != XmlScanner::StartTag)
            continue;
        const QString &name = scanner.name();
        if (name == QLatin1String("class")) {
            const QString ref = scanner.attribute(u"ref");
            TUnitClass *unitClass = ref.isEmpty() ? nullptr : catalogue.FindUnitClass(ref);
            if (!unitClass) {
                const QString id = scanner.attribute(u"id");
                unitClass = catalogue.AddUnitClass(id.isEmpty() ? ref : id);
            }
            readClass(scanner, unitClass);
        } else if (name == QLatin1String("group")) {
            const QString id = scanner.attribute(u"id");
            TUnitGroup *group = catalogue.AddGroup(id.isEmpty() ? scanner.attribute(u"ref") : id);
            readGroup(scanner, group);
        } else {
            scanner.SkipElement();
        }
    }
}

void ReadUnits(XmlScanner &scanner, TUnitClasses &catalogue)
{
    const DecimalSeparatorScope pointWhileReading(QLatin1Char('.'));
    while (scanner.Scan()) {
        if (scanner.kind() != XmlScanner::StartTag)
            continue;
        if (scanner.name() == QLatin1String("units"))
            readUnitsContent(scanner, catalogue);
        else
            scanner.SkipElement();
    }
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

void writeNames(QIODevice &stream, const TLangNames &names, int indent)
{
    for (int i = 0; i < names.count(); ++i) {
        const TLangName &entry = names.GetItem(i);
        WriteLine(stream, QByteArray(indent, ' ') + "<name lang=\"" + escaped(entry.Lang, true) +
                              "\">" + escaped(entry.Text, false) + "</name>");
    }
}

} // namespace

void WriteLine(QIODevice &stream, const QByteArray &line)
{
    stream.write(line);
    stream.write("\r\n", 2);
}

void TUnitClasses::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    LoadFromData(file.readAll());
}

void TUnitClasses::LoadFromStream(QIODevice &stream)
{
    LoadFromData(stream.readAll());
}

void TUnitClasses::LoadFromData(const QByteArray &document)
{
    XmlScanner scanner(document);
    ReadUnits(scanner, *this);
}

void TUnitClasses::SaveToStream(QIODevice &stream) const
{
    WriteLine(stream, "<units>");
    for (const auto &group : FGroups) {
        WriteLine(stream, "  <group>");
        writeNames(stream, group->Names, 4);
        WriteLine(stream, "  </group>");
    }
    for (const auto &unitClass : FClasses) {
        WriteLine(stream, "  <class>");
        writeNames(stream, unitClass->Names, 4);
        for (int i = 0; i < unitClass->count(); ++i) {
            const TUnit *unit = unitClass->GetUnit(i);
            WriteLine(stream, "    <unit>");
            writeNames(stream, unit->Names, 6);
            WriteLine(stream, "      <abbr>" + escaped(unit->GetAbbreviation(), false) + "</abbr>");
            // A base unit read back from a saved file has no definition;
            // it stays the base in the next save too.
            const bool base = unit->Definition == QLatin1String("1") ||
                              (unit == unitClass->BaseUnit && unit->Definition.isEmpty());
            if (base)
                WriteLine(stream, "      <base/>");
            else
                WriteLine(stream, "      <definition>" + escaped(unit->Definition, false) +
                                      "</definition>");
            if (unit->Common)
                WriteLine(stream, "      <common/>");
            WriteLine(stream, "    </unit>");
        }
        WriteLine(stream, "  </class>");
    }
    WriteLine(stream, "</units>");
}

QByteArray TUnitClasses::SaveToData() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveToStream(buffer);
    return buffer.data();
}

void TUnitClasses::SaveToFile(const QString &fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EngineError(QStringLiteral("Cannot create file %1").arg(fileName));
    SaveToStream(file);
    if (!file.commit())
        throw EngineError(QStringLiteral("Cannot create file %1").arg(fileName));
}
