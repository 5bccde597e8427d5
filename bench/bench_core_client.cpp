// Connect and disconnect block the event loop while the core is ended by its file (a /proc scan);
// these measure that scan alone and a whole connect/stop cycle with the real core.
#include "channel/vesk_core_client.h"
#include "common/const.h"
#include "platform/platform_facilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <qcoro/qcorotask.h>

namespace {

// Never touch the machine's proxy from a benchmark.
class NoProxy : public SystemProxy {
public:
    QCoro::Task<> cleanSystemProxy() override { co_return; }
};

// This system's facilities but the system proxy, which the benchmark leaves alone. Never destroyed:
// the interrupt watch must not outlive the application object.
PlatformFacilities& platform() {
    static auto* facilities = [] {
        auto* f = new PlatformFacilities(PlatformFacilities::ofThisSystem());
        f->systemProxy = std::make_unique<NoProxy>();
        return f;
    }();
    return *facilities;
}

VeskCoreClient* g_core = nullptr; // main's

void BM_EndCoreByFile(benchmark::State& state) {
    const QString core = VeskVPNConst::corePath(); // not running: the scan finds nothing to end
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(platform().processKiller->killAll(core)));
}
BENCHMARK(BM_EndCoreByFile)->Unit(benchmark::kMicrosecond);

void BM_ConnectAndStop(benchmark::State& state) {
    const QString config = QStringLiteral(
        R"({"inbounds":[{"type":"mixed","tag":"mixed-in","listen":"127.0.0.1","listen_port":0}],)"
        R"("outbounds":[{"type":"direct","tag":"direct"}]})");
    for (auto _ : state) {
        QCoro::waitFor(g_core->startVPN(config));
        QCoro::waitFor(g_core->stopVPN());
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_ConnectAndStop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("vesk.core.debug=false\nvesk.core.info=false"));
    QTemporaryDir dir;
    Paths paths(dir.filePath(QStringLiteral("assets")));
    VeskVPNConst::setAppSupportPath(dir.filePath(QStringLiteral("support")));
    QDir().mkpath(VeskVPNConst::coreDirPath());
    if (!QFile::copy(QStringLiteral(VESK_CORE_EXECUTABLE), VeskVPNConst::corePath()))
        return 1;
    QFile::setPermissions(VeskVPNConst::corePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    VeskCoreClient core(
        {platform().processKiller.get(), platform().systemProxy.get(), platform().interrupt.get()});
    core.setRestartDelay(std::chrono::milliseconds(0));
    g_core = &core;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
