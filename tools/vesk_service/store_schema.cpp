// The database's tables, made on the first start, and the migration that lets a database of an
// older version open: statements only, so the schema reads in one place.
#include "service_store.h"

#include "store_values.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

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

} // namespace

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
    const QString list = store_values::deviceColumns().join(QStringLiteral(", "));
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
        seedMessages();
    });
}
