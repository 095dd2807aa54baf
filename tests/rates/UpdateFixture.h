// The setting of the update tests: a temporary user data folder holding an
// old "currencies.xml", the shipped catalogue, a feed server on 127.0.0.1
// and an update into that folder that records its statuses and rate lines.
#pragma once

#include "FeedServer.h"
#include "RateFolder.h"
#include "rates/RateUpdate.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvix;

class UpdateFixture
{
protected:
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<FeedServer> m_server;
    std::unique_ptr<RateUpdate> m_update;
    QStringList m_statuses;
    QStringList m_logged;

    QString folder() const { return m_temp->path() + QStringLiteral("/Quorvix/"); }
    QString rateFile() const { return folder() + QStringLiteral("currencies.xml"); }
    // Normal mode's files with the user's copy in folder().
    CurrencyFiles userFiles() const { return currencyFiles(StorageMode{}, QString(), folder()); }

    void makeUpdate(const CurrencyFiles &files, const RequestLimits &limits = {})
    {
        m_update = std::make_unique<RateUpdate>(m_catalogue.get(), files);
        m_update->setFeedUrls({m_server->url(QStringLiteral("/stats/eurofxref-daily.xml")),
                               m_server->url(QStringLiteral("/fxrates/FXtoXML.cfm"))});
        m_update->setLimits(limits);
        QObject::connect(m_update.get(), &RateUpdate::statusChanged, m_update.get(),
                         [this](const QString &status) { m_statuses.append(status); });
        QObject::connect(m_update.get(), &RateUpdate::rateLogged, m_update.get(),
                         [this](const QString &line) { m_logged.append(line); });
    }

    // Runs an update to its end; returns whether it succeeded.
    bool run(RateFeed feed, QDate firstDay = QDate::currentDate())
    {
        QSignalSpy finished(m_update.get(), &RateUpdate::finished);
        m_update->start(feed, firstDay);
        if (!finished.wait(40000) || finished.size() != 1)
            return false;
        return finished.first().first().toBool();
    }

    QString usdDefinition() const { return definitionOf(*m_catalogue, "USD"); }

    void verifyNothingChanged(const QString &initialUsd)
    {
        QCOMPARE(fileBytes(rateFile()), OldRateFile);
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("currencies.xml")});
        QCOMPARE(usdDefinition(), initialUsd);
        QVERIFY(m_logged.isEmpty());
        QVERIFY(m_update->log().isEmpty());
        QCOMPARE(m_update->rateCount(), 0);
    }

    // Called from init().
    void setUp()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(writeOldRateFile(folder()));
        m_catalogue = shippedCatalogue();
        m_server = std::make_unique<FeedServer>();
        QVERIFY(m_server->listen());
        m_statuses.clear();
        m_logged.clear();
        makeUpdate(userFiles());
    }

    // Called from cleanup().
    void tearDown()
    {
        m_update.reset();
        m_server.reset();
        m_catalogue.reset();
        m_temp.reset();
    }
};
