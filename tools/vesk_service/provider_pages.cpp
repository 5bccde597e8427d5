// The identity providers' stand-ins: Google's authorize page and token endpoint, Apple's authorize
// redirect, and the product site's callback the client watches for. Their codes and identity tokens are
// grants the sign-in spends once.
#include "vesk_service.h"

#include "handler_support.h"
#include "page_html.h"
#include "service_crypto.h"

#include <QHttpServerRequest>
#include <QUrl>

#include <openssl/crypto.h>

using namespace handler_support;
using namespace page_html;

namespace {

// Both lifetimes are in milliseconds: ten minutes for an authorization code, one hour for an
// identity token.
constexpr qint64 codeLifetime = 10 * minute;
constexpr qint64 idTokenLifetime = hour;

// CRYPTO_memcmp compares in time independent of where the bytes differ. An empty expected value
// always fails, so a setting left unset refuses every caller.
bool sameSecret(const QString& given, const QString& expected) {
    const QByteArray a = given.toUtf8(), b = expected.toUtf8();
    return !b.isEmpty() && a.size() == b.size() &&
           CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

} // namespace

// Codes go only to the product site's callback, which the client watches for: an address of the
// caller's choosing would hand them to whoever named it.
QString VeskService::callbackAddress() const {
    // Uses the configured callback address when there is one, otherwise the service's own
    // /loginCallback.
    return m_settings.callback.isEmpty() ? link(QStringLiteral("/loginCallback")) : m_settings.callback;
}

// Checks the client, the exact redirect address and response_type=code. It then shows a form that
// posts back to the same path and carries those values, scope and state as escaped hidden fields.
VeskService::Reply VeskService::googleAuthorizePage(const Call& call) {
    const QString clientId = call.query("client_id"), redirectUri = call.query("redirect_uri");
    if (!sameSecret(clientId, m_settings.googleClientId))
        return page(QStringLiteral("Sign in"), QStringLiteral("<p>Error: invalid_client</p>"), 401);
    if (redirectUri != callbackAddress() || call.query("response_type") != QLatin1String("code"))
        return page(QStringLiteral("Sign in"), QStringLiteral("<p>Error: invalid_request</p>"), 400);
    return page(QStringLiteral("Sign in with Google"),
                QStringLiteral("<form method=\"post\" action=\"%1\">").arg(esc(call.request.url().path())) +
                    hidden("client_id", clientId) + hidden("redirect_uri", redirectUri) +
                    hidden("response_type", QStringLiteral("code")) + hidden("scope", call.query("scope")) +
                    hidden("state", call.query("state")) +
                    formRow("Email", "email", "email", QStringLiteral("google.user@example.com")) +
                    QStringLiteral("<p><button name=\"action\" value=\"allow\">Continue</button> "
                                   "<button name=\"action\" value=\"deny\">Cancel</button></p></form>"));
}

VeskService::Reply VeskService::googleAuthorize(const Call& call) {
    const QString clientId = call.formValue("client_id"), redirectUri = call.formValue("redirect_uri");
    const QString state = call.formValue("state");
    // The checks are repeated because the posted hidden fields can differ from what the page
    // showed.
    if (!sameSecret(clientId, m_settings.googleClientId))
        return page(QStringLiteral("Sign in"), QStringLiteral("<p>Error: invalid_client</p>"), 401);
    if (redirectUri != callbackAddress())
        return page(QStringLiteral("Sign in"), QStringLiteral("<p>Error: invalid_request</p>"), 400);
    // Picks the separator from the redirect address: ".../loginCallback" becomes
    // ".../loginCallback?code=...", while "...?a=1" becomes "...?a=1&code=...".
    const QString back = redirectUri + (QUrl(redirectUri).hasQuery() ? QLatin1Char('&') : QLatin1Char('?'));
    // State is echoed back percent-encoded, and only when the request carried one.
    const QString stateParam = state.isEmpty() ? QString() : QStringLiteral("&state=") + enc(state);
    if (call.formValue("action") == QLatin1String("deny"))
        return redirect(back + QStringLiteral("error=access_denied") + stateParam);
    // The email is trimmed and lower-cased, and the only check on it is an "@".
    const QString email = call.formValue("email").trimmed().toLower();
    if (!email.contains(QLatin1Char('@')))
        return page(QStringLiteral("Sign in"), QStringLiteral("<p>Please enter an email address.</p>"), 400);
    // Only the code's digest is stored. The grant ties the email, client, redirect address and
    // expiry to it, and the raw code appears only in the redirect.
    const QString code = service_crypto::randomHex(32);
    m_store->createGrant(service_crypto::digest(code), QStringLiteral("google_code"), email, clientId,
                         redirectUri, call.now + codeLifetime);
    return redirect(back + QStringLiteral("code=") + enc(code) + stateParam);
}

VeskService::Reply VeskService::googleToken(const Call& call) {
    // Every error is a JSON body with error and error_description, sent with no-store so it is not
    // cached.
    const auto error = [](const char* code, const char* description, int status) {
        Reply reply = json({{"error", code}, {"error_description", description}}, status);
        reply.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("no-store")));
        return reply;
    };
    if (call.formValue("grant_type") != QLatin1String("authorization_code"))
        return error("unsupported_grant_type", "Only authorization_code is supported.", 400);
    const QString clientId = call.formValue("client_id");
    // Both the client id and the client secret must match the settings.
    if (!sameSecret(clientId, m_settings.googleClientId) ||
        !sameSecret(call.formValue("client_secret"), m_settings.googleClientSecret))
        return error("invalid_client", "The OAuth client was not found.", 401);
    const auto grant = m_store->takeGrant(service_crypto::digest(call.formValue("code")),
                                          QStringLiteral("google_code"), call.now);
    // A code that yields no grant, or one issued to another client or another redirect address,
    // gives invalid_grant.
    if (!grant || grant->clientId != clientId || grant->redirectUri != call.formValue("redirect_uri"))
        return error("invalid_grant", "Malformed auth code.", 400);

    // The identity token is a random value, not a signed token. It is stored by digest as a
    // google_id grant for the same subject, while the access token is not stored.
    const QString idToken = service_crypto::randomHex(32), accessToken = service_crypto::randomHex(32);
    m_store->createGrant(service_crypto::digest(idToken), QStringLiteral("google_id"), grant->subject,
                         clientId, grant->redirectUri, call.now + idTokenLifetime);
    Reply reply = json({{"access_token", accessToken.toStdString()},
                        {"id_token", idToken.toStdString()},
                        {"expires_in", idTokenLifetime / 1000 - 1},
                        {"token_type", "Bearer"}});
    reply.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("no-store")));
    return reply;
}

