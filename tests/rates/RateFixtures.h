// Feed documents for the rate tests: the two ECB publications kept in
// tests/data/ecb, NY FRB documents built from their elements, and the
// shipped files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

inline QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "2018-09-12" (32 currencies) or "2026-05-28" (29 currencies).
inline QByteArray ecbPublication(const char *day)
{
    return fileBytes(QStringLiteral(QUORVIX_TEST_DATA "/ecb/eurofxref-daily-") +
                     QLatin1String(day) + QStringLiteral(".xml"));
}

inline QByteArray shippedFile(const char *name)
{
    return fileBytes(QStringLiteral(QUORVIX_SOURCE_DIR "/data/") + QLatin1String(name));
}

// An ECB document whose Cube elements hold no currencies.
inline QByteArray ecbWithoutCurrencies()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
           "\t<Cube>\n\t\t<Cube time='2026-05-29'>\n\t\t</Cube>\n\t</Cube>\n"
           "</gesmes:Envelope>\n";
}

// An HTML page, such as a server's error page.
inline QByteArray htmlPage(const QByteArray &title)
{
    return "<!DOCTYPE html>\n<html><head><title>" + title + "</title></head>\n<body><h1>" + title +
           "</h1><p>The page is not here.</p></body></html>\n";
}

// One NY FRB series: 1 curr = value unit on date.
struct NyFrbSeries
{
    QByteArray unit;
    QByteArray curr;
    QByteArray date;
    QByteArray value;
};

inline QByteArray nyFrbDocument(const QList<NyFrbSeries> &series)
{
    QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<frbny:DataSet xmlns:frbny=\"urn:test:frbny\">\n"
                          "  <frbny:Header><frbny:ID>noon rates</frbny:ID></frbny:Header>\n";
    for (const NyFrbSeries &one : series) {
        document += "  <frbny:Series FX=\"" + one.curr + "\" UNIT=\"" + one.unit +
                    "\" UNIT_MULT=\"1\">\n"
                    "    <frbny:Key>\n      <frbny:FREQ>D</frbny:FREQ>\n      <frbny:CURR>" +
                    one.curr +
                    "</frbny:CURR>\n    </frbny:Key>\n"
                    "    <frbny:Obs>\n      <frbny:TIME_PERIOD>" +
                    one.date + "</frbny:TIME_PERIOD>\n      <frbny:OBS_VALUE>" + one.value +
                    "</frbny:OBS_VALUE>\n    </frbny:Obs>\n  </frbny:Series>\n";
    }
    return document + "</frbny:DataSet>\n";
}

// A day without a publication: no series.
inline QByteArray nyFrbWithoutSeries()
{
    return nyFrbDocument({});
}

// A published day: dollars per euro, yen per dollar, dollars per pound.
inline QByteArray nyFrbPublication(const QByteArray &date)
{
    return nyFrbDocument({{"USD", "EUR", date, "1.1654"},
                          {"JPY", "USD", date, "159.42"},
                          {"USD", "GBP", date, "1.3478"}});
}
