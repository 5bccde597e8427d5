// The whole connect road on loopback: the stand-in service, the real core as the local proxy and a
// second core as the tunnel's exit.
#include "channel/vesk_core_client.h"
#include "controller/add_website_controller.h"
#include "controller/line_controller.h"
#include "controller_fixture.h"
#include "http/app_api.h"
#include "http/app_http.h"
#include "platform/system_proxy.h"
#include "service_harness.h"
#include "support/await_task.h"
#include "support/free_port.h"
#include "support/log_capture.h"
#include "support/page_server.h"
#include "support/private_assets.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include <algorithm>

namespace {
// The machine's proxy setting is never touched by a test.
class RecordingProxy final : public SystemProxy {
public:
    QCoro::Task<> cleanSystemProxy() override {
        ++*cleared;
        co_return;
    }
    std::shared_ptr<int> cleared = std::make_shared<int>(0);
};

// One page through the core's local proxy; empty when it does not answer within five seconds.
QByteArray pageThroughProxy(QNetworkAccessManager& http, const PageServer& pages, const QString& path) {
    QNetworkReply* r = http.get(QNetworkRequest(
        QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(pages.server.serverPort()).arg(path))));
    QSignalSpy done(r, &QNetworkReply::finished);
    done.wait(5000);
    const QByteArray page = r->readAll();
    r->deleteLater();
    return page;
}
} // namespace

class TestConnectRoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void connectTrafficDisconnect();
    void bypassWebsiteIsADirectRule();
    void oddWebsitesStillConnect();
    void portWithLeadingZeros();
    void errorAnswerToastsAndDisconnects();

private:
    // A whole sign-in and connect: no secret may reach a log line. Made once the test runs: the test
    // framework's own handler, installed when it starts, would otherwise take every line past it.
    std::unique_ptr<LogCapture> logs;
    QTemporaryDir dir;
    std::unique_ptr<ServiceProcess> service;
    QProcess exitCore;
    ControllerFixture fixture;
    LineController* controller = nullptr;
    quint16 proxyPort = 0;
    QList<VeskCoreStatus> seen;
    std::shared_ptr<int> proxyResets;
};

void TestConnectRoad::initTestCase() {
    logs = std::make_unique<LogCapture>();
    const QString build = qEnvironmentVariable("VESK_BUILD_DIR");
    const QString core = build + "/data/assets/bin/vesk_core";
    if (!QFileInfo::exists(core) || !QFileInfo::exists(build + "/vesk_service"))
        QSKIP("the stand-in core and service are not built");

    // The exit: a second core with a socks inbound and a direct outbound, from its own copy.
    const quint16 exitPort = unusedPort();
    QDir().mkpath(dir.filePath("exit"));
    QVERIFY(QFile::copy(core, dir.filePath("exit/vesk_core")));
    QFile exitConfig(dir.filePath("exit/config.json"));
    QVERIFY(exitConfig.open(QIODevice::WriteOnly));
    exitConfig.write(QByteArray::fromStdString(
        Json{{"inbounds",
              Json::array(
                  {{{"type", "socks"}, {"tag", "in"}, {"listen", "127.0.0.1"}, {"listen_port", exitPort}}})},
             {"outbounds", Json::array({{{"type", "direct"}, {"tag", "direct"}}})}}
            .dump()));
    exitConfig.close();
    exitCore.start(dir.filePath("exit/vesk_core"),
                   {"run", "-c", exitConfig.fileName(), "-D", dir.filePath("exit")});
    QVERIFY(exitCore.waitForStarted());

    service = std::make_unique<ServiceProcess>(dir.filePath("service"));
    QDir().mkpath(dir.filePath("service"));
    // The configurations' statistics stream on a port of this run's own, which the client reads.
    const quint16 statisticsPort = unusedPort();
    service->writeSettings({QStringLiteral("lines/exitPort=%1").arg(exitPort),
                            QStringLiteral("lines/statisticsPort=%1").arg(statisticsPort)});
    QVERIFY(service->start());

    QVERIFY(usePrivateAssets(build, dir.filePath("assets")));

    fixture.places.assets = dir.filePath("assets");
    fixture.start(service->base());
    fixture.config->setValue("aes/key", HarnessSecrets::aesKey);
    fixture.config->setValue("aes/iv", HarnessSecrets::aesIv);
    fixture.config->setValue("core/statisticsPort", QString::number(statisticsPort));
    fixture.core->setRestartDelay(std::chrono::milliseconds(0));
    auto proxy = std::make_unique<RecordingProxy>();
    proxyResets = proxy->cleared;
    fixture.platform.systemProxy = std::move(proxy);
    fixture.useCorePlatform();

    // A member: a fresh e-mail account has level 1.
    GlobalData::appData().userDevice.uuid = QStringLiteral("road-test-device");
    const Json body{{"loginType", "regEmail"},
                    {"account", "road@example.com"},
                    {"password", "long-password-1"},
                    {"device", GlobalData::appData().userDevice.toJson()},
                    {"referrer", nullptr}};
    const UserData user = awaitTask(fixture.api->login(body));
    GlobalData::appData().token = user.token;
    GlobalData::appData().userData = awaitTask(fixture.api->getUserInfo());
    QCOMPARE(GlobalData::appData().userData.level, 1);

    connect(fixture.core->onStateChanged(), &VeskCoreStatusStream::stateChanged, this,
            [this](VeskCoreStatus s) { seen << s; });
    controller = fixture.makeLine();
    QTRY_VERIFY_WITH_TIMEOUT(!controller->list().isEmpty(), 10000);
    QTRY_COMPARE(controller->vpnStatus(), VeskCoreStatus::disconnected);
    QLoggingCategory::setFilterRules(QStringLiteral("vesk.*.debug=true")); // the chattiest logs count too
    proxyPort = unusedPort();
    controller->setProxyPort(QString::number(proxyPort));
}

