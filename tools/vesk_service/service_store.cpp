// The store's connection: opening the database, running bound statements and nesting transactions.
// What it keeps is written by the files beside it, one a kind of record.
#include "service_store.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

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
