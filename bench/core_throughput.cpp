// Throughput of the core's mixed inbound (SOCKS5 CONNECT) against a loopback sink: 1 GiB over 1, 8
// and 100 concurrent connections, the same straight to the sink, and the same through microsocks and
// dante-server (danted) as peer SOCKS5 proxies, all on loopback. Then the connection rate: short
// connections through each proxy to an origin that sends one byte at once, with the median and 99th
// percentile time from connecting to that first byte. Prints the figures and the ratios at the end.
// With VESK_CORE_BEFORE naming an earlier vesk_core, that one is measured in the same run as well.
// Per GiB it also prints the CPU time this program's threads (writers and sink) and the proxy's took and
// the time they were ready to run but waited for a CPU, and how often the proxy's threads were put on one:
// on a loaded machine that wait, not the proxy, sets the figure, and the proxy's CPU time comes on top of
// what the same bytes cost straight. --bench-cpus=LIST and --proxy-cpus=LIST (e.g. 0-3 and 4-7) keep this
// program and the proxies on separate CPUs, so a proxy's own ceiling is not hidden by the writers' and
// the sink's copying competing with it for the same CPUs.
#include <benchmark/benchmark.h>

#include <asio/co_spawn.hpp>
#include <asio/connect.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/redirect_error.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using asio::awaitable;
using asio::ip::tcp;

constexpr std::uint64_t totalBytes = 1ull << 30;
constexpr int rateConnections = 4000; // short connections per proxy, 8 at a time
constexpr int rateParallel = 8;
constexpr std::size_t bufferSize = 256 * 1024;

// The CPU sets given on the command line; empty: all of them.
std::optional<cpu_set_t> g_benchCpus, g_proxyCpus;

std::optional<cpu_set_t> parseCpuList(std::string_view list) {
    cpu_set_t set;
    CPU_ZERO(&set);
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string item(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        const auto dash = item.find('-');
        const int first = std::atoi(item.c_str());
        const int last = dash == std::string::npos ? first : std::atoi(item.c_str() + dash + 1);
        if (item.empty() || first < 0 || last < first || last >= CPU_SETSIZE)
            return std::nullopt;
        for (int cpu = first; cpu <= last; ++cpu)
            CPU_SET(cpu, &set);
    }
    if (CPU_COUNT(&set) == 0)
        return std::nullopt;
    return set;
}

unsigned threadCount() {
    if (g_benchCpus)
        return unsigned(CPU_COUNT(&*g_benchCpus));
    return std::max(1u, std::thread::hardware_concurrency());
}

// A child inherits the spawning thread's CPU set: the proxies are started from inside this scope.
class ProxyCpus {
public:
    ProxyCpus() {
        if (g_proxyCpus && ::sched_setaffinity(0, sizeof(cpu_set_t), &*g_proxyCpus) != 0)
            std::perror("sched_setaffinity (proxy CPUs)");
    }
    ~ProxyCpus() {
        if (g_proxyCpus)
            ::sched_setaffinity(0, sizeof(cpu_set_t), &*g_benchCpus);
    }
    ProxyCpus(const ProxyCpus&) = delete;
    ProxyCpus& operator=(const ProxyCpus&) = delete;
};

// A pool of io threads running one context.
class IoPool {
public:
    IoPool()
        : m_guard(asio::make_work_guard(m_io)) {
        for (unsigned i = 0; i < threadCount(); ++i)
            m_threads.emplace_back([this] { m_io.run(); });
    }
    ~IoPool() {
        m_guard.reset();
        m_io.stop();
        for (auto& t : m_threads)
            t.join();
    }
    asio::io_context& io() { return m_io; }

private:
    asio::io_context m_io;
    asio::executor_work_guard<asio::io_context::executor_type> m_guard;
    std::vector<std::thread> m_threads;
};

// Reads and drops everything; closes a connection when its writer has finished. A greeting sink first
// sends one byte, at once.
class Sink {
public:
    explicit Sink(asio::io_context& io, bool greets = false)
        : m_acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0))
        , m_greets(greets) {
        asio::co_spawn(io, accept(), asio::detached);
    }
    std::uint16_t port() const { return m_acceptor.local_endpoint().port(); }
    void close() {
        std::error_code ignored;
        m_acceptor.close(ignored);
    }

