/*
 * Holds one order identifier that converts to and from Json; orderId is 0 until something sets it.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct OrderData {
    static constexpr const char* className = "OrderData";
    qint64 orderId = 0;

    static OrderData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const OrderData&) const = default;
};

OrderData OrderDataFromJson(const Json& json);
Json OrderDataToJson(const OrderData& entity);
