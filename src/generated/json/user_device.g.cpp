/*
 * Binds UserDevice's twenty-two members, model through lon, to JSON keys equal to their names and
 * defines its four converters. Payload keys that are not in this table are ignored on read, and a
 * missing or null key leaves the member's default. Writing emits all twenty-two keys.
 */
#include "model/user_device.h"

namespace {
using vesk::json::field;
const auto kUserDeviceFields = std::make_tuple(
    field("model", &UserDevice::model),
    field("osVersion", &UserDevice::osVersion),
    field("language", &UserDevice::language),
    field("deviceCountryCode", &UserDevice::deviceCountryCode),
    field("brand", &UserDevice::brand),
    field("osType", &UserDevice::osType),
    field("appVersionName", &UserDevice::appVersionName),
    field("appVersionCode", &UserDevice::appVersionCode),
    field("osName", &UserDevice::osName),
    field("ipAddress", &UserDevice::ipAddress),
    field("isp", &UserDevice::isp),
    field("countryCode", &UserDevice::countryCode),
    field("country", &UserDevice::country),
    field("region", &UserDevice::region),
    field("city", &UserDevice::city),
    field("deviceName", &UserDevice::deviceName),
    field("deviceCountry", &UserDevice::deviceCountry),
    field("uuid", &UserDevice::uuid),
    field("packageName", &UserDevice::packageName),
    field("flavor", &UserDevice::flavor),
    field("lat", &UserDevice::lat),
    field("lon", &UserDevice::lon));
} // namespace

VESK_JSON_FUNCTIONS(UserDevice, kUserDeviceFields)
