/*
 * Declares an IP lookup record of fourteen optional fields, with JSON conversions as members and
 * as free functions.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct IpApiData {
    static constexpr const char* className = "IpApiData";
    std::optional<QString> status;
    std::optional<QString> country;
    std::optional<QString> countryCode;
    std::optional<QString> region;
    std::optional<QString> regionName;
    std::optional<QString> city;
    std::optional<QString> zip;
    /* Coordinates as doubles. */
    std::optional<double> lat;
    std::optional<double> lon;
    std::optional<QString> timezone;
    std::optional<QString> isp;
    std::optional<QString> org;
    std::optional<QString> as;
    std::optional<QString> query;

    static IpApiData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const IpApiData&) const = default;
};

IpApiData IpApiDataFromJson(const Json& json);
Json IpApiDataToJson(const IpApiData& entity);
