// Signing in, out, up and away: every login type, the accounts it finds or makes (guests, providers'
// accounts), and the account record the client shows.
#include "vesk_service.h"

#include "api_request.h"
#include "handler_support.h"
#include "service_crypto.h"

#include <QHttpServerRequest>

using nlohmann::ordered_json;
using namespace api_request;
using namespace handler_support;

namespace {

// Added to now as the expire_time of a regEmail account created at level 1, so levelAt reports
// level 1 until three days after registration and 0 after that.
constexpr qint64 registrationGift = 3 * day; // a new e-mail account can connect at once

// The device of a sign-in: the body's record, else the "device" header the client sends.
ordered_json deviceOf(const QHttpServerRequest& request, const ordered_json& body) {
    // A "device" object in the body takes precedence; the header is consulted only when the body
    // has none.
    if (const ordered_json* device = optObject(body, "device"))
        return *device;
    const QByteArray encoded = header(request, "device");
    if (encoded.isEmpty())
        return ordered_json::object();
    // The header carries base64 JSON, parsed with exceptions off: malformed text yields a
    // discarded value that fails is_object, so an unreadable header falls back to an empty object
    // instead of failing the sign-in.
    const QByteArray text = QByteArray::fromBase64(encoded);
    ordered_json device = ordered_json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    return device.is_object() ? device : ordered_json::object();
}

} // namespace

VeskService::Reply VeskService::login(const Call& call) {
    const ordered_json body = call.body();
    const QString type = text(body, "loginType");
    const auto account = optText(body, "account");
    const auto password = optText(body, "password");
    optText(body, "email"); // a generated address for provider sign-ins: the provider's is used
    optText(body, "referrer");
    // Read before the login type is looked at, so a device field of the wrong kind or an overlong
    // text rejects every type, logout and delete included, with a BadRequest.
    const DeviceRecord device = ServiceStore::readDevice(deviceOf(call.request, body));
    const qint64 now = call.now;

    // The session and the device it is on, which belongs to the account signed in to.
    const auto signIn = [this, device, now](const Account& user) {
        // The lambda holds device and now by value, so it stays sound when copied into the
        // deferred regEmail step. Run inside the caller's transaction, this one only deepens the
        // nesting, so device and session commit with whatever the caller wrote. Only the token's
        // digest is stored; the plain token goes out once, in the reply.
        return m_store->transaction([&] {
            const qint64 eid = m_store->saveDevice(user.id, device, now);
            const QString token = service_crypto::randomHex(32);
            m_store->createSession(user.id, eid, service_crypto::digest(token), now);
            return ok(userJson(user, token, eid, now));
        });
    };
    // An absent account or password is passed to withCredentials as an empty string.
    if (type == QLatin1String("email"))
        return withCredentials(call, account.value_or(QString()), password.value_or(QString()), signIn);
    if (type == QLatin1String("regEmail")) {
        const QString email = normalEmail(account.value_or(QString()));
        if (!plausibleEmail(email))
            throw ApiError(QStringLiteral("Please enter a valid email address"));
        // An absent password becomes an empty string of size 0 and fails this check, so the
        // dereference of password below is reached only when it holds a value.
        if (password.value_or(QString()).size() < minPasswordLength)
            throw ApiError(QStringLiteral("Password must be at least 8 characters"));
        // Checked before hashing so a known address costs no hash; the check is repeated in the
        // transaction because the address can be registered in the meantime.
        if (m_store->accountByEmail(email))
            throw ApiError(QStringLiteral("This email is already registered"));
        return later([password = *password] { return QVariant(service_crypto::hashPassword(password)); },
                     [this, email, now, signIn](const QVariant& hash) {
                         return m_store->transaction([&] {
                             // Someone may have registered the address while it was hashed.
                             if (m_store->accountByEmail(email))
                                 throw ApiError(QStringLiteral("This email is already registered"));
                             // A registered account starts as a user at level 1 with the three-day
                             // gift; createAccount and signIn nest in this transaction, so a
                             // failure while saving the device or session also undoes the new
                             // account.
                             NewAccount created;
                             created.role = QStringLiteral("user");
                             created.email = email;
                             created.passwordHash = hash.toString();
                             created.level = 1;
                             created.expireTime = now + registrationGift;
                             return signIn(m_store->createAccount(created, now));
                         });
                     });
    }

    // Captured by reference and run only inside the transaction at the end, so ending a session or
    // deleting an account commits together with the guest and session that replace it, or not at
    // all.
    const auto resolve = [&]() -> Account {
        if (type == QLatin1String("guest"))
            return guestAccount(account, now);
        // Only the session presented with the request ends; without a valid one the call still
        // answers with a guest sign-in.
        if (type == QLatin1String("logout")) {
            if (auto auth = authenticate(call.request, now))
                m_store->endSession(auth->session.id);
            return guestAccount(account, now);
        }
        if (type == QLatin1String("delete")) {
            const auto auth = authenticate(call.request, now);
            if (!auth)
                throw ApiError(QStringLiteral("Please sign in first"));
            m_store->deleteAccount(auth->account.id);
            return guestAccount(account, now);
        }
        // The "account" field holds the provider's value; its digest is looked up and takeGrant
        // marks it used, so replaying the same value fails. "mac" maps to the apple_code grant
        // kind and the "apple" provider.
        if (type == QLatin1String("google") || type == QLatin1String("mac")) {
            const bool google = type == QLatin1String("google");
            const auto grant =
                m_store->takeGrant(service_crypto::digest(account.value_or(QString())),
                                   google ? QStringLiteral("google_id") : QStringLiteral("apple_code"), now);
            if (!grant)
                throw ApiError(google ? QStringLiteral("Google sign-in failed, please try again")
                                      : QStringLiteral("Apple sign-in failed, please try again"));
            return providerAccount(google ? QStringLiteral("google") : QStringLiteral("apple"),
                                   grant->subject, now);
        }
        if (type == QLatin1String("qrcode")) {
            const auto userId = m_store->useQrCode(service_crypto::digest(account.value_or(QString())), now);
            // useQrCode yields the user only the first time after confirmation; an account deleted
            // since then gives nullopt from accountById and the same expiry message.
            const auto confirmed = userId ? m_store->accountById(*userId) : std::nullopt;
            if (!confirmed)
                throw ApiError(QStringLiteral("The QR code has expired, please refresh it"));
            return *confirmed;
        }
        throw ApiError(QStringLiteral("Unsupported login type"));
    };
    return m_store->transaction([&] { return signIn(resolve()); });
}

