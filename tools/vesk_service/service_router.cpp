// The router: every request comes here, is matched against the table of routes, has its token checked
// where the route needs one, and is answered and logged in one place, its errors as envelopes.
#include "vesk_service.h"

#include "api_request.h"
#include "handler_support.h"
#include "service_log.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QMetaEnum>

#include <algorithm>
#include <exception>

using nlohmann::ordered_json;
using Method = QHttpServerRequest::Method;

namespace {

// Token routes must name a live session through authenticate; Open routes run with no auth.
enum class Access { Token, Open };

} // namespace

struct VeskService::Route {
    Method method;
    const char* path;
    Access access;
    Handler handler;
    bool prefix = false; // the path is a folder: every path below it matches
};

// Routes are tried from the top and the first match of path and method wins. GET
// /updates/appcast.xml therefore reaches updateFeed before the /updates/ prefix route, which
// catches paths such as /updates/pkg.zip. A bare /updates matches neither and gets 404.
const VeskService::Route VeskService::routes[] = {
    {Method::Post, "/v1/user/login", Access::Open, &VeskService::login},
    {Method::Get, "/v1/user", Access::Token, &VeskService::user},
    {Method::Get, "/v1/user/user_session", Access::Token, &VeskService::userSession},
    {Method::Get, "/v1/message", Access::Token, &VeskService::message},
    {Method::Post, "/v1/user/get_free_time", Access::Token, &VeskService::freeTime},
    {Method::Post, "/web/user/token", Access::Token, &VeskService::webToken},
    {Method::Post, "/v1/user/kick_device", Access::Token, &VeskService::kickDevice},
    {Method::Post, "/v1/send_email_code", Access::Token, &VeskService::sendEmailCode},
    {Method::Post, "/v1/user/forget_password", Access::Token, &VeskService::forgetPassword},
    {Method::Post, "/v2/user/enter_share_code", Access::Token, &VeskService::enterShareCode},
    {Method::Post, "/v1/getLoginQrCode", Access::Token, &VeskService::getLoginQrCode},
    {Method::Post, "/v1/checkLoginQrCode", Access::Token, &VeskService::checkLoginQrCode},
    {Method::Post, "/v1/app/version", Access::Token, &VeskService::appVersion},
    {Method::Post, "/v2/vpn/line/list", Access::Token, &VeskService::lineList},
    {Method::Post, "/vpn/line/config/v3", Access::Token, &VeskService::lineConfig},
    {Method::Get, "/v1/geoIp", Access::Open, &VeskService::geoIp},

    {Method::Get, "/recharge", Access::Open, &VeskService::rechargePage},
    {Method::Post, "/recharge", Access::Open, &VeskService::rechargeBuy},
    {Method::Get, "/help", Access::Open, &VeskService::helpPage},
    {Method::Get, "/qr/confirm", Access::Open, &VeskService::qrConfirmPage},
    {Method::Post, "/qr/confirm", Access::Open, &VeskService::qrConfirm},
    {Method::Get, "/loginCallback", Access::Open, &VeskService::loginCallback},
    {Method::Get, "/updates/appcast.xml", Access::Open, &VeskService::updateFeed},
    {Method::Get, "/updates/", Access::Open, &VeskService::updateFile, true},
    // The identity providers' stand-ins, under our own paths and under the ones the client's
    // default addresses use, so either base address can point here.
    {Method::Get, "/oauth/google/authorize", Access::Open, &VeskService::googleAuthorizePage},
    {Method::Post, "/oauth/google/authorize", Access::Open, &VeskService::googleAuthorize},
    {Method::Post, "/oauth/google/token", Access::Open, &VeskService::googleToken},
    {Method::Get, "/oauth/apple/authorize", Access::Open, &VeskService::appleAuthorize},
    {Method::Get, "/o/oauth2/v2/auth", Access::Open, &VeskService::googleAuthorizePage},
    {Method::Post, "/o/oauth2/v2/auth", Access::Open, &VeskService::googleAuthorize},
    {Method::Post, "/oauth2/v4/token", Access::Open, &VeskService::googleToken},
    {Method::Get, "/auth/authorize", Access::Open, &VeskService::appleAuthorize},
};

namespace {

// Turns the enum key, such as "Post", into "POST" for the log. A value with no single key gives
// "UNKNOWN".
QString methodName(Method method) {
    const char* key = QMetaEnum::fromType<Method>().valueToKey(int(method));
    return key ? QString::fromLatin1(key).toUpper() : QStringLiteral("UNKNOWN");
}

} // namespace

// Exceptions thrown by the route's synchronous part become envelopes here. A reply that still
// needs a hash hands the responder to the hashing queue; any other reply is written at once.
void VeskService::dispatch(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    const QString method = methodName(request.method());
    const QString path = request.url().path();
    Reply reply = guarded(path, [&] { return answer(request); });
    if (reply.later)
        enqueue(std::move(responder), method, path, std::move(reply.later));
    else
        respond(responder, reply, method, path);
}

