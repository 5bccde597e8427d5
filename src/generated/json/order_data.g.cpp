/*
 * Binds OrderData's orderId member to its key and defines its converters.
 */
#include "model/order_data.h"

namespace {
using vesk::json::field;
const auto kOrderDataFields = std::make_tuple(
    field("orderId", &OrderData::orderId));
} // namespace

VESK_JSON_FUNCTIONS(OrderData, kOrderDataFields)
