// The lines: their list, a line's configuration for the members it is open to, and where the caller is.
#include "vesk_service.h"

#include "api_request.h"
#include "handler_support.h"
#include "service_crypto.h"

#include <QHostAddress>
#include <QHttpServerRequest>

using nlohmann::ordered_json;
using namespace api_request;
using namespace handler_support;

VeskService::Reply VeskService::lineList(const Call& call) {
    call.body();
    return ok({{"list", m_lines.listJson()}});
}

VeskService::Reply VeskService::lineConfig(const Call& call) {
    const ordered_json body = call.body();
    const qint64 id = integer(body, "id");
    optInteger(body, "level"); // the line's own level decides, not the caller's claim
    optText(body, "appType");
    optInteger(body, "type");
    const ServiceLine* line = m_lines.find(id);
    if (!line)
        throw ApiError(QStringLiteral("Line not found"));
    // Members (level 1 and up) reach every line but level 3, which needs level 2: the client's own rule.
    const qint64 userLevel = call.auth->account.levelAt(call.now);
    if (line->level > 0 && (userLevel < 1 || (line->level >= 3 && userLevel < 2)))
        throw ApiError(QStringLiteral("Please upgrade your membership"));
    const QByteArray config =
        service_crypto::aesEncryptBase64(m_lines.configText(), m_settings.aesKey, m_settings.aesIv);
    return ok({{"configData", config.toStdString()}});
}

VeskService::Reply VeskService::geoIp(const Call& call) {
    const QHostAddress peer = call.request.remoteAddress();
    const QString ip = peer.isNull() ? QStringLiteral("127.0.0.1") : peer.toString();
    return ok({{"ip", str(ip)},
               {"country", "Local"},
               {"countryCode", "LO"},
               {"region", "Loopback"},
               {"city", "Localhost"},
               {"isp", "Loopback network"},
               {"lat", 0.0},
               {"lon", 0.0}});
}