// pathKnown separates a path served only under another method (405) from an unknown path (404).
// For example, GET /v1/user/login matches the path, but its only route is POST, so the answer is
// 405.
VeskService::Reply VeskService::answer(const QHttpServerRequest& request) {
    const QString path = request.url().path();
    bool pathKnown = false;
    for (const Route& route : routes) {
        if (route.prefix ? !path.startsWith(QLatin1String(route.path)) : path != QLatin1String(route.path))
            continue;
        pathKnown = true;
        if (route.method != request.method())
            continue;
        // The time is read once, so the session lookup and the handler judge expiry against the
        // same instant.
        Call call{request, QDateTime::currentMSecsSinceEpoch(), std::nullopt};
        if (route.access == Access::Token) {
            call.auth = authenticate(request, call.now);
            if (!call.auth)
                return envelope(401, QStringLiteral("Please sign in again"), nullptr, 401);
        }
        return (this->*route.handler)(call);
    }
    if (pathKnown)
        return envelope(405, QStringLiteral("Method not allowed"), nullptr, 405);
    return envelope(404, QStringLiteral("Not found"), nullptr, 404);
}

// The first matching catch clause wins, so a listed type that derives from a later one must stay
// above it. Exceptions outside std::exception are not caught here.
VeskService::Reply VeskService::guarded(const QString& path, const std::function<Reply()>& produce) {
    try {
        return produce();
    } catch (const BadRequest& e) {
        return envelope(400, QString::fromStdString(e.what()), nullptr, 400);
    } catch (const TryLater& e) {
        Reply reply = envelope(e.code(), QString::fromStdString(e.what()), nullptr, e.code());
        // Milliseconds are rounded up to whole seconds, with at least 1. For example, 1500 ms
        // gives 2, 1000 ms gives 1, and 0 ms gives 1.
        reply.headers.append(qMakePair(QByteArray("Retry-After"),
                                       QByteArray::number(std::max<qint64>(1, (e.waitMs() + 999) / 1000))));
        return reply;
    } catch (const ApiError& e) {
        // No status is passed, so the error's code travels only in the body while the HTTP status
        // is envelope's default.
        return envelope(e.code(), QString::fromStdString(e.what()), nullptr);
    } catch (const std::exception& e) {
        // Only unexpected failures are logged, and the client sees only a generic message.
        qCWarning(lcService).noquote() << "request" << path << "failed:" << e.what();
        return envelope(500, QStringLiteral("Internal error"), nullptr, 500);
    }
}

// Writing consumes the responder, so each responder answers exactly once. The log line is written
// after the response is sent.
void VeskService::respond(QHttpServerResponder& responder, const Reply& reply, const QString& method,
                          const QString& path) {
    QHttpServerResponse response(reply.contentType, reply.body,
                                 QHttpServerResponse::StatusCode(reply.status));
    for (const auto& [name, value] : reply.headers)
        response.setHeader(name, value);
    response.write(std::move(responder));
    // The path only: queries carry tokens and codes.
    qCInfo(lcRequest).noquote() << method << path << reply.status;
}

// The body is parsed on every call; nothing is cached.
ordered_json VeskService::Call::body() const {
    return api_request::parseObject(request.body());
}

QUrlQuery VeskService::Call::form() const {
    // Forms encode blanks as '+', which a URL query keeps as it is.
    QString text = QString::fromUtf8(request.body());
    // For example, "a+b" becomes "a%20b" and decodes to "a b", while a literal plus sent as %2B
    // still decodes to '+'. The body is parsed again on each call, including from formValue.
    text.replace(QLatin1Char('+'), QStringLiteral("%20"));
    return QUrlQuery(text);
}

QString VeskService::Call::query(const char* key) const {
    return request.query().queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

QByteArray VeskService::Call::header(const QByteArray& name) const {
    return handler_support::header(request, name);
}

// Length is counted in UTF-16 units against api_request::maxTextLength. An overlong field throws
// BadRequest, which guarded turns into a 400 envelope.
QString VeskService::Call::formValue(const char* key) const {
    QString value = form().queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    if (value.size() > api_request::maxTextLength)
        throw BadRequest(std::string("Field too long: ") + key);
    return value;
}

// Compact output with non-ASCII left as UTF-8. Invalid UTF-8 in a string is replaced with U+FFFD
// instead of making dump throw.
VeskService::Reply VeskService::json(const ordered_json& value, int status) {
    Reply reply;
    reply.status = status;
    reply.contentType = "application/json";
    reply.body =
        QByteArray::fromStdString(value.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
    return reply;
}

// ordered_json keeps the keys in the order code, msg, data. An HTTP status separate from code lets
// an error travel in the body under another HTTP status.
VeskService::Reply VeskService::envelope(int code, const QString& msg, const ordered_json& data, int status) {
    return json({{"code", code}, {"msg", handler_support::str(msg)}, {"data", data}}, status);
}
