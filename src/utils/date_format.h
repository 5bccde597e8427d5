#pragma once

#include <QString>

namespace vesk {
// Formats a moment (milliseconds since the epoch, shown in local time) with the locale's best
// pattern for an ICU skeleton such as "yMd" or "Hm". Gregorian calendar in every locale.
QString formatSkeleton(qint64 msecsSinceEpoch, const QString& skeleton, const QString& locale);
} // namespace vesk
