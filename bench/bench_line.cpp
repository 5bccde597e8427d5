// Grouping a large line list, and one latency sweep over many loopback listeners.
#include "controller/line_controller.h"
#include "controller_fixture.h"
#include "utils/tcp_ping_utils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

ControllerFixture& fixture()
{
    static ControllerFixture f;
    return f;
}

LineController& controller()
{
    static LineController* c = [] {
        fixture().start(QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
        return InstanceRegistry::put(std::make_unique<LineController>());
    }();
    return *c;
}

void BM_InitSection(benchmark::State& state)
{
    static const char* areas[] = {"auto", "us", "jp", "de", "sg", "gb", "fr", "nl", "ca", "au"};
    QList<VpnLine> lines;
    for (int i = 0; i < state.range(0); ++i) {
        VpnLine l;
        l.id = i;
        l.area = QString::fromLatin1(areas[i % 10]);
        l.level = i % 4;
        l.type = i % 4 == 3 ? 3 : i % 2;
        l.pingValue = (i * 37) % 900;
        lines.push_back(l);
    }
    controller().setList(lines);
    for (auto _ : state)
        controller().initSection();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InitSection)->Arg(5000)->Unit(benchmark::kMillisecond);

// All tests of a sweep run at once: its wall time should stay near the slowest single test.
void BM_PingSweep(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<QTcpServer>> listeners;
    QList<VpnLine> lines;
    for (int i = 0; i < n; ++i) {
        auto s = std::make_unique<QTcpServer>();
        s->listen(QHostAddress::LocalHost, 0);
        QObject::connect(s.get(), &QTcpServer::newConnection, s.get(), [raw = s.get()] {
            while (auto* c = raw->nextPendingConnection())
                c->deleteLater();
        });
        VpnLine l;
        l.id = i;
        l.area = QStringLiteral("us");
        l.connAddress = QStringLiteral("127.0.0.1");
        l.connPort = s->serverPort();
        lines.push_back(l);
        listeners.push_back(std::move(s));
    }
    controller().setList(lines);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200) // let the controller's own start-up notifications pass
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    qint64 slowest = 0;
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controller().setList(lines); // every line unmeasured again
        state.ResumeTiming();
        QSignalSpy done(&controller(), &BaseController::updated);
        controller().ping();
        while (done.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.PauseTiming();
        int measured = 0;
        for (const VpnLine& l : controller().list())
            measured += l.pingValue < TcpPingUtils::kFailed;
        state.counters["measured_at_notify"] = measured;
        state.counters["notifies"] = done.size();
        state.ResumeTiming();
        failed = 0;
        for (const VpnLine& l : controller().list()) {
            if (l.pingValue >= TcpPingUtils::kFailed)
                ++failed;
            else
                slowest = std::max(slowest, l.pingValue);
        }
    }
    state.counters["slowest_single_ms"] = static_cast<double>(slowest);
    state.counters["failed"] = failed;
}
BENCHMARK(BM_PingSweep)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
