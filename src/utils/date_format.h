#pragma once

#include <QString>

#include <optional>

namespace vesk {
// Formats a moment (milliseconds since the epoch, shown in local time) with the locale's best
// pattern for an ICU skeleton such as "yMd" or "Hm". Gregorian calendar in every locale.
QString formatSkeleton(qint64 msecsSinceEpoch, const QString& skeleton, const QString& locale);

// The date ("yMd") and the time ("Hm") of a moment, a space between: what formatSkeleton gives for the
// two. The client's languages take the patterns and digits ICU gave at build time, so that the first
// date shown loads none of ICU's locale, number and zone data; any other locale takes formatSkeleton.
QString formatDateAndTime(qint64 msecsSinceEpoch, const QString& locale);

// The same from the build-time patterns alone; none for a locale they do not hold, or a moment before
// 1583, which ICU writes in the Julian calendar.
std::optional<QString> formatBuiltDateAndTime(qint64 msecsSinceEpoch, const QString& locale);
} // namespace vesk
