/*
 * Defines converters for Plan, whose fourteen keys run from id to level, and for PlanData, which
 * has only a list key. Every key equals its member's name, so the tables double as the wire
 * schema.
 */
#include "model/plan_data.h"

namespace {
using vesk::json::field;
const auto kPlanFields = std::make_tuple(
    field("id", &Plan::id),
    field("sku", &Plan::sku),
    field("title", &Plan::title),
    field("priceAccount", &Plan::priceAccount),
    field("unit", &Plan::unit),
    field("duration", &Plan::duration),
    field("price", &Plan::price),
    field("comment", &Plan::comment),
    field("desc", &Plan::desc),
    field("discount", &Plan::discount),
    field("status", &Plan::status),
    field("smallDesc", &Plan::smallDesc),
    field("nearCost", &Plan::nearCost),
    field("level", &Plan::level));
const auto kPlanDataFields = std::make_tuple(
    field("list", &PlanData::list));
} // namespace

VESK_JSON_FUNCTIONS(Plan, kPlanFields)
VESK_JSON_FUNCTIONS(PlanData, kPlanDataFields)
