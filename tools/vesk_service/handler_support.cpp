// The steps the router and the handlers share (handler_support.h).
#include "handler_support.h"

#include "api_request.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QRegularExpression>

#include <algorithm>

using nlohmann::ordered_json;

namespace {

// "in 30 seconds", "in 15 minutes": rounded up, so the client never comes back too early.
QString inTime(qint64 ms) {
    // Rounds up to whole seconds with a minimum of 1. For example, 0 ms gives 1 second and 1001 ms
    // gives 2 seconds.
    const qint64 seconds = std::max<qint64>(1, (ms + 999) / 1000);
    if (seconds < 60)
        return seconds == 1 ? QStringLiteral("in 1 second") : QStringLiteral("in %1 seconds").arg(seconds);
    // Minutes are also rounded up. For example, 61 s gives "in 2 minutes".
    const qint64 minutes = (seconds + 59) / 60;
    return minutes == 1 ? QStringLiteral("in 1 minute") : QStringLiteral("in %1 minutes").arg(minutes);
}

} // namespace

namespace handler_support {

// The first header whose name matches is returned. An absent header and an empty value both give
// an empty QByteArray.
QByteArray header(const QHttpServerRequest& request, const QByteArray& name) {
    for (const auto& [key, value] : request.headers())
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QString clientAddress(const QHttpServerRequest& request) {
    const QHostAddress peer = request.remoteAddress();
    bool v4 = false;
    const quint32 ip4 = peer.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip4).toString() : peer.toString();
}

// Trimming and lowercasing give each address one key, so counters and account lookups agree
// however the user typed it.
QString normalEmail(const QString& email) {
    return email.trimmed().toLower();
}

bool plausibleEmail(const QString& email) {
    // Requires exactly one "@", with at least one character that is neither whitespace nor "@" on
    // each side. For example, "a@b" passes.
    static const QRegularExpression shape(QStringLiteral("^[^@\\s]+@[^@\\s]+$"));
    return shape.match(email).hasMatch();
}

ordered_json optStr(const std::optional<QString>& text) {
    return text ? ordered_json(str(*text)) : ordered_json();
}

ordered_json optStr(const QString& text) {
    return text.isEmpty() ? ordered_json() : ordered_json(str(text));
}

// The message rounds the wait up, but TryLater carries the exact waitMs. For example, 90000 ms
// reads "please try again in 2 minutes".
void refuseFor(qint64 waitMs, const char* what) {
    if (waitMs > 0)
        throw TryLater(QStringLiteral("%1, please try again %2").arg(QLatin1String(what), inTime(waitMs)),
                       429, waitMs);
}

} // namespace handler_support
