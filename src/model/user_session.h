/*
 * Models a user's sessions: UserSession holds a client limit and the UserSessionItem entries, each
 * with its token, timing, role and an optional SessionDevice describing the device that opened it.
 * Every struct converts to and from Json through a static fromJson and toJson, and the defaulted
 * == compares every field, nested structs included. getLoginTime is the only derived value,
 * turning createTime into a date string.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct SessionDevice {
    static constexpr const char* className = "SessionDevice";
    std::optional<qint64> eid;
    std::optional<QString> appVersionName;
    std::optional<qint64> appVersionCode;
    std::optional<QString> osType;
    std::optional<QString> osVersion;
    std::optional<QString> osName;
    std::optional<QString> deviceName;
    std::optional<QString> model;
    std::optional<QString> brand;
    std::optional<QString> language;
    std::optional<QString> uuid;
    std::optional<QString> simCode;
    std::optional<QString> deviceCountry;

    static SessionDevice fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const SessionDevice&) const = default;
};

SessionDevice SessionDeviceFromJson(const Json& json);
Json SessionDeviceToJson(const SessionDevice& entity);

struct UserSessionItem {
    static constexpr const char* className = "UserSessionItem";
    std::optional<qint64> userId;
    std::optional<QString> token;
    /* Milliseconds since the epoch, as getLoginTime reads it. */
    std::optional<qint64> createTime;
    std::optional<qint64> ttl;
    std::optional<bool> invalid;
    std::optional<QString> role;
    std::optional<qint64> level;
    std::optional<qint64> expireTime;
    std::optional<SessionDevice> device;

    static UserSessionItem fromJson(const Json& json);
    Json toJson() const;
    /* The date of createTime as year-month-day in local time, month and day padded to two digits;
       an unset time counts as the epoch. */
    QString getLoginTime() const;
    bool operator==(const UserSessionItem&) const = default;
};

UserSessionItem UserSessionItemFromJson(const Json& json);
Json UserSessionItemToJson(const UserSessionItem& entity);

struct UserSession {
    static constexpr const char* className = "UserSession";
    std::optional<qint64> maxClient;
    QList<UserSessionItem> list;

    static UserSession fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const UserSession&) const = default;
};

UserSession UserSessionFromJson(const Json& json);
Json UserSessionToJson(const UserSession& entity);
