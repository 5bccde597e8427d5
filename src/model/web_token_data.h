/*
 * Holds a token with two accompanying texts, recharge and help, all plain QStrings that start
 * empty; the struct converts to and from Json.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct WebTokenData {
    static constexpr const char* className = "WebTokenData";
    QString token;
    QString recharge;
    QString help;

    static WebTokenData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const WebTokenData&) const = default;
};

WebTokenData WebTokenDataFromJson(const Json& json);
Json WebTokenDataToJson(const WebTokenData& entity);
