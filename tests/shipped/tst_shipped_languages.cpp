// The language files shipped in data/: each one complete for every string
// ID of the built-in tables, empty exactly where those are, with a name, a
// catalogue code and a flag, readable through the program's own loading,
// and copied beside the programs by the build.
#include "language/Language.h"
#include "language/LanguageTables.h"
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace quorvix;

namespace {

QString dataFolder()
{
    return QStringLiteral(QUORVIX_SOURCE_DIR "/data/");
}

QStringList shippedLanguageFiles()
{
    return QDir(dataFolder()).entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
}

QSet<int> builtInIds()
{
    QSet<int> ids;
    for (std::size_t i = 0; i < GermanStringCount; ++i)
        ids.insert(GermanStrings[i].ID);
    for (std::size_t i = 0; i < EnglishStringCount; ++i)
        ids.insert(EnglishStrings[i].ID);
    return ids;
}

// IDs whose text is "-" in the built-in tables (in every table that has
// them).
QSet<int> emptyIds()
{
    QSet<int> ids;
    for (std::size_t i = 0; i < GermanStringCount; ++i) {
        if (qstrcmp(GermanStrings[i].Text, "-") == 0)
            ids.insert(GermanStrings[i].ID);
    }
    return ids;
}

} // namespace

class TestShippedLanguages : public QObject
{
    Q_OBJECT

private slots:
    void atLeastTwoLanguagesAreShipped();
    void eachFileHoldsEveryIdOnce_data();
    void eachFileHoldsEveryIdOnce();
    void eachFileIsEmptyExactlyWhereTheTablesAre_data();
    void eachFileIsEmptyExactlyWhereTheTablesAre();
    void eachFileNamesItsLanguageAndHasAFlag_data();
    void eachFileNamesItsLanguageAndHasAFlag();
    void eachFileLoadsWithoutAnyFallback_data();
    void eachFileLoadsWithoutAnyFallback();
    void theBuildCopiesThemBesideThePrograms();

private:
    void addFileRows();
};

void TestShippedLanguages::addFileRows()
{
    QTest::addColumn<QString>("fileName");
    for (const QString &name : shippedLanguageFiles())
        QTest::newRow(qPrintable(name)) << name;
}

void TestShippedLanguages::atLeastTwoLanguagesAreShipped()
{
    QVERIFY2(shippedLanguageFiles().size() >= 2, qPrintable(shippedLanguageFiles().join(' ')));
}

void TestShippedLanguages::eachFileHoldsEveryIdOnce_data()
{
    addFileRows();
}

void TestShippedLanguages::eachFileHoldsEveryIdOnce()
{
    QFETCH(QString, fileName);
    const TProfileFile file(dataFolder() + fileName);
    QSet<int> ids;
    for (const QByteArray &key : file.ReadSection("Customizer")) {
        bool ok = false;
        const int id = key.toInt(&ok);
        QVERIFY2(ok, key.constData());
        QVERIFY2(!ids.contains(id), key.constData());
        ids.insert(id);
    }
    const QSet<int> expected = builtInIds();
    QVERIFY2((expected - ids).isEmpty(),
             qPrintable(QStringLiteral("missing: %1").arg((expected - ids).size())));
    QVERIFY2((ids - expected).isEmpty(),
             qPrintable(QStringLiteral("unknown: %1").arg((ids - expected).size())));
}

void TestShippedLanguages::eachFileIsEmptyExactlyWhereTheTablesAre_data()
{
    addFileRows();
}

void TestShippedLanguages::eachFileIsEmptyExactlyWhereTheTablesAre()
{
    QFETCH(QString, fileName);
    const TProfileFile file(dataFolder() + fileName);
    const QSet<int> empty = emptyIds();
    for (const auto &[key, value] : file.ReadSectionValues("Customizer")) {
        const int id = key.toInt();
        QVERIFY2(!value.isEmpty(), key.constData());
        QCOMPARE(value == "-", empty.contains(id));
        // Every text is UTF-8: a malformed one would show replacement
        // characters.
        QVERIFY2(value == "-" || !decodeLangText(value).isEmpty(), key.constData());
        QVERIFY2(!decodeLangText(value).contains(QChar::ReplacementCharacter), key.constData());
    }
}

void TestShippedLanguages::eachFileNamesItsLanguageAndHasAFlag_data()
{
    addFileRows();
}

void TestShippedLanguages::eachFileNamesItsLanguageAndHasAFlag()
{
    QFETCH(QString, fileName);
    const TProfileFile file(dataFolder() + fileName);
    QVERIFY(!decodeLangText(file.ReadString("Customizer", "1")).isEmpty());
    // The catalogue's code for unit names, such as "fr".
    const QByteArray code = file.ReadString("Customizer", "6");
    QVERIFY(QRegularExpression(QStringLiteral("^[a-z]{2}$")).match(QLatin1String(code)).hasMatch());
    const QByteArray flag = file.ReadString("Flag", "Pixels");
    QCOMPARE(flag.size(), 135);
    QVERIFY(
        QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(QLatin1String(flag)).hasMatch());
}

void TestShippedLanguages::eachFileLoadsWithoutAnyFallback_data()
{
    addFileRows();
}

void TestShippedLanguages::eachFileLoadsWithoutAnyFallback()
{
    QFETCH(QString, fileName);
    const TProfileFile file(dataFolder() + fileName);
    putLanguageInForce(UiLanguage::External, dataFolder() + fileName);
    for (const int id : builtInIds()) {
        const QByteArray raw = file.ReadString("Customizer", QByteArray::number(id));
        const QString expected = raw == "-" ? QString() : decodeLangText(raw);
        QCOMPARE(langText(id), expected);
        QCOMPARE(langHint(id), expected);
    }
    QCOMPARE(catalogueLanguage(), QString::fromLatin1(file.ReadString("Customizer", "6")));
    putLanguageInForce(UiLanguage::English);
}

void TestShippedLanguages::theBuildCopiesThemBesideThePrograms()
{
    for (const QString &name : shippedLanguageFiles()) {
        QFile shipped(dataFolder() + name);
        QFile copied(QStringLiteral(QUORVIX_BIN_DIR "/") + name);
        QVERIFY2(copied.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), shipped.readAll());
    }
}

QTEST_GUILESS_MAIN(TestShippedLanguages)
#include "tst_shipped_languages.moc"
