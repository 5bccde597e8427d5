// What the account gets besides its membership: the messages, the daily free time and the invitation
// code a friend enters.
#include "vesk_service.h"

#include "api_request.h"
#include "handler_support.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

using nlohmann::ordered_json;
using namespace api_request;
using namespace handler_support;

namespace {

// One day in the same millisecond units as call.now, which is read as milliseconds since the
// epoch.
constexpr qint64 freeTimeGrant = day;

} // namespace

VeskService::Reply VeskService::message(const Call&) {
    ordered_json list = m_store->messages();
    for (auto& item : list) {
        // Only addresses starting with "/" are made absolute through link(); full addresses are
        // kept as stored. Every message is reported unread.
        if (item["url"].is_string() && item["url"].get<std::string>().starts_with('/'))
            item["url"] = str(link(QString::fromStdString(item["url"].get<std::string>())));
        item["isRead"] = false;
    }
    return ok({{"list", list}});
}

VeskService::Reply VeskService::freeTime(const Call& call) {
    call.body();
    const qint64 userId = call.auth->account.id;
    // The day key is the UTC calendar date in yyyy-MM-dd form, so the free time can be recorded
    // once per UTC day.
    const QString today =
        QDateTime::fromMSecsSinceEpoch(call.now, QTimeZone::utc()).date().toString(Qt::ISODate);
    const bool granted = m_store->transaction([&] {
        // When recordFreeTime reports false, the membership is left alone and the reply carries
        // quantity 0 and time 0.
        if (!m_store->recordFreeTime(userId, today, freeTimeGrant, call.now))
            return false;
        const Account account = *m_store->accountById(userId);
        // Time is added from the later of now and the current expiry. An expiry three days ahead
        // moves to four days ahead; a past or absent expiry moves to now plus one day.
        const qint64 from = std::max(call.now, account.expireTime.value_or(0));
        // The level becomes at least 1, and a higher current level is kept.
        m_store->setMembership(userId, std::max<qint64>(account.levelAt(call.now), 1), from + freeTimeGrant,
                               freeTimeGrant);
        return true;
    });
    return ok({{"quantity", granted ? 1 : 0}, {"time", granted ? freeTimeGrant : 0}});
}

VeskService::Reply VeskService::enterShareCode(const Call& call) {
    const qint64 number = integer(call.body(), "userNumber");
    const qint64 userId = call.auth->account.id;
    const auto referrer = m_store->accountByUserNumber(number);
    // An unknown number and the caller's own number give the same refusal.
    if (!referrer || referrer->id == userId)
        throw ApiError(QStringLiteral("Invalid invitation code"));
    // The referral counts only if the code was recorded for this user, and both happen in one
    // transaction.
    m_store->transaction([&] {
        if (!m_store->recordShareCode(userId, referrer->id, call.now))
            throw ApiError(QStringLiteral("You have already entered an invitation code"));
        m_store->addReferral(referrer->id);
    });
    return ok(nullptr);
}
