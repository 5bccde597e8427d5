/*
 * Binds UpdateModel's nine members, newAppVersion through appUrl, to same-named JSON keys and
 * defines its converters. Missing or null keys leave defaults, and writing emits all nine.
 */
#include "model/update_model.h"

namespace {
using vesk::json::field;
const auto kUpdateModelFields = std::make_tuple(
    field("newAppVersion", &UpdateModel::newAppVersion),
    field("newAppBuild", &UpdateModel::newAppBuild),
    field("updateTitle", &UpdateModel::updateTitle),
    field("updateContent", &UpdateModel::updateContent),
    field("isForce", &UpdateModel::isForce),
    field("hasNewVersion", &UpdateModel::hasNewVersion),
    field("showDialog", &UpdateModel::showDialog),
    field("appId", &UpdateModel::appId),
    field("appUrl", &UpdateModel::appUrl));
} // namespace

VESK_JSON_FUNCTIONS(UpdateModel, kUpdateModelFields)
