// quorvix-cli with unit expressions, with the shipped catalogue: as the
// quantity, as the target, both, and the errors that name both dimensions;
// --dump with each category's dimension.
//
// Values from the definitions: 1 lbf = 4.4482216152605 N, 1 lbf/ft² =
// 4.788026E+01 Pa (NIST SP 811 B.8); 1 ft = 0.3048 m (NIST HB 44 C-6);
// 1 kWh = 3.6 MJ, 1 l = 1 dm³, 1 h = 3600 s (SI Brochure tables 8, 7).
#include "cli/CliRun.h"

#include <QTest>

class CliExpressionsTest : public QObject
{
    Q_OBJECT


private slots:
    void converts_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("output");
        // A revolution is one cycle.
        QTest::newRow("rotation into frequency") << "60 rpm" << "Hz" << "1";
        // 0.45359237 × 9.80665 / 0.3048² Pa.
        QTest::newRow("lbf/ft^2") << "1 lbf/ft^2" << "Pa" << "47.8802589803358";
        QTest::newRow("km^3/s") << "1 km^3/s" << "l/s" << "1000000000000";
        // 3.6 MJ / 100 km = 36 N per kWh/100 km.
        QTest::newRow("kWh/100 km is a force") << "100 kWh/100 km" << "N" << "3600";
        QTest::newRow("g/cm^3") << "1 g/cm^3" << "kg/m^3" << "1000";
        QTest::newRow("a target expression") << "4 mW" << "joule / second" << "0.004";
        QTest::newRow("through Power") << "1 kg m^2 s^-3" << "W" << "1";
        // 3 × 0.3048 × 4.4482216152605 W.
        QTest::newRow("expression into expression")
            << "3 ft*lbf/s" << "kg m^2 s^-3" << "4.0674538449942";
        // 1 ft⁴ = 0.3048⁴ m⁴ (NIST SP 811 B.8: 8.630975E-03).
        QTest::newRow("a dimension no category measures") << "1 ft⁴" << "m^4" << "0.0086309748412416";
        // 2π rad = one revolution: 1 rad/s = 1/(2π) Hz.
        QTest::newRow("radians per second") << "1 rad/s" << "Hz" << "0.159154943091895";
        QTest::newRow("an angular velocity expression") << "1 mrad/ms" << "rpm" << "9.54929658551372";
        QTest::newRow("an SI prefix before litre") << "1 Gl" << "m^3" << "1000000";
    }
    void converts()
    {
        checkConvertedRow("C.UTF-8");
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("code");
        QTest::newRow("listed units of two dimensions")
            << "5 km/h" << "kg" << "cannot convert L T-1 (km/h) into M (kg)" << 2;
        QTest::newRow("an expression into a listed unit")
            << "1 m^4" << "l" << "cannot convert L4 (m^4) into L3 (l)" << 2;
        QTest::newRow("into an expression")
            << "5 km/h" << "kg/s" << "cannot convert L T-1 (km/h) into M T-1 (kg/s)" << 2;
        QTest::newRow("an offset inside")
            << "5 °F·h" << "K s" << "°F has an offset: it cannot stand in a unit expression" << 1;
        QTest::newRow("an offset inside the target")
            << "5 K s" << "°F·h" << "°F has an offset: it cannot stand in a unit expression" << 2;
        QTest::newRow("a target that is no unit") << "5 m" << "m/foo" << "unknown unit m/foo" << 2;
    }
    void refuses()
    {
        checkRefusedRow("C.UTF-8");
    }

    // The dump's eighth column is the category's dimension, "-" for none.
    void dumpShowsTheDimension()
    {
        const CliRun result = runCli({QStringLiteral("--dump")}, QByteArray(), "C.UTF-8");
        QCOMPARE(result.code, 0);
        bool speed = false;
        bool currency = false;
        for (const QString &line : result.out.split(QLatin1Char('\n'))) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() < 8)
                continue;
            if (fields.at(0) == QLatin1String("speed") && fields.at(1) == QLatin1String("kmph")) {
                QCOMPARE(fields.at(7), QStringLiteral("L T-1"));
                speed = true;
            }
            if (fields.at(0) == QLatin1String("currencies") && fields.at(1) == QLatin1String("EUR")) {
                QCOMPARE(fields.at(7), QStringLiteral("-"));
                currency = true;
            }
        }
        QVERIFY(speed);
        QVERIFY(currency);
    }
};

QTEST_GUILESS_MAIN(CliExpressionsTest)
#include "tst_cli_expressions.moc"
