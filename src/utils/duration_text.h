#pragma once

#include <QString>

// The free-time reward's duration as the reward dialog shows it: a number and a unit.
//
// d = whole days, h = whole hours of the rest below a day, m = whole minutes of the rest below an
// hour. A grant of d >= 1 days shows d + 1: a daily grant is counted inclusive of today.
namespace duration_text {

// The number: "0" below 1 ms, d + 1, h or m; "" below one minute.
QString getFreeTime1(qint64 millis);

// The unit's message key: "minutes", "minute", "hour", "hours", "day", "days", or "" below one minute.
QString getFreeTime2(qint64 millis);

// The unit in the current language (the key looked up through S); "" below one minute.
QString getFreeTime2Text(qint64 millis);

// The duration line: the number, one blank and the unit in the current language.
QString freeTimeLine(qint64 millis);

} // namespace duration_text
