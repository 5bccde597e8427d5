// The service as a process: what it keeps across a restart and how it refuses to start.
#include "service_harness.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// Starts `service` with the default settings, registers `email` (password "password1") on the device
// `uuid`, and stops the service again.
void registerThenStop(ServiceProcess& service, const QString& email, const QString& uuid,
                      Answer& registered) {
    // Settings are written only here; the tests that call this helper start the service a second
    // time without writing them again, so that run uses the same settings.
    service.writeSettings();
    QVERIFY2(service.start(), service.output().constData());
    registered = ServiceClient(service.base()).signIn("regEmail", email, QStringLiteral("password1"), uuid);
    QCOMPARE(registered.code(), 0);
    QCOMPARE(service.stop(), 0); // ends cleanly on SIGTERM
}

} // namespace

class TestServiceProcess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restartKeepsAccounts();
    void olderDatabaseOpens();
    void refusesToStart_data();
    void refusesToStart();
};

void TestServiceProcess::restartKeepsAccounts() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ServiceProcess service(dir.path());
    const QString email = uniqueName("restart-") + QStringLiteral("@example.com");
    Answer registered;
    registerThenStop(service, email, QStringLiteral("restart-device"), registered);
    // A failing QVERIFY or QCOMPARE inside the helper returns only from the helper, so the test
    // checks for a failure itself before it uses `registered`.
    if (QTest::currentTestFailed())
        return;
    // The token from the first run must still be accepted after the restart.
    const QString token = ServiceClient::token(registered);

    QVERIFY2(service.start(), service.output().constData());
    ServiceClient client(service.base());
    // The session issued before the restart still resolves to the same user id.
    QCOMPARE(client.get(QStringLiteral("/v1/user"), token).data["id"], registered.data["id"]);
    Answer again =
        client.signIn("email", email, QStringLiteral("password1"), QStringLiteral("restart-device"));
    QCOMPARE(again.data["id"], registered.data["id"]);
    // Signing in again on the same uuid finds the same device record (eid) rather than making a
    // new one.
    QCOMPARE(again.data["eid"], registered.data["eid"]);
    // Messages are seeded with the new database only.
    QCOMPARE(client.get(QStringLiteral("/v1/message"), ServiceClient::token(again)).data["list"].size(), 3u);
    QCOMPARE(service.stop(), 0);
}

// A database of the layout before devices belonged to accounts (one record a uuid) opens: each device
// goes to the account of its latest session, which finds it again by its uuid.
void TestServiceProcess::olderDatabaseOpens() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ServiceProcess service(dir.path());
    const QString email = uniqueName("older-") + QStringLiteral("@example.com");
    const QString uuid = QStringLiteral("older-device");
    Answer registered;
    registerThenStop(service, email, uuid, registered);
    if (QTest::currentTestFailed())
        return;

    {
        // A named connection keeps this access apart from the default one. It lives only inside
        // the block, because removeDatabase below must run once no QSqlDatabase copy of it is
        // left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(service.dbPath());
        QVERIFY(db.open());
        // The same list is used on both sides of the INSERT ... SELECT, so each value lands in the
        // column of the same name.
        const QString columns = QStringLiteral(
            "eid, model, osVersion, language, deviceCountryCode, brand, osType, appVersionName, "
            "appVersionCode, osName, ipAddress, isp, countryCode, country, region, city, deviceName, "
            "deviceCountry, uuid, packageName, flavor, lat, lon, update_time");
        // Rebuilds devices in the older layout, where uuid is UNIQUE over the whole table. The new
        // table is created and filled, then the current one is dropped and the new one renamed.
        // Foreign keys are turned off first so that dropping devices is not checked against them.
        const QString older[] = {
            QStringLiteral("PRAGMA foreign_keys = OFF"),
            QStringLiteral(R"(CREATE TABLE older_devices (
                eid INTEGER PRIMARY KEY AUTOINCREMENT,
                model TEXT, osVersion TEXT, language TEXT, deviceCountryCode TEXT, brand TEXT, osType TEXT,
                appVersionName TEXT, appVersionCode INTEGER, osName TEXT, ipAddress TEXT, isp TEXT,
                countryCode TEXT, country TEXT, region TEXT, city TEXT, deviceName TEXT, deviceCountry TEXT,
                uuid TEXT UNIQUE, packageName TEXT, flavor TEXT, lat REAL, lon REAL,
                update_time INTEGER NOT NULL))"),
            QStringLiteral("INSERT INTO older_devices (%1) SELECT %1 FROM devices").arg(columns),
            QStringLiteral("DROP TABLE devices"),
            QStringLiteral("ALTER TABLE older_devices RENAME TO devices"),
        };
        QSqlQuery q(db);
        // The statements run in order; a failure reports SQLite's error text.
        for (const QString& statement : older)
            QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));

    // On this start the service meets the older layout before it serves anything.
    QVERIFY2(service.start(), service.output().constData());
    ServiceClient client(service.base());
    QCOMPARE(client.get(QStringLiteral("/v1/user"), ServiceClient::token(registered)).data["id"],
             registered.data["id"]);
    // The sign-in must find the device carried over from the older table; its eid matches the one
    // from the first run.
    Answer again = client.signIn("email", email, QStringLiteral("password1"), uuid);
    QCOMPARE(again.code(), 0);
    QCOMPARE(again.data["eid"], registered.data["eid"]);
    // Another account on the same installation has a device record of its own.
    Answer guest = client.guest(uuid);
    QCOMPARE(guest.code(), 0);
    // A different eid shows that the uuid no longer ties one record to the whole installation.
    QVERIFY(guest.data["eid"] != registered.data["eid"]);
    // The guest's sign-in on the shared uuid leaves the registered account's session valid.
    QCOMPARE(client.get(QStringLiteral("/v1/user"), ServiceClient::token(again)).code(), 0);
    QCOMPARE(service.stop(), 0);
}

