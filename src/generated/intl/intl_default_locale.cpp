/*
 * Keeps the process-wide default message locale and derives the name forms used to match locale
 * names against catalogs. The default lives in a function-local static string, where empty means
 * unset. The helpers split a name at a '-' or '_' after a two- or three-letter language code.
 * verifiedLocale tries the name and its derived forms in a fixed order against a caller's
 * predicate.
 */
#include "generated/intl/intl_default_locale.h"

#include <array>
#include <utility>

namespace {
QString& storage() {
    static QString locale;
    return locale;
}

bool isSeparator(QChar c) {
    return c == QLatin1Char('-') || c == QLatin1Char('_');
}

// Index of the separator after a two- or three-letter language code, or -1.
qsizetype languageSeparator(const QString& name) {
    // "pt_BR" gives 2 and "fil-PH" gives 3. "english" gives -1, since neither index 2 nor index 3
    // holds a separator.
    if (name.size() > 2 && isSeparator(name.at(2)))
        return 2;
    if (name.size() > 3 && isSeparator(name.at(3)))
        return 3;
    return -1;
}

QString swappedLanguageCode(const QString& code) {
    static const std::array<std::pair<QString, QString>, 4> pairs{{
        {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("fil"), QStringLiteral("tl")},
        {QStringLiteral("id"), QStringLiteral("in")},
        {QStringLiteral("no"), QStringLiteral("nb")},
    }};
    // The pairs work both ways: "iw" gives "he" and "he" gives "iw". A code in no pair comes back
    // unchanged.
    for (const auto& [a, b] : pairs) {
        if (code == a)
            return b;
        if (code == b)
            return a;
    }
    return code;
}
} // namespace

namespace Intl {
const QString& defaultLocale() {
    // Reading while unset stores "en_US", so defaultLocaleIsSet is true from then on.
    if (storage().isEmpty())
        storage() = QStringLiteral("en_US");
    return storage();
}

void setDefaultLocale(const QString& locale) {
    storage() = locale;
}

bool defaultLocaleIsSet() {
    return !storage().isEmpty();
}

QString canonicalizedLocale(const QString& name) {
    if (name == QLatin1String("C"))
        return QStringLiteral("en_ISO");
    // "en" and "pt_B" pass through unchanged, while "en-us" goes on to be split.
    if (name.size() <= 4)
        return name;
    const qsizetype separator = languageSeparator(name);
    if (separator < 0)
        return name;
    const QString language = name.left(separator);
    QString region = name.mid(separator + 1);
    // Only a region under four characters is upper-cased: "en-us" becomes "en_US", but "zh-hant"
    // becomes "zh_hant".
    if (region.size() < 4)
        region = region.toUpper();
    return language + QLatin1Char('_') + region;
}

QString shortLocale(const QString& name) {
    const qsizetype separator = languageSeparator(name);
    if (separator >= 0)
        return name.left(separator).toLower();
    // A bare two- or three-letter name is lower-cased. "C" and longer names without a separator
    // come back as they are.
    if (name.size() == 2 || name.size() == 3)
        return name.toLower();
    return name;
}

QString formattingLocale(const QString& name) {
    if (shortLocale(name) != QLatin1String("af"))
        return name;
    // "af_ZA" gives "nl" followed by "_ZA", that is "nl_ZA". "AF" gives "nl".
    return QStringLiteral("nl") + name.mid(2);
}

std::optional<QString> verifiedLocale(const QString& name,
                                      const std::function<bool(const QString&)>& accepts) {
    if (accepts(name))
        return name;
    const QString canonical = canonicalizedLocale(name);
    const QString shortForm = shortLocale(name);
    // Candidates may repeat, which costs only an extra call to accepts.
    for (const QString& candidate : {canonical, shortForm, swappedLanguageCode(name),
                                     swappedLanguageCode(shortForm), swappedLanguageCode(canonical)}) {
        if (accepts(candidate))
            return candidate;
    }
    return std::nullopt;
}
} // namespace Intl
