/*
 * Declares an IP lookup record with JSON conversions as members and as free functions; all fields
 * but postal are optional.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct IpApiCoData {
    static constexpr const char* className = "IpApiCoData";
    std::optional<QString> ip;
    std::optional<QString> network;
    std::optional<QString> version;
    std::optional<QString> city;
    std::optional<QString> region;
    std::optional<QString> region_code;
    std::optional<QString> country;
    std::optional<QString> country_name;
    std::optional<QString> country_code;
    std::optional<QString> country_code_iso3;
    std::optional<QString> country_capital;
    std::optional<QString> country_tld;
    std::optional<QString> continent_code;
    std::optional<bool> in_eu;
    /* A JsonMap rather than an optional. */
    JsonMap postal;
    /* Numbers here, while GeoIpData keeps coordinates as text. */
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> timezone;
    std::optional<QString> utc_offset;
    std::optional<QString> country_calling_code;
    std::optional<QString> currency;
    std::optional<QString> currency_name;
    std::optional<QString> languages;
    /* Whole numbers. */
    std::optional<qint64> country_area;
    std::optional<qint64> country_population;
    /* Text here, unlike the integer asn of GeoIpData. */
    std::optional<QString> asn;
    std::optional<QString> org;

    static IpApiCoData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const IpApiCoData&) const = default;
};

IpApiCoData IpApiCoDataFromJson(const Json& json);
Json IpApiCoDataToJson(const IpApiCoData& entity);
