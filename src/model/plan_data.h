/*
 * PlanData holds a list of Plan entries, each a row of identifiers, texts and integer ranks that
 * converts to and from Json. Only priceAccount is optional; every other field starts as an empty
 * string or zero, so a Plan cannot tell an unset text from an empty one under the defaulted ==.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct Plan {
    static constexpr const char* className = "Plan";
    qint64 id = 0;
    QString sku;
    QString title;
    std::optional<double> priceAccount;
    QString unit;
    QString duration;
    QString price;
    QString comment;
    QString desc;
    QString discount;
    qint64 status = 0;
    QString smallDesc;
    qint64 nearCost = 0;
    qint64 level = 0;

    static Plan fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Plan&) const = default;
};

Plan PlanFromJson(const Json& json);
Json PlanToJson(const Plan& entity);

struct PlanData {
    static constexpr const char* className = "PlanData";
    QList<Plan> list;

    static PlanData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PlanData&) const = default;
};

PlanData PlanDataFromJson(const Json& json);
Json PlanDataToJson(const PlanData& entity);
