// The account controller against the real stand-in service on a loopback port.
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "controller_fixture.h"
#include "http/app_api.h"

#include "http/app_http.h"
#include "platform/device_info.h"
#include "support/await_task.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

namespace {
// What the service logs until it has logged nothing for quietMs: requests still on their way land
// first, however slow the machine.
QByteArray outputUntilQuiet(QProcess& service, int quietMs = 400) {
    QByteArray output;
    QElapsedTimer quiet;
    quiet.start();
    const QDeadlineTimer deadline(30000);
    while (quiet.elapsed() < quietMs && !deadline.hasExpired()) {
        QTest::qWait(20); // the pace of the looks
        const QByteArray more = service.readAll();
        if (!more.isEmpty()) {
            output += more;
            quiet.restart();
        }
    }
    return output;
}
} // namespace

class TestUserService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void freshInstallationSignsInAsGuest();
    void registerThenSignIn();
    void freshStartSignsInOnce();

private:
    void begin();

    QTemporaryDir dir;
    QProcess service;
    QString base;
    ControllerFixture fixture;
    UserController* controller = nullptr;
};

void TestUserService::initTestCase() {
    QSettings ini(dir.filePath("service.ini"), QSettings::IniFormat);
    // The test's own values, never defaults of a real deployment.
    ini.setValue("aes/key", "k3y-For-T3sts-16");
    ini.setValue("aes/iv", "iv-For-T3sts-016");
    ini.setValue("lines/exitPort", 1099);
    ini.setValue("google/clientId", "test-client.apps.local");
    ini.setValue("google/clientSecret", "local-test-secret-of-35-characters!");
    ini.sync();
    QFile id(dir.filePath("machine-id"));
    QVERIFY(id.open(QIODevice::WriteOnly));
    id.write("service-test-machine\n");
    id.close();

    service.setProcessChannelMode(QProcess::MergedChannels);
    service.start(
        qEnvironmentVariable("VESK_BUILD_DIR") + "/vesk_service",
        {"--port", "0", "--db", dir.filePath("service.db"), "--settings", dir.filePath("service.ini")});
    QByteArray output;
    const QRegularExpression started("vesk_service listening on (http://127\\.0\\.0\\.1:\\d+)");
    const QDeadlineTimer deadline(60000); // the service runs under the sanitizers too
    while (base.isEmpty() && !deadline.hasExpired() && service.state() != QProcess::NotRunning) {
        service.waitForReadyRead(100);
        output += service.readAll();
        const auto match = started.match(QString::fromUtf8(output));
        if (match.hasMatch())
            base = match.captured(1);
    }
    QVERIFY2(!base.isEmpty(), output.constData());
}

void TestUserService::cleanupTestCase() {
    if (service.state() == QProcess::NotRunning)
        return;
    service.terminate(); // the process this test started, by its handle
    if (!service.waitForFinished(30000))
        service.kill();
}

void TestUserService::cleanup() {
    fixture.dropControllers();
    fixture.places = {};
}

void TestUserService::begin() {
    fixture.places.machineIdFile = dir.filePath("machine-id");
    fixture.start(base);
    fixture.config->setValue("geo/base",
                             QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    controller = fixture.makeUser();
}

void TestUserService::freshInstallationSignsInAsGuest() {
    begin();
    QTRY_VERIFY_WITH_TIMEOUT(GlobalData::appData().token && !GlobalData::appData().token->isEmpty(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(controller->userData().role, std::optional<QString>("guest"), 30000);
    QVERIFY(!controller->isLogin());
}

// The presenter's calls without the reward dialog, which a new account's free time may bring at any moment.
static QStringList withoutReward(QStringList calls) {
    calls.removeIf([](const QString& c) { return c.startsWith(QStringLiteral("reward:")); });
    return calls;
}

void TestUserService::registerThenSignIn() {
    begin();
    QTRY_VERIFY_WITH_TIMEOUT(GlobalData::appData().token && !GlobalData::appData().token->isEmpty(), 30000);
    const QString email = QStringLiteral("road-%1@example.com").arg(QDateTime::currentMSecsSinceEpoch());
    int cleared = 0;
    awaitTask(controller->loginUsername(email, QStringLiteral("password1"), false, [&] { ++cleared; }));
    QCOMPARE(withoutReward(fixture.presenter->calls), (QStringList{"loading", "dismiss"}));
    QCOMPARE(cleared, 1);
    const QString registered = GlobalData::appData().token.value_or(QString());
    QTRY_VERIFY_WITH_TIMEOUT(controller->isLogin(), 30000);

    // Registering the same address again fails with the server's text; the session stays.
    fixture.presenter->calls.clear();
    awaitTask(controller->loginUsername(email, QStringLiteral("password1"), false));
    QCOMPARE(withoutReward(fixture.presenter->calls),
             (QStringList{"loading", "toast:This email is already registered", "dismiss"}));
    QCOMPARE(GlobalData::appData().token, std::optional<QString>(registered));

    fixture.presenter->calls.clear();
    awaitTask(controller->loginUsername(email, QStringLiteral("password1"), true));
    QCOMPARE(withoutReward(fixture.presenter->calls), (QStringList{"loading", "dismiss"}));
    QVERIFY(GlobalData::appData().token && !GlobalData::appData().token->isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(controller->userData().email, std::optional<QString>(email), 30000);
    QVERIFY(controller->isLogin());
}

// The controllers as the application makes them, on a fresh installation: the guest sign-in goes out
// first and is the only one; a 401 meanwhile (the line list sent with no session yet) starts no
// second, so the first session stays valid.
void TestUserService::freshStartSignsInOnce() {
    outputUntilQuiet(service); // the late requests of the tests before, and what the service logged
    begin();
    fixture.makeLine();
    QTRY_VERIFY_WITH_TIMEOUT(GlobalData::appData().token && !GlobalData::appData().token->isEmpty(), 30000);
    const QString first = *GlobalData::appData().token;
    QTRY_COMPARE_WITH_TIMEOUT(controller->userData().role, std::optional<QString>("guest"), 30000);
    // The line list has been asked for (a 401 while no session was known, or an answer).
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += service.readAll()).contains("POST /v2/vpn/line/list"), 30000);
    QTest::qWait(300); // quiet period: no second sign-in
    output += service.readAll();
    const QStringList log = QString::fromUtf8(output).split(QLatin1Char('\n'));
    QStringList requests;
    for (const QString& l : log) {
        const qsizetype at = l.indexOf(QRegularExpression(QStringLiteral("(GET|POST) /")));
        if (at >= 0)
            requests << l.mid(at).trimmed();
    }
    QCOMPARE(requests.filter(QStringLiteral("POST /v1/user/login ")).size(), 1);
    QVERIFY2(requests.value(0).startsWith(QStringLiteral("POST /v1/user/login ")),
             qPrintable(requests.join('|')));
    QCOMPARE(*GlobalData::appData().token, first);
    const UserData user = awaitTask(fixture.api->getUserInfo()); // the first session still answers
    QCOMPARE(user.role, std::optional<QString>("guest"));
}

QTEST_GUILESS_MAIN(TestUserService)
#include "test_user_service.moc"
