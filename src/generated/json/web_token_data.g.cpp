/*
 * Binds WebTokenData's token, recharge and help members to same-named keys and defines its
 * converters.
 */
#include "model/web_token_data.h"

namespace {
using vesk::json::field;
const auto kWebTokenDataFields = std::make_tuple(
    field("token", &WebTokenData::token),
    field("recharge", &WebTokenData::recharge),
    field("help", &WebTokenData::help));
} // namespace

VESK_JSON_FUNCTIONS(WebTokenData, kWebTokenDataFields)
