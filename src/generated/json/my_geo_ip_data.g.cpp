/*
 * Defines converters for MyGeoIpDataData, an eight-key record running from ip to lon, and for
 * MyGeoIpData, whose table holds code, msg and data. A key missing from a payload leaves that
 * member at its default in either record.
 */
#include "model/my_geo_ip_data.h"

namespace {
using vesk::json::field;
const auto kMyGeoIpDataDataFields = std::make_tuple(
    field("ip", &MyGeoIpDataData::ip),
    field("country", &MyGeoIpDataData::country),
    field("countryCode", &MyGeoIpDataData::countryCode),
    field("region", &MyGeoIpDataData::region),
    field("city", &MyGeoIpDataData::city),
    field("isp", &MyGeoIpDataData::isp),
    field("lat", &MyGeoIpDataData::lat),
    field("lon", &MyGeoIpDataData::lon));
const auto kMyGeoIpDataFields = std::make_tuple(
    field("code", &MyGeoIpData::code),
    field("msg", &MyGeoIpData::msg),
    field("data", &MyGeoIpData::data));
} // namespace

VESK_JSON_FUNCTIONS(MyGeoIpDataData, kMyGeoIpDataDataFields)
VESK_JSON_FUNCTIONS(MyGeoIpData, kMyGeoIpDataFields)
