// The connect road on loopback as the home page's button runs it, without the one-second wait before
// the core starts: from LineController::start() to `connected`. Beside it, in the same run, its two
// floors: the line-configuration request alone and starting the core process alone. And a latency
// sweep of the stand-in service's own lines and of 5,000 such lines, all answered by one exit core on
// loopback, with the slowest single test as its peer. Run it in a network namespace of its own
// (bench/connect.sh): the core's statistics port is the fixed 9090.
#include "channel/vesk_core_client.h"
#include "common/app_config.h"
#include "controller/line_controller.h"
#include "controller/rule_files.h"
#include "controller_fixture.h"
#include "http/app_api.h"
#include "platform/system_proxy.h"
#include "service_harness.h"
#include "support/await_task.h"
#include "support/private_assets.h"
#include "utils/encrypt_utils.h"
#include "utils/tcp_ping_utils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

namespace {

// Never touch the machine's proxy from a benchmark.
class NoProxy final : public SystemProxy {
public:
    // The override is an already finished coroutine, so whatever awaits the proxy clean-up resumes
    // at once and nothing on the system is changed.
    QCoro::Task<> cleanSystemProxy() override { co_return; }
};

// Listening on port 0 makes the system pick an unused loopback port, which serverPort() reads
// back; the probe closes when it leaves scope, so the port is only known to be free at that moment
// and serverPort() gives 0 if listen failed.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Runs the event loop until the predicate holds, waking at least every 5 ms to test it again;
// there is no timeout, so a condition that never comes true hangs the run.
void spinUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

struct Stack {
    // Holds the exit core and its configuration, the service's data and the private assets; all of
    // it goes when the Stack is destroyed.
    QTemporaryDir dir;
    // The far end of every line: a core listening for SOCKS on exitPort with a direct outbound.
    QProcess exitCore;
    quint16 exitPort = 0;
    std::unique_ptr<ServiceProcess> service;
    ControllerFixture fixture;
    LineController* controller = nullptr;
    // The list as the controller held it after its own first sweep; BM_StandInSweep tests exactly
    // these lines for its argument 0.
    QList<VpnLine> serviceLines;
    // The request body for the selected line, kept so BM_LineConfigRequest asks for the same
    // configuration the connect road fetches.
    Json configBody;
    QString core;
    // Filled by start() after the placeholder port and the rules are applied, so the process-start
    // floor launches the core on what the road would launch it on.
    QString config; // what the road writes for the core, for the process-start floor

    // Returns false at the first step that fails, leaving the Stack partly built; main then exits
    // with 1 and no benchmark runs.
    bool start() {
        const QString build = QStringLiteral(VESK_BUILD_DIR);
        const QString builtCore = build + QStringLiteral("/data/assets/bin/vesk_core");
        exitPort = freePort();
        QDir().mkpath(dir.filePath("exit"));
        if (!QFile::copy(builtCore, dir.filePath("exit/vesk_core")))
            return false;
        QFile exitConfig(dir.filePath("exit/config.json"));
        if (!exitConfig.open(QIODevice::WriteOnly))
            return false;
        exitConfig.write(QByteArray::fromStdString(Json{
            {"inbounds",
             Json::array(
                 {{{"type", "socks"}, {"tag", "in"}, {"listen", "127.0.0.1"}, {"listen_port", exitPort}}})},
            {"outbounds", Json::array({{{"type", "direct"}, {"tag", "direct"}}})}}
                                                       .dump()));
        exitConfig.close();
        exitCore.start(dir.filePath("exit/vesk_core"),
                       {"run", "-c", exitConfig.fileName(), "-D", dir.filePath("exit")});
        // waitForStarted only confirms the process was launched, not that its listener is already
        // up.
        if (!exitCore.waitForStarted())
            return false;

        QDir().mkpath(dir.filePath("service"));
        service = std::make_unique<ServiceProcess>(dir.filePath("service"));
        // Points the service's lines at the exit core's port, so a line connected through the
        // client ends at the exit core.
        service->writeSettings({QStringLiteral("lines/exitPort=%1").arg(exitPort)});
        if (!service->start())
            return false;

        core = dir.filePath("assets/bin/vesk_core");
        if (!usePrivateAssets(build, dir.filePath("assets")))
            return false;

        fixture.places.assets = dir.filePath("assets");
        fixture.start(service->base());
        // The harness's AES key and IV go into the configuration so the client can decrypt the
        // line configurations the service sends.
        fixture.config->setValue("aes/key", HarnessSecrets::aesKey);
        fixture.config->setValue("aes/iv", HarnessSecrets::aesIv);
        // With no restart delay, the stop and the next start in BM_ConnectRoad do not wait on a
        // timer.
        fixture.core->setRestartDelay(std::chrono::milliseconds(0));
        // The proxy facility is swapped for NoProxy before useCorePlatform() is called.
        fixture.platform.systemProxy = std::make_unique<NoProxy>();
        fixture.useCorePlatform();

        // A member: a fresh e-mail account has level 1.
        GlobalData::appData().userDevice.uuid = QStringLiteral("bench-device");
        const Json body{{"loginType", "regEmail"},
                        {"account", "bench@example.com"},
                        {"password", "long-password-1"},
                        {"device", GlobalData::appData().userDevice.toJson()},
                        {"referrer", nullptr}};
        // The token is stored before getUserInfo() is awaited, so that call is made as the
        // signed-in user.
        GlobalData::appData().token = awaitTask(fixture.api->login(body)).token;
        GlobalData::appData().userData = awaitTask(fixture.api->getUserInfo());

        controller = fixture.makeLine();
        // Waits for the controller's first line list from the service, then lets 1.5 s pass so the
        // sweep it starts by itself is over before the list is copied.
        spinUntil([this] { return !controller->list().isEmpty(); });
        QElapsedTimer settle; // the controller's own first sweep
        settle.start();
        spinUntil([&settle] { return settle.elapsed() > 1500; });
        serviceLines = controller->list();
        // A fresh free port for the local proxy; the configuration below has it in place of
        // VESK_LOCAL_LISTEN_PORT.
        controller->setProxyPort(QString::number(freePort()));
        // Selects a level-1 line of type 0; when several match the last one stays selected, and
        // when none does the controller's own selection is kept.
        for (const VpnLine& l : serviceLines)
            if (l.level == 1 && l.type == 0)
                controller->setSelectLine(l);

        const VpnLine line = controller->selectLine();
        configBody = Json{{"id", line.id}, {"level", line.level}, {"appType", "pc"}, {"type", 0}};
        // The same request, decryption, port substitution and rule rewrite the road performs, done
        // once here to give the core-start floor its configuration file.
        config = EncryptUtils::aesDecrypt(awaitTask(fixture.api->getLineConfig(configBody)).configData);
        config.replace(QStringLiteral("VESK_LOCAL_LISTEN_PORT"), controller->proxyPort());
        RuleFiles rules;
        QCoro::waitFor(rules.init());
        config = rules.rewrite(config);
        return true;
    }

