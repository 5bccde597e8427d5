#pragma once

#include "http/app_http.h"
#include "model/app_data.h"
#include "model/free_time.h"
#include "model/line_config_data.h"
#include "model/message_data.h"
#include "model/update_model.h"
#include "model/user_data.h"
#include "model/user_session.h"
#include "model/vpn_line_list.h"
#include "model/web_token_data.h"

#include <qcoro/qcorotask.h>

// The backend endpoints. Bodies are built by the caller (keys in the caller's order) and sent as
// they are; every call goes through AppHttp and fails with its AppHttpError. Untyped results are the
// payload as decoded (Json(nullptr) when absent).
class AppApi {
public:
    AppApi() = delete;

    static QCoro::Task<UserData> login(Json data);
    static QCoro::Task<UserData> getUserInfo();
    static QCoro::Task<UserSession> getUserSession();
    static QCoro::Task<MessageData> getMessage();
    static QCoro::Task<FreeTime> getFreeTime(Json data);
    static QCoro::Task<WebTokenData> getWebToken();
    static QCoro::Task<Json> kickOut(Json data);
    static QCoro::Task<Json> sendCode(Json data);
    static QCoro::Task<Json> forgot(Json data);
    static QCoro::Task<Json> enterCode(Json data);
    static QCoro::Task<Json> getLoginQrCode();
    static QCoro::Task<Json> checkLoginQrCode(Json data);
    static QCoro::Task<UpdateModel> updateVersion(Json data);
    static QCoro::Task<VpnLineList> getLineList(Json data);
    static QCoro::Task<LineConfigData> getLineConfig(Json data);

    // Body helpers for the callers.
    // {"eid": id}, null for a session without a device.
    static Json kickOutBody(std::optional<qint64> eid);
    // The typed invitation code read as a decimal integer; 0 when it is not one.
    static qint64 shareCodeNumber(const QString& typed);
    static Json enterCodeBody(const QString& typed);
    // The version-check body from the device description and the current locale: "en"/"us" when the
    // locale names no language/country, withdrawn codes ("iw", "BU") replaced by their successors.
    static Json versionBody(const AppData& data);
    // Language and country of a locale name ("pt_BR", "en-US", "iw"), canonical; empty parts stay empty.
    static QPair<QString, QString> localeCodes(const QString& locale);
};
