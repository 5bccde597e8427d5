#include "utils/date_format.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <QDateTime>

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

struct BuiltPatterns {
    const char16_t* locale;
    const char16_t* date;
    const char16_t* time;
    char16_t zero; // the locale's digit zero; the other nine follow it
};

constexpr BuiltPatterns kBuiltPatterns[] = {
#include "utils/date_patterns.inc"
};

const BuiltPatterns* builtPatterns(const QString& locale) {
    for (const BuiltPatterns& row : kBuiltPatterns) {
        if (locale == QStringView(row.locale))
            return &row;
    }
    return nullptr;
}

void appendNumber(QString& out, int value, int width, char16_t zero) {
    const QString digits = QString::number(value).rightJustified(width, QLatin1Char('0'));
    for (const QChar c : digits)
        out += QChar(static_cast<char16_t>(zero + (c.unicode() - u'0')));
}

// The number a field writes: "yy" the year's last two digits, "y", "yyyy" the whole year.
int fieldValue(char16_t letter, int count, const QDateTime& moment) {
    switch (letter) {
    case u'y':
        return count == 2 ? moment.date().year() % 100 : moment.date().year();
    case u'M':
        return moment.date().month();
    case u'd':
        return moment.date().day();
    case u'H':
        return moment.time().hour();
    default: // 'm': the generator lets no other field through
        return moment.time().minute();
    }
}

bool isPatternLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Writes an ICU date pattern of the fields the generator lets through: y, M, d, H and m, and quoted or
// plain literals ("''" is an apostrophe).
void appendFormatted(QString& out, QStringView pattern, const QDateTime& moment, char16_t zero) {
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                out += c;
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        if (quoted || !isPatternLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        int count = 0;
        while (i < pattern.size() && pattern[i] == c) {
            ++count;
            ++i;
        }
        appendNumber(out, fieldValue(c.unicode(), count, moment), count, zero);
    }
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

std::optional<QString> formatBuiltDateAndTime(qint64 msecsSinceEpoch, const QString& locale) {
    const BuiltPatterns* row = builtPatterns(locale);
    if (!row)
        return std::nullopt;
    const QDateTime moment =
        QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch); // local time, as ICU's default zone
    // ICU counts days before October 1582 in the Julian calendar, QDate in the Gregorian one.
    if (moment.date().year() < 1583)
        return std::nullopt;
    QString out;
    appendFormatted(out, QStringView(row->date), moment, row->zero);
    out += QLatin1Char(' ');
    appendFormatted(out, QStringView(row->time), moment, row->zero);
    return out;
}

QString formatDateAndTime(qint64 msecsSinceEpoch, const QString& locale) {
    if (auto built = formatBuiltDateAndTime(msecsSinceEpoch, locale))
        return *std::move(built);
    return formatSkeleton(msecsSinceEpoch, QStringLiteral("yMd"), locale) + QLatin1Char(' ') +
           formatSkeleton(msecsSinceEpoch, QStringLiteral("Hm"), locale);
}
} // namespace vesk
