/*
 * Defines converters for VpnLine, whose nine keys run from id to type, and for VpnLineList, which
 * has only a list key. Missing or null keys keep their defaults on read.
 */
#include "model/vpn_line_list.h"

namespace {
using vesk::json::field;
const auto kVpnLineFields = std::make_tuple(
    field("id", &VpnLine::id),
    field("name", &VpnLine::name),
    field("connAddress", &VpnLine::connAddress),
    field("connPort", &VpnLine::connPort),
    field("area", &VpnLine::area),
    field("desc", &VpnLine::desc),
    field("level", &VpnLine::level),
    field("pingValue", &VpnLine::pingValue),
    field("type", &VpnLine::type));
const auto kVpnLineListFields = std::make_tuple(
    field("list", &VpnLineList::list));
} // namespace

VESK_JSON_FUNCTIONS(VpnLine, kVpnLineFields)
VESK_JSON_FUNCTIONS(VpnLineList, kVpnLineListFields)
