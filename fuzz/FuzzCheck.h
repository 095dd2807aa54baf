// What the fuzz targets share: a check that ends the process when a
// property does not hold, so that libFuzzer keeps the input as a crash and
// the corpus replay fails, and the text forms used in its message.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdio>
#include <cstdlib>

// Prints what failed and aborts.
[[noreturn]] inline void fuzzFailure(const char *property, const QString &detail)
{
    std::fprintf(stderr, "property failed: %s\n%s\n", property, detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzzFailure(#condition, detail);                                                       \
    } while (false)

// Bytes as C-escaped text, for messages about profile lines and feeds.
inline QString visibleBytes(const QByteArray &bytes)
{
    QString text;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '\\')
            text += QLatin1String("\\\\");
        else if (u >= 0x20 && u < 0x7F)
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return text;
}

// The first place where two lists of lines differ, for a failure message.
inline QString firstDifference(const QByteArrayList &expected, const QByteArrayList &actual)
{
    const qsizetype common = qMin(expected.size(), actual.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (expected.at(i) != actual.at(i)) {
            return QStringLiteral("line %1:\n  expected: %2\n  actual:   %3")
                .arg(i + 1)
                .arg(visibleBytes(expected.at(i)), visibleBytes(actual.at(i)));
        }
    }
    return QStringLiteral("%1 lines expected, %2 found").arg(expected.size()).arg(actual.size());
}
