#include "app_context.h"
#include "channel/vesk_core_client.h"
#include "common/app_config.h"
#include "common/const.h"
#include "common/global_data.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "http/app_http.h"
#include "recording_presenter.h"
#include "support/log_capture.h"
#include "support/memory_credentials.h"
#include "support/scripted_http_server.h"
#include "utils/tcp_ping_utils.h"

#include <QtTest>
#include <qcoro/qcorotask.h>

#include <stdexcept>

namespace {

class FakeKiller final : public ProcessKiller {
public:
    QCoro::Task<bool> killAll(QString path) override {
        asked << path;
        co_return found;
    }
    QStringList asked;
    bool found = true;
};

class CountingProxy final : public SystemProxy {
public:
    QCoro::Task<> cleanSystemProxy() override {
        ++*cleaned;
        co_return;
    }
    std::shared_ptr<int> cleaned = std::make_shared<int>(0);
};

class FixedPing final : public PingTool {
public:
    QCoro::Task<std::optional<double>> firstReply(QString) override { co_return 23.9; }
};

class ForeignLocalProxy final : public LocalProxyPlatform {
public:
    ForeignLocalProxy()
        : LocalProxyPlatform(&kOwnToken) {}
    QCoro::Task<std::optional<ProxySetting>> getProxySettings() override { co_return ProxySetting{}; }
    static inline const char kOwnToken = 0;
};

// This system's facilities with fakes wherever one would touch the machine or another test's core.
struct Fakes {
    MemoryCredentials* credentials;
    FakeKiller* killer;
    std::shared_ptr<int> proxyResets;
};

PlatformFacilities facilitiesWith(Fakes& fakes) {
    PlatformFacilities f = PlatformFacilities::ofThisSystem();
    auto credentials = std::make_unique<MemoryCredentials>();
    auto killer = std::make_unique<FakeKiller>();
    auto proxy = std::make_unique<CountingProxy>();
    fakes = {credentials.get(), killer.get(), proxy->cleaned};
    f.credentials = std::move(credentials);
    f.processKiller = std::move(killer);
    f.systemProxy = std::move(proxy);
    f.ping = std::make_unique<FixedPing>();
    return f;
}

// The record read, every address of the client on a refused loopback port whatever the settings
// file says, and quick retries.
void prepareForControllers(AppContext& context) {
    QCoro::waitFor(GlobalData::init());
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort());
    for (const char* key : {"api/base", "web/base", "geo/base", "geo/ipapiCo", "geo/geoJs", "geo/ipApi"})
        context.config().setValue(QString::fromLatin1(key), refused);
    context.http().setTimes(AppHttpTimes{AppHttp::timeoutMs, 0.01});
}

} // namespace

class TestAppContext : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void partsWorkWithTheContextsFacilities();
    void aContextGoneLeavesNoFacilityBehind();
    void aNewContextStartsFresh();
    void localProxyPlatformNeedsTheToken();
    void controllersAnswerEachOther();
    void presenterForwardsOnlyWhilePlugged();
    void controllersFollowTheContextsCore();

private:
    QTemporaryDir m_dir;
};

void TestAppContext::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void TestAppContext::partsWorkWithTheContextsFacilities() {
    Fakes fakes{};
    AppContext context(facilitiesWith(fakes));
    fakes.credentials->token = QStringLiteral("kept-session");

    GlobalData::restoreRecord();
    QCoro::waitFor(GlobalData::readToken());
    QCOMPARE(GlobalData::appData().token, std::optional<QString>(QStringLiteral("kept-session")));
    QCOMPARE(fakes.credentials->reads, 1);

    QVERIFY(QCoro::waitFor(context.core().endLeftCore()));
    QCOMPARE(fakes.killer->asked, QStringList{VeskVPNConst::corePath()});
    QCOMPARE(*fakes.proxyResets, 1);

    QCOMPARE(QCoro::waitFor(TcpPingUtils::icmpPing(QStringLiteral("127.0.0.1"))), qint64(23));
}

