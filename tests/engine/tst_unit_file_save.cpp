// Saving the catalogue: what a saved file holds reads back the same, the
// base unit keeps its mark, texts of every kind survive, and places that
// are no ordinary files are written into, never replaced.
#include "engine/DayCount.h"
#include "engine/EngineError.h"
#include "engine/XmlText.h"
#include "common/CatalogueCompare.h"
#include "common/EngineFixture.h"
#include "common/FileFixture.h"
#include "common/SaveTargets.h"

#include <QBuffer>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

using namespace quorvix;

namespace {

// QUORVIX_SOURCE_DIR is a string literal macro, joined at compile time with "/data/" to locate the
// data files kept in the source tree.
QString shippedFile(const char *name)
{
    return QStringLiteral(QUORVIX_SOURCE_DIR "/data/") + QLatin1String(name);
}

// Saves, reads the saved document back and fails the test unless the copy
// holds all that the saved file can hold; then the copy saves to the very
// same bytes.
void checkSavedAndReadBack(const Catalogue &catalogue)
{
    const QByteArray saved = catalogue.saveToData();
    auto copy = catalogueFrom(saved);
    const QStringList differences = savedContentDifferences(catalogue, *copy);
    // Only the first 20 differences are printed, so a large mismatch stays readable.
    QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 20).join(QLatin1Char('\n'))));
    // A second save must give the same bytes, so a load followed by a save changes nothing.
    QCOMPARE(copy->saveToData(), saved);
}

// Texts that markup, white-space folding or encoding could get wrong.
const char16_t *const NastyTexts[] = {
    u"]]>",
    u"a]]>b",
    u"<",
    u"<b>bold</b>",
    u"&",
    u"&amp;",
    u"&#13;",
    u"\"double\"",
    u"'single'",
    u"tab\there",
    u"line\nfeed",
    u"carriage\rreturn",
    u"crlf\r\nend",
    u"   leading",
    u"trailing   ",
    u"inner   \t\r\n  run",
    u"\U0001F600 \U00010348",
    u"<![CDATA[ x ]]>",
    u"<!-- not a comment -->",
    u"<?pi x?>",
};

// A document with the text in every place a text can stand: ids, names and
// languages of a group, a category and its units, an abbreviation and
// definitions; written with Qt's own XML writer.
QByteArray documentWith(const QString &text)
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.writeStartElement(QStringLiteral("units"));
    xml.writeStartElement(QStringLiteral("group"));
    // The "g" and "c" prefixes keep the group's and the category's ids apart, even though both end
    // in the same text.
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("g") + text);
    xml.writeStartElement(QStringLiteral("name"));
    xml.writeAttribute(QStringLiteral("lang"), text);
    xml.writeCharacters(QStringLiteral("group ") + text);
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("class"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("c") + text);
    xml.writeTextElement(QStringLiteral("name"), text + QStringLiteral(" class"));
    // Writes one unit. Its id and name carry the text, it has the given abbreviation and
    // definition, it optionally has <base/>, and it has a ref to the group above.
    auto unit = [&](const QString &id, const QString &abbreviation, const QString &definition,
                    bool base) {
        xml.writeStartElement(QStringLiteral("unit"));
        xml.writeAttribute(QStringLiteral("id"), id + text);
        xml.writeStartElement(QStringLiteral("name"));
        xml.writeAttribute(QStringLiteral("lang"), text);
        xml.writeCharacters(id + QLatin1Char(' ') + text);
        xml.writeEndElement();
        xml.writeTextElement(QStringLiteral("abbr"), abbreviation);
        xml.writeTextElement(QStringLiteral("definition"), definition);
        if (base)
            xml.writeEmptyElement(QStringLiteral("base"));
        xml.writeStartElement(QStringLiteral("group"));
        xml.writeAttribute(QStringLiteral("ref"), QStringLiteral("g") + text);
        xml.writeEndElement();
        xml.writeEndElement();
    };
    // Unit "b" is the base that the other two units' definitions name.
    unit(QStringLiteral("base"), QStringLiteral("b"), QStringLiteral("1"), true);
    // The odd unit's abbreviation carries the text, and its definition names the base followed by
    // the text.
    unit(QStringLiteral("odd"), text + QStringLiteral("x"), QStringLiteral("2 b ") + text, false);
    // This unit is defined through the odd unit's abbreviation. The reader folds white space in
    // that abbreviation, so the definition has to name the folded form to find it.
    unit(QStringLiteral("named"), QStringLiteral("n"),
         QStringLiteral("3 ") + foldedWhiteSpace(text + QStringLiteral("x")), false);
    xml.writeEndElement();
    xml.writeEndElement();
    return document;
}

} // namespace

