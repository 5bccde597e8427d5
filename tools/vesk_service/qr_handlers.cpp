// QR sign-in: the code the computer shows and asks after, and the phone's side that confirms it with an
// account (its password checked like a sign-in) or as a new user.
#include "vesk_service.h"

#include "api_request.h"
#include "handler_support.h"
#include "page_html.h"
#include "service_crypto.h"

using nlohmann::ordered_json;
using namespace api_request;
using namespace handler_support;
using namespace page_html;

namespace {

// Five minutes, in the same millisecond units as call.now.
constexpr qint64 qrLifetime = 5 * minute;

} // namespace

VeskService::Reply VeskService::getLoginQrCode(const Call& call) {
    call.body();
    // Only the digest is stored, with creation and expiry times. The raw token goes to the
    // computer, which polls with it, and into the address the phone opens.
    const QString checkToken = service_crypto::randomHex(32);
    m_store->createQrCode(service_crypto::digest(checkToken), call.now, call.now + qrLifetime);
    return ok({{"checkToken", str(checkToken)},
               {"url", str(link(QStringLiteral("/qr/confirm?checkToken=") + checkToken))}});
}

VeskService::Reply VeskService::checkLoginQrCode(const Call& call) {
    const QString checkToken = text(call.body(), "checkToken");
    const auto qr = m_store->qrCode(service_crypto::digest(checkToken));
    if (!qr)
        throw ApiError(QStringLiteral("Invalid QR code"));
    // A used or expired code reads as expired with userId 0. An open code confirmed for user 42
    // gives isExpired false and userId 42; an open code not yet confirmed gives userId 0.
    const bool expired = qr->used || call.now >= qr->expireTime;
    return ok({{"isExpired", expired}, {"userId", expired ? 0 : qr->confirmedUser.value_or(0)}});
}

// The code is checked once before the password check. Inside confirm's transaction, a fresh
// account with role "user" is created when no id is given, the code is confirmed, and then builds
// the reply within the same transaction.
VeskService::Reply VeskService::confirmQr(const Call& call, const QString& checkToken,
                                          const std::optional<QString>& email,
                                          const std::optional<QString>& password,
                                          std::function<Reply(qint64 userId)> then) {
    const qint64 now = call.now;
    const QString digest = service_crypto::digest(checkToken);
    const auto qr = m_store->qrCode(digest);
    if (!qr || qr->used || qr->confirmedUser || now >= qr->expireTime)
        throw ApiError(QStringLiteral("The QR code has expired, please refresh it"));
    const auto confirm = [this, digest, now, then](std::optional<qint64> userId) {
        return m_store->transaction([&] {
            if (!userId) {
                NewAccount fresh;
                fresh.role = QStringLiteral("user");
                userId = m_store->createAccount(fresh, now).id;
            }
            // Repeated inside the transaction because the code may have been confirmed, used or
            // expired since the first check.
            if (!m_store->confirmQrCode(digest, *userId, now))
                throw ApiError(QStringLiteral("The QR code has expired, please refresh it"));
            return then(*userId);
        });
    };
    // A non-empty email takes the password path through withCredentials, with a missing password
    // passed as empty text; otherwise a new account is made.
    if (email && !email->isEmpty())
        return withCredentials(call, *email, password.value_or(QString()),
                               [confirm](const Account& account) { return confirm(account.id); });
    return confirm(std::nullopt);
}

VeskService::Reply VeskService::qrConfirmPage(const Call& call) {
    const QString checkToken = call.query("checkToken");
    const auto qr = m_store->qrCode(service_crypto::digest(checkToken));
    // Uses the same validity test as confirmQr, but answers with a 404 page instead of an error.
    if (!qr || qr->used || qr->confirmedUser || call.now >= qr->expireTime)
        return page(
            QStringLiteral("Sign in on your computer"),
            QStringLiteral("<p>This code has expired or was used. Refresh the code on your computer.</p>"),
            404);
    // Shows only the token's first 8 characters, escaped, and posts the full token back as a
    // hidden field.
    return page(
        QStringLiteral("Sign in on your computer"),
        QStringLiteral("<p>Code %1&hellip;</p><form method=\"post\" action=\"/qr/confirm\">")
                .arg(esc(checkToken.left(8))) +
            hidden("checkToken", checkToken) + formRow("Email", "email", "email") +
            formRow("Password", "password", "password") +
            QStringLiteral("<p><button name=\"action\" value=\"account\">Confirm with this account</button> "
                           "<button name=\"action\" value=\"fresh\">Confirm as a new user</button></p>"
                           "</form>"));
}

VeskService::Reply VeskService::qrConfirm(const Call& call) {
    // JSON callers get a JSON reply, and their errors propagate as API errors; form posts get HTML
    // pages.
    if (call.header("content-type").startsWith("application/json")) {
        const ordered_json body = call.body();
        const QString checkToken = api_request::text(body, "checkToken");
        return confirmQr(call, checkToken, api_request::optText(body, "email"),
                         api_request::optText(body, "password"), [](qint64 userId) {
                             return ok({{"userId", userId}});
                         });
    }
    // The form's errors are shown on a page, also those that come after the password check.
    const auto onPage = [](const std::function<Reply()>& step) {
        try {
            return step();
        } catch (const ApiError& e) {
            // A refusal for now keeps its status (429), so the phone's browser is told to wait.
            return page(QStringLiteral("Sign in on your computer"),
                        QStringLiteral("<p>%1</p>").arg(esc(QString::fromStdString(e.what()))),
                        dynamic_cast<const TryLater*>(&e) ? e.code() : 400);
        }
    };
    // "Confirm as a new user" passes no email, so a new account is made even when the email field
    // was filled in.
    const bool fresh = call.formValue("action") == QLatin1String("fresh");
    Reply reply = onPage([&] {
        return confirmQr(call, call.formValue("checkToken"),
                         fresh ? std::nullopt : std::optional(call.formValue("email")),
                         call.formValue("password"), [](qint64) {
                             return page(QStringLiteral("Signed in"),
                                         QStringLiteral("<p>Your computer is signing in now.</p>"));
                         });
    });
    // A deferred reply runs its continuation after this call has returned, outside onPage's try.
    // The continuation is therefore wrapped again so its errors also become pages. onPage and the
    // old continuation are captured by value because they must outlive this call.
    if (reply.later) {
        auto then = reply.later->then;
        reply.later->then = [onPage, then](const QVariant& result) {
            return onPage([&] { return then(result); });
        };
    }
    return reply;
}
