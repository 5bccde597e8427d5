// E-mail codes and the password reset they allow, each behind its counters: codes asked for per address
// and per client address, wrong codes per address.
#include "vesk_service.h"

#include "api_request.h"
#include "handler_support.h"
#include "service_crypto.h"
#include "service_log.h"

#include <algorithm>

using nlohmann::ordered_json;
using namespace api_request;
using namespace handler_support;

VeskService::Reply VeskService::sendEmailCode(const Call& call) {
    const QString email = normalEmail(text(call.body(), "email"));
    if (!plausibleEmail(email))
        throw ApiError(QStringLiteral("Please enter a valid email address"));
    const QString client = clientAddress(call.request);
    refuseFor(m_codeGuesses.wait(email, call.now), "Too many wrong codes");
    refuseFor(std::max({m_codeInterval.wait(email, call.now), m_codesPerHour.wait(email, call.now),
                        m_codesPerHourFromClient.wait(client, call.now)}),
              "Too many codes requested");
    m_codeInterval.add(email, call.now);
    m_codesPerHour.add(email, call.now);
    m_codesPerHourFromClient.add(client, call.now);
    // Nothing is mailed from here: the code goes to this console. The answer is the same for
    // unknown addresses, so it does not tell who has an account.
    if (m_store->accountByEmail(email)) {
        const QString code =
            QStringLiteral("%1").arg(service_crypto::randomNumber(0, 999999), 6, 10, QLatin1Char('0'));
        m_store->putEmailCode(email, service_crypto::digest(code), call.now + m_settings.limits.codeLifetime);
        qCInfo(lcService).noquote() << QStringLiteral("email code for %1: %2").arg(email, code);
    } else {
        qCInfo(lcService).noquote() << QStringLiteral("no account for %1, no email code sent").arg(email);
    }
    return ok(nullptr);
}

VeskService::Reply VeskService::forgetPassword(const Call& call) {
    const ordered_json body = call.body();
    const QString email = normalEmail(text(body, "email"));
    const QString password = text(body, "password");
    const QString code = text(body, "code");
    if (password.size() < minPasswordLength)
        throw ApiError(QStringLiteral("Password must be at least 8 characters"));
    // Wrong codes count per address, whichever code they were meant for: sending a new one does not
    // start the count again.
    refuseFor(m_codeGuesses.wait(email, call.now), "Too many wrong codes");
    const auto account = m_store->accountByEmail(email);
    if (!account || m_store->checkEmailCode(email, service_crypto::digest(code.trimmed()), call.now) !=
                        CodeCheck::Accepted) {
        m_codeGuesses.fail(email, call.now);
        if (m_codeGuesses.wait(email, call.now) > 0)
            m_store->deleteEmailCode(email); // a locked address's code is spent
        throw ApiError(QStringLiteral("Invalid verification code"));
    }
    m_codeGuesses.succeed(email);
    return later([password] { return QVariant(service_crypto::hashPassword(password)); },
                 [this, id = account->id](const QVariant& hash) {
                     m_store->transaction([&] {
                         m_store->setPassword(id, hash.toString());
                         m_store->endUserSessions(id); // whoever knew the old password is signed out
                     });
                     return ok(nullptr);
                 });
}
