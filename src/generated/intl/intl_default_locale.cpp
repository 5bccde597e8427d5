#include "generated/intl/intl_default_locale.h"

namespace {
QString& storage()
{
    static QString locale;
    return locale;
}
} // namespace

namespace Intl {
QString defaultLocale()
{
    if (storage().isEmpty())
        storage() = QStringLiteral("en_US");
    return storage();
}

void setDefaultLocale(const QString& locale)
{
    storage() = locale;
}

bool defaultLocaleIsSet()
{
    return !storage().isEmpty();
}
} // namespace Intl
