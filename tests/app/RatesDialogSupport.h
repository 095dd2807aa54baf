// The setting of the currency-update dialog's tests: temporary data
// folders with an old "currencies.xml" in the user's, the shipped
// catalogue, and the feed server of the rate tests on 127.0.0.1, which the
// program reaches through QUORVIX_ECB_URL and QUORVIX_NYFRB_URL as a user
// would point it at a mirror.
#pragma once

#include "app/UpdateRatesDialog.h"
#include "app/UpdateRatesParts.h"
#include "engine/Catalogue.h"
#include "common/EngineFixture.h"
#include "language/Language.h"
#include "platform/AppContext.h"
#include "rates/FeedServer.h"
#include "rates/RateFolder.h"

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvix;

class RatesDialogSupport
{
protected:
    std::unique_ptr<QTemporaryDir> m_folders;
    std::unique_ptr<FeedServer> m_server;

    // Called from init(): fresh folders, the old file in the user's data
    // folder, a server that has not answered anything yet.
    void setUpFeeds()
    {
        m_folders = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folders->isValid());
        QVERIFY(writeOldRateFile(userDataFolder()));
        QVERIFY(QDir().mkpath(dataFolder()));
        m_server = std::make_unique<FeedServer>();
        QVERIFY(m_server->listen());
        qputenv("QUORVIX_ECB_URL",
                m_server->url(QStringLiteral("/stats/eurofxref/eurofxref-daily.xml")).toEncoded());
        qputenv("QUORVIX_NYFRB_URL",
                m_server->url(QStringLiteral("/markets/fxrates/FXtoXML.cfm")).toEncoded());
    }

    // Called from cleanup().
    void tearDownFeeds()
    {
        qunsetenv("QUORVIX_ECB_URL");
        qunsetenv("QUORVIX_NYFRB_URL");
        m_server.reset();
        m_folders.reset();
    }

    QString userDataFolder() const { return m_folders->filePath(QStringLiteral("user/Quorvix/")); }
    QString dataFolder() const { return m_folders->filePath(QStringLiteral("portable/")); }

    // A context of normal mode with the temporary folders.
    AppContext normalContext() const
    {
        AppContext context;
        context.dataFolder = dataFolder();
        context.userDataFolder = userDataFolder();
        return context;
    }

    // The files of a folder, none when it does not exist.
    static QStringList filesIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }

    template <typename T> static T *part(const QWidget *dialog, const char *objectName)
    {
        return dialog->findChild<T *>(QLatin1String(objectName));
    }

    // Waits until the dialog's update has ended: its Done button takes
    // clicks again.
    static bool waitForUpdateEnd(const QWidget *dialog)
    {
        const QPushButton *done = part<QPushButton>(dialog, "ButtonDone");
        return done && QTest::qWaitFor([done] { return done->isEnabled(); }, 40000);
    }
};

// A dialog over the shipped catalogue, for the test classes of the dialog;
// their init() and cleanup() call setUpDialog() and tearDownDialog().
class DialogFixture : protected RatesDialogSupport
{
protected:
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<UpdateRatesDialog> m_dialog;

    void setUpDialog()
    {
        putLanguageInForce(UiLanguage::English);
        setUpFeeds();
        m_catalogue = shippedCatalogue();
    }

    void tearDownDialog()
    {
        m_dialog.reset();
        m_catalogue.reset();
        tearDownFeeds();
        putLanguageInForce(UiLanguage::English);
    }

    // The dialog over m_catalogue, shown and exposed.
    void openDialog(const AppContext &context)
    {
        m_dialog = std::make_unique<UpdateRatesDialog>(*m_catalogue, context, DialogFont());
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // Moves the pointer to a point of the dialog, as the user does.
    void moveTo(const QPoint &dialogPoint) { QTest::mouseMove(m_dialog.get(), dialogPoint); }

    QPoint pointOf(const char *partName, const QPoint &local) const
    {
        return part<QWidget>(m_dialog.get(), partName)->mapTo(m_dialog.get(), local);
    }

    // Presses and releases a mouse button on a part, where the user can
    // reach it.
    void pressOn(const char *partName, Qt::MouseButton button)
    {
        auto *target = part<QWidget>(m_dialog.get(), partName);
        QVERIFY(target);
        // The frames lie below their labels: their free top right corner.
        const bool frame = qobject_cast<ItemFrame *>(target) != nullptr;
        const QPoint local = frame ? QPoint(target->width() - 4, 3) : target->rect().center();
        QCOMPARE(m_dialog->childAt(target->mapTo(m_dialog.get(), local)), target);
        QTest::mousePress(target, button, {}, local);
        QTest::mouseRelease(target, button, {}, local);
    }

    bool highlighted(const char *frameName) const
    {
        return part<ItemFrame>(m_dialog.get(), frameName)->isHighlighted();
    }
};

Q_DECLARE_METATYPE(UiLanguage)

// The shipped language files beside the programs.
inline QStringList shippedLanguageFiles()
{
    return QDir(QStringLiteral(QUORVIX_BIN_DIR)).entryList({QStringLiteral("*.lng")}, QDir::Files);
}

// Puts a language of the language list in force: the built-in German or
// English, else the shipped file of that name.
inline void putInForce(const QString &language)
{
    if (language == QLatin1String("deutsch"))
        putLanguageInForce(UiLanguage::German);
    else if (language == QLatin1String("english"))
        putLanguageInForce(UiLanguage::English);
    else
        putLanguageInForce(UiLanguage::External, QStringLiteral(QUORVIX_BIN_DIR "/") + language);
}
