/*
 * Declares a record of two integer fields wrapped in vesk::json::Required, with JSON conversions
 * as members and as free functions.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct FreeTime {
    static constexpr const char* className = "FreeTime";
    vesk::json::Required<qint64> quantity;
    vesk::json::Required<qint64> time;

    static FreeTime fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const FreeTime&) const = default;
};

FreeTime FreeTimeFromJson(const Json& json);
Json FreeTimeToJson(const FreeTime& entity);
