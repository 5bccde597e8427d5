// The QR sign-in's controller against a scripted backend: the code request, the two-second polls and
// what each poll answer does.
#include "controller/qrcode_controller.h"
#include "quiet_account.h"

#include "support/await_task.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QByteArray kCode =
    R"({"code":0,"msg":"","data":{"checkToken":"ct-1","url":"http://127.0.0.1:1/qr/confirm?checkToken=ct-1"}})";

Json bodyOf(const RecordedRequest& r) {
    return Json::parse(r.body.toStdString());
}

ScriptedResponse poll(const char* data) {
    return ScriptedResponse::json(200, QByteArray(R"({"code":0,"msg":"","data":)") + data + "}");
}
} // namespace

class TestQrCodeController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstPollAfterTwoSeconds();
    void unconfirmedKeepsPolling_data();
    void unconfirmedKeepsPolling();
    void confirmationSignsInOnce();
    void failedCodeRequest_data();
    void failedCodeRequest();
    void removalStopsPolling();

private:
    QList<RecordedRequest> requestsTo(const QByteArray& path) const;

    std::unique_ptr<ScriptedHttpServer> server;
    std::unique_ptr<LogCapture> log;
    ControllerFixture fixture;
    std::unique_ptr<QrCodeController> ownQr;
    QrCodeController* qr = nullptr;
};

void TestQrCodeController::initTestCase() {
    server = std::make_unique<ScriptedHttpServer>();
    log = std::make_unique<LogCapture>();
}

void TestQrCodeController::init() {
    startQuietAccount(fixture, *server, *log);
    ownQr = std::make_unique<QrCodeController>(*fixture.api, fixture.user());
    qr = ownQr.get();
}

void TestQrCodeController::cleanup() {
    ownQr.reset();
    qr = nullptr;
    fixture.dropControllers();
}

QList<RecordedRequest> TestQrCodeController::requestsTo(const QByteArray& path) const {
    QList<RecordedRequest> out;
    for (const auto& r : server->requests)
        if (r.path == path)
            out << r;
    return out;
}

void TestQrCodeController::firstPollAfterTwoSeconds() {
    server->push(ScriptedResponse::json(200, kCode));
    QSignalSpy updates(qr, &BaseController::updated);
    awaitTask(qr->getData());
    QElapsedTimer since;
    since.start();
    QCOMPARE(requestsTo("/v1/getLoginQrCode").size(), 1);
    QCOMPARE(bodyOf(requestsTo("/v1/getLoginQrCode").first()), Json::object());
    QCOMPARE(qr->checkToken(), "ct-1");
    QCOMPARE(qr->url(), "http://127.0.0.1:1/qr/confirm?checkToken=ct-1");
    QCOMPARE(updates.size(), 2); // the check token, then the address
    QVERIFY(qr->isPolling());

    QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/v1/checkLoginQrCode").size(), 1, 4000);
    QVERIFY2(since.elapsed() >= 1900, qPrintable(QString::number(since.elapsed())));
    // By the server's clock too: the poll came two seconds after the code was asked for.
    const qint64 apart = requestsTo("/v1/checkLoginQrCode").first().arrivedMs -
                         requestsTo("/v1/getLoginQrCode").first().arrivedMs;
    QVERIFY2(apart >= 1900, qPrintable(QString::number(apart)));
    QCOMPARE(bodyOf(requestsTo("/v1/checkLoginQrCode").first()), Json::parse(R"({"checkToken":"ct-1"})"));
}

void TestQrCodeController::unconfirmedKeepsPolling_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("dropped"); // no boolean "isExpired": not even the views hear of it
    QTest::newRow("userId 0") << QByteArray(R"({"isExpired":false,"userId":0})") << false;
    QTest::newRow("userId absent") << QByteArray(R"({"isExpired":false})") << false;
    QTest::newRow("userId null") << QByteArray(R"({"isExpired":false,"userId":null})") << false;
    QTest::newRow("expired, not confirmed") << QByteArray(R"({"isExpired":true,"userId":0})") << false;
    QTest::newRow("isExpired missing") << QByteArray(R"({"userId":5})") << true;
    QTest::newRow("isExpired not a boolean") << QByteArray(R"({"isExpired":"no","userId":5})") << true;
}

