/*
 * Declares a record of one plain QString field, configData, not optional, with JSON conversions as
 * members and as free functions.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct LineConfigData {
    static constexpr const char* className = "LineConfigData";
    QString configData;

    static LineConfigData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const LineConfigData&) const = default;
};

LineConfigData LineConfigDataFromJson(const Json& json);
Json LineConfigDataToJson(const LineConfigData& entity);
