// Sessions, the client's tokens, and the web tokens that open the account's pages: both kept as digests.
#include "service_store.h"

#include "store_values.h"

#include <QSqlQuery>

using namespace store_values;

namespace {

// Reads each column by name, so it works with the SELECT * queries below whatever the column
// order. A NULL eid becomes an empty optional.
Session sessionFrom(const QSqlQuery& q) {
    Session s;
    s.id = q.value(QStringLiteral("id")).toLongLong();
    s.userId = q.value(QStringLiteral("user_id")).toLongLong();
    s.eid = optLong(q.value(QStringLiteral("eid")));
    s.createTime = q.value(QStringLiteral("create_time")).toLongLong();
    s.ttl = q.value(QStringLiteral("ttl")).toLongLong();
    s.tokenDigest = q.value(QStringLiteral("token_digest")).toString();
    return s;
}

} // namespace

Session ServiceStore::createSession(qint64 userId, std::optional<qint64> eid, const QString& tokenDigest,
                                    qint64 now) {
    // All three writes run in one transaction, so the trim below counts the new session together
    // with the per-device ending that comes before it.
    return transaction([&] {
        // With a device, this account's earlier sessions on that same device end first, so each
        // account keeps at most one live session per device. A sign-in without eid ends none here.
        if (eid)
            run(QStringLiteral("UPDATE sessions SET invalid = 1 WHERE eid = ? AND user_id = ?"),
                {*eid, userId});
        QSqlQuery q =
            run(QStringLiteral("INSERT INTO sessions (token_digest, user_id, eid, create_time, ttl) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {tokenDigest, userId, nullable(eid), now, sessionTtl});
        // The trim that follows keeps this user's newest maxClients unended sessions, ordered by
        // create_time with the higher id winning ties, and marks the rest invalid. With maxClients
        // 5, a sixth live session ends the oldest one.
        const qint64 id = q.lastInsertId().toLongLong();
        // Beyond the allowed number of clients the oldest sessions end.
        run(QStringLiteral("UPDATE sessions SET invalid = 1 WHERE user_id = ? AND invalid = 0 AND id NOT IN "
                           "(SELECT id FROM sessions WHERE user_id = ? AND invalid = 0 "
                           "ORDER BY create_time DESC, id DESC LIMIT ?)"),
            {userId, userId, maxClients});
        // The returned session is built from the arguments rather than read back from the table.
        Session s;
        s.id = id;
        s.userId = userId;
        s.eid = eid;
        s.createTime = now;
        s.ttl = sessionTtl;
        s.tokenDigest = tokenDigest;
        return s;
    });
}

// A session is found only while it is unmarked and create_time + ttl is still after now; equality
// counts as expired. For example, a session created at 1000 with ttl 500 is found at 1499 but not
// at 1500.
std::optional<Session> ServiceStore::sessionByDigest(const QString& tokenDigest, qint64 now) {
    QSqlQuery q = run(QStringLiteral("SELECT * FROM sessions WHERE token_digest = ? AND invalid = 0 "
                                     "AND create_time + ttl > ?"),
                      {tokenDigest, now});
    if (!q.next())
        return std::nullopt;
    return sessionFrom(q);
}

// Marks the row rather than deleting it, so the row stays but no longer matches the liveness test.
// An unknown id changes nothing.
void ServiceStore::endSession(qint64 sessionId) {
    run(QStringLiteral("UPDATE sessions SET invalid = 1 WHERE id = ?"), {sessionId});
}

// Counts only sessions that were still unmarked, so the result is the number actually ended. 0
// means this user had no unended session on that device.
int ServiceStore::endDeviceSessions(qint64 userId, qint64 eid) {
    QSqlQuery q =
        run(QStringLiteral("UPDATE sessions SET invalid = 1 WHERE user_id = ? AND eid = ? AND invalid = 0"),
            {userId, eid});
    return q.numRowsAffected();
}

// Marks every session of the user, including ones that had already ended or expired.
void ServiceStore::endUserSessions(qint64 userId) {
    run(QStringLiteral("UPDATE sessions SET invalid = 1 WHERE user_id = ?"), {userId});
}

// Uses the same liveness test as sessionByDigest and returns the newest session first.
std::vector<Session> ServiceStore::userSessions(qint64 userId, qint64 now) {
    QSqlQuery q = run(QStringLiteral("SELECT * FROM sessions WHERE user_id = ? AND invalid = 0 AND "
                                     "create_time + ttl > ? ORDER BY create_time DESC, id DESC"),
                      {userId, now});
    std::vector<Session> sessions;
    while (q.next())
        sessions.push_back(sessionFrom(q));
    return sessions;
}

// Stores only the digest the caller passes. A second insert with the same digest fails on the
// primary key.
void ServiceStore::createWebToken(const QString& digest, qint64 userId, qint64 expireTime) {
    run(QStringLiteral("INSERT INTO web_tokens (token_digest, user_id, expire_time) VALUES (?, ?, ?)"),
        {digest, userId, expireTime});
}

// Returns the owner while expire_time is still after now. Expired rows stay in the table but never
// match.
std::optional<qint64> ServiceStore::webTokenUser(const QString& digest, qint64 now) {
    QSqlQuery q =
        run(QStringLiteral("SELECT user_id FROM web_tokens WHERE token_digest = ? AND expire_time > ?"),
            {digest, now});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}
