/*
 * Each endpoint method sends one GET or POST through the AppHttp held by reference and returns its
 * coroutine task, passing caller-built bodies on unchanged. The static helpers build those bodies:
 * the kick-out and share-code bodies from typed input, and the version-check body from the device
 * description and the current locale, canonicalised through ICU.
 */
#include "http/app_api.h"

#include <unicode/locid.h>

namespace {

// Writes an absent field as JSON null rather than leaving the key out, so the body always carries
// every key.
Json orNull(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json(nullptr);
}

} // namespace

// The sign-in path comes from AppHttp's constant rather than a literal, so both refer to the same
// path.
QCoro::Task<UserData> AppApi::login(Json data) {
    return m_http.post<UserData>(QString::fromLatin1(AppHttp::kSignInPath), std::move(data));
}
QCoro::Task<UserData> AppApi::getUserInfo() {
    return m_http.get<UserData>(QStringLiteral("/v1/user"));
}
QCoro::Task<UserSession> AppApi::getUserSession() {
    return m_http.get<UserSession>(QStringLiteral("/v1/user/user_session"));
}
QCoro::Task<MessageData> AppApi::getMessage() {
    return m_http.get<MessageData>(QStringLiteral("/v1/message"));
}
QCoro::Task<FreeTime> AppApi::getFreeTime(Json data) {
    return m_http.post<FreeTime>(QStringLiteral("/v1/user/get_free_time"), std::move(data));
}
QCoro::Task<WebTokenData> AppApi::getWebToken() {
    return m_http.post<WebTokenData>(QStringLiteral("/web/user/token"));
}
QCoro::Task<Json> AppApi::kickOut(Json data) {
    return m_http.post<Json>(QStringLiteral("/v1/user/kick_device"), std::move(data));
}
QCoro::Task<Json> AppApi::sendCode(Json data) {
    return m_http.post<Json>(QStringLiteral("/v1/send_email_code"), std::move(data));
}
QCoro::Task<Json> AppApi::forgot(Json data) {
    return m_http.post<Json>(QStringLiteral("/v1/user/forget_password"), std::move(data));
}
QCoro::Task<Json> AppApi::enterCode(Json data) {
    return m_http.post<Json>(QStringLiteral("/v2/user/enter_share_code"), std::move(data));
}
QCoro::Task<Json> AppApi::getLoginQrCode() {
    return m_http.post<Json>(QStringLiteral("/v1/getLoginQrCode"));
}
QCoro::Task<Json> AppApi::checkLoginQrCode(Json data) {
    return m_http.post<Json>(QStringLiteral("/v1/checkLoginQrCode"), std::move(data));
}
QCoro::Task<UpdateModel> AppApi::updateVersion(Json data) {
    return m_http.post<UpdateModel>(QStringLiteral("/v1/app/version"), std::move(data));
}
QCoro::Task<VpnLineList> AppApi::getLineList(Json data) {
    return m_http.post<VpnLineList>(QStringLiteral("/v2/vpn/line/list"), std::move(data));
}
QCoro::Task<LineConfigData> AppApi::getLineConfig(Json data) {
    return m_http.post<LineConfigData>(QStringLiteral("/vpn/line/config/v3"), std::move(data));
}

// The "eid" key is always present; a session without a device sends null.
Json AppApi::kickOutBody(std::optional<qint64> eid) {
    Json body = Json::object();
    body["eid"] = eid ? Json(*eid) : Json(nullptr);
    return body;
}

// Surrounding whitespace is trimmed and only base 10 is accepted: " 123 " gives 123, while "12a",
// "" or a value beyond qint64 fails to parse and gives 0.
qint64 AppApi::shareCodeNumber(const QString& typed) {
    bool ok = false;
    const qint64 number = typed.trimmed().toLongLong(&ok, 10);
    return ok ? number : 0;
}

Json AppApi::enterCodeBody(const QString& typed) {
    Json body = Json::object();
    body["userNumber"] = shareCodeNumber(typed);
    return body;
}

// Empty or whitespace-only names, and names ICU rejects as bogus, give an empty pair, which
// versionBody replaces with its defaults.
QPair<QString, QString> AppApi::localeCodes(const QString& locale) {
    const QString name = locale.trimmed();
    if (name.isEmpty())
        return {};
    // ICU's canonical form carries CLDR's aliases: iw -> he, in -> id, BU -> MM, DD -> DE, ZR -> CD.
    const icu::Locale canonical = icu::Locale::createCanonical(name.toUtf8().constData());
    if (canonical.isBogus())
        return {};
    // For "pt_BR" this yields ("pt", "BR"); a name without a region yields an empty country.
    return {QString::fromLatin1(canonical.getLanguage()), QString::fromLatin1(canonical.getCountry())};
}

Json AppApi::versionBody(const AppData& data) {
    const UserDevice& device = data.userDevice;
    auto [language, country] = localeCodes(data.currentLocale);
    Json body = Json::object();
    body["appVersion"] = orNull(device.appVersionName);
    // The build code is sent as a number, or null when the device has none.
    body["appBuild"] = device.appVersionCode ? Json(*device.appVersionCode) : Json(nullptr);
    body["flavor"] = orNull(device.flavor);
    body["osType"] = orNull(device.osType);
    // Either half falls back on its own: a name with a language but no region sends that language
    // with "us".
    body["languageCode"] = (language.isEmpty() ? QStringLiteral("en") : language).toStdString();
    body["countryCode"] = (country.isEmpty() ? QStringLiteral("us") : country).toStdString();
    return body;
}
