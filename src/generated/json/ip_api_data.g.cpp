/*
 * Binds IpApiData's fourteen members, status through query, to camelCase keys equal to their
 * names, and defines its four converters through the shared readModel and writeModel.
 */
#include "model/ip_api_data.h"

namespace {
using vesk::json::field;
const auto kIpApiDataFields = std::make_tuple(
    field("status", &IpApiData::status),
    field("country", &IpApiData::country),
    field("countryCode", &IpApiData::countryCode),
    field("region", &IpApiData::region),
    field("regionName", &IpApiData::regionName),
    field("city", &IpApiData::city),
    field("zip", &IpApiData::zip),
    field("lat", &IpApiData::lat),
    field("lon", &IpApiData::lon),
    field("timezone", &IpApiData::timezone),
    field("isp", &IpApiData::isp),
    field("org", &IpApiData::org),
    field("as", &IpApiData::as),
    field("query", &IpApiData::query));
} // namespace

VESK_JSON_FUNCTIONS(IpApiData, kIpApiDataFields)
