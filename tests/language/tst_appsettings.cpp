// The user's settings object: its values and the notifications of changes.
#include "app/AppSettings.h"

#include <QSignalSpy>
#include <QTest>

using namespace quorvix;

class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void changingTheColourNotifiesOnceWithTheNewColour();
    void changingTheLanguageNotifiesOnce();
    void settingTheSameValuesAgainNotifiesNobody();
    void aStoredBuiltInLanguageKeepsTheFileName_data();
    void aStoredBuiltInLanguageKeepsTheFileName();
    void aStoredLanguageFileReplacesTheFileName();
};

void TestAppSettings::changingTheColourNotifiesOnceWithTheNewColour()
{
    AppSettings settings;
    QSignalSpy changed(&settings, &AppSettings::backgroundColorChanged);
    settings.setBackgroundColor(0x563412);
    QCOMPARE(settings.backgroundColor(), quint32(0x563412));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<quint32>(), quint32(0x563412));
}

void TestAppSettings::changingTheLanguageNotifiesOnce()
{
    AppSettings settings;
    QSignalSpy changed(&settings, &AppSettings::languageChanged);
    settings.setLanguage({UiLanguage::External, u"francais.lng"_qs});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(settings.language().language, UiLanguage::External);
    QCOMPARE(settings.language().fileName, u"francais.lng"_qs);

    // Another file in the same kind of language is a change too.
    settings.setLanguage({UiLanguage::External, u"espanol.lng"_qs});
    QCOMPARE(changed.count(), 2);
}

void TestAppSettings::settingTheSameValuesAgainNotifiesNobody()
{
    AppSettings settings;
    settings.setBackgroundColor(0x123456);
    settings.setLanguage({UiLanguage::German, QString()});
    QSignalSpy colorChanged(&settings, &AppSettings::backgroundColorChanged);
    QSignalSpy languageChanged(&settings, &AppSettings::languageChanged);
    settings.setBackgroundColor(0x123456);
    settings.setLanguage({UiLanguage::German, QString()});
    settings.selectStoredLanguage(u"deutsch"_qs, u"ignored.lng"_qs);
    QCOMPARE(colorChanged.count(), 0);
    QCOMPARE(languageChanged.count(), 0);
}

void TestAppSettings::aStoredBuiltInLanguageKeepsTheFileName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("german");
    QTest::newRow("deutsch") << u"deutsch"_qs << true;
    QTest::newRow("english") << u"english"_qs << false;
}

void TestAppSettings::aStoredBuiltInLanguageKeepsTheFileName()
{
    QFETCH(QString, code);
    QFETCH(bool, german);
    AppSettings settings;
    settings.setLanguage({UiLanguage::External, u"francais.lng"_qs});
    settings.selectStoredLanguage(code, u"other.lng"_qs);
    QCOMPARE(settings.language().language, german ? UiLanguage::German : UiLanguage::English);
    QCOMPARE(settings.language().fileName, u"francais.lng"_qs);
}

void TestAppSettings::aStoredLanguageFileReplacesTheFileName()
{
    AppSettings settings;
    settings.setLanguage({UiLanguage::External, u"francais.lng"_qs});
    QSignalSpy changed(&settings, &AppSettings::languageChanged);
    settings.selectStoredLanguage(u"<extern>"_qs, u"other.lng"_qs);
    QCOMPARE(settings.language().language, UiLanguage::External);
    QCOMPARE(settings.language().fileName, u"other.lng"_qs);
    QCOMPARE(changed.count(), 1);
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