void TestQrCodeController::unconfirmedKeepsPolling() {
    QFETCH(QByteArray, answer);
    QFETCH(bool, dropped);
    server->push(ScriptedResponse::json(200, kCode));
    awaitTask(qr->getData());
    server->push(poll(answer.constData()));
    QSignalSpy updates(qr, &BaseController::updated);
    QSignalSpy closes(qr, &QrCodeController::closePage);
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/v1/checkLoginQrCode").size(), 1, 3000);
    if (dropped)
        QTRY_VERIFY(log->anyContains("poll answer without a boolean isExpired"));
    else
        QTRY_COMPARE(updates.size(), 1);
    QTest::qWait(50); // quiet period: no second update
    QCOMPARE(updates.size(), dropped ? 0 : 1);
    QVERIFY(qr->isPolling());
    QCOMPARE(closes.size(), 0);
    QVERIFY(requestsTo("/v1/user/login").isEmpty());
    QCOMPARE(qr->url(), "http://127.0.0.1:1/qr/confirm?checkToken=ct-1");
}

void TestQrCodeController::confirmationSignsInOnce() {
    server->push(ScriptedResponse::json(200, kCode));
    awaitTask(qr->getData());
    server->push(poll(R"({"isExpired":false,"userId":42})"));
    QSignalSpy closes(qr, &QrCodeController::closePage);
    QTRY_COMPARE_WITH_TIMEOUT(closes.size(), 1, 3000);
    QVERIFY(!qr->isPolling());
    QTRY_COMPARE(requestsTo("/v1/user/login").size(), 1);
    const Json login = bodyOf(requestsTo("/v1/user/login").first());
    QCOMPARE(login["loginType"], Json("qrcode"));
    QCOMPARE(login["account"], Json("ct-1"));
    QVERIFY(!login.contains("password"));
    QTRY_COMPARE(fixture.presenter->calls, (QStringList{"loading", "toast:not now", "dismiss"}));
    QTest::qWait(2300); // quiet period past the next poll's time: no poll after the sign-in
    QCOMPARE(requestsTo("/v1/checkLoginQrCode").size(), 1);
    QCOMPARE(closes.size(), 1);
}

void TestQrCodeController::failedCodeRequest_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("refused") << QByteArray(R"({"code":1,"msg":"busy"})");
    QTest::newRow("no url") << QByteArray(R"({"code":0,"msg":"","data":{"checkToken":"ct-1"}})");
    QTest::newRow("url not a text") << QByteArray(
        R"({"code":0,"msg":"","data":{"checkToken":"ct-1","url":7}})");
}

void TestQrCodeController::failedCodeRequest() {
    QFETCH(QByteArray, answer);
    server->push(ScriptedResponse::json(200, answer));
    awaitTask(qr->getData());
    QCOMPARE(qr->url(), QrCodeController::kError);
    QVERIFY(!qr->isPolling());
    QVERIFY(fixture.presenter->calls.isEmpty()); // nothing is toasted

    // Refresh: the address stays "error" until the new code has come.
    server->push(ScriptedResponse::json(200, kCode));
    auto again = qr->getData();
    QCOMPARE(qr->url(), QrCodeController::kError);
    awaitTask(std::move(again));
    QCOMPARE(qr->url(), "http://127.0.0.1:1/qr/confirm?checkToken=ct-1");
    QVERIFY(qr->isPolling());
}

void TestQrCodeController::removalStopsPolling() {
    server->push(ScriptedResponse::json(200, kCode));
    awaitTask(qr->getData());
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/v1/checkLoginQrCode").size(), 1, 3000);
    ownQr.reset();
    qr = nullptr;
    QTest::qWait(2500); // quiet period past the next poll's time: no poll after the removal
    QCOMPARE(requestsTo("/v1/checkLoginQrCode").size(), 1);
}

QTEST_GUILESS_MAIN(TestQrCodeController)
#include "test_qrcode_controller.moc"