void TestAppContext::aContextGoneLeavesNoFacilityBehind() {
    {
        Fakes fakes{};
        AppContext context(facilitiesWith(fakes));
    }
    // A record store made after it keeps the token in memory, as where no store answers.
    GlobalData record;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no protected credential store"));
    QCoro::waitFor(GlobalData::init());
    GlobalData::appData().token = QStringLiteral("in-memory");
    GlobalData::saveAppData();
    GlobalData::flush();
    QCOMPARE(GlobalData::appData().token, std::optional<QString>(QStringLiteral("in-memory")));

    QCOMPARE(QCoro::waitFor(TcpPingUtils::icmpPing(QStringLiteral("127.0.0.1"))), TcpPingUtils::kFailed);
}

// What one context held (the record, a setting, the folders, the core's last status) is not there
// for the next: each starts from nothing, as a new run of the client does.
void TestAppContext::aNewContextStartsFresh() {
    {
        Fakes fakes{};
        AppContext context(facilitiesWith(fakes));
        GlobalData::restoreRecord();
        QCoro::waitFor(GlobalData::readToken());
        GlobalData::appData().token = QStringLiteral("first-run");
        GlobalData::appData().currentLocale = QStringLiteral("de");
        context.config().setValue(QStringLiteral("api/base"), QStringLiteral("http://127.0.0.1:1"));
        VeskVPNConst::setAppSupportPath(m_dir.path());
        QCoro::waitFor(context.core().stopVPN());
        QCOMPARE(context.core().lastAnnounced(), VeskCoreStatus::disconnected);
    }
    Fakes fakes{};
    AppContext context(facilitiesWith(fakes));
    QCOMPARE(GlobalData::appData().token, AppData().token);
    QCOMPARE(GlobalData::appData().currentLocale, AppData().currentLocale);
    QVERIFY(AppConfig::apiBase() != QStringLiteral("http://127.0.0.1:1"));
    QVERIFY(!VeskVPNConst::hasAppSupportPath());
    VeskVPNConst::setAppSupportPath(m_dir.path()); // once per context, not once per process
    QCOMPARE(context.core().lastAnnounced(), VeskCoreStatus::none);
}

void TestAppContext::localProxyPlatformNeedsTheToken() {
    Fakes fakes{};
    AppContext context(facilitiesWith(fakes));
    LocalProxyPlatform* before = &context.localProxy();
    QVERIFY(!context.setLocalProxyPlatform(std::make_unique<ForeignLocalProxy>()));
    QVERIFY(!context.setLocalProxyPlatform(nullptr));
    QCOMPARE(&context.localProxy(), before);
    QVERIFY(context.setLocalProxyPlatform(std::make_unique<MethodChannelLocalProxy>()));
    QVERIFY(&context.localProxy() != before);
    QCOMPARE(QCoro::waitFor(LocalProxy(context.localProxy()).getProxySettings()).has_value(), false);
}

// What starts in one of the context's controllers and ends in another arrives there.
void TestAppContext::controllersAnswerEachOther() {
    Fakes fakes{};
    AppContext context(facilitiesWith(fakes));
    prepareForControllers(context);
    RecordingPresenter* presenter = RecordingPresenter::plugInto(context.presenter());
    LogCapture log;
    context.createControllers();

    // A new place of the device: the line list is asked for anew, after the start-up's own request
    // (the backend is a refused port).
    const QString refreshFailed = QStringLiteral("line list refresh failed");
    QTRY_VERIFY(log.anyContains(refreshFailed));
    log.clear();
    Q_EMIT context.user().devicePlaced();
    QTRY_VERIFY(log.anyContains(refreshFailed));

    // A line above a member's level: the purchase page, under its overlay, instead of a connection.
    GlobalData::appData().userData.level = 1;
    VpnLine premium;
    premium.id = 11;
    premium.level = 3;
    presenter->calls.clear();
    context.line().selectVpnLine(premium);
    QCOMPARE(presenter->calls.value(0), QStringLiteral("loading"));
    QCOMPARE(context.line().vpnStatus(), VeskCoreStatus::disconnected);

    // A sign-out, answered or not, ends on the home tab.
    context.common().toPage(QStringLiteral("msg"));
    QCoro::waitFor(context.user().logout());
    QCOMPARE(context.common().currentPage(), CommonController::pages().indexOf(QStringLiteral("home")));
}

