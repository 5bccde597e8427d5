// The devices signed in to an account, each with its session, and signing one of them out.
#include "vesk_service.h"

#include "api_request.h"
#include "handler_support.h"

using nlohmann::ordered_json;
using namespace api_request;
using namespace handler_support;

VeskService::Reply VeskService::userSession(const Call& call) {
    const Account& account = call.auth->account;
    ordered_json list = ordered_json::array();
    for (const Session& s : m_store->userSessions(account.id, call.now)) {
        // A session is named by a prefix of its digest: the list never hands out a usable token.
        list.push_back(
            {{"userId", s.userId},
             {"token", str(s.tokenDigest.left(16))},
             {"createTime", s.createTime},
             {"ttl", s.ttl},
             {"invalid", false},
             {"role", str(account.role)},
             {"level", account.levelAt(call.now)},
             {"expireTime", account.expireTime ? ordered_json(*account.expireTime) : ordered_json()},
             {"device", s.eid ? m_store->deviceJson(*s.eid) : ordered_json()}});
    }
    return ok({{"maxClient", ServiceStore::maxClients}, {"list", list}});
}

VeskService::Reply VeskService::kickDevice(const Call& call) {
    const auto eid = optInteger(call.body(), "eid");
    if (!eid || m_store->endDeviceSessions(call.auth->account.id, *eid) == 0)
        throw ApiError(QStringLiteral("Device not found"));
    return ok(nullptr);
}
