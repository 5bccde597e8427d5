/*
 * Implements the text-based fallbacks of the lenient JSON conversion and the registry of model
 * builders. convert first accepts a value already of the wanted JSON type. Otherwise it turns the
 * value into display text with valueText and parses that text with the detail functions, which
 * throw ConvertError where convert logs and answers none. The class collection maps each model's
 * className to its fromJson. The single converter is created on first use.
 */
#include "generated/json/base/json_convert_content.h"

#include "model/app_data.h"
#include "model/free_time.h"
#include "model/geo_ip_data.h"
#include "model/ip_api_co_data.h"
#include "model/ip_api_data.h"
#include "model/line_config_data.h"
#include "model/message_data.h"
#include "model/my_geo_ip_data.h"
#include "model/order_data.h"
#include "model/plan_data.h"
#include "model/update_model.h"
#include "model/user_data.h"
#include "model/user_device.h"
#include "model/user_session.h"
#include "model/vpn_line_list.h"
#include "model/web_token_data.h"

#include <QStringList>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define VESK_HAS_BACKTRACE 1
#endif

#include <cmath>
#include <cstdlib>

Q_LOGGING_CATEGORY(lcJson, "vesk.json")

namespace vesk::json {

// Strings give their contents without quotes. Every other value gives its JSON dump.
QString valueText(const Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

QString stackTrace()
{
#ifdef VESK_HAS_BACKTRACE
    // At most 16 frames are captured.
    void* frames[16];
    const int n = backtrace(frames, 16);
    char** symbols = backtrace_symbols(frames, n);
    QStringList lines;
    // Frame 0 is stackTrace itself and is skipped, so the caller is numbered #0. A null symbol
    // table gives an empty trace.
    for (int i = 1; symbols && i < n; ++i)
        lines << QStringLiteral("#%1 %2").arg(i - 1).arg(QString::fromLocal8Bit(symbols[i]));
    std::free(symbols);
    return lines.join(QLatin1Char('\n'));
#else
    return {};
#endif
}

namespace detail {

// " 42 " gives 42. "2.9" gives 2 and "-2.9" gives -2, truncated toward zero. "1e3" gives 1000.
// "abc", "inf" and "1e19" give none.
std::optional<qint64> parseInt(const QString& raw)
{
    const QString text = raw.trimmed();
    bool ok = false;
    qint64 v = text.toLongLong(&ok, 10);
    if (ok)
        return v;
    // Decimal only: "0x10" is no integer here.
    const double d = text.toDouble(&ok);
    // The 9.2e18 bound keeps the truncated value inside the qint64 range before the cast.
    if (ok && std::isfinite(d) && std::fabs(d) < 9.2e18)
        return static_cast<qint64>(std::trunc(d));
    return std::nullopt;
}

double parseDouble(const QString& raw)
{
    bool ok = false;
    const QString text = raw.trimmed();
    const double d = text.toDouble(&ok);
    // Surrounding spaces are trimmed before parsing, but the message quotes the raw text.
    if (!ok)
        throw ConvertError("FormatException: Invalid double " + raw.toStdString());
    return d;
}

QDateTime parseDateTime(const QString& raw)
{
    // Only ISO 8601 text, with or without milliseconds, parses. Anything else raises ConvertError.
    QDateTime dt = QDateTime::fromString(raw.trimmed(), Qt::ISODateWithMs);
    if (!dt.isValid())
        throw ConvertError("FormatException: Invalid date format " + raw.toStdString());
    return dt;
}

} // namespace detail
} // namespace vesk::json

JsonConvertClassCollection::JsonConvertClassCollection()
{
    // A templated lambda registers each model under its className, wrapping the result of fromJson
    // in std::any. asT later unwraps it with any_cast to the same type.
    const auto reg = [this]<class X>() {
        add(QString::fromLatin1(X::className), [](const Json& j) { return std::any(X::fromJson(j)); });
    };
    reg.operator()<AppData>();
    reg.operator()<FreeTime>();
    reg.operator()<LineConfigData>();
    reg.operator()<MessageData>();
    reg.operator()<MessageItem>();
    reg.operator()<OrderData>();
    reg.operator()<PlanData>();
    reg.operator()<Plan>();
    reg.operator()<UpdateModel>();
    reg.operator()<UserData>();
    reg.operator()<UserDevice>();
    reg.operator()<UserSession>();
    reg.operator()<UserSessionItem>();
    reg.operator()<SessionDevice>();
    reg.operator()<VpnLineList>();
    reg.operator()<VpnLine>();
    reg.operator()<WebTokenData>();
    reg.operator()<GeoIpData>();
    reg.operator()<IpApiCoData>();
    reg.operator()<IpApiData>();
    reg.operator()<MyGeoIpData>();
    reg.operator()<MyGeoIpDataData>();
}

void JsonConvertClassCollection::add(const QString& name, FromJson fn)
{
    // A repeated name keeps its first function, but m_order still records it twice.
    m_functions.emplace(name, std::move(fn));
    m_order.push_back(name);
}

bool JsonConvertClassCollection::containsKey(const QString& name) const
{
    return m_functions.count(name) != 0;
}

const JsonConvertClassCollection::FromJson& JsonConvertClassCollection::operator[](const QString& name) const
{
    // at throws std::out_of_range for an unknown name, which is why asT checks containsKey first.
    return m_functions.at(name);
}

JsonConvert& jsonConvert()
{
    // A function-local static is built on the first call, which also builds the class collection.
    static JsonConvert instance;
    return instance;
}