class UnitFileSaveTest : public QObject
{
    Q_OBJECT

private slots:
    // The base column is the index of the expected base unit, or -1 for none. A unit defined as 1
    // without <base/> is not the base. A base that is defined through another unit keeps its mark.
    // Of two marks, the later one wins.
    void onlyTheBaseUnitCarriesTheBaseMark_data()
    {
        QTest::addColumn<QByteArray>("units");
        QTest::addColumn<int>("base");
        QTest::newRow("base without definition, another unit defined as 1")
            << QByteArray(R"(<unit id="b"><abbr>b</abbr><base/></unit>
                <unit id="one"><abbr>one</abbr><definition>1</definition></unit>
                <unit id="k"><abbr>k</abbr><definition>1000 one</definition></unit>)")
            << 0;
        QTest::newRow("no base, a unit defined as 1")
            << QByteArray(R"(<unit id="one"><abbr>one</abbr><definition>1</definition></unit>
                <unit id="k"><abbr>k</abbr><definition>1000 one</definition></unit>)")
            << -1;
        QTest::newRow("base defined through another unit")
            << QByteArray(
                   R"(<unit id="kg"><abbr>kg</abbr><definition>1000 g</definition><base/></unit>
                <unit id="g"><abbr>g</abbr><definition>0.001 kg</definition></unit>)")
            << 0;
        QTest::newRow("the later of two marks")
            << QByteArray(R"(<unit id="a"><abbr>a</abbr><definition>1</definition><base/></unit>
                <unit id="b"><abbr>b</abbr><definition>1</definition><base/></unit>
                <unit id="c"><abbr>c</abbr><definition>2 a</definition></unit>)")
            << 1;
    }

    // The save must write <base/> for the base unit only, or for no unit, and reading it back must
    // pick the same index.
    void onlyTheBaseUnitCarriesTheBaseMark()
    {
        QFETCH(QByteArray, units);
        QFETCH(int, base);
        auto catalogue = catalogueFrom("<units><class id=\"c\">" + units + "</class></units>");
        const Category *category = catalogue->category(0);
        QCOMPARE(category->baseUnit(), base < 0 ? nullptr : category->unit(base));

        const QByteArray saved = catalogue->saveToData();
        QCOMPARE(saved.count("<base/>"), base < 0 ? 0 : 1);
        auto copy = catalogueFrom(saved);
        const Category *read = copy->category(0);
        QCOMPARE(read->baseUnit(), base < 0 ? nullptr : read->unit(base));
        checkSavedAndReadBack(*catalogue);
    }

    // Collects every .xml file under the test data, searching folders recursively. The list is
    // sorted so the rows come in a fixed order. Requiring at least 5 catches an empty or wrong
    // folder. Rows are named by relative path, and the shipped files are added alone and merged.
    void everyUnitFileReadsBackAsItWasSaved_data()
    {
        QTest::addColumn<QStringList>("files");
        QDirIterator fixtures(QStringLiteral(QUORVIX_TEST_DATA), {QStringLiteral("*.xml")},
                              QDir::Files, QDirIterator::Subdirectories);
        QStringList found;
        while (fixtures.hasNext())
            found << fixtures.next();
        found.sort();
        QVERIFY(found.size() >= 5);
        for (const QString &file : found)
            QTest::newRow(
                qPrintable(QDir(QStringLiteral(QUORVIX_TEST_DATA)).relativeFilePath(file)))
                << QStringList{file};
        QTest::newRow("shipped units") << QStringList{shippedFile("units.xml")};
        QTest::newRow("shipped currencies") << QStringList{shippedFile("currencies.xml")};
        QTest::newRow("shipped units with currencies")
            << QStringList{shippedFile("units.xml"), shippedFile("currencies.xml")};
    }

