#pragma once

#include <nlohmann/json.hpp>

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

class QSqlQuery;

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Account {
    qint64 id = 0;
    std::optional<QString> email;
    std::optional<QString> passwordHash;
    QString role;
    qint64 level = 0;
    std::optional<qint64> expireTime;
    qint64 userNumber = 0;
    qint64 agentNum = 0;
    double earn = 0;
    qint64 freeTime = 0;
    std::optional<QString> provider; // "google", "apple" or "qrcode": made by that sign-in
    std::optional<QString> providerSubject;

    // Membership counts only until it expires.
    qint64 levelAt(qint64 now) const { return level > 0 && expireTime && *expireTime > now ? level : 0; }
};

struct NewAccount {
    QString role;
    std::optional<QString> email;
    std::optional<QString> passwordHash;
    qint64 level = 0;
    std::optional<qint64> expireTime;
    std::optional<QString> guestUuid;
    std::optional<QString> provider; // "google", "apple" or "qrcode"
    std::optional<QString> providerSubject;
};

struct Session {
    qint64 id = 0;
    qint64 userId = 0;
    std::optional<qint64> eid;
    qint64 createTime = 0;
    qint64 ttl = 0;
    QString tokenDigest;
};

struct QrCode {
    qint64 expireTime = 0;
    std::optional<qint64> confirmedUser;
    bool used = false;
};

enum class CodeCheck { Accepted, Rejected };

// A sign-in's device description, checked; stored with the session once the account is known.
struct DeviceRecord {
    QList<QVariant> values; // in the order of the devices table's fields
    std::optional<QString> uuid;
};

// The service's SQLite database. Every statement binds its values; none is built from input.
// Tokens, codes and grants are kept as digests only (service_crypto::digest).
class ServiceStore {
public:
    static constexpr int maxClients = 5;
    static constexpr qint64 sessionTtl = 30LL * 24 * 3600 * 1000; // milliseconds

    explicit ServiceStore(const QString& path); // throws StoreError
    ~ServiceStore();
    ServiceStore(const ServiceStore&) = delete;
    ServiceStore& operator=(const ServiceStore&) = delete;

    // Runs `work` in one transaction; an exception rolls it back and propagates.
    template <typename Work> auto transaction(Work&& work) {
        begin();
        struct Guard {
            ServiceStore* store;
            bool done = false;
            ~Guard() {
                if (!done)
                    store->rollback();
            }
        } guard{this};
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            guard.done = true;
            commit();
        } else {
            auto result = work();
            guard.done = true;
            commit();
            return result;
        }
    }

    // Accounts
    std::optional<Account> accountById(qint64 id);
    std::optional<Account> accountByEmail(const QString& email);
    std::optional<Account> guestByUuid(const QString& uuid);
    std::optional<Account> accountByProvider(const QString& provider, const QString& subject);
    std::optional<Account> accountByUserNumber(qint64 userNumber);
    Account createAccount(const NewAccount& account, qint64 now);
    void deleteAccount(qint64 id);
    void setPassword(qint64 id, const QString& hash);
    void setMembership(qint64 id, qint64 level, qint64 expireTime, qint64 freeTimeAdded);
    void addReferral(qint64 id);

    // Devices belong to an account; the uuid, when present, identifies the device within it. A field of
    // the wrong kind, or a text over 256 characters, is a BadRequest.
    static DeviceRecord readDevice(const nlohmann::ordered_json& device);
    qint64 saveDevice(qint64 userId, const DeviceRecord& device, qint64 now);
    nlohmann::ordered_json deviceJson(qint64 eid); // null when unknown

    // Sessions. A new session ends every other session of its device: a device holds one token.
    Session createSession(qint64 userId, std::optional<qint64> eid, const QString& tokenDigest, qint64 now);
    std::optional<Session> sessionByDigest(const QString& tokenDigest, qint64 now);
    void endSession(qint64 sessionId);
    int endDeviceSessions(qint64 userId, qint64 eid);
    void endUserSessions(qint64 userId);
    std::vector<Session> userSessions(qint64 userId, qint64 now);

    nlohmann::ordered_json messages(); // rows of id, title, content, url, type, createTime

    // False when the user has entered a code before.
    bool recordShareCode(qint64 userId, qint64 referrerId, qint64 now);

    // Free time: true for the first grant of `day` for the user.
    bool recordFreeTime(qint64 userId, const QString& day, qint64 time, qint64 now);

    void createQrCode(const QString& digest, qint64 now, qint64 expireTime);
    std::optional<QrCode> qrCode(const QString& digest);
    bool confirmQrCode(const QString& digest, qint64 userId, qint64 now);
    std::optional<qint64> useQrCode(const QString& digest, qint64 now); // the confirmed user, once

    void putEmailCode(const QString& email, const QString& codeDigest, qint64 expireTime);
    CodeCheck checkEmailCode(const QString& email, const QString& codeDigest, qint64 now);
    void deleteEmailCode(const QString& email);

    void createWebToken(const QString& digest, qint64 userId, qint64 expireTime);
    std::optional<qint64> webTokenUser(const QString& digest, qint64 now);

    // Identity-provider grants (codes and identity tokens), each usable once.
    void createGrant(const QString& digest, const QString& kind, const QString& subject,
                     const QString& clientId, const QString& redirectUri, qint64 expireTime);
    struct Grant {
        QString subject;
        QString clientId;
        QString redirectUri;
    };
    std::optional<Grant> takeGrant(const QString& digest, const QString& kind, qint64 now);

private:
    QSqlQuery run(const QString& sql, std::initializer_list<QVariant> values = {});
    std::optional<Account> oneAccount(const QString& where, std::initializer_list<QVariant> values);
    void createSchema();
    void migrateDevices();
    void seedMessages();
    void purgeExpired(qint64 now);
    void begin();
    void commit();
    void rollback();

    QString m_connection;
    QSqlDatabase m_db;
    int m_depth = 0;
};