    // Controllers go before the core client, whose reset ends the cores they started; the exit
    // core is then asked to terminate and given up to 5 s.
    ~Stack() {
        fixture.dropControllers();
        fixture.core.reset(); // kills every core the benchmark started
        exitCore.terminate();
        exitCore.waitForFinished(5000);
    }
};

// Set by main only after start() succeeds and cleared before the Stack is destroyed.
Stack* stack = nullptr;

void BM_ConnectRoad(benchmark::State& state) {
    LineController& line = *stack->controller;
    for (auto _ : state) {
        // The task from start() is not awaited; it is held until the iteration ends while the loop
        // polls the status, so the timed span runs from start() to the first `connected`.
        QCoro::Task<> road = line.start();
        spinUntil([&line] { return line.vpnStatus() == VeskCoreStatus::connected; });
        // Stopping and waiting for `disconnected` is untimed, so every iteration begins from the
        // same disconnected state.
        state.PauseTiming();
        line.stop();
        spinUntil([&line] { return line.vpnStatus() == VeskCoreStatus::disconnected; });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConnectRoad)->Unit(benchmark::kMillisecond)->Iterations(20);

// Floor one: only the line-configuration request, with the same body as the road.
void BM_LineConfigRequest(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(awaitTask(stack->fixture.api->getLineConfig(stack->configBody)));
}
BENCHMARK(BM_LineConfigRequest)->Unit(benchmark::kMillisecond)->Iterations(20);

// Floor two: the configuration file is written once, then each iteration times the launch up to
// waitForStarted; killing the process and waiting for it to exit is untimed.
void BM_CoreProcessStart(benchmark::State& state) {
    const QString path = stack->dir.filePath("floor-config.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        state.SkipWithError("cannot write the configuration");
    file.write(stack->config.toUtf8());
    file.close();
    for (auto _ : state) {
        QProcess core;
        core.start(stack->core, {"run", "-c", path, "-D", QFileInfo(stack->core).absolutePath()});
        core.waitForStarted();
        state.PauseTiming();
        core.kill();
        core.waitForFinished();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CoreProcessStart)->Unit(benchmark::kMillisecond)->Iterations(20);

// 0: the stand-in's own list; n: n lines of the same kind (TCP tests of the exit core's port).
void BM_StandInSweep(benchmark::State& state) {
    // For a positive argument the list is replaced by that many lines, ids from 1, all pointing at
    // the exit core's port; with 5000 every test opens a TCP connection to that one port.
    QList<VpnLine> lines = stack->serviceLines;
    if (state.range(0) > 0) {
        lines.clear();
        for (int i = 0; i < state.range(0); ++i) {
            VpnLine l;
            l.id = i + 1;
            l.area = QStringLiteral("us");
            l.connAddress = QStringLiteral("127.0.0.1");
            l.connPort = stack->exitPort;
            lines.push_back(l);
        }
    }
    LineController& line = *stack->controller;
    qint64 slowest = 0;
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        line.setList(lines); // every line unmeasured again
        // The spy exists before ping() is called, so the first `updated` after the sweep starts is
        // caught.
        QSignalSpy done(&line, &BaseController::updated);
        state.ResumeTiming();
        line.ping();
        spinUntil([&done] { return !done.isEmpty(); });
        state.PauseTiming();
        // `failed` is reset every iteration and reports the last sweep only, while `slowest` keeps
        // the maximum over all iterations.
        failed = 0;
        for (const VpnLine& l : line.list()) {
            // A figure at or above TcpPingUtils::kFailed marks a failed test, so it is counted and
            // kept out of the slowest figure.
            if (l.pingValue >= TcpPingUtils::kFailed)
                ++failed;
            else
                slowest = std::max(slowest, l.pingValue);
        }
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["slowest_single_ms"] = static_cast<double>(slowest);
    state.counters["failed"] = failed;
}
BENCHMARK(BM_StandInSweep)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Silences debug and info output of every vesk category and warnings of vesk.line, so log
    // output does not mix with the benchmark tables.
    QLoggingCategory::setFilterRules(
        QStringLiteral("vesk.*.debug=false\nvesk.*.info=false\nvesk.line.warning=false"));
    Stack s;
    if (!s.start()) {
        std::fprintf(stderr, "bench_connect: the local stack did not start\n");
        return 1;
    }
    stack = &s;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stack = nullptr;
    return 0;
}
