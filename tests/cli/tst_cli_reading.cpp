// What quorvix-cli makes of quantities as people type them, with the
// shipped catalogue: every character is read, or it says what it could not
// read and exits 2; it never prints a number for text it did not read.
#include "cli/CliRun.h"

#include <QTest>

class CliReadingTest : public QObject
{
    Q_OBJECT


private slots:
    void converts_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("output");
        // 1 ft = 12 in (NIST HB 44 C-6); 5 ft 3 in = 5.25 ft.
        QTest::newRow("parts joined by +") << "5 ft + 3 in" << "ft" << "5.25";
        // 1 h = 3600 s, 1 min = 60 s (SI Brochure table 8): 8612 s.
        QTest::newRow("three parts, words")
            << "2 hours + 23 minutes + 32 seconds" << "s" << "8612";
        // t/°C = (t/°F − 32) × 5/9 (NIST SP 811 B.9): 32 °F is 0 °C.
        QTest::newRow("F and C settled by each other") << "32 F" << "C" << "0";
        // 1 mi = 1.609344 km exactly (NIST HB 44 C-6): 1/1.609344.
        QTest::newRow("a unit alone is one of it") << "km" << "mi" << "0.621371192237334";
        QTest::newRow("a name alone") << "mile" << "ft" << "5280";
        // 1 Kibit = 1024 bit (IEC 80000-13).
        QTest::newRow("exact case: kibibit") << "1 Kib" << "bit" << "1024";
        QTest::newRow("exact case: kibibyte") << "1 KiB" << "bit" << "8192";
        // milli = 10⁻³ (SI Brochure table 7).
        QTest::newRow("exponent with its sign") << "6.02E+23 mol" << "mmol" << "6.02E+26";
        // A revolution is one cycle: 60 r/min = 1 Hz.
        QTest::newRow("rotation into frequency") << "60 rpm" << "Hz" << "1";
        // 1 gon = 0.9° (SI Brochure 8th ed., table 9 note).
        QTest::newRow("grad is the gradian in English") << "100 grad" << "°" << "90";
        // 1 UK gal = 4.54609 l (UK Weights and Measures Act 1985).
        QTest::newRow("a qualifier after the unit") << "1 gal imperial" << "l" << "4.54609";
        // 1 are = 100 m² (SI Brochure 8th ed., table 8).
        QTest::newRow("a: the target's category") << "1 a" << "m²" << "100";
        QTest::newRow("caret powers") << "981 cm/s^2" << "m/s²" << "9.81";
        QTest::newRow("thousands grouped") << "1,000 m" << "km" << "1";
    }
    void converts()
    {
        checkConvertedRow();
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("code");
        QTest::newRow("a word that begins with an abbreviation")
            << "10 bananas" << "kg" << "cannot read \"bananas\" in \"10 bananas\"" << 2;
        QTest::newRow("text after the unit")
            << "1 m garbage" << "cm" << "cannot read \"garbage\" in \"1 m garbage\"" << 2;
        QTest::newRow("a decimal comma") << "1,5 km" << "m" << "cannot read \"1,5\" in \"1,5 km\"" << 2;
        QTest::newRow("a number too large") << "1e99999 m" << "km" << "number too large" << 1;
        QTest::newRow("units that do not add up")
            << "5 ft 3 kg" << "m" << "the units of \"5 ft 3 kg\" do not add up" << 2;
        QTest::newRow("dimensions that differ")
            << "5 km/h" << "kg" << "cannot convert L T-1 (km/h) into M (kg)" << 2;
    }
    void refuses()
    {
        checkRefusedRow();
    }
};

QTEST_GUILESS_MAIN(CliReadingTest)
#include "tst_cli_reading.moc"