void TestServiceProcess::refusesToStart_data() {
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QByteArray>("complaint");

    // Each row overrides one setting and names a part of the message that standard error must
    // carry.
    QTest::newRow("no key") << QStringList{"aes/key="} << QByteArray("aes/key and aes/iv");
    QTest::newRow("no vector") << QStringList{"aes/iv="} << QByteArray("aes/key and aes/iv");
    // This key has 15 characters and the vector in the next row has 17; both fall under the same
    // 16-character rule.
    QTest::newRow("short key") << QStringList{"aes/key=0123456789abcde"} << QByteArray("16 characters");
    QTest::newRow("long vector") << QStringList{"aes/iv=0123456789abcdefg"} << QByteArray("16 characters");
    QTest::newRow("exit port a word") << QStringList{"lines/exitPort=exit"} << QByteArray("lines/exitPort");
    // 65536 is one past the largest TCP port number.
    QTest::newRow("statistics port out of range") << QStringList{"lines/statisticsPort=65536"}
                                                  << QByteArray("lines/statisticsPort must be a port number");
    // No file of this name is made for the test.
    QTest::newRow("missing lines file")
        << QStringList{"lines/file=nowhere.json"} << QByteArray("nowhere.json");
    QTest::newRow("signing key not Base64")
        << QStringList{"update/privateKey=not*base64"} << QByteArray("update/privateKey");
    // This is valid Base64, so the complaint must be about the key's length and not its encoding.
    QTest::newRow("signing key too short")
        << QStringList{"update/privateKey=c2hvcnQ="} << QByteArray("32-byte");
    QTest::newRow("a limit's time not a number")
        << QStringList{"signIn/delay=soon"} << QByteArray("signIn/delay must be a number of seconds");
    QTest::newRow("no hashing queue") << QStringList{"hashing/queue=0"} << QByteArray("hashing/queue");
    // broken.json, written in refusesToStart, holds an object under "list" rather than an array.
    QTest::newRow("lines file not a list")
        << QStringList{"lines/file=broken.json"} << QByteArray("broken.json");
}

void TestServiceProcess::refusesToStart() {
    QFETCH(QStringList, overrides);
    QFETCH(QByteArray, complaint);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Every row gets this file, but only the "lines file not a list" row points the settings at
    // it.
    QFile broken(dir.filePath(QStringLiteral("broken.json")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(R"({"list": {"id": 1}})");
    broken.close();

    ServiceProcess service(dir.path());
    service.writeSettings(overrides);
    QByteArray standardError;
    // The process must end on its own with exit status 1, and its standard error is captured.
    QCOMPARE(service.runToExit(&standardError), 1);
    QVERIFY2(standardError.startsWith("vesk_service: ") && standardError.contains(complaint),
             standardError.constData());
    // The message must not quote the harness's AES key or vector.
    QVERIFY(!standardError.contains(HarnessSecrets::aesKey) &&
            !standardError.contains(HarnessSecrets::aesIv));
}

QTEST_GUILESS_MAIN(TestServiceProcess)
#include "test_service_process.moc"
