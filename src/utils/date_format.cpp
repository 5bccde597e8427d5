#include "utils/date_format.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <memory>

namespace vesk {

QString formatSkeleton(qint64 msecsSinceEpoch, const QString& skeleton, const QString& locale)
{
    // Persian and others default to a non-Gregorian calendar; the account pages show Gregorian dates.
    const std::string id = locale.toStdString() + "@calendar=gregorian";
    icu::Locale loc(id.c_str());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> gen(icu::DateTimePatternGenerator::createInstance(loc, status));
    if (U_FAILURE(status))
        return {};
    const icu::UnicodeString sk(reinterpret_cast<const char16_t*>(skeleton.utf16()), skeleton.size());
    const icu::UnicodeString pattern = gen->getBestPattern(sk, status);
    if (U_FAILURE(status))
        return {};
    icu::SimpleDateFormat fmt(pattern, loc, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString out;
    fmt.format(static_cast<UDate>(msecsSinceEpoch), out);
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

} // namespace vesk
