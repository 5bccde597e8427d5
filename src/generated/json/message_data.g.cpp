/*
 * Defines converters for MessageItem from a seven-entry table, and for MessageData, whose table
 * holds only the list key. Each record gets its own pair of free and member converters.
 */
#include "model/message_data.h"

namespace {
using vesk::json::field;
const auto kMessageItemFields = std::make_tuple(
    field("id", &MessageItem::id),
    field("title", &MessageItem::title),
    field("content", &MessageItem::content),
    field("url", &MessageItem::url),
    field("type", &MessageItem::type),
    field("createTime", &MessageItem::createTime),
    field("isRead", &MessageItem::isRead));
const auto kMessageDataFields = std::make_tuple(
    field("list", &MessageData::list));
} // namespace

VESK_JSON_FUNCTIONS(MessageItem, kMessageItemFields)
VESK_JSON_FUNCTIONS(MessageData, kMessageDataFields)
