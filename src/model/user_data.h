/*
 * Holds a user's account record with its token, convertible to and from Json. Most fields are
 * optional, but level, agentNum and freeTime start at 0 and earn at 0.0, so these four always
 * carry a number and cannot show that no value was ever set.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct UserData {
    static constexpr const char* className = "UserData";
    std::optional<QString> token;
    std::optional<qint64> id;
    std::optional<qint64> eid;
    std::optional<qint64> userNumber;
    std::optional<QString> username;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> displayName;
    std::optional<QString> avatar;
    std::optional<bool> havePassword;
    std::optional<QString> role;
    qint64 level = 0;
    std::optional<QString> vipType;
    std::optional<qint64> expireTime;
    std::optional<qint64> status;
    qint64 agentNum = 0;
    qint64 freeTime = 0;
    double earn = 0.0;

    static UserData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const UserData&) const = default;
};

UserData UserDataFromJson(const Json& json);
Json UserDataToJson(const UserData& entity);
