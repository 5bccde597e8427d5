#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// What the store's files share below ServiceStore's interface: optional values to bound SQL values and
// back, a column's value as JSON, and the device fields' column names, which the devices table, its
// migration and its writes all use.
namespace store_values {

inline QVariant nullable(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant();
}

inline QVariant nullable(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant();
}

inline std::optional<QString> optString(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

inline std::optional<qint64> optLong(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
}

inline nlohmann::ordered_json toJson(const QVariant& value) {
    if (value.isNull())
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toLongLong();
    case QMetaType::Double:
        return value.toDouble();
    default:
        return value.toString().toStdString();
    }
}

// The devices table's fields of a sign-in's device record, in their order (store_devices.cpp).
QStringList deviceColumns();

} // namespace store_values
