/*
 * Binds LineConfigData's single configData member to the configData key and defines its
 * converters.
 */
#include "model/line_config_data.h"

namespace {
using vesk::json::field;
const auto kLineConfigDataFields = std::make_tuple(
    field("configData", &LineConfigData::configData));
} // namespace

VESK_JSON_FUNCTIONS(LineConfigData, kLineConfigDataFields)
