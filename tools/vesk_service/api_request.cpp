/*
 * Turns an HTTP request body into a JSON object and reads typed fields from it. Every unreadable
 * input is refused with a BadRequest. The opt readers treat an absent key and a JSON null alike
 * and return nothing. text and integer build on them and turn nothing into a "Missing field"
 * error, so a wrong type still reports "Invalid field".
 */
#include "api_request.h"

#include <limits>

namespace api_request {
namespace {

// A JSON null counts as absent. The returned pointer points into `object` and is valid only as
// long as `object` is.
const ordered_json* present(const ordered_json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

[[noreturn]] void invalid(const char* key) {
    throw BadRequest(std::string("Invalid field: ") + key);
}

[[noreturn]] void missing(const char* key) {
    throw BadRequest(std::string("Missing field: ") + key);
}

} // namespace

ordered_json parseObject(const QByteArray& body) {
    // A body of only whitespace reads as an empty object, not as malformed.
    if (body.trimmed().isEmpty())
        return ordered_json::object();
    // With no callback and exceptions turned off, bad JSON yields a discarded value instead of
    // throwing, which the next check turns into a BadRequest.
    ordered_json value = ordered_json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (value.is_discarded())
        throw BadRequest("Malformed request body");
    if (!value.is_object())
        throw BadRequest("Request body must be a JSON object");
    return value;
}

std::optional<QString> optText(const ordered_json& object, const char* key) {
    const ordered_json* value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        invalid(key);
    QString text = QString::fromStdString(value->get<std::string>());
    // The length is counted in QString UTF-16 units after conversion, so a character outside the
    // Basic Multilingual Plane counts as two.
    if (text.size() > maxTextLength)
        throw BadRequest(std::string("Field too long: ") + key);
    return text;
}

std::optional<qint64> optInteger(const ordered_json& object, const char* key) {
    const ordered_json* value = present(object, key);
    if (!value)
        return std::nullopt;
    // is_number_integer is also true for unsigned values, so a value such as 9223372036854775808
    // has to be refused here, before get<qint64> would wrap it.
    if (value->is_number_unsigned() && value->get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
        invalid(key);
    // JSON floats are refused, including 2.0, which the parser keeps as a float.
    if (!value->is_number_integer())
        invalid(key);
    return value->get<qint64>();
}

std::optional<double> optNumber(const ordered_json& object, const char* key) {
    const ordered_json* value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_number())
        invalid(key);
    // Both integers and floats are accepted and returned as double.
    return value->get<double>();
}

const ordered_json* optObject(const ordered_json& object, const char* key) {
    const ordered_json* value = present(object, key);
    if (value && !value->is_object())
        invalid(key);
    return value;
}

QString text(const ordered_json& object, const char* key) {
    if (auto value = optText(object, key))
        return *value;
    // missing never returns, so the function needs no return after it.
    missing(key);
}

qint64 integer(const ordered_json& object, const char* key) {
    if (auto value = optInteger(object, key))
        return *value;
    missing(key);
}

} // namespace api_request
