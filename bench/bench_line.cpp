// Grouping a large line list, and one latency sweep over many loopback listeners.
//   cmake --build build/release --target bench_line && bench/latency_sweep.sh
#include "controller/line_controller.h"
#include "controller_fixture.h"
#include "utils/tcp_ping_utils.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

ControllerFixture& fixture() {
    static ControllerFixture f;
    return f;
}

LineController& controller() {
    static LineController* c = [] {
        fixture().start(QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
        return fixture().makeLine();
    }();
    return *c;
}

void BM_InitSection(benchmark::State& state) {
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

// Loopback listeners served by a thread of their own, outside the client's loop, as remote servers
// would be: they accept and close at once. One listener per 500 lines keeps every backlog short.
class Listeners {
public:
    explicit Listeners(int lines) {
        for (int i = 0; i < (lines + 499) / 500; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t size = sizeof address;
            if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
                ::listen(fd, SOMAXCONN) != 0 ||
                ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
                throw std::runtime_error("no loopback listener");
            m_fds.push_back(fd);
            m_ports.push_back(ntohs(address.sin_port));
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~Listeners() {
        m_stop = true;
        m_thread.join();
        for (int fd : m_fds)
            ::close(fd);
    }
    quint16 portFor(int line) const { return m_ports[static_cast<std::size_t>(line) % m_ports.size()]; }

private:
    void serve() {
        std::vector<pollfd> polled;
        for (int fd : m_fds)
            polled.push_back({fd, POLLIN, 0});
        while (!m_stop) {
            if (::poll(polled.data(), polled.size(), 20) <= 0)
                continue;
            for (const pollfd& p : polled) {
                int accepted;
                while ((accepted = ::accept4(p.fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0)
                    ::close(accepted);
            }
        }
    }

    std::vector<int> m_fds;
    std::vector<quint16> m_ports;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

std::map<int, double> g_sweepMs;   // mean wall time of a sweep, by line count
std::map<int, qint64> g_slowestMs; // the slowest figure any sweep reported, by line count

// All tests of a sweep start at once. Its wall time should grow with the line count, and the figure
// each line gets should be its own handshake's, not the time the loop took to reach it.
void BM_PingSweep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Listeners listeners(n);
    QList<VpnLine> lines;
    for (int i = 0; i < n; ++i) {
        VpnLine l;
        l.id = i;
        l.area = QStringLiteral("us");
        l.connAddress = QStringLiteral("127.0.0.1");
        l.connPort = listeners.portFor(i);
        lines.push_back(l);
    }
    controller().setList(lines);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200) // let the controller's own start-up notifications pass
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    qint64 slowest = 0;
    int failed = 0;
    double totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controller().setList(lines); // every line unmeasured again
        state.ResumeTiming();
        QElapsedTimer wall;
        wall.start();
        QSignalSpy done(&controller(), &BaseController::updated);
        controller().ping();
        while (done.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        totalMs += static_cast<double>(wall.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        int measured = 0;
        for (const VpnLine& l : controller().list())
            measured += l.pingValue < TcpPingUtils::kFailed;
        state.counters["measured_at_notify"] = measured;
        state.counters["notifies"] = static_cast<double>(done.size());
        failed = 0;
        for (const VpnLine& l : controller().list()) {
            if (l.pingValue >= TcpPingUtils::kFailed)
                ++failed;
            else
                slowest = std::max(slowest, l.pingValue);
        }
        // The closed connections' sockets go before the next sweep.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["slowest_reported_ms"] = static_cast<double>(slowest);
    state.counters["failed"] = failed;
    g_sweepMs[n] = totalMs / static_cast<double>(state.iterations());
    g_slowestMs[n] = slowest;
}
BENCHMARK(BM_PingSweep)->Arg(10)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// --qt-dispatcher: the loop on Qt's own dispatcher instead of glib's, which the client runs on, to
// compare the two.
int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[argc - 1], "--qt-dispatcher") == 0) {
        --argc;
        qputenv("QT_NO_GLIB", QByteArray("1"));
    }
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0) { // a socket per line, and the listeners' ends
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nevent dispatcher: %s\n", QAbstractEventDispatcher::instance()->metaObject()->className());
    for (const auto& [n, ms] : g_sweepMs)
        std::printf("  sweep of %5d lines %9.1f ms, slowest figure reported %lld ms\n", n, ms,
                    static_cast<long long>(g_slowestMs[n]));
    if (g_sweepMs.count(1000) && g_sweepMs.count(5000))
        std::printf("  sweep 5000 / (5 x sweep 1000) = %.2f\n", g_sweepMs[5000] / (5 * g_sweepMs[1000]));
    return 0;
}
