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

// The backend endpoints over the client it is handed. Bodies are built by the caller (keys in the
// caller's order) and sent as they are; every call goes through that AppHttp and fails with its
// AppHttpError. Untyped results are the payload as decoded (Json(nullptr) when absent).
class AppApi {
public:
    explicit AppApi(AppHttp& http)
        : m_http(http) {}

    // The client the calls go through (the account controller hands it the guest sign-in).
    AppHttp& http() const { return m_http; }

    QCoro::Task<UserData> login(Json data);
    QCoro::Task<UserData> getUserInfo();
    QCoro::Task<UserSession> getUserSession();
    QCoro::Task<MessageData> getMessage();
    QCoro::Task<FreeTime> getFreeTime(Json data);
    QCoro::Task<WebTokenData> getWebToken();
    QCoro::Task<Json> kickOut(Json data);
    QCoro::Task<Json> sendCode(Json data);
    QCoro::Task<Json> forgot(Json data);
    QCoro::Task<Json> enterCode(Json data);
    QCoro::Task<Json> getLoginQrCode();
    QCoro::Task<Json> checkLoginQrCode(Json data);
    QCoro::Task<UpdateModel> updateVersion(Json data);
    QCoro::Task<VpnLineList> getLineList(Json data);
    QCoro::Task<LineConfigData> getLineConfig(Json data);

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

private:
    AppHttp& m_http;
};
