/*
 * Binds IpApiCoData's twenty-seven members to snake_case JSON keys that match the member names,
 * and defines the free and member converters through VESK_JSON_FUNCTIONS. Reading ignores payload
 * keys that are not in the table and leaves members whose key is missing or null at their
 * defaults. Writing emits all twenty-seven keys, with any empty optional written as null.
 */
#include "model/ip_api_co_data.h"

namespace {
using vesk::json::field;
// Renaming a member does not rename its key here; the string stays the wire name unless it is
// edited too.
const auto kIpApiCoDataFields = std::make_tuple(
    field("ip", &IpApiCoData::ip),
    field("network", &IpApiCoData::network),
    field("version", &IpApiCoData::version),
    field("city", &IpApiCoData::city),
    field("region", &IpApiCoData::region),
    field("region_code", &IpApiCoData::region_code),
    field("country", &IpApiCoData::country),
    field("country_name", &IpApiCoData::country_name),
    field("country_code", &IpApiCoData::country_code),
    field("country_code_iso3", &IpApiCoData::country_code_iso3),
    field("country_capital", &IpApiCoData::country_capital),
    field("country_tld", &IpApiCoData::country_tld),
    field("continent_code", &IpApiCoData::continent_code),
    field("in_eu", &IpApiCoData::in_eu),
    field("postal", &IpApiCoData::postal),
    field("latitude", &IpApiCoData::latitude),
    field("longitude", &IpApiCoData::longitude),
    field("timezone", &IpApiCoData::timezone),
    field("utc_offset", &IpApiCoData::utc_offset),
    field("country_calling_code", &IpApiCoData::country_calling_code),
    field("currency", &IpApiCoData::currency),
    field("currency_name", &IpApiCoData::currency_name),
    field("languages", &IpApiCoData::languages),
    field("country_area", &IpApiCoData::country_area),
    field("country_population", &IpApiCoData::country_population),
    field("asn", &IpApiCoData::asn),
    field("org", &IpApiCoData::org));
} // namespace

VESK_JSON_FUNCTIONS(IpApiCoData, kIpApiCoDataFields)
