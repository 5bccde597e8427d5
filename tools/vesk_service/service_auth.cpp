// Who is calling: the session a bearer token names, or an e-mail address whose password is checked off
// the event thread, behind the counters of failed sign-ins.
#include "vesk_service.h"

#include "api_request.h"
#include "handler_support.h"
#include "service_crypto.h"

#include <QDateTime>

#include <algorithm>

using namespace handler_support;

std::optional<VeskService::Auth> VeskService::authenticate(const QHttpServerRequest& request, qint64 now) {
    const QByteArray value = header(request, "authorization");
    if (!value.startsWith("Bearer "))
        return std::nullopt;
    const QString token = QString::fromLatin1(value.mid(7).trimmed());
    if (token.isEmpty())
        return std::nullopt;
    auto session = m_store->sessionByDigest(service_crypto::digest(token), now);
    if (!session)
        return std::nullopt;
    auto account = m_store->accountById(session->userId);
    if (!account)
        return std::nullopt;
    return Auth{*session, *account, token};
}

VeskService::Reply VeskService::withCredentials(const Call& call, const QString& email,
                                                const QString& password,
                                                std::function<Reply(const Account&)> then) {
    const QString address = normalEmail(email);
    const QString client = clientAddress(call.request);
    // Refused before any hashing: guessing costs the guesser, not the service.
    refuseFor(std::max(m_signInByEmail.wait(address, call.now), m_signInByClient.wait(client, call.now)),
              "Too many failed sign-ins");
    const auto account = m_store->accountByEmail(address);
    const std::optional<QString> stored = account ? account->passwordHash : std::nullopt;
    auto attempts = std::make_shared<std::pair<FailureLimit::Attempt, FailureLimit::Attempt>>(
        m_signInByEmail.begin(address), m_signInByClient.begin(client));
    return later(
        [password, stored] {
            // An unknown address costs one hash too, so the answer time does not tell which addresses
            // exist.
            static const QString unknownAccountHash =
                service_crypto::hashPassword(QStringLiteral("unknown account"));
            const bool good = service_crypto::verifyPassword(password, stored.value_or(unknownAccountHash));
            return QVariant(good && stored.has_value());
        },
        [this, id = account ? account->id : 0, address, client, attempts,
         then = std::move(then)](const QVariant& good) {
            *attempts = {}; // the result is known: no longer under way
            // Read again: the account may have changed while its password was checked.
            const auto current = good.toBool() ? m_store->accountById(id) : std::nullopt;
            if (!current) {
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                m_signInByEmail.fail(address, now);
                m_signInByClient.fail(client, now);
                throw ApiError(QStringLiteral("Incorrect email or password"));
            }
            m_signInByEmail.succeed(address);
            return then(*current);
        });
}
