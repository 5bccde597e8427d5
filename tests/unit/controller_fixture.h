#pragma once

// Shared set-up of the controller tests: a fresh AppData in test folders, no real credential store,
// every address of the client on loopback, a recording presenter, and the controllers the test makes.

#include "channel/vesk_core_client.h"
#include "common/app_config.h"
#include "common/const.h"
#include "common/global_data.h"
#include "controller/common_controller.h"
#include "controller/controller_links.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "http/app_api.h"
#include "http/app_http.h"
#include "platform/credential_store.h"
#include "platform/platform_facilities.h"
#include "recording_presenter.h"
#include "support/memory_credentials.h"
#include "support/recording_launch.h"
#include "support/scripted_http_server.h"
#include "utils/ip_util/ip_utils.h"
#include "utils/tcp_ping_utils.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct ControllerFixture {
    QTemporaryDir support;
    // What the controllers the test makes (and the pages over them) show through; start() plugs a
    // fresh recorder in, a window its own presenter.
    PresenterSwitch presenters;
    RecordingPresenter* presenter = nullptr;
    RecordingLaunch launch; // launch at log-in for the shell controllers the test makes
    // This system's facilities for the core client and the latency tests; a test may replace one and
    // hand them over again (useCorePlatform, TcpPingUtils::usePingTool).
    PlatformFacilities platform;
    // Every store handed to the record store stays until the fixture goes: a read may still be out.
    std::vector<std::unique_ptr<MemoryCredentials>> stores;
    // The state holders as the application context makes them, fresh for every start().
    Paths::Places places; // where start() points them (empty: what a Paths alive names)
    std::optional<Paths> paths;
    std::optional<AppConfig> config;
    std::optional<GlobalData> record;
    std::optional<AppHttp> http;
    std::optional<AppApi> api; // over http
    std::optional<IpUtils> geo;
    std::optional<VeskCoreClient> core;

    // Retry waits a hundredth of the client's.
    static constexpr AppHttpTimes kQuickRetries{AppHttp::timeoutMs, 0.01};

    // The credential store the record store uses now.
    MemoryCredentials* credentials() const { return stores.empty() ? nullptr : stores.back().get(); }
    MemoryCredentials* useCredentials(std::unique_ptr<MemoryCredentials> store) {
        stores.push_back(std::move(store));
        record->useCredentialStore(stores.back().get());
        return stores.back().get();
    }
    void useCorePlatform() {
        core->usePlatform(
            {platform.processKiller.get(), platform.systemProxy.get(), platform.interrupt.get()});
    }
    // The backend client's patience for the calls that start from now on.
    void useHttp(AppHttpTimes times = {}) { http->setTimes(times); }

    ~ControllerFixture() {
        dropControllers();
        TcpPingUtils::usePingTool(nullptr);
    }

    // The controllers the test has made (null where it made none). Each is made once and connected to
    // those made before it as the application context connects them; they stay until the next start.
    UserController* user() const { return m_user.get(); }
    LineController* line() const { return m_line.get(); }
    CommonController* common() const { return m_common.get(); }

    UserController* makeUser() {
        if (!m_user) {
            m_user = std::make_unique<UserController>(presenters, *api, *geo);
            connectMade(m_user.get(), nullptr);
        }
        return m_user.get();
    }
    LineController* makeLine() {
        if (!m_line) {
            m_line = std::make_unique<LineController>(presenters, *api, *core);
            connectMade(nullptr, m_line.get());
        }
        return m_line.get();
    }
    CommonController* makeCommon() {
        if (!m_common) {
            m_common = std::make_unique<CommonController>(launch);
            connectShell(*m_common, m_user.get(), m_line.get());
        }
        return m_common.get();
    }
    // All three in the application's order: the account, the lines, the shell.
    void makeControllers() {
        makeUser();
        makeLine();
        makeCommon();
    }
    // The shell first: what may still reach the others goes before them.
    void dropControllers() {
        m_common.reset();
        m_line.reset();
        m_user.reset();
    }

    // Points every address of the client at `base` (a scripted server), or at a refused port.
    void start(const QString& base) {
        QStandardPaths::setTestModeEnabled(true);
        dropControllers();
        core.reset();
        geo.reset();
        api.reset();
        http.reset();
        record.reset();
        config.reset();
        paths.reset();
        paths.emplace(places);
        config.emplace();
        record.emplace();
        http.emplace();
        api.emplace(*http);
        geo.emplace();
        QDir(QFileInfo(GlobalData::preferenceFilePath()).absolutePath()).removeRecursively();
        useCredentials(std::make_unique<MemoryCredentials>());
        if (!platform.processKiller)
            platform = PlatformFacilities::ofThisSystem();
        TcpPingUtils::usePingTool(platform.ping.get());
        core.emplace(VeskCoreClient::Platform{});
        useCorePlatform();
        QCoro::waitFor(GlobalData::init());
        VeskVPNConst::setAppSupportPath(support.path());
        const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort());
        for (const char* key : {"api/base", "web/base", "geo/base"})
            config->setValue(QString::fromLatin1(key), base);
        for (const char* key :
             {"geo/ipapiCo", "geo/geoJs", "geo/ipApi", "google/authorize", "google/token", "apple/authorize"})
            config->setValue(QString::fromLatin1(key), refused);
        // A connection's traffic read never reaches another run's core on the default port.
        config->setValue(QStringLiteral("core/statisticsPort"),
                         QString::number(ScriptedHttpServer::closedPort()));
        presenter = RecordingPresenter::plugInto(presenters);
    }

    // Start-up as the client runs it: the record restored, the credential store (holding `token`)
    // asked later and answering only once its holdReads is cleared. Call before making controllers:
    // they hold parts of the record.
    MemoryCredentials* restoreWithHeldToken(const QString& token) {
        record.reset();
        record.emplace();
        MemoryCredentials* store = useCredentials(std::make_unique<MemoryCredentials>());
        store->token = token;
        store->holdReads = true;
        GlobalData::restoreRecord();
        return store;
    }

private:
    // The links of the one just made (user or line) to those there before it.
    void connectMade(UserController* user, LineController* line) {
        if (user && m_line)
            connectAccountAndLines(*user, *m_line);
        if (line && m_user)
            connectAccountAndLines(*m_user, *line);
        if (m_common)
            connectShell(*m_common, user, line);
    }

    std::unique_ptr<UserController> m_user;
    std::unique_ptr<LineController> m_line;
    std::unique_ptr<CommonController> m_common;
};
