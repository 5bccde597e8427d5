#pragma once

#include <QString>

#include <functional>
#include <optional>

// The message-formatting facility: the process-wide default message locale, set by every
// S::load and read by the text lookup and by date formatting, and the locale-name forms that
// the catalog lookup verifies names with.
namespace Intl {
const QString& defaultLocale(); // "en_US" on the first read while unset
void setDefaultLocale(const QString& locale);
bool defaultLocaleIsSet();

// "C" becomes "en_ISO"; "en-us" becomes "en_US"; names of up to four characters and names
// without a separator at index 2 or 3 are kept as they are.
QString canonicalizedLocale(const QString& name);

// The language part: "pt_BR" gives "pt", "EN" gives "en".
QString shortLocale(const QString& name);

// The locale whose conventions go with the texts of this name's catalog: the name itself, except that
// the catalog "af" holds Dutch, so "af" reads "nl" ("af_ZA" reads "nl_ZA"). Dates, country names and
// the toolkit's own texts follow it.
QString formattingLocale(const QString& name);

// The first of the name and its fallback forms that `accepts`: the canonical form, the short
// form, then the name, the short and the canonical form with a deprecated language code
// swapped ("iw"/"he", "fil"/"tl", "id"/"in", "no"/"nb"). None when no form is accepted.
std::optional<QString> verifiedLocale(const QString& name,
                                      const std::function<bool(const QString&)>& accepts);
} // namespace Intl
