/*
 * Declares the persisted application record with its field defaults and its JSON conversions, both
 * as members and as free functions.
 */
#pragma once

#include "generated/json/base/json_field.h"
#include "model/user_data.h"
#include "model/user_device.h"
#include "model/user_session.h"
#include "model/vpn_line_list.h"

// The one persisted application record. Field order is the key order of its JSON.
struct AppData {
    static constexpr const char* className = "AppData";

    // Present but empty by default: AppHttp::buildHeaders adds Authorization whenever it is
    // present, while AppHttp::send treats empty and absent alike as no session.
    std::optional<QString> token = QString(); // absent after an HTTP 401, until the next sign-in
    UserData userData;
    UserDevice userDevice;
    UserSession userSession;
    QString currentLocale;
    // Kept as text, not a number.
    QString proxyPort = QStringLiteral("20080");
    bool autoConnect = false;
    bool startUp = false;
    bool background = false;
    // Id -1 marks the automatic choice, not a real line.
    VpnLine selectLine = placeholderLine();
    QList<VpnLine> lineList;
    QList<qint64> readMsgIds;
    Json protocol = defaultProtocol();
    qint64 bypasserType = 0;
    QList<QString> bypassAppList;
    QList<QString> bypassSiteList;
    QList<QString> bypassSubList;
    QList<QString> routeAppList;
    QList<QString> routeSiteList;
    QList<QString> routeSubList;

    static VpnLine placeholderLine();
    static Json defaultProtocol();

    static AppData fromJson(const Json& json);
    Json toJson() const;
    // Compares every field in turn.
    bool operator==(const AppData&) const = default;
};

AppData AppDataFromJson(const Json& json);
Json AppDataToJson(const AppData& entity);