VeskService::Reply VeskService::appleAuthorize(const Call& call) {
    const QString clientId = call.query("client_id"), redirectUri = call.query("redirect_uri");
    // With no Apple client id configured, any non-empty client id is accepted; otherwise it must
    // match.
    const bool clientKnown = m_settings.appleClientId.isEmpty()
                                 ? !clientId.isEmpty()
                                 : sameSecret(clientId, m_settings.appleClientId);
    if (!clientKnown)
        return page(QStringLiteral("Sign in"), QStringLiteral("<p>Error: invalid_client</p>"), 401);
    // response_type is a space-separated list and must contain "code", so "code id_token" passes.
    if (redirectUri != callbackAddress() ||
        !call.query("response_type").split(QLatin1Char(' ')).contains(QLatin1String("code")))
        return page(QStringLiteral("Sign in"), QStringLiteral("<p>Error: invalid_request</p>"), 400);
    // Signs in at once as the hinted address, or a fixed one: nothing to type in a test's web view.
    QString email = call.query("login_hint").trimmed().toLower();
    if (!email.contains(QLatin1Char('@')))
        email = QStringLiteral("apple.user@example.com");
    const QString code = service_crypto::randomHex(32), idToken = service_crypto::randomHex(32);
    m_store->createGrant(service_crypto::digest(code), QStringLiteral("apple_code"), email, clientId,
                         redirectUri, call.now + codeLifetime);
    // The values travel in the fragment rather than the query, and state is appended only when
    // given.
    QString fragment = QStringLiteral("#code=") + enc(code) + QStringLiteral("&id_token=") + enc(idToken);
    if (const QString state = call.query("state"); !state.isEmpty())
        fragment += QStringLiteral("&state=") + enc(state);
    return redirect(redirectUri + fragment);
}

// Returns an empty page with the Reply's default status; the codes the client looks for are in the
// address, not the body.
VeskService::Reply VeskService::loginCallback(const Call&) {
    Reply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body =
        "<!doctype html><html><head><meta charset=\"utf-8\"><title></title></head><body></body></html>";
    return reply;
}
