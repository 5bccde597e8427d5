#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

// A request the service cannot read: answered with HTTP 400 and an error envelope.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A refusal for the user (wrong password, unknown line, ...): HTTP 200, a non-zero code and a
// message fit to show.
class ApiError : public std::runtime_error {
public:
    explicit ApiError(const QString& message, int code = 1)
        : std::runtime_error(message.toStdString())
        , m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

// A refusal that says when to come back: answered with HTTP `status` (429, 503), a Retry-After header
// and an error envelope whose code is the status.
class TryLater : public ApiError {
public:
    TryLater(const QString& message, int status, qint64 waitMs)
        : ApiError(message, status)
        , m_waitMs(waitMs) {}
    qint64 waitMs() const { return m_waitMs; }

private:
    qint64 m_waitMs;
};

namespace api_request {

using nlohmann::ordered_json;

// The longest text a request field may hold; every text the service stores comes through here (or is
// bounded where it is read), so no request can grow the database by more than this per field.
constexpr qsizetype maxTextLength = 1024;

// An empty body reads as {}; anything else must be a JSON object.
ordered_json parseObject(const QByteArray& body);

// Absent and null read as nothing; a value of another kind, or a text over maxTextLength, is a
// BadRequest naming the key.
std::optional<QString> optText(const ordered_json& object, const char* key);
std::optional<qint64> optInteger(const ordered_json& object, const char* key);
std::optional<double> optNumber(const ordered_json& object, const char* key);
const ordered_json* optObject(const ordered_json& object, const char* key);

QString text(const ordered_json& object, const char* key);
qint64 integer(const ordered_json& object, const char* key);

} // namespace api_request
