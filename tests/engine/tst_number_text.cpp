// Numbers as text: the strict syntax read into long double and the 15-digit
// general format.
#include "engine/NumberText.h"
#include "common/CLocaleScope.h"

#include <QTest>

#include <limits>

using namespace quorvix;

// Covers floatToText, which writes a long double with up to fifteen significant digits and a
// caller-given decimal separator, and textToFloat, which accepts only a strict number syntax and
// reports success as a bool.
class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows show the rule: after rounding to fifteen significant digits, a value stays in fixed
    // notation when its exponent is from -5 to 14 and goes scientific otherwise, with a capital E,
    // a signed exponent without leading zeros and no trailing zeros. Rounding comes first:
    // 999999999999999.6 rounds to 1000000000000000, exponent 15, so it prints 1E+15, while
    // 0.0000099999999999999999 rounds up to 1E-5 and stays fixed as 0.00001.
    void formatsWithFifteenDigits_data()
    {
        QTest::addColumn<QString>("input"); // read with strtold, so all digits count
        QTest::addColumn<QString>("expected");
        QTest::newRow("two thirds") << "0.66666666666666666666"
                                    << "0.666666666666667";
        QTest::newRow("whole") << "273.15"
                               << "273.15";
        QTest::newRow("integer") << "12000"
                                 << "12000";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("negative") << "-40"
                                  << "-40";
        QTest::newRow("fifteen digits stay fixed") << "123456789012345"
                                                   << "123456789012345";
        QTest::newRow("sixteen digits go scientific") << "1234567890123456"
                                                      << "1.23456789012346E+15";
        QTest::newRow("rounds up to 1E15") << "999999999999999.6"
                                           << "1E+15";
        QTest::newRow("large") << "1e20"
                               << "1E+20";
        QTest::newRow("small") << "1.5e-7"
                               << "1.5E-7";
        QTest::newRow("negative small") << "-2.5e-9"
                                        << "-2.5E-9";
        QTest::newRow("smallest fixed") << "0.00001"
                                        << "0.00001";
        QTest::newRow("rounds up into fixed") << "0.0000099999999999999999"
                                              << "0.00001";
        QTest::newRow("just below fixed") << "0.0000099999"
                                          << "9.9999E-6";
        QTest::newRow("huge exponent") << "1.5e300"
                                       << "1.5E+300";
    }

    void formatsWithFifteenDigits()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The value comes from strtold rather than textToFloat, so these rows exercise only the
        // formatting.
        const long double value = strtold(input.toLatin1().constData(), nullptr);
        QCOMPARE(floatToText(value, QLatin1Char('.')), expected);
    }

    // Special values print as upper-case words, and the separator argument replaces the point in
    // fixed and scientific forms alike.
    void formatsSpecialValues()
    {
        QCOMPARE(floatToText(std::numeric_limits<long double>::quiet_NaN(), QLatin1Char('.')),
                 QStringLiteral("NAN"));
        QCOMPARE(floatToText(std::numeric_limits<long double>::infinity(), QLatin1Char('.')),
                 QStringLiteral("INF"));
        QCOMPARE(floatToText(-std::numeric_limits<long double>::infinity(), QLatin1Char('.')),
                 QStringLiteral("-INF"));
        QCOMPARE(floatToText(1.25L, QLatin1Char(',')), QStringLiteral("1,25"));
        QCOMPARE(floatToText(1.5e-7L, QLatin1Char(',')), QStringLiteral("1,5E-7"));
    }

    // Valid text is optional blanks, an optional sign, digits with at most one separator and at
    // least one digit in all, an optional exponent that has digits, then optional blanks. Anything
    // else fails, as does a value beyond long double's range or an Arabic-Indic digit.
    void readsStrictSyntax_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("integer") << "12" << true << "12";
        QTest::newRow("blanks around") << "  -1.5  " << true << "-1.5";
        QTest::newRow("plus sign") << "+3" << true << "3";
        QTest::newRow("leading separator") << ".5" << true << "0.5";
        QTest::newRow("trailing separator") << "5." << true << "5";
        QTest::newRow("exponent") << "1e3" << true << "1000";
        QTest::newRow("signed exponent") << "2.5E-3" << true << "0.0025";
        QTest::newRow("more digits than double") << "0.1000000000000000000055" << true << "0.1";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("sign alone") << "-" << false << "";
        QTest::newRow("separator alone") << "." << false << "";
        QTest::newRow("two separators") << "1.2.3" << false << "";
        QTest::newRow("exponent without digits") << "1e" << false << "";
        QTest::newRow("thousands separator") << "1,000" << false << "";
        QTest::newRow("trailing text") << "5 m" << false << "";
        QTest::newRow("blank inside") << "1 5" << false << "";
        QTest::newRow("out of range") << "1e5000" << false << "";
        QTest::newRow("arabic digits") << QString::fromUtf8("\u0661") << false << "";
    }

    void readsStrictSyntax()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, formatted);
        // A sentinel: a failed read must leave the output argument as it was, which the else
        // branch checks.
        long double value = -7.0L;
        QCOMPARE(textToFloat(text, value, QLatin1Char('.')), valid);
        if (valid)
            QCOMPARE(floatToText(value, QLatin1Char('.')), formatted);
        else
            QCOMPARE(value, -7.0L);
    }

    // Nineteen significant digits are more than a double keeps. The last check shows the value
    // differs from its nearest double, so the text was read at long double precision.
    void readsAllDigitsOfExtendedPrecision()
    {
        long double value = 0;
        QVERIFY(textToFloat(QStringLiteral("0.5555555555555555556"), value, QLatin1Char('.')));
        QCOMPARE(value, 0.5555555555555555556L);
        QVERIFY(value != static_cast<long double>(static_cast<double>(value)));
    }

    // Each row is one number in point form and in comma form; whole numbers are the same in both.
    void numbersReadAndWriteAlikeUnderAGermanCLocale_data()
    {
        QTest::addColumn<QString>("pointText");
        QTest::addColumn<QString>("commaText");
        QTest::newRow("feet and inches in metres") << "1.6002"
                                                   << "1,6002";
        QTest::newRow("a thousand") << "1000"
                                    << "1000";
        QTest::newRow("three tonnes in kilograms") << "3000"
                                                   << "3000";
        QTest::newRow("two thirds") << "0.666666666666667"
                                    << "0,666666666666667";
        QTest::newRow("negative fraction") << "-40.5"
                                           << "-40,5";
        QTest::newRow("small") << "1.5E-7"
                               << "1,5E-7";
        QTest::newRow("large") << "1.23456789012346E+15"
                               << "1,23456789012346E+15";
    }

    // The application object sets LC_NUMERIC from the environment; neither
    // reading nor writing a number may follow it.
    void numbersReadAndWriteAlikeUnderAGermanCLocale()
    {
        QFETCH(QString, pointText);
        QFETCH(QString, commaText);
        // CLocaleScope switches the C library to the German locale for this scope. The localeconv
        // check confirms that its decimal point is a comma, so a function that followed the C
        // locale would misread or miswrite the point forms.
        const CLocaleScope german(GermanLocale);
        QVERIFY2(german.isActive(), "locale de_DE.UTF-8 missing: run scripts/deps.sh");
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));

        const QChar point = QLatin1Char('.');
        const QChar comma = QLatin1Char(',');
        long double value = 0;
        QVERIFY(textToFloat(pointText, value, point));
        QCOMPARE(floatToText(value, point), pointText);
        // With a point separator, the comma form must be rejected, except where the two texts are
        // equal because the number has no fraction.
        QVERIFY(pointText == commaText || !textToFloat(commaText, value, point));
        long double commaValue = 0;
        QVERIFY(textToFloat(commaText, commaValue, comma));
        // Read with its own separator, the comma form gives the identical value and writes back
        // unchanged.
        QCOMPARE(commaValue, value);
        QCOMPARE(floatToText(commaValue, comma), commaText);
    }

    void readsWithTheSeparatorItIsGiven()
    {
        long double value = 0;
        QVERIFY(textToFloat(QStringLiteral("1,5"), value, QLatin1Char(',')));
        QCOMPARE(value, 1.5L);
        // The failed read leaves value at 1.5 from the read before it.
        QVERIFY(!textToFloat(QStringLiteral("1.5"), value, QLatin1Char(',')));
        QCOMPARE(value, 1.5L);
        QVERIFY(textToFloat(QStringLiteral("2.5"), value, QLatin1Char('.')));
        QCOMPARE(value, 2.5L);
        QVERIFY(!textToFloat(QStringLiteral("1,5"), value, QLatin1Char('.')));
    }
};

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"
