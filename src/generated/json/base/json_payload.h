#pragma once

// Whole-payload conversion (fromJsonAsT) and the list-child lookup; they know every registered model.

#include "generated/json/base/json_convert_content.h"
#include "model/app_data.h"
#include "model/free_time.h"
#include "model/geo_ip_data.h"
#include "model/ip_api_co_data.h"
#include "model/ip_api_data.h"
#include "model/line_config_data.h"
#include "model/message_data.h"
#include "model/my_geo_ip_data.h"
#include "model/order_data.h"
#include "model/plan_data.h"
#include "model/update_model.h"
#include "model/user_data.h"
#include "model/user_device.h"
#include "model/user_session.h"
#include "model/vpn_line_list.h"
#include "model/web_token_data.h"

namespace vesk::json {
// The registered classes in the collection's order; the list-child lookup tries them in this order.
template <class... X> struct TypeList {};
using RegisteredModels =
    TypeList<AppData, FreeTime, LineConfigData, MessageData, MessageItem, OrderData, PlanData, Plan, UpdateModel,
             UserData, UserDevice, UserSession, UserSessionItem, SessionDevice, VpnLineList, VpnLine, WebTokenData,
             GeoIpData, IpApiCoData, IpApiData, MyGeoIpData, MyGeoIpDataData>;

template <class M, class... X> std::optional<M> listOfFirstMatch(const Json& data, TypeList<X...>)
{
    std::optional<M> result;
    (
        [&] {
            if constexpr (std::is_same_v<M, QList<X>>) {
                if (!result) {
                    M out;
                    for (const auto& e : data)
                        out.push_back(X::fromJson(e));
                    result = std::move(out);
                }
            }
        }(),
        ...);
    return result;
}

template <class M> constexpr bool isRegisteredList(TypeList<>) { return false; }
template <class M, class X, class... Rest> constexpr bool isRegisteredList(TypeList<X, Rest...>)
{
    return std::is_same_v<M, QList<X>> || isRegisteredList<M>(TypeList<Rest...>{});
}
} // namespace vesk::json

template <class M> std::optional<M> JsonConvert::getListChildType(const Json& data)
{
    using namespace vesk::json;
    if constexpr (isRegisteredList<M>(RegisteredModels{})) {
        return listOfFirstMatch<M>(data, RegisteredModels{});
    } else {
        qCDebug(lcJson).noquote() << kindName<M>() + QStringLiteral(" not found");
        return std::nullopt;
    }
}

template <class M> std::optional<M> JsonConvert::fromJsonAsT(const Json& json)
{
    if constexpr (std::is_same_v<M, Json>) {
        return json; // untyped: the payload as it came, null included
    } else {
        // A list goes to the list-child lookup whatever M is: one model asked of a list is "not found"
        // there; any other value goes through convert, where a list kind is "unimplemented".
        if (json.is_array()) {
            for (const auto& e : json)
                if (!e.is_object())
                    throw vesk::json::ConvertError("type '" + std::string(e.type_name()) +
                                                   "' is not a subtype of type 'Map<String, dynamic>'");
            return getListChildType<M>(json);
        }
        return jsonConvert().convert<M>(json);
    }
}
