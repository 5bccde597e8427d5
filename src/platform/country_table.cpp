/*
 * Answers CountryTable's questions from ICU's locale data: the set of ISO country codes is built
 * once from ICU, and names come from ICU display names in one of the client's languages, falling
 * back to English. Codes are checked regardless of case, then upper-cased before they reach ICU.
 * shortName differs from name only for HK and MO, where it asks ICU for the short display form.
 */
#include "platform/country_table.h"

#include "generated/intl/intl_default_locale.h"

#include <unicode/locdspnm.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QSet>

#include <memory>

namespace {

const QSet<QString>& isoCodes() {
    // Built on the first call from ICU's null-terminated list and kept for the process; a
    // function-local static is initialised once, even when threads race to it.
    static const QSet<QString> codes = [] {
        QSet<QString> s;
        for (const char* const* c = icu::Locale::getISOCountries(); *c; ++c)
            s.insert(QString::fromLatin1(*c));
        return s;
    }();
    return codes;
}

// The client's languages; names in any other language read English. The client's "af" catalog
// holds Dutch texts, so "af" reads Dutch names.
std::optional<std::string> icuLanguage(const QString& language) {
    static const QSet<QString> languages = {"af", "en", "ar", "de", "el", "es", "fa", "fr",
                                            "hi", "id", "it", "ja", "ko", "ms", "pt", "ru"};
    if (languages.contains(language))
        return Intl::formattingLocale(language).toStdString();
    return std::nullopt;
}

QString fromIcu(const icu::UnicodeString& text) {
    // ICU keeps UTF-16 code units, the same units as QChar, so the buffer copies across unchanged;
    // length() counts those units.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString icuName(const QString& code, const char* language) {
    // The und prefix gives a locale whose language is undetermined and whose region alone is set,
    // so getDisplayCountry names just that region.
    const std::string region = "und_" + code.toStdString();
    icu::Locale country(region.c_str());
    icu::UnicodeString out;
    country.getDisplayCountry(icu::Locale(language), out);
    return fromIcu(out);
}

QString icuShortName(const QString& code, const char* language) {
    UDisplayContext length[] = {UDISPCTX_LENGTH_SHORT};
    const std::unique_ptr<icu::LocaleDisplayNames> names(
        icu::LocaleDisplayNames::createInstance(icu::Locale(language), length, 1));
    icu::UnicodeString out;
    if (names)
        names->regionDisplayName(code.toStdString().c_str(), out);
    // When no short form comes back, or createInstance failed, the full name stands in.
    return out.isEmpty() ? icuName(code, language) : fromIcu(out);
}

} // namespace

bool CountryTable::contains(const QString& code) {
    return isoCodes().contains(code.toUpper());
}

std::optional<QString> CountryTable::name(const QString& code, const QString& languageCode) {
    if (!contains(code))
        return std::nullopt;
    const std::string language = icuLanguage(languageCode).value_or("en");
    return icuName(code.toUpper(), language.c_str());
}

std::optional<QString> CountryTable::shortName(const QString& code, const QString& languageCode) {
    if (!contains(code))
        return std::nullopt;
    const QString upper = code.toUpper();
    if (upper != QLatin1String("HK") && upper != QLatin1String("MO"))
        return name(upper, languageCode);
    const std::string language = icuLanguage(languageCode).value_or("en");
    return icuShortName(upper, language.c_str());
}
