#include "service_store.h"

#include "api_request.h"
#include "service_crypto.h"

#include <QDateTime>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

using nlohmann::ordered_json;

namespace {

enum class Kind { Text, Integer, Real };
struct DeviceField {
    const char* key;
    Kind kind;
};

// The device record as sign-ins send it; the column names are these keys.
constexpr DeviceField deviceFields[] = {
    {"model", Kind::Text},
    {"osVersion", Kind::Text},
    {"language", Kind::Text},
    {"deviceCountryCode", Kind::Text},
    {"brand", Kind::Text},
    {"osType", Kind::Text},
    {"appVersionName", Kind::Text},
    {"appVersionCode", Kind::Integer},
    {"osName", Kind::Text},
    {"ipAddress", Kind::Text},
    {"isp", Kind::Text},
    {"countryCode", Kind::Text},
    {"country", Kind::Text},
    {"region", Kind::Text},
    {"city", Kind::Text},
    {"deviceName", Kind::Text},
    {"deviceCountry", Kind::Text},
    {"uuid", Kind::Text},
    {"packageName", Kind::Text},
    {"flavor", Kind::Text},
    {"lat", Kind::Real},
    {"lon", Kind::Real},
};

// What a session's device shows, in the order of the session record.
constexpr const char* sessionDeviceKeys[] = {"appVersionName", "appVersionCode", "osType",  "osVersion",
                                             "osName",         "deviceName",     "model",   "brand",
                                             "language",       "uuid",           "simCode", "deviceCountry"};

// A device belongs to the account that signed in on it: two accounts on one installation (one uuid)
// have a device record each, so neither ends the other's sessions.
constexpr const char* devicesColumns = R"(
        eid INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE,
        model TEXT, osVersion TEXT, language TEXT, deviceCountryCode TEXT, brand TEXT, osType TEXT,
        appVersionName TEXT, appVersionCode INTEGER, osName TEXT, ipAddress TEXT, isp TEXT,
        countryCode TEXT, country TEXT, region TEXT, city TEXT, deviceName TEXT, deviceCountry TEXT,
        uuid TEXT, packageName TEXT, flavor TEXT, lat REAL, lon REAL,
        update_time INTEGER NOT NULL,
        UNIQUE (user_id, uuid))";

// Longest text kept of a device's fields and of other short texts (addresses, names).
constexpr qsizetype maxDeviceText = 256;

const char* schema[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        email TEXT UNIQUE,
        password_hash TEXT,
        role TEXT NOT NULL,
        level INTEGER NOT NULL DEFAULT 0,
        expire_time INTEGER,
        user_number INTEGER NOT NULL UNIQUE,
        agent_num INTEGER NOT NULL DEFAULT 0,
        earn REAL NOT NULL DEFAULT 0,
        free_time INTEGER NOT NULL DEFAULT 0,
        guest_uuid TEXT,
        provider TEXT,
        provider_subject TEXT,
        create_time INTEGER NOT NULL))",
    "CREATE INDEX IF NOT EXISTS accounts_guest ON accounts(guest_uuid)",
    "CREATE UNIQUE INDEX IF NOT EXISTS accounts_provider ON accounts(provider, provider_subject)",
    R"(CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        token_digest TEXT NOT NULL UNIQUE,
        user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        eid INTEGER REFERENCES devices(eid),
        create_time INTEGER NOT NULL,
        ttl INTEGER NOT NULL,
        invalid INTEGER NOT NULL DEFAULT 0))",
    "CREATE INDEX IF NOT EXISTS sessions_user ON sessions(user_id)",
    R"(CREATE TABLE IF NOT EXISTS messages (
        id INTEGER PRIMARY KEY,
        title TEXT NOT NULL, content TEXT NOT NULL, url TEXT, type INTEGER NOT NULL,
        create_time INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS share_codes (
        user_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
        referrer_id INTEGER NOT NULL,
        create_time INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS qr_codes (
        token_digest TEXT PRIMARY KEY,
        create_time INTEGER NOT NULL,
        expire_time INTEGER NOT NULL,
        confirmed_user INTEGER REFERENCES accounts(id) ON DELETE CASCADE,
        used INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS free_time_grants (
        user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        day TEXT NOT NULL,
        time INTEGER NOT NULL,
        create_time INTEGER NOT NULL,
        PRIMARY KEY (user_id, day)))",
    R"(CREATE TABLE IF NOT EXISTS email_codes (
        email TEXT PRIMARY KEY,
        code_digest TEXT NOT NULL,
        expire_time INTEGER NOT NULL,
        attempts INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS web_tokens (
        token_digest TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        expire_time INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS provider_grants (
        value_digest TEXT PRIMARY KEY,
        kind TEXT NOT NULL,
        subject TEXT NOT NULL,
        client_id TEXT NOT NULL,
        redirect_uri TEXT NOT NULL,
        expire_time INTEGER NOT NULL,
        used INTEGER NOT NULL DEFAULT 0))",
};

