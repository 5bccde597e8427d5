/*
 * Runs Google and Apple sign-in in a web-view window whose navigation hook sees every address:
 * ordinary pages load, while the callback is blocked, the window closed and the address parsed.
 * For Google, a timer starts a form POST that trades the code for tokens, and the id and access
 * tokens then go to UserController. For Apple, the hook compares the state it generated with the
 * callback's and passes code and id_token on directly. Sign-in calls run detached and are not
 * awaited, and failures end in log lines.
 */
#include "controller/provider_sign_in.h"

#include "common/app_config.h"
#include "common/detached.h"
#include "controller/presenter.h"
#include "controller/user_controller.h"

#include <QDir>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>

#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcSignIn, "vesk.signin")

namespace {
// The exchange is started from a timer, so it runs only after the navigation hook has returned.
constexpr int kExchangeDelayMs = 1;

QString textOf(const nlohmann::ordered_json& body, const char* key) {
    const auto it = body.find(key);
    // An absent or non-string key gives an empty text, which callers pass on as it is.
    return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

void signInWith(UserController* user, const QString& account, const QString& password, bool google) {
    if (!user) {
        qCWarning(lcSignIn) << "no account controller to sign in with";
        return;
    }
    // Each attempt sends a fresh random address; google selects the provider inside
    // loginGoogleOrApple.
    runDetached(user->loginGoogleOrApple(account, password, ProviderSignIn::generateRandomEmail(), google),
                lcSignIn(), "provider sign-in"); // not awaited
}

// A new window of the sign-in's kind that logs its page's messages; hook decides on each address and
// may close the window through the pointer it is given.
WebViewWindow* openWindow(WebView& web,
                          std::function<bool(const QPointer<WebViewWindow>&, const QString&)> hook) {
    WebViewWindow* window = web.open(ProviderSignIn::windowOptions());
    window->setMessageHook(
        [](const QString& message) { qCInfo(lcSignIn).noquote() << "web view:" << message; });
    // The hook gets the window through a QPointer, so it sees null once the window is gone. Its
    // answer decides whether the address loads.
    window->setNavigationHook([own = QPointer<WebViewWindow>(window), hook = std::move(hook)](
                                  const QString& address) { return hook(own, address); });
    return window;
}
} // namespace

QString ProviderSignIn::callbackAddress() {
    QString base = AppConfig::webBase();
    // Every trailing slash is removed, so a base of "site//" gives "site/loginCallback".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/loginCallback");
}

QUrl ProviderSignIn::googleAuthorizationUrl() {
    QUrl url(AppConfig::googleAuthorize());
    QUrlQuery query;
    // Authorization-code flow asking only for the email scope, redirected to the callback that the
    // window watches.
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), AppConfig::googleClientId());
    query.addQueryItem(QStringLiteral("redirect_uri"), callbackAddress());
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("email"));
    url.setQuery(query);
    return url;
}

QUrl ProviderSignIn::appleAuthorizationUrl(const QString& state) {
    QUrl url(AppConfig::appleAuthorize());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code id_token"));
    query.addQueryItem(QStringLiteral("client_id"), AppConfig::appleServiceId());
    query.addQueryItem(QStringLiteral("redirect_uri"), callbackAddress());
    query.addQueryItem(QStringLiteral("state"), state);
    // The fragment mode puts code, id_token and state after a "#". isAppleCallback looks for that
    // "#", and callbackParameters turns it into a query.
    query.addQueryItem(QStringLiteral("response_mode"), QStringLiteral("fragment"));
    url.setQuery(query);
    return url;
}

QString ProviderSignIn::generateRandomEmail() {
    QString name;
    for (int i = 0; i < kEmailLetters; ++i)
        name += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    return name + QStringLiteral("@VeskVPN");
}

QString ProviderSignIn::newState() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    // Four 32-bit words make 16 bytes, written as 32 hex characters.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

bool ProviderSignIn::isGoogleCallback(const QString& address) {
    // A prefix test, so the callback followed by any query or fragment matches.
    return address.startsWith(callbackAddress());
}

bool ProviderSignIn::isAppleCallback(const QString& address) {
    // Matches anywhere in the address, not only at its start.
    return address.contains(callbackAddress() + QLatin1Char('#'));
}

QUrlQuery ProviderSignIn::callbackParameters(const QString& address) {
    const QString callback = callbackAddress();
    QString text = address;
    // Example: "<callback>#code=c&state=s" becomes "<callback>?code=c&state=s", whose query holds
    // code and state. An address already using "?" is left unchanged.
    text.replace(callback + QLatin1Char('#'), callback + QLatin1Char('?'));
    return QUrlQuery(QUrl(text).query(QUrl::FullyEncoded));
}

