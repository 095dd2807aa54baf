/*
 * Splits a day count into the date of its floor and the milliseconds of its fraction, and writes
 * that date as unit files do.
 */
#include "engine/DayCount.h"

#include <cmath>

namespace quorvix {

QDate dateFromDayCount(double days)
{
    return dayCountEpoch().addDays(qint64(std::floor(days)));
}

int msecsOfDayCount(double days)
{
    const int msecs = int(std::llround((days - std::floor(days)) * 86400000.0));
    // A fraction that rounds to a full 86400000 ms gives 0.
    return msecs >= 86400000 ? 0 : msecs;
}

QByteArray unitFileDate(double days)
{
    const QDate date = dateFromDayCount(days);
    return QByteArray::number(date.year()).rightJustified(4, '0') + '-' +
           QByteArray::number(date.month()).rightJustified(2, '0') + '-' +
           QByteArray::number(date.day()).rightJustified(2, '0');
}

} // namespace quorvix