struct SeedMessage {
    const char* title;
    const char* content;
    const char* url; // a path of this service, or none
    int type;
};

constexpr SeedMessage seedMessages[] = {
    {"Welcome to VeskVPN", "Pick a line on the home page and connect. Members reach every area.", nullptr, 0},
    {"Invite friends, earn rewards",
     "Share your invitation code: every friend who enters it counts towards your bonus.", "/help", 1},
    {"Service notice", "Lines in five areas are available. Premium lines need a premium membership.", nullptr,
     0},
};

constexpr int maxCodeAttempts = 5;

QVariant nullable(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant();
}

QVariant nullable(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant();
}

std::optional<QString> optString(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

std::optional<qint64> optLong(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
}

ordered_json toJson(const QVariant& value) {
    if (value.isNull())
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toLongLong();
    case QMetaType::Double:
        return value.toDouble();
    default:
        return value.toString().toStdString();
    }
}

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

ServiceStore::ServiceStore(const QString& path)
    : m_connection(QStringLiteral("vesk_service_") + QUuid::createUuid().toString(QUuid::Id128)) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(path);
    if (!m_db.open())
        throw StoreError("database " + path.toStdString() +
                         " cannot be opened: " + m_db.lastError().text().toStdString());
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
    run(QStringLiteral("PRAGMA busy_timeout = 2000"));
    // Every write happens on the event thread: with a write-ahead log a commit costs no sync of the
    // whole file, and what is committed still survives the process being killed.
    run(QStringLiteral("PRAGMA journal_mode = WAL"));
    run(QStringLiteral("PRAGMA synchronous = NORMAL"));
    createSchema();
    purgeExpired(QDateTime::currentMSecsSinceEpoch());
}

// Codes, grants and web tokens are of no use once expired.
void ServiceStore::purgeExpired(qint64 now) {
    for (const char* table : {"qr_codes", "email_codes", "web_tokens", "provider_grants"})
        run(QStringLiteral("DELETE FROM %1 WHERE expire_time < ?").arg(QLatin1String(table)), {now});
}

