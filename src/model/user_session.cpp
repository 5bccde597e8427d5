/*
 * Formats a session's creation time, read as epoch milliseconds in local time, as a zero-padded
 * year-month-day string.
 */
#include "model/user_session.h"

#include <QDateTime>

QString UserSessionItem::getLoginTime() const {
    // An unset createTime counts as 0, the epoch itself.
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(createTime.value_or(0));
    const QDate d = t.date();
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}