// What every part shows goes to the log until the window plugs its presenter in, all of it to that
// presenter then, and to the log again once the window's presenter is unplugged at the end.
void TestAppContext::presenterForwardsOnlyWhilePlugged() {
    Fakes fakes{};
    AppContext context(facilitiesWith(fakes));
    PresenterSwitch& shown = context.presenter();
    LogCapture log;
    shown.showToast(QString()); // a failure without a text of its own
    shown.showVipDialog();
    const QString connectFail = S::current().connectFail();
    QCOMPARE(log.lines("vesk.presenter"), (QStringList{QStringLiteral("toast: ") + connectFail,
                                                       QStringLiteral("membership-expired dialog")}));

    RecordingPresenter* plugged = RecordingPresenter::plugInto(shown);
    QCOMPARE(shown.plugged(), plugged);
    log.clear();
    int updates = 0;
    shown.showToast(QString());
    shown.showToast(QStringLiteral("Saved"));
    shown.showLoading();
    shown.dismissLoading();
    shown.showVipDialog();
    shown.showPremiumDialog();
    shown.showRewardDialog(5);
    QVERIFY(shown.showUpdateDialog(QStringLiteral("v2"), QStringLiteral("notes"), true, [&] { ++updates; }));
    shown.dismissUpdateDialog();
    shown.navigateBack();
    shown.replaceMainPage();
    shown.openUrl(QStringLiteral("http://127.0.0.1:9/help"));
    QCOMPARE(plugged->calls,
             (QStringList{QStringLiteral("toast:") + connectFail, "toast:Saved", "loading", "dismiss",
                          "vipDialog", "premiumDialog", "reward:5", "update:v2|notes|forced", "updateClosed",
                          "back", "replaceMainPage", "open:http://127.0.0.1:9/help"}));
    plugged->updateAction();
    QCOMPARE(updates, 1);
    QVERIFY(log.lines("vesk.presenter").isEmpty());

    shown.unplug();
    QVERIFY(!shown.plugged());
    shown.showToast(QStringLiteral("Press again to exit"));
    QCOMPARE(log.lines("vesk.presenter"), QStringList{QStringLiteral("toast: Press again to exit")});
}

// The line controller hears the core client the context handed it, not whichever one was made last.
void TestAppContext::controllersFollowTheContextsCore() {
    Fakes fakes{};
    AppContext context(facilitiesWith(fakes));
    prepareForControllers(context);
    VeskVPNConst::setAppSupportPath(m_dir.path());
    FakeKiller killer;
    CountingProxy proxy;
    VeskCoreClient other({&killer, &proxy, context.platform().interrupt.get()}); // made after the context's
    RecordingPresenter::plugInto(context.presenter());
    context.createControllers();
    QTRY_COMPARE(context.line().vpnStatus(), VeskCoreStatus::disconnected);
    QList<VeskCoreStatus> heard; // each change of the controller's status
    connect(&context.line(), &BaseController::updated, this, [&heard, &context] {
        const VeskCoreStatus now = context.line().vpnStatus();
        if (now != heard.value(heard.size() - 1, VeskCoreStatus::disconnected))
            heard << now;
    });

    QCoro::waitFor(other.stopVPN());
    QCoro::waitFor(other.onStateChanged()->delivered());
    QCOMPARE(heard, QList<VeskCoreStatus>());
    QCoro::waitFor(context.core().stopVPN());
    QCoro::waitFor(context.core().onStateChanged()->delivered());
    QCOMPARE(heard, (QList<VeskCoreStatus>{VeskCoreStatus::disconnecting, VeskCoreStatus::disconnected}));
}

QTEST_GUILESS_MAIN(TestAppContext)
#include "test_app_context.moc"
