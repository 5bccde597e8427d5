/*
 * Defines converters for SessionDevice, UserSessionItem and UserSession, each from its own table
 * whose keys equal the member names. Each table is used only by its own record's functions, so
 * editing one leaves the others' keys unchanged.
 */
#include "model/user_session.h"

namespace {
using vesk::json::field;
// Thirteen keys, eid through deviceCountry, all read and written in this order.
const auto kSessionDeviceFields = std::make_tuple(
    field("eid", &SessionDevice::eid),
    field("appVersionName", &SessionDevice::appVersionName),
    field("appVersionCode", &SessionDevice::appVersionCode),
    field("osType", &SessionDevice::osType),
    field("osVersion", &SessionDevice::osVersion),
    field("osName", &SessionDevice::osName),
    field("deviceName", &SessionDevice::deviceName),
    field("model", &SessionDevice::model),
    field("brand", &SessionDevice::brand),
    field("language", &SessionDevice::language),
    field("uuid", &SessionDevice::uuid),
    field("simCode", &SessionDevice::simCode),
    field("deviceCountry", &SessionDevice::deviceCountry));
// Nine keys, userId through device; a missing or null one keeps the member's default.
const auto kUserSessionItemFields = std::make_tuple(
    field("userId", &UserSessionItem::userId),
    field("token", &UserSessionItem::token),
    field("createTime", &UserSessionItem::createTime),
    field("ttl", &UserSessionItem::ttl),
    field("invalid", &UserSessionItem::invalid),
    field("role", &UserSessionItem::role),
    field("level", &UserSessionItem::level),
    field("expireTime", &UserSessionItem::expireTime),
    field("device", &UserSessionItem::device));
const auto kUserSessionFields = std::make_tuple(
    field("maxClient", &UserSession::maxClient),
    field("list", &UserSession::list));
} // namespace

// Three expansions, one per table, each defining that record's free FromJson and ToJson and its
// member fromJson and toJson.
VESK_JSON_FUNCTIONS(SessionDevice, kSessionDeviceFields)
VESK_JSON_FUNCTIONS(UserSessionItem, kUserSessionItemFields)
VESK_JSON_FUNCTIONS(UserSession, kUserSessionFields)