ServiceStore::~ServiceStore() {
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlQuery ServiceStore::run(const QString& sql, std::initializer_list<QVariant> values) {
    QSqlQuery q(m_db);
    if (!q.prepare(sql))
        throw StoreError("prepare failed: " + q.lastError().text().toStdString());
    for (const QVariant& value : values)
        q.addBindValue(value);
    if (!q.exec())
        throw StoreError("query failed: " + q.lastError().text().toStdString());
    return q;
}

// Transactions nest: only the outermost one reaches SQLite, and a failure anywhere rolls back all.
void ServiceStore::begin() {
    if (m_depth++ == 0 && !m_db.transaction()) {
        m_depth = 0;
        throw StoreError("transaction failed: " + m_db.lastError().text().toStdString());
    }
}

void ServiceStore::commit() {
    if (--m_depth == 0 && !m_db.commit()) {
        m_db.rollback();
        throw StoreError("commit failed: " + m_db.lastError().text().toStdString());
    }
}

void ServiceStore::rollback() {
    if (--m_depth == 0)
        m_db.rollback();
}

// Databases made before devices belonged to accounts get the new devices table, each device given
// to the account of its latest session. The table is rebuilt the way SQLite prescribes: foreign keys
// off, a new table, copy, drop, rename.
void ServiceStore::migrateDevices() {
    QSqlQuery columns = run(QStringLiteral("PRAGMA table_info(devices)"));
    bool exists = false;
    while (columns.next()) {
        exists = true;
        if (columns.value(1).toString() == QLatin1String("user_id"))
            return;
    }
    if (!exists)
        return;
    QStringList names;
    for (const DeviceField& field : deviceFields)
        names << QString::fromLatin1(field.key);
    const QString list = names.join(QStringLiteral(", "));
    run(QStringLiteral("PRAGMA foreign_keys = OFF"));
    transaction([&] {
        run(QStringLiteral("CREATE TABLE devices_by_account (%1)").arg(QLatin1String(devicesColumns)));
        run(QStringLiteral("INSERT INTO devices_by_account (eid, user_id, %1, update_time) SELECT eid, "
                           "(SELECT user_id FROM sessions WHERE sessions.eid = devices.eid ORDER BY id DESC "
                           "LIMIT 1), %1, update_time FROM devices")
                .arg(list));
        run(QStringLiteral("DROP TABLE devices"));
        run(QStringLiteral("ALTER TABLE devices_by_account RENAME TO devices"));
    });
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
}

void ServiceStore::createSchema() {
    migrateDevices();
    transaction([this] {
        for (const char* statement : schema)
            run(QString::fromLatin1(statement));
        run(QStringLiteral("CREATE TABLE IF NOT EXISTS devices (%1)").arg(QLatin1String(devicesColumns)));
        // Seeded once, when the database is new.
        QSqlQuery count = run(QStringLiteral("SELECT COUNT(*) FROM messages"));
        if (count.next() && count.value(0).toLongLong() == 0) {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            qint64 id = 1;
            for (const SeedMessage& m : seedMessages) {
                run(QStringLiteral("INSERT INTO messages (id, title, content, url, type, create_time) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    {id, QString::fromUtf8(m.title), QString::fromUtf8(m.content),
                     m.url ? QVariant(QString::fromLatin1(m.url)) : QVariant(), m.type,
                     now - id * 3600 * 1000});
                ++id;
            }
        }
    });
}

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

std::optional<Account> ServiceStore::guestByUuid(const QString& uuid) {
    return oneAccount(QStringLiteral("role = 'guest' AND guest_uuid = ? ORDER BY id DESC LIMIT 1"), {uuid});
}

std::optional<Account> ServiceStore::accountByProvider(const QString& provider, const QString& subject) {
    return oneAccount(QStringLiteral("provider = ? AND provider_subject = ?"), {provider, subject});
}

std::optional<Account> ServiceStore::accountByUserNumber(qint64 userNumber) {
    return oneAccount(QStringLiteral("user_number = ?"), {userNumber});
}

Account ServiceStore::createAccount(const NewAccount& a, qint64 now) {
    return transaction([&] {
        // Eight digits, drawn at random so that invitation codes cannot be counted through.
        qint64 number = 0;
        do {
            number = service_crypto::randomNumber(10000000, 99999999);
        } while (accountByUserNumber(number));
        QSqlQuery q =
            run(QStringLiteral("INSERT INTO accounts (email, password_hash, role, level, expire_time, "
                               "user_number, guest_uuid, provider, provider_subject, create_time) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {nullable(a.email), nullable(a.passwordHash), a.role, a.level, nullable(a.expireTime), number,
                 nullable(a.guestUuid), nullable(a.provider), nullable(a.providerSubject), now});
        return *accountById(q.lastInsertId().toLongLong());
    });
}

void ServiceStore::deleteAccount(qint64 id) {
    run(QStringLiteral("DELETE FROM accounts WHERE id = ?"), {id});
}

void ServiceStore::setPassword(qint64 id, const QString& hash) {
    run(QStringLiteral("UPDATE accounts SET password_hash = ? WHERE id = ?"), {hash, id});
}

void ServiceStore::setMembership(qint64 id, qint64 level, qint64 expireTime, qint64 freeTimeAdded) {
    run(QStringLiteral(
            "UPDATE accounts SET level = ?, expire_time = ?, free_time = free_time + ? WHERE id = ?"),
        {level, expireTime, freeTimeAdded, id});
}

void ServiceStore::addReferral(qint64 id) {
    run(QStringLiteral("UPDATE accounts SET agent_num = agent_num + 1 WHERE id = ?"), {id});
}

DeviceRecord ServiceStore::readDevice(const ordered_json& device) {
    DeviceRecord record;
    for (const DeviceField& field : deviceFields) {
        const auto it = device.find(field.key);
        QVariant value;
        if (it != device.end() && !it->is_null()) {
            const bool fits = field.kind == Kind::Text      ? it->is_string()
                              : field.kind == Kind::Integer ? it->is_number_integer()
                                                            : it->is_number();
            if (!fits)
                throw BadRequest(std::string("Invalid field: device.") + field.key);
            switch (field.kind) {
            case Kind::Text:
                value = QString::fromStdString(it->get<std::string>());
                if (value.toString().size() > maxDeviceText)
                    throw BadRequest(std::string("Field too long: device.") + field.key);
                break;
            case Kind::Integer:
                value = it->get<qint64>();
                break;
            case Kind::Real:
                value = it->get<double>();
                break;
            }
        }
        if (QLatin1String(field.key) == QLatin1String("uuid") && !value.isNull())
            record.uuid = value.toString();
        record.values << value;
    }
    return record;
}

qint64 ServiceStore::saveDevice(qint64 userId, const DeviceRecord& device, qint64 now) {
    QStringList columns, marks;
    for (const DeviceField& field : deviceFields) {
        columns << QString::fromLatin1(field.key);
        marks << QStringLiteral("?");
    }
    return transaction([&] {
        std::optional<qint64> eid;
        if (device.uuid) {
            QSqlQuery q = run(QStringLiteral("SELECT eid FROM devices WHERE user_id = ? AND uuid = ?"),
                              {userId, *device.uuid});
            if (q.next())
                eid = q.value(0).toLongLong();
        }
        QSqlQuery q(m_db);
        if (eid) {
            q.prepare(QStringLiteral("UPDATE devices SET (%1, update_time) = (%2, ?) WHERE eid = ?")
                          .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        } else {
            q.prepare(QStringLiteral("INSERT INTO devices (%1, update_time, user_id) VALUES (%2, ?, ?)")
                          .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        }
        for (const QVariant& value : device.values)
            q.addBindValue(value);
        q.addBindValue(now);
        q.addBindValue(eid ? *eid : userId);
        if (!q.exec())
            throw StoreError("saving a device failed: " + q.lastError().text().toStdString());
        return eid ? *eid : q.lastInsertId().toLongLong();
    });
}

ordered_json ServiceStore::deviceJson(qint64 eid) {
    QSqlQuery q = run(QStringLiteral("SELECT * FROM devices WHERE eid = ?"), {eid});
    if (!q.next())
        return nullptr;
    ordered_json device = {{"eid", eid}};
    for (const char* key : sessionDeviceKeys) {
        const int column = q.record().indexOf(QString::fromLatin1(key));
        device[key] = column < 0 ? ordered_json() : toJson(q.value(column));
    }
    return device;
}

Session ServiceStore::createSession(qint64 userId, std::optional<qint64> eid, const QString& tokenDigest,
                                    qint64 now) {
    return transaction([&] {
        if (eid)
            run(QStringLiteral("UPDATE sessions SET invalid = 1 WHERE eid = ? AND user_id = ?"),
                {*eid, userId});
        QSqlQuery q =
            run(QStringLiteral("INSERT INTO sessions (token_digest, user_id, eid, create_time, ttl) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {tokenDigest, userId, nullable(eid), now, sessionTtl});
        const qint64 id = q.lastInsertId().toLongLong();
        // Beyond the allowed number of clients the oldest sessions end.
        run(QStringLiteral("UPDATE sessions SET invalid = 1 WHERE user_id = ? AND invalid = 0 AND id NOT IN "
                           "(SELECT id FROM sessions WHERE user_id = ? AND invalid = 0 "
                           "ORDER BY create_time DESC, id DESC LIMIT ?)"),
            {userId, userId, maxClients});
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

std::optional<Session> ServiceStore::sessionByDigest(const QString& tokenDigest, qint64 now) {
    QSqlQuery q = run(QStringLiteral("SELECT * FROM sessions WHERE token_digest = ? AND invalid = 0 "
                                     "AND create_time + ttl > ?"),
                      {tokenDigest, now});
    if (!q.next())
        return std::nullopt;
    return sessionFrom(q);
}

void ServiceStore::endSession(qint64 sessionId) {
    run(QStringLiteral("UPDATE sessions SET invalid = 1 WHERE id = ?"), {sessionId});
}

int ServiceStore::endDeviceSessions(qint64 userId, qint64 eid) {
    QSqlQuery q =
        run(QStringLiteral("UPDATE sessions SET invalid = 1 WHERE user_id = ? AND eid = ? AND invalid = 0"),
            {userId, eid});
    return q.numRowsAffected();
}

void ServiceStore::endUserSessions(qint64 userId) {
    run(QStringLiteral("UPDATE sessions SET invalid = 1 WHERE user_id = ?"), {userId});
}

std::vector<Session> ServiceStore::userSessions(qint64 userId, qint64 now) {
    QSqlQuery q = run(QStringLiteral("SELECT * FROM sessions WHERE user_id = ? AND invalid = 0 AND "
                                     "create_time + ttl > ? ORDER BY create_time DESC, id DESC"),
                      {userId, now});
    std::vector<Session> sessions;
    while (q.next())
        sessions.push_back(sessionFrom(q));
    return sessions;
}

ordered_json ServiceStore::messages() {
    QSqlQuery q =
        run(QStringLiteral("SELECT id, title, content, url, type, create_time FROM messages ORDER BY id"));
    ordered_json list = ordered_json::array();
    while (q.next()) {
        list.push_back({{"id", q.value(0).toLongLong()},
                        {"title", q.value(1).toString().toStdString()},
                        {"content", q.value(2).toString().toStdString()},
                        {"url", toJson(q.value(3))},
                        {"type", q.value(4).toLongLong()},
                        {"createTime", q.value(5).toLongLong()}});
    }
    return list;
}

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

void ServiceStore::createQrCode(const QString& digest, qint64 now, qint64 expireTime) {
    run(QStringLiteral("INSERT INTO qr_codes (token_digest, create_time, expire_time) VALUES (?, ?, ?)"),
        {digest, now, expireTime});
}

std::optional<QrCode> ServiceStore::qrCode(const QString& digest) {
    QSqlQuery q =
        run(QStringLiteral("SELECT expire_time, confirmed_user, used FROM qr_codes WHERE token_digest = ?"),
            {digest});
    if (!q.next())
        return std::nullopt;
    return QrCode{q.value(0).toLongLong(), optLong(q.value(1)), q.value(2).toBool()};
}

bool ServiceStore::confirmQrCode(const QString& digest, qint64 userId, qint64 now) {
    QSqlQuery q = run(QStringLiteral("UPDATE qr_codes SET confirmed_user = ? WHERE token_digest = ? AND "
                                     "confirmed_user IS NULL AND used = 0 AND expire_time > ?"),
                      {userId, digest, now});
    return q.numRowsAffected() == 1;
}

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

void ServiceStore::putEmailCode(const QString& email, const QString& codeDigest, qint64 expireTime) {
    run(QStringLiteral("INSERT OR REPLACE INTO email_codes (email, code_digest, expire_time, attempts) "
                       "VALUES (?, ?, ?, 0)"),
        {email, codeDigest, expireTime});
}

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

void ServiceStore::createWebToken(const QString& digest, qint64 userId, qint64 expireTime) {
    run(QStringLiteral("INSERT INTO web_tokens (token_digest, user_id, expire_time) VALUES (?, ?, ?)"),
        {digest, userId, expireTime});
}

std::optional<qint64> ServiceStore::webTokenUser(const QString& digest, qint64 now) {
    QSqlQuery q =
        run(QStringLiteral("SELECT user_id FROM web_tokens WHERE token_digest = ? AND expire_time > ?"),
            {digest, now});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

void ServiceStore::createGrant(const QString& digest, const QString& kind, const QString& subject,
                               const QString& clientId, const QString& redirectUri, qint64 expireTime) {
    run(QStringLiteral("INSERT INTO provider_grants (value_digest, kind, subject, client_id, redirect_uri, "
                       "expire_time) VALUES (?, ?, ?, ?, ?, ?)"),
        {digest, kind, subject, clientId, redirectUri, expireTime});
}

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
