#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

class QHttpServerRequest;

// The small steps the router and the handler files share: reading a request's header and client
// address, e-mail addresses, JSON texts, and the refusal that tells the client when to come back.
namespace handler_support {

constexpr qint64 minute = 60 * 1000;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;
constexpr int minPasswordLength = 8;

QByteArray header(const QHttpServerRequest& request, const QByteArray& name); // case-insensitive
// The peer's address, an IPv4 one without its IPv6 mapping: the key the counters keep per client.
QString clientAddress(const QHttpServerRequest& request);

QString normalEmail(const QString& email);
bool plausibleEmail(const QString& email);

inline std::string str(const QString& text) {
    return text.toStdString();
}
// Nothing and the empty text read as null.
nlohmann::ordered_json optStr(const std::optional<QString>& text);
nlohmann::ordered_json optStr(const QString& text);

// Throws TryLater (429) saying "<what>, please try again in …" when `waitMs` is above 0.
void refuseFor(qint64 waitMs, const char* what);

} // namespace handler_support
