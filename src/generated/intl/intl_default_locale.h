#pragma once

#include <QString>

// The process-wide default message locale, set by every S::load and read by the text lookup
// and by date formatting.
namespace Intl {
QString defaultLocale();           // "en_US" on the first read while unset
void setDefaultLocale(const QString& locale);
bool defaultLocaleIsSet();
} // namespace Intl
