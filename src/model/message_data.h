/*
 * Declares a message item and a record holding an optional list of them, each type with JSON
 * conversions as members and as free functions.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct MessageItem {
    static constexpr const char* className = "MessageItem";
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<QString> url;
    std::optional<qint64> type;
    std::optional<qint64> createTime;
    /* Optional, so unset stays apart from false. */
    std::optional<bool> isRead;

    static MessageItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const MessageItem&) const = default;
};

MessageItem MessageItemFromJson(const Json& json);
Json MessageItemToJson(const MessageItem& entity);

struct MessageData {
    static constexpr const char* className = "MessageData";
    /* An absent list stays distinct from an empty one. */
    std::optional<QList<MessageItem>> list;

    static MessageData fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const MessageData&) const = default;
};

MessageData MessageDataFromJson(const Json& json);
Json MessageDataToJson(const MessageData& entity);
