// Devices: a sign-in's device record checked field by field, kept per account, shown with its sessions.
#include "service_store.h"

#include "api_request.h"
#include "store_values.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using nlohmann::ordered_json;

namespace {

// Real accepts any JSON number, Integer only integers: 3 is valid for lat, but 3.0 is rejected for
// appVersionCode.
enum class Kind { Text, Integer, Real };
struct DeviceField {
    const char* key;
    Kind kind;
};

// The device record as sign-ins send it; the column names are these keys.
constexpr DeviceField deviceFields[] = {
    {"model", Kind::Text},
    {"osVersion", Kind::Text},
    {"language", Kind::Text},
    {"deviceCountryCode", Kind::Text},
    {"brand", Kind::Text},
    {"osType", Kind::Text},
    {"appVersionName", Kind::Text},
    {"appVersionCode", Kind::Integer},
    {"osName", Kind::Text},
    {"ipAddress", Kind::Text},
    {"isp", Kind::Text},
    {"countryCode", Kind::Text},
    {"country", Kind::Text},
    {"region", Kind::Text},
    {"city", Kind::Text},
    {"deviceName", Kind::Text},
    {"deviceCountry", Kind::Text},
    {"uuid", Kind::Text},
    {"packageName", Kind::Text},
    {"flavor", Kind::Text},
    {"lat", Kind::Real},
    {"lon", Kind::Real},
};

// What a session's device shows, in the order of the session record.
constexpr const char* sessionDeviceKeys[] = {"appVersionName", "appVersionCode", "osType",  "osVersion",
                                             "osName",         "deviceName",     "model",   "brand",
                                             "language",       "uuid",           "simCode", "deviceCountry"};

// Longest text kept of a device's fields and of other short texts (addresses, names).
constexpr qsizetype maxDeviceText = 256;

} // namespace

// Names come from deviceFields in its order, the same order readDevice appends values, so
// saveDevice's column list and bound values line up one to one.
QStringList store_values::deviceColumns() {
    QStringList columns;
    for (const DeviceField& field : deviceFields)
        columns << QString::fromLatin1(field.key);
    return columns;
}

// Each field adds exactly one value, a null QVariant when the key is missing or null, so values
// always has as many entries as deviceFields.
DeviceRecord ServiceStore::readDevice(const ordered_json& device) {
    DeviceRecord record;
    for (const DeviceField& field : deviceFields) {
        const auto it = device.find(field.key);
        QVariant value;
        if (it != device.end() && !it->is_null()) {
            const bool fits = field.kind == Kind::Text      ? it->is_string()
                              : field.kind == Kind::Integer ? it->is_number_integer()
                                                            : it->is_number();
            if (!fits)
                throw BadRequest(std::string("Invalid field: device.") + field.key);
            switch (field.kind) {
            case Kind::Text:
                value = QString::fromStdString(it->get<std::string>());
                // size counts UTF-16 units, so a text of 257 of them throws whatever the field.
                if (value.toString().size() > maxDeviceText)
                    throw BadRequest(std::string("Field too long: device.") + field.key);
                break;
            case Kind::Integer:
                value = it->get<qint64>();
                break;
            case Kind::Real:
                value = it->get<double>();
                break;
            }
        }
        // Only a non-null uuid is kept; an empty string still counts as one.
        if (QLatin1String(field.key) == QLatin1String("uuid") && !value.isNull())
            record.uuid = value.toString();
        record.values << value;
    }
    return record;
}

// When a row of this account has the uuid, it is updated in place and keeps its eid; without a
// uuid every call inserts a new row.
qint64 ServiceStore::saveDevice(qint64 userId, const DeviceRecord& device, qint64 now) {
    const QStringList names = store_values::deviceColumns();
    const QString columns = names.join(QStringLiteral(", "));
    const QString marks = QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    return transaction([&] {
        std::optional<qint64> eid;
        if (device.uuid) {
            QSqlQuery q = run(QStringLiteral("SELECT eid FROM devices WHERE user_id = ? AND uuid = ?"),
                              {userId, *device.uuid});
            if (q.next())
                eid = q.value(0).toLongLong();
        }
        // Binds in this order: the field values, then now for update_time, then the eid for the
        // UPDATE's WHERE or the user_id for the INSERT; its own query is used because the values
        // are a list, not an initializer list.
        QSqlQuery q(m_db);
        if (eid) {
            q.prepare(QStringLiteral("UPDATE devices SET (%1, update_time) = (%2, ?) WHERE eid = ?")
                          .arg(columns, marks));
        } else {
            q.prepare(QStringLiteral("INSERT INTO devices (%1, update_time, user_id) VALUES (%2, ?, ?)")
                          .arg(columns, marks));
        }
        for (const QVariant& value : device.values)
            q.addBindValue(value);
        q.addBindValue(now);
        q.addBindValue(eid ? *eid : userId);
        if (!q.exec())
            throw StoreError("saving a device failed: " + q.lastError().text().toStdString());
        // An update returns the eid it found; an insert returns the new row's id.
        return eid ? *eid : q.lastInsertId().toLongLong();
    });
}

// An unknown eid gives JSON null. Each key is looked up among the row's columns, and one the table
// lacks becomes null, as simCode does unless the table has that column, since deviceFields does
// not list it.
ordered_json ServiceStore::deviceJson(qint64 eid) {
    QSqlQuery q = run(QStringLiteral("SELECT * FROM devices WHERE eid = ?"), {eid});
    if (!q.next())
        return nullptr;
    ordered_json device = {{"eid", eid}};
    for (const char* key : sessionDeviceKeys) {
        const int column = q.record().indexOf(QString::fromLatin1(key));
        device[key] = column < 0 ? ordered_json() : store_values::toJson(q.value(column));
    }
    return device;
}