void TestConnectRoad::cleanupTestCase() {
    const QString token = GlobalData::appData().token.value_or(QString());
    QVERIFY(token.size() > 16);
    for (const QString& secret :
         {token, QString::fromLatin1(HarnessSecrets::aesKey), QString::fromLatin1(HarnessSecrets::aesIv)})
        QVERIFY2(!logs->anyContains(secret), "a secret reached a log line");
    if (controller && controller->vpnStatus() == VeskCoreStatus::connected)
        awaitTask(fixture.core->stopVPN());
    fixture.dropControllers();
    fixture.core.reset(); // kills every core the test started
    if (exitCore.state() == QProcess::Running) {
        exitCore.terminate();
        exitCore.waitForFinished(5000);
    }
    service.reset();
}

// A test that failed half-way leaves no connection and no settings to the next.
void TestConnectRoad::cleanup() {
    if (controller->vpnStatus() != VeskCoreStatus::disconnected) {
        controller->stop();
        QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::disconnected, 10000);
    }
    controller->setBypasserType(0);
    controller->setProxyPort(QString::number(proxyPort));
}

void TestConnectRoad::connectTrafficDisconnect() {
    // A level-1 line of type 0 ("jp"), with the protocol Auto.
    VpnLine chosen;
    for (const VpnLine& l : controller->list())
        if (l.level == 1 && l.type == 0)
            chosen = l;
    QVERIFY(chosen.id != 0);
    controller->setSelectLine(chosen);
    seen.clear();
    controller->startOrStop();
    QCOMPARE(controller->vpnStatus(), VeskCoreStatus::connecting);
    QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::connected, 15000);

    // The written configuration carries the port in both of the server's places.
    QFile written(VeskVPNConst::configPath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    QVERIFY(!text.contains("VESK_LOCAL_LISTEN_PORT"));
    QCOMPARE(text.count(QByteArray::number(proxyPort)), 2);
    const Json config = Json::parse(text.toStdString());
    QCOMPARE(config["experimental"]["cache_file"], Json::parse(R"({"enabled":false})"));

    // A page through the local proxy, the tunnel and the exit.
    PageServer pages;
    QNetworkAccessManager http;
    http.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxyPort));
    QTRY_VERIFY_WITH_TIMEOUT(
        pageThroughProxy(http, pages, "/through-the-tunnel").startsWith("page /through-the-tunnel"), 15000);

    // The statistics stream reports the bytes moved in each second: keep pages flowing until one arrives.
    QTRY_VERIFY_WITH_TIMEOUT(controller->trafficStarted(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT((pageThroughProxy(http, pages, "/more"), controller->traffic().downSpeed > 0),
                             15000);

    controller->startOrStop();
    QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::disconnected, 10000);
    QVERIFY(!controller->trafficStarted());
    QCOMPARE(*proxyResets, 1); // the client held the core it started
    QCOMPARE(seen, (QList<VeskCoreStatus>{VeskCoreStatus::connected, VeskCoreStatus::disconnecting,
                                          VeskCoreStatus::disconnected}));

    // A new connection opens a new statistics stream.
    controller->startOrStop();
    QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::connected, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(controller->trafficStream() != nullptr, 8000);
    controller->startOrStop();
    QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::disconnected, 10000);
}

