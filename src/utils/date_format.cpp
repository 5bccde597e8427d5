#include "utils/date_format.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace vesk {

namespace {
// A pattern generator loads the locale's whole pattern data (tens of milliseconds); the best pattern
// of a skeleton never changes for a locale, so each is worked out once per process.
class PatternCache {
public:
    // The locale's best pattern for the skeleton; empty when ICU cannot give one.
    icu::UnicodeString bestPattern(const std::string& localeId, const icu::UnicodeString& skeleton) {
        const std::lock_guard lock(m_mutex);
        const auto key = std::make_pair(localeId, skeleton);
        if (const auto found = m_patterns.find(key); found != m_patterns.end())
            return found->second;
        icu::DateTimePatternGenerator* gen = generator(localeId);
        icu::UnicodeString pattern;
        UErrorCode status = U_ZERO_ERROR;
        if (gen)
            pattern = gen->getBestPattern(skeleton, status);
        if (!gen || U_FAILURE(status))
            pattern.remove();
        m_patterns.emplace(key, pattern);
        return pattern;
    }

private:
    icu::DateTimePatternGenerator* generator(const std::string& localeId) {
        auto& slot = m_generators[localeId];
        if (!slot) {
            UErrorCode status = U_ZERO_ERROR;
            slot.reset(icu::DateTimePatternGenerator::createInstance(icu::Locale(localeId.c_str()), status));
            if (U_FAILURE(status))
                slot.reset();
        }
        return slot.get();
    }

    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<icu::DateTimePatternGenerator>> m_generators;
    std::map<std::pair<std::string, icu::UnicodeString>, icu::UnicodeString> m_patterns;
};

PatternCache& patternCache() {
    static PatternCache cache;
    return cache;
}
} // namespace

QString formatSkeleton(qint64 msecsSinceEpoch, const QString& skeleton, const QString& locale) {
    // Persian and others default to a non-Gregorian calendar; the account pages show Gregorian dates.
    const std::string id = locale.toStdString() + "@calendar=gregorian";
    const icu::UnicodeString sk(reinterpret_cast<const char16_t*>(skeleton.utf16()), skeleton.size());
    const icu::UnicodeString pattern = patternCache().bestPattern(id, sk);
    if (pattern.isEmpty())
        return {};
    // Made per call: it takes the time zone in force now.
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat fmt(pattern, icu::Locale(id.c_str()), status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString out;
    fmt.format(static_cast<UDate>(msecsSinceEpoch), out);
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

} // namespace vesk