// Answers with the authenticated session's own token and device, so the record matches the one
// given at sign-in.
VeskService::Reply VeskService::user(const Call& call) {
    return ok(userJson(call.auth->account, call.auth->token, call.auth->session.eid, call.now));
}

// An absent or empty uuid always makes a fresh guest with no guest_uuid; otherwise the newest
// guest holding that uuid is reused, and one is created with it when none exists.
Account VeskService::guestAccount(const std::optional<QString>& uuid, qint64 now) {
    if (uuid && !uuid->isEmpty())
        if (auto guest = m_store->guestByUuid(*uuid))
            return *guest;
    NewAccount guest;
    guest.role = QStringLiteral("guest");
    if (uuid && !uuid->isEmpty())
        guest.guestUuid = uuid;
    return m_store->createAccount(guest, now);
}

// A provider's account is its own: found by the provider and the subject it vouches for, never joined to
// an e-mail account by the address alone, which anyone can type at a provider's page.
Account VeskService::providerAccount(const QString& provider, const QString& subject, qint64 now) {
    if (auto account = m_store->accountByProvider(provider, subject))
        return *account;
    NewAccount account;
    account.role = QStringLiteral("user");
    account.provider = provider;
    account.providerSubject = subject;
    return m_store->createAccount(account, now);
}

// level is the effective one: with level 1 and expireTime now plus three days it is 1 and vipType
// is "vip"; once expired it is 0 and "free", while expireTime is still sent unchanged.
ordered_json VeskService::userJson(const Account& a, const QString& token, std::optional<qint64> eid,
                                   qint64 now) const {
    const qint64 level = a.levelAt(now);
    // A provider's account shows the address the provider gave; it signs in to nothing else.
    const bool providerAddress = a.provider && a.providerSubject && *a.provider != QLatin1String("qrcode");
    // A stored email wins; a google or apple account falls back to its provider subject, a qrcode
    // account to no address.
    const std::optional<QString> email = a.email           ? a.email
                                         : providerAddress ? a.providerSubject
                                                           : std::nullopt;
    const QString name =
        email ? email->section(QLatin1Char('@'), 0, 0) : QStringLiteral("Guest %1").arg(a.userNumber);
    return {{"token", str(token)},
            {"id", a.id},
            {"eid", eid ? ordered_json(*eid) : ordered_json()},
            {"userNumber", a.userNumber},
            {"username", email ? str(*email) : str(name)},
            {"email", optStr(email)},
            {"phone", nullptr},
            {"displayName", str(name)},
            {"avatar", nullptr},
            {"havePassword", a.passwordHash.has_value()},
            {"role", str(a.role)},
            {"level", level},
            {"vipType", level > 0 ? "vip" : "free"},
            {"expireTime", a.expireTime ? ordered_json(*a.expireTime) : ordered_json()},
            {"status", 0},
            {"agentNum", a.agentNum},
            {"freeTime", a.freeTime},
            {"earn", a.earn}};
}