private:
    awaitable<void> accept() {
        for (;;) {
            std::error_code ec;
            tcp::socket s = co_await m_acceptor.async_accept(asio::redirect_error(asio::use_awaitable, ec));
            if (ec)
                co_return;
            asio::co_spawn(m_acceptor.get_executor(), drain(std::move(s), m_greets), asio::detached);
        }
    }
    static awaitable<void> drain(tcp::socket s, bool greet) {
        const auto buffer = std::make_unique<char[]>(bufferSize);
        std::error_code ec;
        if (greet) {
            const char hello = 'v';
            co_await asio::async_write(s, asio::buffer(&hello, 1),
                                       asio::redirect_error(asio::use_awaitable, ec));
        }
        while (!ec)
            co_await s.async_read_some(asio::buffer(buffer.get(), bufferSize),
                                       asio::redirect_error(asio::use_awaitable, ec));
    }

    tcp::acceptor m_acceptor;
    bool m_greets;
};

// Time a process's threads ran, time they were ready to run but waited for a CPU (in seconds) and the
// times they were put on one, from the kernel's per-thread schedstat (danted's forked workers are not
// counted).
struct CpuTimes {
    double ran = 0;
    double waited = 0;
    double runs = 0;
};
CpuTimes cpuTimes(pid_t pid) {
    CpuTimes total;
    std::error_code ec;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        std::ifstream stat(task.path() / "schedstat");
        double ranNs = 0, waitedNs = 0, runs = 0;
        if (stat >> ranNs >> waitedNs >> runs) {
            total.ran += ranNs / 1e9;
            total.waited += waitedNs / 1e9;
            total.runs += runs;
        }
    }
    return total;
}

// A proxy process (the core or microsocks), ended by its pid.
class ProxyProcess {
public:
    ~ProxyProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir);
    }

    // Its own copy of the core in a temporary folder, so ending cores by path reaches nothing else.
    bool startCore(asio::io_context& io) { return startCoreFrom(VESK_CORE_EXECUTABLE, io); }
    // The core named by VESK_CORE_BEFORE, an earlier build to compare with in the same run.
    bool startEarlierCore(asio::io_context& io) {
        const char* earlier = std::getenv("VESK_CORE_BEFORE");
        return earlier && *earlier && startCoreFrom(earlier, io);
    }
    bool startCoreFrom(const std::filesystem::path& executable, asio::io_context&) {
        char pattern[] = "/tmp/vesk_core_bench.XXXXXX";
        if (!::mkdtemp(pattern))
            return false;
        m_dir = pattern;
        const auto exe = m_dir / "vesk_core";
        std::filesystem::copy_file(executable, exe);
        std::ofstream(m_dir / "config.json") << R"({"inbounds": [{"type": "mixed", "tag": "mixed-in",
            "listen": "127.0.0.1", "listen_port": 0}], "outbounds": [{"type": "direct", "tag": "direct"}]})";
        int out[2];
        if (::pipe(out) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string exeText = exe.string(), config = (m_dir / "config.json").string(),
                          dir = m_dir.string();
        std::vector<char*> argv{const_cast<char*>(exeText.c_str()),
                                const_cast<char*>("run"),
                                const_cast<char*>("-c"),
                                const_cast<char*>(config.c_str()),
                                const_cast<char*>("-D"),
                                const_cast<char*>(dir.c_str()),
                                nullptr};
        int rc = 0;
        {
            const ProxyCpus onProxyCpus;
            rc = ::posix_spawn(&m_pid, exeText.c_str(), &actions, nullptr, argv.data(), environ);
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (rc != 0) {
            m_pid = -1;
            ::close(out[0]);
            return false;
        }
        std::string line;
        char c;
        while (::read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(out[0]);
        const auto colon = line.find("127.0.0.1:");
        if (colon == std::string::npos)
            return false;
        m_port = static_cast<std::uint16_t>(std::stoi(line.substr(colon + 10)));
        return true;
    }

    bool startMicrosocks(asio::io_context& io) {
        tcp::acceptor probe(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        m_port = probe.local_endpoint().port();
        probe.close();
        const std::string port = std::to_string(m_port);
        std::vector<char*> argv{const_cast<char*>("microsocks"), const_cast<char*>("-i"),
                                const_cast<char*>("127.0.0.1"),  const_cast<char*>("-p"),
                                const_cast<char*>(port.c_str()), nullptr};
        return spawnQuiet(argv, io); // it logs every connection
    }

    // danted with a configuration of its own: loopback only, no authentication, no log.
    bool startDante(asio::io_context& io) {
        char pattern[] = "/tmp/vesk_dante_bench.XXXXXX";
        if (!::mkdtemp(pattern))
            return false;
        m_dir = pattern;
        tcp::acceptor probe(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        m_port = probe.local_endpoint().port();
        probe.close();
        const auto config = (m_dir / "danted.conf").string();
        std::ofstream(config) << "logoutput: /dev/null\n"
                                 "internal: 127.0.0.1 port = "
                              << m_port
                              << "\nexternal: 127.0.0.1\n"
                                 "clientmethod: none\nsocksmethod: none\n"
                                 "user.privileged: root\nuser.unprivileged: nobody\n"
                                 "client pass { from: 127.0.0.0/8 to: 127.0.0.0/8 }\n"
                                 "socks pass { from: 127.0.0.0/8 to: 127.0.0.0/8 }\n";
        const std::string pidFile = (m_dir / "danted.pid").string();
        std::vector<char*> argv{const_cast<char*>("danted"),        const_cast<char*>("-f"),
                                const_cast<char*>(config.c_str()),  const_cast<char*>("-p"),
                                const_cast<char*>(pidFile.c_str()), nullptr};
        argv[0] = const_cast<char*>("/usr/sbin/danted"); // not on every PATH
        return spawnQuiet(argv, io);
    }

    std::uint16_t port() const { return m_port; }

    pid_t pid() const { return m_pid; }

private:
    // Starts a peer without its output and waits until it listens on m_port.
    bool spawnQuiet(std::vector<char*>& argv, asio::io_context& io) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        int rc = 0;
        {
            const ProxyCpus onProxyCpus;
            rc = ::posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        }
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            m_pid = -1;
            return false;
        }
        for (int attempt = 0; attempt < 300; ++attempt) {
            tcp::socket s(io);
            std::error_code ec;
            s.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), m_port), ec);
            if (!ec)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    pid_t m_pid = -1;
    std::uint16_t m_port = 0;
    std::filesystem::path m_dir;
};