QByteArray ProviderSignIn::tokenRequestBody(const QString& code) {
    const std::pair<const char*, QString> fields[] = {
        {"client_id", AppConfig::googleClientId()},           {"redirect_uri", callbackAddress()},
        {"grant_type", QStringLiteral("authorization_code")}, {"code", code},
        {"client_secret", AppConfig::googleClientSecret()},
    };
    QByteArray body;
    for (const auto& [key, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        // Keys are written as they are and values percent-encoded, joined by "&" in the fixed
        // order above.
        body += key + QByteArray("=") + QUrl::toPercentEncoding(value);
    }
    return body;
}

QString ProviderSignIn::webViewPath() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Example: a documents folder D gives D/VeskVPN/web_view; clearBrowsingData and every window
    // use this folder.
    return QDir(documents).filePath(QStringLiteral("VeskVPN/web_view"));
}

WebViewOptions ProviderSignIn::windowOptions() {
    WebViewOptions options;
    options.userDataFolder = webViewPath();
    return options;
}

QCoro::Task<> ProviderSignIn::signInWithGoogle(WebView& web, Presenter& presenter,
                                               QPointer<UserController> user) {
    // With no web view the attempt ends silently and closes no overlay.
    if (!web.isAvailable())
        co_return;
    try {
        const QUrl authorize = googleAuthorizationUrl();
        // Browsing data is cleared before the window opens. A failure here is caught below, like a
        // failure to open the window.
        co_await web.clearBrowsingData(webViewPath());
        WebViewWindow* window =
            openWindow(web, [user](const QPointer<WebViewWindow>& own, const QString& address) {
                // Any other address is logged and allowed to load by returning true.
                if (!isGoogleCallback(address)) {
                    qCInfo(lcSignIn).noquote() << "web view loads" << address;
                    return true;
                }
                // The callback carries the authorization code: it is neither loaded nor logged.
                if (own)
                    own->close();
                QTimer::singleShot(kExchangeDelayMs, [address, user] {
                    runDetached(exchangeGoogleCode(address, user), lcSignIn(), "Google code exchange");
                });
                return false;
            });
        window->load(authorize);
    } catch (const std::exception& e) {
        presenter.dismissLoading();
        qCWarning(lcSignIn).noquote() << QStringLiteral("sign err2: ") + QString::fromUtf8(e.what());
    }
}

QCoro::Task<> ProviderSignIn::exchangeGoogleCode(QString callback, QPointer<UserController> user) {
    const QString code =
        callbackParameters(callback).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    // A plain web client: none of the backend's headers, retries or time-out.
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(AppConfig::googleToken())};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = manager.post(request, tokenRequestBody(code));
    co_await reply;
    const QByteArray answer = reply->readAll();
    // The transport error is kept only to explain an answer that is not a JSON object.
    const QString transport = reply->error() == QNetworkReply::NoError ? QString() : reply->errorString();
    reply->deleteLater();

    // The answer is read whatever its status: a refusal simply has no tokens.
    const auto body = nlohmann::ordered_json::parse(answer.constBegin(), answer.constEnd(), nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        qCWarning(lcSignIn).noquote()
            << "Google code exchange failed:"
            << (transport.isEmpty() ? QStringLiteral("the answer is not JSON") : transport);
        co_return;
    }
    // Missing tokens are passed as empty texts. id_token goes as the account and access_token as
    // the password.
    signInWith(user, textOf(body, "id_token"), textOf(body, "access_token"), true);
}

QCoro::Task<> ProviderSignIn::signInWithApple(WebView& web, QPointer<UserController> user) {
    if (!web.isAvailable())
        co_return;
    try {
        const QString state = newState();
        WebViewWindow* window =
            openWindow(web, [state, user](const QPointer<WebViewWindow>& own, const QString& address) {
                if (!isAppleCallback(address))
                    return true;
                if (own)
                    own->close();
                const QUrlQuery params = callbackParameters(address);
                // A callback without this attempt's state is dropped, after the window has already
                // closed.
                if (params.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state) {
                    qCWarning(lcSignIn)
                        << "Apple sign-in: the callback's state is not this attempt's; ignored";
                    return false;
                }
                // For Apple the code goes as the account and the id_token as the password.
                signInWith(user, params.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded),
                           params.queryItemValue(QStringLiteral("id_token"), QUrl::FullyDecoded), false);
                return false;
            });
        window->load(appleAuthorizationUrl(state));
    } catch (const std::exception& e) {
        // Unlike a failed Google start, this leaves the loading overlays as they are.
        qCWarning(lcSignIn).noquote() << "Apple sign-in failed:" << QString::fromUtf8(e.what());
    }
    co_return;
}
