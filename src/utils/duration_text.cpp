/*
 * Turns a reward's length in milliseconds into the reward dialog's number and unit. split breaks
 * the count into days, hours below a day and minutes below an hour; getFreeTime1 and getFreeTime2
 * both test those parts largest first, so the number and the unit come from the same part.
 * getFreeTime2Text maps the unit key to S, and freeTimeLine joins the two.
 */
#include "utils/duration_text.h"

#include "generated/l10n/l10n.h"

namespace duration_text {
namespace {

constexpr qint64 minuteMs = 60 * 1000;
constexpr qint64 hourMs = 60 * minuteMs;
constexpr qint64 dayMs = 24 * hourMs;

struct Parts {
    qint64 days, hours, minutes;
};

// Example: 93,780,000 ms is 1 day (86,400,000), 1 hour (3,600,000) and 3 minutes (180,000), giving
// {1, 1, 3}.
Parts split(qint64 millis) {
    return {millis / dayMs, millis % dayMs / hourMs, millis % hourMs / minuteMs};
}

} // namespace

QString getFreeTime1(qint64 millis) {
    // Zero and negative counts stop here, before split could yield negative parts.
    if (millis < 1)
        return QStringLiteral("0");
    const Parts p = split(millis);
    if (p.days >= 1)
        return QString::number(p.days + 1);
    if (p.hours >= 1)
        return QString::number(p.hours);
    if (p.minutes >= 1)
        return QString::number(p.minutes);
    return QString();
}

QString getFreeTime2(qint64 millis) {
    if (millis < 1)
        return QStringLiteral("minutes");
    const Parts p = split(millis);
    if (p.days >= 1)
        return p.days == 1 ? QStringLiteral("day") : QStringLiteral("days");
    if (p.hours >= 1)
        return p.hours == 1 ? QStringLiteral("hour") : QStringLiteral("hours");
    if (p.minutes >= 1)
        return p.minutes == 1 ? QStringLiteral("minute") : QStringLiteral("minutes");
    return QString();
}

QString getFreeTime2Text(qint64 millis) {
    const QString key = getFreeTime2(millis);
    const S s = S::current();
    if (key == QLatin1String("minutes"))
        return s.minutes();
    if (key == QLatin1String("minute"))
        return s.minute();
    if (key == QLatin1String("hour"))
        return s.hour();
    if (key == QLatin1String("hours"))
        return s.hours();
    if (key == QLatin1String("day"))
        return s.day();
    if (key == QLatin1String("days"))
        return s.days();
    return QString();
}

// Below one minute but at least 1 ms, both halves are empty, so the line is a lone blank.
QString freeTimeLine(qint64 millis) {
    return getFreeTime1(millis) + QLatin1Char(' ') + getFreeTime2Text(millis);
}

} // namespace duration_text
