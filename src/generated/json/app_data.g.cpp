/*
 * Lists the JSON key for each field of the persisted application data. The macro builds AppData's
 * conversions from this one tuple, so reading and writing share the same names. readMsgIds, for
 * example, is the list of read message ids that UserMessages reads and saves.
 */
#include "model/app_data.h"

namespace {
using vesk::json::field;
// The strings are the keys of the stored JSON. Renaming one changes the saved format, and data
// saved under the old key is no longer matched.
const auto kAppDataFields = std::make_tuple(
    field("token", &AppData::token),
    field("userData", &AppData::userData),
    field("userDevice", &AppData::userDevice),
    field("userSession", &AppData::userSession),
    field("currentLocale", &AppData::currentLocale),
    field("proxyPort", &AppData::proxyPort),
    field("autoConnect", &AppData::autoConnect),
    field("startUp", &AppData::startUp),
    field("background", &AppData::background),
    field("selectLine", &AppData::selectLine),
    field("lineList", &AppData::lineList),
    field("readMsgIds", &AppData::readMsgIds),
    field("protocol", &AppData::protocol),
    field("bypasserType", &AppData::bypasserType),
    field("bypassAppList", &AppData::bypassAppList),
    field("bypassSiteList", &AppData::bypassSiteList),
    field("bypassSubList", &AppData::bypassSubList),
    field("routeAppList", &AppData::routeAppList),
    field("routeSiteList", &AppData::routeSiteList),
    field("routeSubList", &AppData::routeSubList));
} // namespace

VESK_JSON_FUNCTIONS(AppData, kAppDataFields)
