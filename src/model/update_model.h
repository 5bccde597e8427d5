/*
 * Describes an available application update: version, build, texts, flags and where to get it.
 * newAppVersion alone is a plain QString; every other field is optional, so an unset flag differs
 * from false.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct UpdateModel {
    static constexpr const char* className = "UpdateModel";
    QString newAppVersion;
    std::optional<qint64> newAppBuild;
    std::optional<QString> updateTitle;
    std::optional<QString> updateContent;
    std::optional<bool> isForce;
    std::optional<bool> hasNewVersion;
    std::optional<bool> showDialog;
    std::optional<QString> appId;
    std::optional<QString> appUrl;

    static UpdateModel fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const UpdateModel&) const = default;
};

UpdateModel UpdateModelFromJson(const Json& json);
Json UpdateModelToJson(const UpdateModel& entity);