    // Files are loaded in the row's order into one catalogue. A load problem does not stop the
    // check, only the round trip is judged.
    void everyUnitFileReadsBackAsItWasSaved()
    {
        QFETCH(QStringList, files);
        Catalogue catalogue;
        for (const QString &file : files) {
            QVERIFY2(QFileInfo(file).isReadable(), qPrintable(file));
            catalogue.loadFromFile(file);
        }
        checkSavedAndReadBack(catalogue);
    }

    // Covers duplicate group ids, a group and a class without id, a category definition, a unit
    // without id, a repeated group ref (kept twice), an empty ref, and a class ref merging one
    // more unit. All of these must survive a save and reload.
    void idsDatesGroupsAndCategoryDefinitionsReadBack()
    {
        auto catalogue = catalogueFrom(R"(<units>
            <group id="imperial"><name lang="en">Imperial</name></group>
            <group id="imperial"><name lang="en">Imperial again</name></group>
            <group><name lang="en">no id</name></group>
            <class id="length"><name lang="en">Length</name><definition>metres</definition>
              <unit id="m"><abbr>m</abbr><base/></unit>
              <unit id="ft"><abbr>ft</abbr><definition>0.3048 m</definition>
                <time>1800-02-28</time><group ref="imperial"/><group ref="imperial"/></unit>
              <unit><abbr>yd</abbr><definition>3 ft</definition><time>2006-05-10</time></unit>
            </class>
            <class ref="length"><unit id="in"><abbr>in</abbr><definition>1/12 ft</definition>
              <group ref="imperial"/><group ref=""/></unit></class>
            <class><name lang="en">no id</name></class>
          </units>)");
        const Category *length = catalogue->category(0);
        QCOMPARE(length->unit(1)->time(), dayCountFromDate(QDate(1800, 2, 28)));
        QCOMPARE(length->unit(1)->groups().size(), 2);
        checkSavedAndReadBack(*catalogue);
        const QByteArray saved = catalogue->saveToData();
        QVERIFY(saved.contains("  <class id=\"length\">\r\n"));
        QVERIFY(saved.contains("    <definition>metres</definition>\r\n"));
        QVERIFY(saved.contains("      <time>1800-02-28</time>\r\n"));
        QVERIFY(saved.contains("      <group ref=\"imperial\"/>\r\n"));
    }

