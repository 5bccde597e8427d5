/*
 * Describes a client installation: its system, locale, application build and network location,
 * convertible to and from Json. model is a plain QString and lat and lon start at 0.0, so these
 * three always hold a value; every other field is optional. toString gives the Json text, and the
 * defaulted == compares every field.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct UserDevice {
    static constexpr const char* className = "UserDevice";
    QString model;
    std::optional<QString> osVersion;
    std::optional<QString> language;
    std::optional<QString> deviceCountryCode;
    std::optional<QString> brand;
    std::optional<QString> osType;
    std::optional<QString> appVersionName;
    std::optional<qint64> appVersionCode;
    std::optional<QString> osName;
    std::optional<QString> ipAddress;
    std::optional<QString> isp;
    std::optional<QString> countryCode;
    std::optional<QString> country;
    std::optional<QString> region;
    std::optional<QString> city;
    std::optional<QString> deviceName;
    std::optional<QString> deviceCountry;
    std::optional<QString> uuid;
    std::optional<QString> packageName;
    std::optional<QString> flavor;
    double lat = 0.0;
    double lon = 0.0;

    static UserDevice fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;
    bool operator==(const UserDevice&) const = default;
};

UserDevice UserDeviceFromJson(const Json& json);
Json UserDeviceToJson(const UserDevice& entity);
