// The one-time codes: QR sign-in codes, e-mail codes and the identity providers' grants, each spent once
// and kept as a digest.
#include "service_store.h"

#include "store_values.h"

#include <QSqlQuery>

using namespace store_values;

namespace {

// putEmailCode starts attempts at 0 and a code is live only below this, so after five failed
// checks even the right code is rejected until a new one is put.
constexpr int maxCodeAttempts = 5;

} // namespace

void ServiceStore::createQrCode(const QString& digest, qint64 now, qint64 expireTime) {
    run(QStringLiteral("INSERT INTO qr_codes (token_digest, create_time, expire_time) VALUES (?, ?, ?)"),
        {digest, now, expireTime});
}

// Returns the row whether expired, confirmed or used; callers must test those fields themselves.
std::optional<QrCode> ServiceStore::qrCode(const QString& digest) {
    QSqlQuery q =
        run(QStringLiteral("SELECT expire_time, confirmed_user, used FROM qr_codes WHERE token_digest = ?"),
            {digest});
    if (!q.next())
        return std::nullopt;
    return QrCode{q.value(0).toLongLong(), optLong(q.value(1)), q.value(2).toBool()};
}

// Every condition sits in the UPDATE, so of two confirmations the first wins and the second,
// changing no row, returns false; an expired or used code cannot be confirmed.
bool ServiceStore::confirmQrCode(const QString& digest, qint64 userId, qint64 now) {
    QSqlQuery q = run(QStringLiteral("UPDATE qr_codes SET confirmed_user = ? WHERE token_digest = ? AND "
                                     "confirmed_user IS NULL AND used = 0 AND expire_time > ?"),
                      {userId, digest, now});
    return q.numRowsAffected() == 1;
}

// Marking used first and reading after, in one transaction, lets a code yield its user once: a
// second call finds used = 1 and gets nullopt. After a one-row update the row exists, so
// dereferencing qrCode holds.
std::optional<qint64> ServiceStore::useQrCode(const QString& digest, qint64 now) {
    return transaction([&]() -> std::optional<qint64> {
        QSqlQuery q =
            run(QStringLiteral("UPDATE qr_codes SET used = 1 WHERE token_digest = ? AND used = 0 AND "
                               "confirmed_user IS NOT NULL AND expire_time > ?"),
                {digest, now});
        if (q.numRowsAffected() != 1)
            return std::nullopt;
        return qrCode(digest)->confirmedUser;
    });
}

// Replacing the address's row discards any earlier code and resets its attempts to 0.
void ServiceStore::putEmailCode(const QString& email, const QString& codeDigest, qint64 expireTime) {
    run(QStringLiteral("INSERT OR REPLACE INTO email_codes (email, code_digest, expire_time, attempts) "
                       "VALUES (?, ?, ?, 0)"),
        {email, codeDigest, expireTime});
}

// A live matching code is deleted and accepted; a wrong, expired or exhausted one raises attempts
// and is rejected, and returning Rejected commits that increment. E.g. attempts at 4 and a wrong
// code leave 5, and the next check is no longer live.
CodeCheck ServiceStore::checkEmailCode(const QString& email, const QString& codeDigest, qint64 now) {
    return transaction([&] {
        QSqlQuery q =
            run(QStringLiteral("SELECT code_digest, expire_time, attempts FROM email_codes WHERE email = ?"),
                {email});
        if (!q.next())
            return CodeCheck::Rejected;
        const bool live = q.value(1).toLongLong() > now && q.value(2).toInt() < maxCodeAttempts;
        if (live && q.value(0).toString() == codeDigest) {
            run(QStringLiteral("DELETE FROM email_codes WHERE email = ?"), {email});
            return CodeCheck::Accepted;
        }
        // A few guesses per code, then it is spent.
        run(QStringLiteral("UPDATE email_codes SET attempts = attempts + 1 WHERE email = ?"), {email});
        return CodeCheck::Rejected;
    });
}

void ServiceStore::deleteEmailCode(const QString& email) {
    run(QStringLiteral("DELETE FROM email_codes WHERE email = ?"), {email});
}

void ServiceStore::createGrant(const QString& digest, const QString& kind, const QString& subject,
                               const QString& clientId, const QString& redirectUri, qint64 expireTime) {
    run(QStringLiteral("INSERT INTO provider_grants (value_digest, kind, subject, client_id, redirect_uri, "
                       "expire_time) VALUES (?, ?, ?, ?, ?, ?)"),
        {digest, kind, subject, clientId, redirectUri, expireTime});
}

// The conditional UPDATE spends the grant in one step, so a value signs in once; a wrong kind, an
// expired or a spent value changes no row and yields nullopt.
std::optional<ServiceStore::Grant> ServiceStore::takeGrant(const QString& digest, const QString& kind,
                                                           qint64 now) {
    return transaction([&]() -> std::optional<Grant> {
        QSqlQuery q =
            run(QStringLiteral("UPDATE provider_grants SET used = 1 WHERE value_digest = ? AND kind = ? "
                               "AND used = 0 AND expire_time > ?"),
                {digest, kind, now});
        if (q.numRowsAffected() != 1)
            return std::nullopt;
        QSqlQuery row = run(QStringLiteral("SELECT subject, client_id, redirect_uri FROM provider_grants "
                                           "WHERE value_digest = ?"),
                            {digest});
        row.next();
        return Grant{row.value(0).toString(), row.value(1).toString(), row.value(2).toString()};
    });
}