// A website added to the bypass list reaches the next connection's configuration as a direct rule.
void TestConnectRoad::bypassWebsiteIsADirectRule() {
    auto websites = std::make_unique<AddWebsiteController>(fixture.presenters);
    websites->initData(1);
    websites->addWeb(QStringLiteral("direct.test"));
    controller->setBypasserType(1);
    controller->startOrStop();
    QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::connected, 15000);

    QFile written(VeskVPNConst::configPath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const Json rules = Json::parse(written.readAll().toStdString())["route"]["rules"];
    const Json direct = Json::parse(R"({"domain":["direct.test"],"outbound":"direct"})");
    QVERIFY2(std::find(rules.begin(), rules.end(), direct) != rules.end(), rules.dump().c_str());

    controller->startOrStop();
    QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::disconnected, 10000);
    websites->remove(QStringLiteral("direct.test"));
    controller->setBypasserType(0);
}

// Websites as people type them: the list keeps them, the core is given names it reads, so it starts,
// listens and carries pages; the entry that is no name is left out with a log line.
void TestConnectRoad::oddWebsitesStillConnect() {
    auto websites = std::make_unique<AddWebsiteController>(fixture.presenters);
    websites->initData(1);
    const QString tooLong = QString(254, u'a');
    const QStringList typed{"https://www.Example.com/path", "news.example ", "bücher.de", "*.example.com",
                            tooLong};
    for (const QString& t : typed)
        websites->addWeb(t);
    controller->setBypasserType(1);
    fixture.presenter->calls.clear();
    controller->startOrStop();
    QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::connected, 15000);

    PageServer pages;
    QNetworkAccessManager http;
    http.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxyPort));
    QTRY_VERIFY_WITH_TIMEOUT(pageThroughProxy(http, pages, "/odd").startsWith("page /odd"), 15000);
    QCOMPARE(controller->vpnStatus(), VeskCoreStatus::connected);
    QCOMPARE(fixture.presenter->calls, QStringList{});

    QFile written(VeskVPNConst::configPath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const Json rules = Json::parse(written.readAll().toStdString())["route"]["rules"];
    const Json direct = Json::parse(
        R"({"domain":["example.com","xn--bcher-kva.de","news.example","www.example.com"],"outbound":"direct"})");
    QVERIFY2(std::find(rules.begin(), rules.end(), direct) != rules.end(), rules.dump().c_str());
    QVERIFY(logs->anyContains(QStringLiteral("not a domain name: \"%1\"").arg(tooLong)));
    QCOMPARE(GlobalData::appData().bypassSiteList.size(), typed.size()); // kept as typed

    controller->startOrStop();
    QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::disconnected, 10000);
    for (const QString& t : typed)
        websites->remove(t);
    controller->setBypasserType(0);
}

// The port is stored as typed; the core is told its number.
void TestConnectRoad::portWithLeadingZeros() {
    controller->setProxyPort(QStringLiteral("00") + QString::number(proxyPort));
    fixture.presenter->calls.clear();
    controller->startOrStop();
    QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::connected, 15000);
    QFile written(VeskVPNConst::configPath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const Json config = Json::parse(written.readAll().toStdString());
    QCOMPARE(config["inbounds"][0]["listen_port"], Json(proxyPort));

    PageServer pages;
    QNetworkAccessManager http;
    http.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxyPort));
    QTRY_VERIFY_WITH_TIMEOUT(pageThroughProxy(http, pages, "/zeros").startsWith("page /zeros"), 15000);
    QCOMPARE(fixture.presenter->calls, QStringList{});

    controller->startOrStop();
    QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::disconnected, 10000);
    controller->setProxyPort(QString::number(proxyPort));
}

void TestConnectRoad::errorAnswerToastsAndDisconnects() {
    VpnLine missing;
    missing.id = 999;
    missing.level = 1;
    controller->setSelectLine(missing);
    fixture.presenter->calls.clear();
    seen.clear();
    controller->startOrStop();
    QCOMPARE(controller->vpnStatus(), VeskCoreStatus::connecting);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.presenter->calls, QStringList{"toast:Line not found"}, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(controller->vpnStatus(), VeskCoreStatus::disconnected, 10000);
    QCOMPARE(seen, (QList<VeskCoreStatus>{VeskCoreStatus::disconnecting, VeskCoreStatus::disconnected}));
}

QTEST_GUILESS_MAIN(TestConnectRoad)
#include "test_connect_road.moc"
