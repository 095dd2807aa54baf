// A table of conversions with published results, each row read as the
// window reads typed text in the row's category and converted into its
// target; the test of each reference table is this class over its rows.
#pragma once

#include "ShippedCatalogue.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <memory>
#include <span>

class ReferenceTableTest : public QObject
{
    Q_OBJECT

public:
    explicit ReferenceTableTest(std::span<const Shipped::Reference> rows) : m_rows(rows) {}

private slots:
    void initTestCase()
    {
        m_catalogue = Shipped::load();
        QVERIFY2(m_catalogue->count() > 0, "data/units.xml could not be read");
    }

    void convertsToThePublishedValue_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(m_rows.size()); ++i)
            QTest::newRow(qPrintable(Shipped::referenceRowName(m_rows[std::size_t(i)]))) << i;
    }

    void convertsToThePublishedValue()
    {
        QFETCH(int, row);
        const QString failure =
            Shipped::referenceFailure(*m_catalogue, m_rows[std::size_t(row)]);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    std::span<const Shipped::Reference> m_rows;
    std::unique_ptr<Catalogue> m_catalogue;
};

// The test program of a table of references.
#define QUORVIX_REFERENCE_TABLE_MAIN(rows)                                                        \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QCoreApplication application(argc, argv);                                                  \
        ReferenceTableTest test(rows);                                                             \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
