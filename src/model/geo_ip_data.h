/*
 * Declares a geolocation record whose thirteen fields are all optional, each may be absent, with
 * JSON conversions as members and as free functions.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct GeoIpData {
    static constexpr const char* className = "GeoIpData";
    /* Coordinates are held as text here, unlike the doubles of IpApiCoData and IpApiData. */
    std::optional<QString> latitude;
    std::optional<QString> longitude;
    std::optional<qint64> accuracy;
    std::optional<QString> timezone;
    std::optional<QString> organization;
    std::optional<qint64> asn;
    std::optional<QString> country;
    std::optional<QString> area_code;
    std::optional<QString> organization_name;
    std::optional<QString> country_code;
    std::optional<QString> country_code3;
    std::optional<QString> continent_code;
    std::optional<QString> ip;

    static GeoIpData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const GeoIpData&) const = default;
};

GeoIpData GeoIpDataFromJson(const Json& json);
Json GeoIpDataToJson(const GeoIpData& entity);
