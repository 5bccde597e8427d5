// Updates: the version check's answer from the settings, the update feed and the files it lists.
#include "vesk_service.h"

#include "api_request.h"
#include "handler_support.h"

#include <QFile>
#include <QHttpServerRequest>

using nlohmann::ordered_json;
using namespace api_request;
using namespace handler_support;

VeskService::Reply VeskService::appVersion(const Call& call) {
    const ordered_json body = call.body();
    optText(body, "appVersion");
    const auto build = optInteger(body, "appBuild");
    for (const char* key : {"flavor", "osType", "languageCode", "countryCode"})
        optText(body, key);
    const ServiceSettings& s = m_settings;
    // An explicit hasNewVersion setting wins. Otherwise a newer build is offered only when both
    // builds are known and the configured one is larger: 120 against 118 gives true, and a missing
    // appBuild gives false.
    const bool hasNew =
        s.hasNewVersion ? *s.hasNewVersion : s.newAppBuild && build && *s.newAppBuild > *build;
    // Without an appUrl setting, the client is pointed at this service's own feed.
    return ok(
        {{"newAppVersion", str(s.newAppVersion)},
         {"newAppBuild", s.newAppBuild ? ordered_json(*s.newAppBuild) : ordered_json()},
         {"updateTitle", optStr(s.updateTitle)},
         {"updateContent", optStr(s.updateContent)},
         {"isForce", s.isForce},
         {"hasNewVersion", hasNew},
         {"showDialog", hasNew},
         {"appId", "VeskVPN"},
         {"appUrl", str(s.appUrl.isEmpty() ? link(QStringLiteral("/updates/appcast.xml")) : s.appUrl)}});
}

// The update feed, made from the packages it lists.
VeskService::Reply VeskService::updateFeed(const Call&) {
    Reply reply;
    reply.contentType = "application/rss+xml; charset=utf-8";
    reply.body = m_feed.xml(webBase());
    return reply;
}

// The packages and other files of the update folder (or the one configured package).
VeskService::Reply VeskService::updateFile(const Call& call) {
    // Everything after "/updates/" is the name. pathOf refuses any name with a slash or "..", so
    // nothing deeper is served.
    const QString name = call.request.url().path().mid(QStringLiteral("/updates/").size());
    const std::optional<QString> path = m_feed.pathOf(name);
    QFile file(path.value_or(QString()));
    // An unknown name and a file that cannot be opened get the same 404.
    if (!path || !file.open(QIODevice::ReadOnly))
        return envelope(404, QStringLiteral("Not found"), nullptr, 404);
    Reply reply;
    // Only .xml and .json files get their own types; everything else, packages included, goes out
    // as application/octet-stream.
    reply.contentType = name.endsWith(QLatin1String(".xml"))    ? "application/xml"
                        : name.endsWith(QLatin1String(".json")) ? "application/json"
                                                                : "application/octet-stream";
    // The whole file is loaded into the reply body.
    reply.body = file.readAll();
    return reply;
}
