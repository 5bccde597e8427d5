/*
 * VpnLineList holds the VpnLine entries, each a connection endpoint with name, address, port,
 * area, level and type, convertible to and from Json.
 */
#pragma once

#include "generated/json/base/json_field.h"

struct VpnLine {
    static constexpr const char* className = "VpnLine";
    qint64 id = 0;
    QString name;
    QString connAddress;
    qint64 connPort = 0;
    QString area;
    QString desc;
    qint64 level = 0;
    /* Starts at 10000 rather than 0, so a line with no measurement does not look like an instant
       one. */
    qint64 pingValue = 10000;
    qint64 type = 0;

    static VpnLine fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const VpnLine&) const = default;
};

VpnLine VpnLineFromJson(const Json& json);
Json VpnLineToJson(const VpnLine& entity);

struct VpnLineList {
    static constexpr const char* className = "VpnLineList";
    QList<VpnLine> list;

    static VpnLineList fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const VpnLineList&) const = default;
};

VpnLineList VpnLineListFromJson(const Json& json);
Json VpnLineListToJson(const VpnLineList& entity);
