/*
 * Binds UserData's eighteen members, token through earn, to JSON keys equal to their names and
 * defines its converters. Reading leaves a member at its default when its key is missing or null;
 * writing always emits all eighteen keys.
 */
#include "model/user_data.h"

namespace {
using vesk::json::field;
const auto kUserDataFields = std::make_tuple(
    field("token", &UserData::token),
    field("id", &UserData::id),
    field("eid", &UserData::eid),
    field("userNumber", &UserData::userNumber),
    field("username", &UserData::username),
    field("email", &UserData::email),
    field("phone", &UserData::phone),
    field("displayName", &UserData::displayName),
    field("avatar", &UserData::avatar),
    field("havePassword", &UserData::havePassword),
    field("role", &UserData::role),
    field("level", &UserData::level),
    field("vipType", &UserData::vipType),
    field("expireTime", &UserData::expireTime),
    field("status", &UserData::status),
    field("agentNum", &UserData::agentNum),
    field("freeTime", &UserData::freeTime),
    field("earn", &UserData::earn));
} // namespace

VESK_JSON_FUNCTIONS(UserData, kUserDataFields)
