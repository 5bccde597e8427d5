/*
 * Binds GeoIpData's thirteen members to JSON keys spelled exactly as the members, snake_case ones
 * included, and defines its converters through readModel and writeModel. A key absent from a
 * payload leaves that member at its default.
 */
#include "model/geo_ip_data.h"

namespace {
using vesk::json::field;
const auto kGeoIpDataFields = std::make_tuple(
    field("latitude", &GeoIpData::latitude),
    field("longitude", &GeoIpData::longitude),
    field("accuracy", &GeoIpData::accuracy),
    field("timezone", &GeoIpData::timezone),
    field("organization", &GeoIpData::organization),
    field("asn", &GeoIpData::asn),
    field("country", &GeoIpData::country),
    field("area_code", &GeoIpData::area_code),
    field("organization_name", &GeoIpData::organization_name),
    field("country_code", &GeoIpData::country_code),
    field("country_code3", &GeoIpData::country_code3),
    field("continent_code", &GeoIpData::continent_code),
    field("ip", &GeoIpData::ip));
} // namespace

VESK_JSON_FUNCTIONS(GeoIpData, kGeoIpDataFields)