awaitable<void> socksConnect(tcp::socket& s, std::uint16_t sinkPort) {
    const std::uint8_t greeting[] = {5, 1, 0};
    co_await asio::async_write(s, asio::buffer(greeting), asio::use_awaitable);
    std::uint8_t choice[2];
    co_await asio::async_read(s, asio::buffer(choice), asio::use_awaitable);
    const std::uint8_t request[] = {
        5, 1, 0, 1, 127, 0, 0, 1, std::uint8_t(sinkPort >> 8), std::uint8_t(sinkPort & 0xff)};
    co_await asio::async_write(s, asio::buffer(request), asio::use_awaitable);
    std::uint8_t reply[10];
    co_await asio::async_read(s, asio::buffer(reply), asio::use_awaitable);
    if (choice[1] != 0 || reply[1] != 0)
        throw std::runtime_error("SOCKS5 request refused");
}

// One writer: its share of the bytes, then a half close, then the wait for the far end's close,
// which tells that the sink has read everything.
awaitable<void> send(tcp::endpoint target, std::optional<std::uint16_t> viaSocksTo, std::uint64_t bytes,
                     const char* data, std::atomic<int>& done, std::atomic<bool>& failed) {
    try {
        const auto executor = co_await asio::this_coro::executor;
        tcp::socket s(executor);
        co_await s.async_connect(target, asio::use_awaitable);
        s.set_option(tcp::no_delay(true));
        if (viaSocksTo)
            co_await socksConnect(s, *viaSocksTo);
        while (bytes > 0) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, bufferSize));
            co_await asio::async_write(s, asio::buffer(data, n), asio::use_awaitable);
            bytes -= n;
        }
        s.shutdown(tcp::socket::shutdown_send);
        char byte;
        std::error_code ec;
        co_await s.async_read_some(asio::buffer(&byte, 1), asio::redirect_error(asio::use_awaitable, ec));
    } catch (const std::exception& e) {
        if (!failed.exchange(true))
            std::fprintf(stderr, "connection failed: %s\n", e.what());
    }
    ++done;
}

