/*
 * Describes the answer to a geolocation lookup: MyGeoIpData carries a numeric code, a message and
 * an optional MyGeoIpDataData payload with address, place, provider and coordinates. Every field
 * is a std::optional, so a value that was never set stays distinguishable from an empty string or
 * zero. Each struct pairs a static fromJson with toJson, and the defaulted == compares every
 * field.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct MyGeoIpDataData {
    static constexpr const char* className = "MyGeoIpDataData";
    std::optional<QString> ip;
    std::optional<QString> country;
    std::optional<QString> countryCode;
    std::optional<QString> region;
    std::optional<QString> city;
    std::optional<QString> isp;
    std::optional<double> lat;
    std::optional<double> lon;

    static MyGeoIpDataData fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
    bool operator==(const MyGeoIpDataData&) const = default;
};

MyGeoIpDataData MyGeoIpDataDataFromJson(const Json& json);
Json MyGeoIpDataDataToJson(const MyGeoIpDataData& entity);

struct MyGeoIpData {
    static constexpr const char* className = "MyGeoIpData";
    std::optional<qint64> code;
    std::optional<QString> msg;
    std::optional<MyGeoIpDataData> data;

    static MyGeoIpData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const MyGeoIpData&) const = default;
};

MyGeoIpData MyGeoIpDataFromJson(const Json& json);
Json MyGeoIpDataToJson(const MyGeoIpData& entity);
