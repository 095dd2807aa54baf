// Dates as day counts: days since 30 December 1899, 0 meaning none, with
// the time of day as the fraction.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>

namespace quorvix {

inline constexpr QDate dayCountEpoch()
{
    return QDate::fromJulianDay(2415019); // 1899-12-30
}

inline double dayCountFromDate(QDate date)
{
    return double(date.toJulianDay() - dayCountEpoch().toJulianDay());
}

// The date of a day count and the milliseconds into that day.
QDate dateFromDayCount(double days);
// The date of a day count as unit files write it: YYYY-MM-DD, the year
// with four digits.
QByteArray unitFileDate(double days);
int msecsOfDayCount(double days);

} // namespace quorvix