    // A catalogue read from a save must take the currency file as the shipped catalogue does. The
    // rates merge by ref, so category and unit counts stay equal. The Swiss franc shows that the
    // rate and date arrive.
    void aSavedCatalogueTakesTheCurrencyFileAsTheShippedOneDoes()
    {
        Catalogue shipped;
        QVERIFY(shipped.loadFromFile(shippedFile("units.xml")).isNull());
        auto saved = catalogueFrom(shipped.saveToData());
        for (Catalogue *catalogue : {&shipped, saved.get()})
            QVERIFY(catalogue->loadFromFile(shippedFile("currencies.xml")).isNull());
        // The rates merged by reference, in place: no category and no unit
        // more than in the shipped catalogue.
        QCOMPARE(saved->count(), shipped.count());
        QCOMPARE(saved->unitCount(), shipped.unitCount());
        const Unit *franc = unitById(*saved, "currencies", "CHF");
        QVERIFY(franc && franc->isResolved());
        QCOMPARE(franc->definition(), QStringLiteral("1/0.9167 EUR"));
        QCOMPARE(franc->time(), dayCountFromDate(QDate(2026, 5, 28)));
        const QStringList differences = savedContentDifferences(shipped, *saved);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 20).join(QLatin1Char('\n'))));
    }

    // Row names escape markup and spell out tab, line feed and carriage return, so each row prints
    // on one line.
    void textsOfEveryKindReadBackAsTheyWereSaved_data()
    {
        QTest::addColumn<QString>("text");
        for (const char16_t *text : NastyTexts) {
            const QString nasty = QString::fromUtf16(text);
            QString row = nasty.toHtmlEscaped();
            row.replace(u'\t', QStringLiteral("\\t"))
                .replace(u'\n', QStringLiteral("\\n"))
                .replace(u'\r', QStringLiteral("\\r"));
            QTest::newRow(qPrintable(row)) << nasty;
        }
    }

    // Names and languages reach the catalogue. The group name, abbreviation and definition arrive
    // with their white space folded, as the reader folds it. Unit 0 keeps its group ref. Only then
    // is the round trip checked.
    void textsOfEveryKindReadBackAsTheyWereSaved()
    {
        QFETCH(QString, text);
        auto catalogue = catalogueFrom(documentWith(text));
        // The texts reached the catalogue as the reader gives them.
        QCOMPARE(catalogue->count(), 1);
        QCOMPARE(catalogue->groupCount(), 1);
        QCOMPARE(catalogue->group(0)->names().at(0).lang, text);
        QCOMPARE(catalogue->group(0)->names().at(0).text,
                 foldedWhiteSpace(QStringLiteral("group ") + text));
        const Category *category = catalogue->category(0);
        QCOMPARE(category->count(), 3);
        QCOMPARE(category->unit(1)->names().at(0).lang, text);
        QCOMPARE(category->unit(1)->abbreviation(), foldedWhiteSpace(text + QStringLiteral("x")));
        QCOMPARE(category->unit(1)->definition(), foldedWhiteSpace(QStringLiteral("2 b ") + text));
        QCOMPARE(category->unit(0)->groups().size(), 1);

        checkSavedAndReadBack(*catalogue);
    }

    // C0 controls other than tab, line feed and carriage return, lone surrogates, and U+FFFE and
    // U+FFFF are each expected to read back as U+FFFD. Surrogates in the wrong order give two
    // replacements. The last row holds characters at the edges of the allowed ranges, which must
    // be kept unchanged.
    void charactersXmlCannotHoldAreSavedAsTheReplacementCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        const QString replaced = QStringLiteral("a\uFFFDb");
        for (const char16_t c :
             {0x0, 0x1, 0x8, 0xB, 0xC, 0xE, 0x1F, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xFFFE, 0xFFFF})
            QTest::addRow("U+%04X", unsigned(c))
                << QStringLiteral("a") + QChar(c) + QStringLiteral("b") << replaced;
        QTest::newRow("surrogates in the wrong order")
            << QStringLiteral("a") + QChar(0xDC00) + QChar(0xD800) + QStringLiteral("b")
            << QStringLiteral("a\uFFFD\uFFFDb");
        QTest::newRow("high surrogate at the end")
            << QStringLiteral("ab") + QChar(0xD800) << QStringLiteral("ab\uFFFD");
        QTest::newRow("characters XML holds are kept")
            << QStringLiteral("\uD7FF\uE000\uFFFD\U00010000\U0010FFFF")
            << QStringLiteral("\uD7FF\uE000\uFFFD\U00010000\U0010FFFF");
    }

    // Such characters cannot stand in an XML 1.0 document, not even as
    // references; the writer puts the replacement character in their place
    // so that the rest of the file still reads.
    void charactersXmlCannotHoldAreSavedAsTheReplacementCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        // The document is built with the engine's own escaping for an attribute value and for
        // element text.
        const QByteArray document =
            "<units><class><name lang=\"" + xmlEscaped(text, XmlPlace::AttributeValue) + "\">" +
            xmlEscaped(text, XmlPlace::ElementText) +
            "</name><unit><abbr>u</abbr><base/></unit></class><class><name>next</name></class>"
            "</units>";
        // Decoding the document must give valid UTF-16, so the escaping wrote no lone surrogate
        // into the bytes.
        QVERIFY(QString::fromUtf8(document).isValidUtf16());
        auto catalogue = catalogueFrom(document);
        QCOMPARE(catalogue->count(), 2);
        QCOMPARE(catalogue->category(0)->names().at(0).lang, readBack);
        QCOMPARE(catalogue->category(0)->names().at(0).text, readBack);
        QCOMPARE(catalogue->category(0)->count(), 1);
        // The second category, read after the replaced characters, shows that the rest of the
        // document still loads.
        QCOMPARE(catalogue->category(1)->name(), QStringLiteral("next"));
    }

    // A document may hold such characters raw, as a program other than
    // ours wrote them; they are read as the replacement character, as a
    // save writes them, so that a save and a reload keep what was read.
    void charactersXmlCannotHoldReadRawAreReadAsTheReplacementCharacter()
    {
        // SOH, US, U+FFFE and NUL between letters.
        const QByteArray raw("x\x01y\x1F"
                             "z\xEF\xBF\xBE"
                             "w\0",
                             10);
        const QString readBack = QStringLiteral("x\uFFFDy\uFFFDz\uFFFDw\uFFFD");
        const QByteArray document = "<units><class><name lang=\"" + raw + "\">" + raw +
                                    "</name><unit><abbr>" + raw +
                                    "</abbr><base/></unit></class></units>";
        auto catalogue = catalogueFrom(document);
        QCOMPARE(catalogue->count(), 1);
        const Category *category = catalogue->category(0);
        QCOMPARE(category->names().at(0).lang, readBack);
        QCOMPARE(category->names().at(0).text, readBack);
        QCOMPARE(category->unit(0)->abbreviations().at(0).text, readBack);
        // Reading back what was saved must keep the replacement characters as read.
        auto copy = catalogueFrom(catalogue->saveToData());
        const QStringList differences = savedContentDifferences(*catalogue, *copy);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }

    // The error column is the expected start of the message before the path, and the last column
    // is what the path must be afterwards. Device rows need root. Writing to the full device fails
    // on the write. A folder fails on create. Links must stay links, with the content written
    // through them.
    void aPlaceThatIsNoOrdinaryFileIsWrittenIntoNeverReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error"); // the message begins so; empty for none
        QTest::addColumn<QString>("kindAfter");
        QTest::newRow("ordinary file") << "file"
                                       << ""
                                       << "file";
        QTest::newRow("fifo with a reader") << "fifo"
                                            << ""
                                            << "fifo";
        QTest::newRow("null device, as root") << "null"
                                              << ""
                                              << "character device";
        QTest::newRow("full device, as root") << "full"
                                              << "Cannot write file "
                                              << "character device";
        QTest::newRow("folder") << "folder"
                                << "Cannot create file "
                                << "folder";
        QTest::newRow("link to an ordinary file") << "link to file"
                                                  << ""
                                                  << "link";
        QTest::newRow("link to a file not there yet") << "link to missing"
                                                      << ""
                                                      << "link";
        QTest::newRow("link to the null device, as root") << "link to null"
                                                          << ""
                                                          << "link";
        QTest::newRow("link to a fifo with a reader") << "link to fifo"
                                                      << ""
                                                      << "link";
    }

    // An empty target path means the node could not be made here, and the test fails with that
    // reason. The fifo reader is started before saving, since opening a fifo for writing blocks
    // until a reader opens it. Afterwards the node keeps its kind, the reader or the content holds
    // the saved bytes, and the folder gains an entry only where the target creates a file.
    void aPlaceThatIsNoOrdinaryFileIsWrittenIntoNeverReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QFETCH(QString, kindAfter);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const SaveTarget target = makeSaveTarget(folder, kind);
        QVERIFY2(!target.path.isEmpty(), "cannot make it here (a device node needs root)");
        const QString nodeKind = fileKind(target.nodePath);
        const QStringList entries = folderEntries(folder);
        auto catalogue = catalogueFromFixture("length.xml");
        const QByteArray document = catalogue->saveToData();

        std::unique_ptr<FifoReader> reader;
        if (nodeKind == QLatin1String("fifo"))
            reader = std::make_unique<FifoReader>(target.nodePath);
        QString message;
        try {
            catalogue->saveToFile(target.path);
        } catch (const EngineError &raised) {
            message = raised.message();
        }
        if (error.isEmpty())
            QCOMPARE(message, QString());
        else
            QVERIFY2(message.startsWith(error + target.path), qPrintable(message));

        QCOMPARE(fileKind(target.path), kindAfter);
        if (!target.nodePath.isEmpty())
            QCOMPARE(fileKind(target.nodePath), nodeKind);
        if (reader)
            QCOMPARE(reader->received(), document);
        if (!target.contentPath.isEmpty())
            QCOMPARE(readAll(target.contentPath), document);
        QCOMPARE(folderEntries(folder).size(), entries.size() + (target.createsFile ? 1 : 0));
    }

    // A buffer opened read-only refuses every write, so saveToStream must raise an EngineError
    // whose message starts with "Cannot write".
    void aStreamThatTakesNoMoreRaisesAnError()
    {
        auto catalogue = catalogueFromFixture("length.xml");
        QBuffer readOnly;
        QVERIFY(readOnly.open(QIODevice::ReadOnly));
        try {
            catalogue->saveToStream(readOnly);
            QFAIL("no error raised");
        } catch (const EngineError &error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("Cannot write")),
                     qPrintable(error.message()));
        }
    }
};

// Runs without a GUI application. The .moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(UnitFileSaveTest)
#include "tst_unit_file_save.moc"
