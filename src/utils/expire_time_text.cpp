#include "utils/expire_time_text.h"

#include "generated/intl/intl_default_locale.h"
#include "generated/l10n/l10n.h"
#include "model/user_data.h"
#include "utils/date_format.h"

QString expireTimeText(const UserData& user) {
    if (user.level < 1)
        return S::current().expired();
    const qint64 ms = user.expireTime.value_or(0);
    // The date reads like the texts around it: the Dutch catalog "af" gets Dutch dates.
    const QString locale = Intl::formattingLocale(Intl::defaultLocale());
    return vesk::formatDateAndTime(ms, locale);
}
