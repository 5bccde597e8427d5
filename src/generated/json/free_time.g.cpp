/*
 * Binds FreeTime's quantity and time members to same-named JSON keys and defines its four
 * converters.
 */
#include "model/free_time.h"

namespace {
using vesk::json::field;
const auto kFreeTimeFields = std::make_tuple(
    field("quantity", &FreeTime::quantity),
    field("time", &FreeTime::time));
} // namespace

VESK_JSON_FUNCTIONS(FreeTime, kFreeTimeFields)
