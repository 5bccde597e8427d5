// Accounts and what is counted on them: invitation codes entered and the daily free time granted.
#include "service_store.h"

#include "service_crypto.h"
#include "store_values.h"

#include <QSqlQuery>

using namespace store_values;

namespace {

// Columns are read by name, so this works with SELECT * whatever the column order of accounts.
Account accountFrom(const QSqlQuery& q) {
    Account a;
    a.id = q.value(QStringLiteral("id")).toLongLong();
    a.email = optString(q.value(QStringLiteral("email")));
    a.passwordHash = optString(q.value(QStringLiteral("password_hash")));
    a.role = q.value(QStringLiteral("role")).toString();
    a.level = q.value(QStringLiteral("level")).toLongLong();
    a.expireTime = optLong(q.value(QStringLiteral("expire_time")));
    a.userNumber = q.value(QStringLiteral("user_number")).toLongLong();
    a.agentNum = q.value(QStringLiteral("agent_num")).toLongLong();
    a.earn = q.value(QStringLiteral("earn")).toDouble();
    a.freeTime = q.value(QStringLiteral("free_time")).toLongLong();
    a.provider = optString(q.value(QStringLiteral("provider")));
    a.providerSubject = optString(q.value(QStringLiteral("provider_subject")));
    return a;
}

} // namespace

// where is appended as SQL text, so it must hold only constant SQL with ? placeholders; values are
// bound in order. Only the first row is returned, and no row gives nullopt.
std::optional<Account> ServiceStore::oneAccount(const QString& where,
                                                std::initializer_list<QVariant> values) {
    QSqlQuery q = run(QStringLiteral("SELECT * FROM accounts WHERE ") + where, values);
    if (!q.next())
        return std::nullopt;
    return accountFrom(q);
}

std::optional<Account> ServiceStore::accountById(qint64 id) {
    return oneAccount(QStringLiteral("id = ?"), {id});
}

std::optional<Account> ServiceStore::accountByEmail(const QString& email) {
    return oneAccount(QStringLiteral("email = ?"), {email});
}

// Several guests can hold the same uuid; the highest id, the newest, is the one found.
std::optional<Account> ServiceStore::guestByUuid(const QString& uuid) {
    return oneAccount(QStringLiteral("role = 'guest' AND guest_uuid = ? ORDER BY id DESC LIMIT 1"), {uuid});
}

std::optional<Account> ServiceStore::accountByProvider(const QString& provider, const QString& subject) {
    return oneAccount(QStringLiteral("provider = ? AND provider_subject = ?"), {provider, subject});
}

std::optional<Account> ServiceStore::accountByUserNumber(qint64 userNumber) {
    return oneAccount(QStringLiteral("user_number = ?"), {userNumber});
}

// One transaction, nested in the caller's when there is one, so the number check, the insert and
// the read-back commit or roll back together.
Account ServiceStore::createAccount(const NewAccount& a, qint64 now) {
    return transaction([&] {
        // Eight digits, drawn at random so that invitation codes cannot be counted through.
        qint64 number = 0;
        // Every draw from 10000000 to 99999999 has eight digits; a number accountByUserNumber
        // already finds is drawn again.
        do {
            number = service_crypto::randomNumber(10000000, 99999999);
        } while (accountByUserNumber(number));
        QSqlQuery q =
            run(QStringLiteral("INSERT INTO accounts (email, password_hash, role, level, expire_time, "
                               "user_number, guest_uuid, provider, provider_subject, create_time) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {nullable(a.email), nullable(a.passwordHash), a.role, a.level, nullable(a.expireTime), number,
                 nullable(a.guestUuid), nullable(a.provider), nullable(a.providerSubject), now});
        // The row is read back so columns the insert leaves out, such as agent_num, earn and
        // free_time, come from the table; the id was just inserted, so the dereference holds.
        return *accountById(q.lastInsertId().toLongLong());
    });
}

void ServiceStore::deleteAccount(qint64 id) {
    run(QStringLiteral("DELETE FROM accounts WHERE id = ?"), {id});
}

void ServiceStore::setPassword(qint64 id, const QString& hash) {
    run(QStringLiteral("UPDATE accounts SET password_hash = ? WHERE id = ?"), {hash, id});
}

// level and expire_time are replaced while free_time is added to: 600 stored plus 300 added leaves
// 900.
void ServiceStore::setMembership(qint64 id, qint64 level, qint64 expireTime, qint64 freeTimeAdded) {
    run(QStringLiteral(
            "UPDATE accounts SET level = ?, expire_time = ?, free_time = free_time + ? WHERE id = ?"),
        {level, expireTime, freeTimeAdded, id});
}

// An unknown id changes no row and raises no error.
void ServiceStore::addReferral(qint64 id) {
    run(QStringLiteral("UPDATE accounts SET agent_num = agent_num + 1 WHERE id = ?"), {id});
}

// INSERT OR IGNORE affects no row when a constraint rejects it, so 1 means this call recorded the
// code and 0 that a conflicting row was already there; recordFreeTime below decides the same way
// per day.
bool ServiceStore::recordShareCode(qint64 userId, qint64 referrerId, qint64 now) {
    QSqlQuery q = run(QStringLiteral("INSERT OR IGNORE INTO share_codes (user_id, referrer_id, create_time) "
                                     "VALUES (?, ?, ?)"),
                      {userId, referrerId, now});
    return q.numRowsAffected() == 1;
}

bool ServiceStore::recordFreeTime(qint64 userId, const QString& day, qint64 time, qint64 now) {
    QSqlQuery q =
        run(QStringLiteral("INSERT OR IGNORE INTO free_time_grants (user_id, day, time, create_time) "
                           "VALUES (?, ?, ?, ?)"),
            {userId, day, time, now});
    return q.numRowsAffected() == 1;
}