// Bytes and seconds per peer and connection count, summed over repetitions, so that rounds run in an
// interleaved order (--benchmark_enable_random_interleaving) give one figure each.
struct Moved {
    double bytes = 0;
    double seconds = 0;
    CpuTimes proxy;             // the proxy's threads
    CpuTimes own;               // this program's: the writers and the sink
    std::vector<double> rounds; // MB/s of each round, in order
};

void add(CpuTimes& sum, const CpuTimes& before, const CpuTimes& after) {
    sum.ran += after.ran - before.ran;
    sum.waited += after.waited - before.waited;
    sum.runs += after.runs - before.runs;
}

std::map<std::string, Moved> g_moved;

void transfer(benchmark::State& state, const std::string& peer, std::optional<std::uint16_t> proxyPort,
              IoPool& pool, Sink& sink, const ProxyProcess* proxy = nullptr) {
    const int connectionCount = int(state.range(0));
    const std::string name = peer + " x" + std::to_string(connectionCount);
    const auto data = std::make_unique<char[]>(bufferSize);
    std::fill_n(data.get(), bufferSize, 'v');
    const auto address = asio::ip::make_address("127.0.0.1");
    double seconds = 0;
    const auto proxyBefore = proxy ? cpuTimes(proxy->pid()) : CpuTimes();
    const auto ownBefore = cpuTimes(::getpid());
    for (auto _ : state) {
        std::atomic<int> done{0};
        std::atomic<bool> failed{false};
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < connectionCount; ++i) {
            const std::uint64_t share =
                totalBytes / connectionCount + (i < int(totalBytes % connectionCount) ? 1 : 0);
            const tcp::endpoint target(address, proxyPort ? *proxyPort : sink.port());
            asio::co_spawn(pool.io(),
                           send(target, proxyPort ? std::optional(sink.port()) : std::nullopt, share,
                                data.get(), done, failed),
                           asio::detached);
        }
        while (done.load() < connectionCount)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        if (failed) {
            state.SkipWithError("a connection failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalBytes));
    state.counters["MB/s"] = double(state.iterations()) * double(totalBytes) / seconds / 1e6;
    g_moved[name].bytes += double(state.iterations()) * double(totalBytes);
    g_moved[name].seconds += seconds;
    g_moved[name].rounds.push_back(double(state.iterations()) * double(totalBytes) / seconds / 1e6);
    add(g_moved[name].own, ownBefore, cpuTimes(::getpid()));
    if (proxy)
        add(g_moved[name].proxy, proxyBefore, cpuTimes(proxy->pid()));
}

struct Fixture {
    IoPool pool;
    Sink sink{pool.io()};
    Sink greeter{pool.io(), true}; // the far end of the connection-rate runs
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

struct Rate {
    double perSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
};
std::map<std::string, Rate> g_rates;

// Short connections, rateParallel at a time: connect, SOCKS5 CONNECT (unless straight), first byte.
awaitable<void> shortConnections(tcp::endpoint target, std::optional<std::uint16_t> viaSocksTo, int count,
                                 std::vector<double>& firstByteMs, std::atomic<int>& done,
                                 std::atomic<bool>& failed) {
    for (int i = 0; i < count; ++i) {
        try {
            const auto start = std::chrono::steady_clock::now();
            tcp::socket s(co_await asio::this_coro::executor);
            co_await s.async_connect(target, asio::use_awaitable);
            s.set_option(tcp::no_delay(true));
            if (viaSocksTo)
                co_await socksConnect(s, *viaSocksTo);
            char byte;
            co_await asio::async_read(s, asio::buffer(&byte, 1), asio::use_awaitable);
            firstByteMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        } catch (const std::exception& e) {
            if (!failed.exchange(true))
                std::fprintf(stderr, "short connection failed: %s\n", e.what());
        }
    }
    ++done;
}

void connectionRate(const std::string& name, std::optional<std::uint16_t> proxyPort) {
    Fixture& f = fixture();
    const tcp::endpoint target(asio::ip::make_address("127.0.0.1"),
                               proxyPort ? *proxyPort : f.greeter.port());
    std::vector<std::vector<double>> times(rateParallel);
    std::atomic<int> done{0};
    std::atomic<bool> failed{false};
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rateParallel; ++i) {
        asio::co_spawn(f.pool.io(),
                       shortConnections(target, proxyPort ? std::optional(f.greeter.port()) : std::nullopt,
                                        rateConnections / rateParallel, times[i], done, failed),
                       asio::detached);
    }
    while (done.load() < rateParallel)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<double> all;
    for (const auto& t : times)
        all.insert(all.end(), t.begin(), t.end());
    std::sort(all.begin(), all.end());
    if (all.empty() || failed)
        return;
    g_rates[name] = {double(all.size()) / seconds, all[all.size() / 2], all[all.size() * 99 / 100]};
}

void BM_Direct(benchmark::State& state) {
    transfer(state, "direct", std::nullopt, fixture().pool, fixture().sink);
    if (state.range(0) == 1)
        connectionRate("direct", std::nullopt);
}

// Starts the peer, moves the bytes through it and, in the one-connection run, measures its rate.
void throughProxy(benchmark::State& state, const std::string& name,
                  bool (ProxyProcess::*start)(asio::io_context&), const char* missing) {
    ProxyProcess proxy;
    if (!(proxy.*start)(fixture().pool.io())) {
        state.SkipWithError(missing);
        return;
    }
    transfer(state, name, proxy.port(), fixture().pool, fixture().sink, &proxy);
    if (state.range(0) == 1)
        connectionRate(name, proxy.port());
}

void BM_VeskCoreSocks5(benchmark::State& state) {
    throughProxy(state, "vesk_core", &ProxyProcess::startCore, "vesk_core did not start");
}

void BM_VeskCoreBefore(benchmark::State& state) {
    throughProxy(state, "vesk_core before", &ProxyProcess::startEarlierCore,
                 "VESK_CORE_BEFORE does not name a core that starts");
}

void BM_Microsocks(benchmark::State& state) {
    throughProxy(state, "microsocks", &ProxyProcess::startMicrosocks,
                 "microsocks did not start (Debian package microsocks)");
}

void BM_Dante(benchmark::State& state) {
    throughProxy(state, "dante", &ProxyProcess::startDante,
                 "danted did not start (Debian package dante-server)");
}

// Rounds of 1, 8 and 100 connections: within a round each connection count goes through every peer
// in turn, so that on a busy machine the peers compared share the same moments of load. Every other
// round takes the peers in the reverse order, so that none is always the one after a given other.
void registerRounds(int rounds) {
    std::vector<std::pair<const char*, void (*)(benchmark::State&)>> peers = {
        {"BM_Direct", BM_Direct},
        {"BM_VeskCoreSocks5", BM_VeskCoreSocks5},
        {"BM_VeskCoreBefore", BM_VeskCoreBefore},
        {"BM_Dante", BM_Dante},
        {"BM_Microsocks", BM_Microsocks},
    };
    for (int round = 1; round <= rounds; ++round) {
        if (round > 1)
            std::reverse(peers.begin(), peers.end());
        for (const int connections : {1, 8, 100}) {
            for (const auto& [name, run] : peers) {
                benchmark::RegisterBenchmark((std::string(name) + "/round:" + std::to_string(round)).c_str(),
                                             run)
                    ->Arg(connections)
                    ->Unit(benchmark::kMillisecond)
                    ->UseManualTime()
                    ->Iterations(1);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    ::signal(SIGPIPE, SIG_IGN);
    benchmark::Initialize(&argc, argv);
    int rounds = 3; // --rounds=N
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with("--rounds="))
            rounds = std::max(1, std::atoi(argv[i] + 9));
        else if (arg.starts_with("--bench-cpus="))
            g_benchCpus = parseCpuList(arg.substr(13));
        else if (arg.starts_with("--proxy-cpus="))
            g_proxyCpus = parseCpuList(arg.substr(13));
        else
            continue;
        if ((arg.starts_with("--bench-cpus=") && !g_benchCpus) ||
            (arg.starts_with("--proxy-cpus=") && !g_proxyCpus)) {
            std::fprintf(stderr, "%s: not a CPU list such as 0-3 or 0,2,4\n", argv[i]);
            return 1;
        }
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        --i;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (g_proxyCpus && !g_benchCpus) {
        std::fprintf(stderr, "--proxy-cpus needs --bench-cpus (the rest of the machine is not idle)\n");
        return 1;
    }
    if (g_benchCpus && ::sched_setaffinity(0, sizeof(cpu_set_t), &*g_benchCpus) != 0) {
        std::perror("sched_setaffinity (bench CPUs)");
        return 1;
    }
    registerRounds(rounds);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::map<std::string, double> r; // MB/s
    for (const auto& [name, moved] : g_moved)
        r[name] = moved.bytes / moved.seconds / 1e6;
    std::printf("\n1 GiB over 1, 8 and 100 connections, %u io threads in this program%s:\n", threadCount(),
                g_proxyCpus ? ", proxies on CPUs of their own" : "");
    for (const auto& [name, mbps] : r) {
        const Moved& m = g_moved[name];
        const double gib = m.bytes / double(totalBytes);
        std::printf("  %-22s %9.1f MB/s   per GiB: this program %.2f s on a CPU, %.2f s waiting for one",
                    name.c_str(), mbps, m.own.ran / gib, m.own.waited / gib);
        if (m.proxy.ran > 0 && !name.starts_with("dante"))
            std::printf("; proxy %.2f s on a CPU, %.2f s waiting, %.0f runs of %.0f us after %.0f us waiting",
                        m.proxy.ran / gib, m.proxy.waited / gib, m.proxy.runs / gib,
                        m.proxy.ran / m.proxy.runs * 1e6, m.proxy.waited / m.proxy.runs * 1e6);
        std::printf("\n");
    }
    for (const char* n : {" x1", " x8", " x100"}) {
        const auto ratio = [&](const char* a, const char* b) {
            const std::string x = std::string(a) + n, y = std::string(b) + n;
            if (!r.count(x) || !r.count(y))
                return;
            // The same ratio within each round shows the spread: peers in one round share its load.
            const auto& rx = g_moved[x].rounds;
            const auto& ry = g_moved[y].rounds;
            std::vector<double> perRound;
            for (std::size_t i = 0; i < std::min(rx.size(), ry.size()); ++i)
                perRound.push_back(rx[i] / ry[i]);
            std::sort(perRound.begin(), perRound.end());
            std::printf("  %-28s = %.2f   rounds: median %.2f, %.2f to %.2f\n", (x + " / " + b).c_str(),
                        r.at(x) / r.at(y), perRound[perRound.size() / 2], perRound.front(), perRound.back());
        };
        ratio("vesk_core", "direct");
        ratio("vesk_core", "dante");
        ratio("vesk_core", "microsocks");
        ratio("vesk_core before", "direct");
        ratio("vesk_core before", "dante");
        ratio("vesk_core", "vesk_core before");
    }
    std::printf("\n%d short connections, %d at a time, to an origin that sends one byte at once:\n",
                rateConnections, rateParallel);
    for (const auto& [name, rate] : g_rates)
        std::printf("  %-11s %8.0f connections/s   first byte p50 %6.3f ms   p99 %6.3f ms\n", name.c_str(),
                    rate.perSecond, rate.p50Ms, rate.p99Ms);
    if (g_rates.count("vesk_core") && g_rates.count("dante"))
        std::printf("  vesk_core / dante rate = %.2f, p99 %.2f\n",
                    g_rates["vesk_core"].perSecond / g_rates["dante"].perSecond,
                    g_rates["vesk_core"].p99Ms / g_rates["dante"].p99Ms);
    if (g_rates.count("vesk_core") && g_rates.count("vesk_core before"))
        std::printf("  vesk_core / vesk_core before rate = %.2f, p99 %.2f\n",
                    g_rates["vesk_core"].perSecond / g_rates["vesk_core before"].perSecond,
                    g_rates["vesk_core"].p99Ms / g_rates["vesk_core before"].p99Ms);
    if (g_rates.count("vesk_core") && g_rates.count("microsocks"))
        std::printf("  vesk_core / microsocks rate = %.2f, p99 %.2f\n",
                    g_rates["vesk_core"].perSecond / g_rates["microsocks"].perSecond,
                    g_rates["vesk_core"].p99Ms / g_rates["microsocks"].p99Ms);
    return 0;
}
