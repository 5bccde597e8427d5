#pragma once

// Lenient conversion of decoded JSON values into the client's kinds and models.
// Every model lists its fields once (see json_field.h); from-JSON and to-JSON walk that list.

#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <nlohmann/json.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcJson)

using Json = nlohmann::ordered_json;

// Free-form JSON field (taken as it comes).
using JsonMap = Json;

namespace vesk::json {

// Raised where a record cannot be built; caught by JsonConvert::convert for nested records.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<QList<T>> : std::true_type {
    using Element = T;
};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {
    using Value = T;
};

// A model is any class that names itself for the class collection.
template <class T>
concept Model = requires {
    { T::className } -> std::convertible_to<const char*>;
};

// The kind name that selects the conversion, as the collection and the debug lines know it.
template <class T> QString kindName()
{
    if constexpr (std::is_same_v<T, QString>)
        return QStringLiteral("String");
    else if constexpr (std::is_same_v<T, qint64>)
        return QStringLiteral("int");
    else if constexpr (std::is_same_v<T, double>)
        return QStringLiteral("double");
    else if constexpr (std::is_same_v<T, bool>)
        return QStringLiteral("bool");
    else if constexpr (std::is_same_v<T, QDateTime>)
        return QStringLiteral("DateTime");
    else if constexpr (std::is_same_v<T, Json>)
        return QStringLiteral("Map<String, dynamic>");
    else if constexpr (IsList<T>::value)
        return QStringLiteral("List<") + kindName<typename IsList<T>::Element>() + QLatin1Char('>');
    else if constexpr (Model<T>)
        return QString::fromLatin1(T::className);
    else
        static_assert(sizeof(T) == 0, "no kind name for this type");
}

// The display text of a JSON value (5 -> "5", 2.5 -> "2.5", true -> "true", "x" -> "x").
QString valueText(const Json& value);

QString stackTrace();

} // namespace vesk::json

// Class name -> from-JSON function of the registered models, in registration order.
class JsonConvertClassCollection {
public:
    using FromJson = std::function<std::any(const Json&)>;

    JsonConvertClassCollection();

    bool containsKey(const QString& name) const;
    const FromJson& operator[](const QString& name) const;
    const QList<QString>& names() const { return m_order; }

private:
    void add(const QString& name, FromJson fn);

    std::map<QString, FromJson> m_functions;
    QList<QString> m_order;
};

class JsonConvert {
public:
    JsonConvert() = default;

    const JsonConvertClassCollection& convertFuncMap() const { return m_collection; }

    // One value to kind T; never throws.
    template <class T> std::optional<T> convert(const Json& value) const
    {
        if (value.is_null())
            return std::nullopt;
        if (auto same = alreadyIs<T>(value))
            return same;
        try {
            return asT<T>(value);
        } catch (const std::exception& e) {
            qCDebug(lcJson).noquote() << QStringLiteral("asT<%1> %2 %3")
                                              .arg(vesk::json::kindName<T>(), QString::fromUtf8(e.what()),
                                                   vesk::json::stackTrace());
            return std::nullopt;
        }
    }

    // A whole payload, which may be a list, to M.
    template <class M> static std::optional<M> fromJsonAsT(const Json& json);

private:
    template <class T> static std::optional<T> alreadyIs(const Json& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean())
                return value.get<bool>();
        } else if constexpr (std::is_same_v<T, qint64>) {
            // An unsigned integer beyond the signed range is no integer of ours: it reads as absent.
            if (value.is_number_unsigned() &&
                value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
                return std::nullopt;
            if (value.is_number_integer())
                return value.get<qint64>();
        } else if constexpr (std::is_same_v<T, double>) {
            if (value.is_number_float())
                return value.get<double>();
        } else if constexpr (std::is_same_v<T, QString>) {
            if (value.is_string())
                return QString::fromStdString(value.get<std::string>());
        } else if constexpr (std::is_same_v<T, Json>) {
            if (value.is_object())
                return value;
        }
        return std::nullopt;
    }

    template <class T> std::optional<T> asT(const Json& value) const;

    template <class M> static std::optional<M> getListChildType(const Json& data);

    JsonConvertClassCollection m_collection;
};

// The process-wide converter, created at first use.
JsonConvert& jsonConvert();

namespace vesk::json::detail {
std::optional<qint64> parseInt(const QString& text);
double parseDouble(const QString& text); // throws ConvertError
QDateTime parseDateTime(const QString& text); // throws ConvertError
} // namespace vesk::json::detail

template <class T> std::optional<T> JsonConvert::asT(const Json& value) const
{
    using namespace vesk::json;
    if constexpr (std::is_same_v<T, QString>) {
        return valueText(value);
    } else if constexpr (std::is_same_v<T, qint64>) {
        return detail::parseInt(valueText(value));
    } else if constexpr (std::is_same_v<T, double>) {
        return detail::parseDouble(valueText(value));
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return detail::parseDateTime(valueText(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        const QString text = valueText(value);
        if (text == QLatin1String("0") || text == QLatin1String("1"))
            return text == QLatin1String("1");
        return text == QLatin1String("true");
    } else if constexpr (std::is_same_v<T, Json>) {
        if (!value.is_object())
            throw ConvertError("type '" + std::string(value.type_name()) + "' is not a subtype of type 'Map'");
        return value;
    } else if constexpr (Model<T>) {
        static const QString name = kindName<T>();
        if (!m_collection.containsKey(name))
            throw ConvertError(name.toStdString() + " unimplemented,you can try running the app again");
        if (!value.is_object())
            throw ConvertError("type '" + std::string(value.type_name()) +
                               "' is not a subtype of type 'Map<String, dynamic>'");
        return std::any_cast<T>(m_collection[name](value));
    } else {
        throw ConvertError(kindName<T>().toStdString() + " unimplemented,you can try running the app again");
    }
}

// fromJsonAsT and the list-child lookup need every model: see json_payload.h.
