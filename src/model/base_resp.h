#pragma once

#include "generated/json/base/json_payload.h"

#include <optional>

// The envelope {"code", "msg", "data"} of every backend answer. Read only: built from the decoded
// body, never written back, not a registered model.
template <class T> struct BaseResp {
    std::optional<qint64> code = 0;
    std::optional<QString> msg = QString();
    std::optional<T> data;

    // A missing or null "code"/"msg" is absent (not 0 or empty). Throws vesk::json::ConvertError when
    // the body is no object, "code" is no integer or "msg" no text.
    static BaseResp fromJson(const Json& json) {
        using vesk::json::ConvertError;
        if (!json.is_object())
            throw ConvertError("type '" + std::string(json.type_name()) +
                               "' is not a subtype of type 'Map<String, dynamic>'");
        BaseResp out;
        out.code = std::nullopt;
        out.msg = std::nullopt;
        if (auto it = json.find("code"); it != json.end() && !it->is_null()) {
            if (!it->is_number_integer())
                throw ConvertError("type '" + std::string(it->type_name()) +
                                   "' is not a subtype of type 'int?'");
            out.code = it->template get<qint64>();
        }
        if (auto it = json.find("msg"); it != json.end() && !it->is_null()) {
            if (!it->is_string())
                throw ConvertError("type '" + std::string(it->type_name()) +
                                   "' is not a subtype of type 'String?'");
            out.msg = QString::fromStdString(it->template get<std::string>());
        }
        if (auto it = json.find("data"); it != json.end())
            out.data = JsonConvert::fromJsonAsT<T>(*it);
        return out;
    }
};
