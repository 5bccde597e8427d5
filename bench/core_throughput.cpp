// Throughput of the core's mixed inbound (SOCKS5 CONNECT) against a loopback sink: 1 GiB over 100
// concurrent connections, the same straight to the sink, and the same through microsocks as a peer
// SOCKS5 proxy. Prints MB/s for each and the ratios at the end.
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

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using asio::awaitable;
using asio::ip::tcp;

constexpr std::uint64_t totalBytes = 1ull << 30;
constexpr int connectionCount = 100;
constexpr std::size_t bufferSize = 256 * 1024;

unsigned threadCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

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

// Reads and drops everything; closes a connection when its writer has finished.
class Sink {
public:
    explicit Sink(asio::io_context& io)
        : m_acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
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
            asio::co_spawn(m_acceptor.get_executor(), drain(std::move(s)), asio::detached);
        }
    }
    static awaitable<void> drain(tcp::socket s) {
        const auto buffer = std::make_unique<char[]>(bufferSize);
        std::error_code ec;
        while (!ec)
            co_await s.async_read_some(asio::buffer(buffer.get(), bufferSize),
                                       asio::redirect_error(asio::use_awaitable, ec));
    }

    tcp::acceptor m_acceptor;
};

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
    bool startCore() {
        char pattern[] = "/tmp/vesk_core_bench.XXXXXX";
        if (!::mkdtemp(pattern))
            return false;
        m_dir = pattern;
        const auto exe = m_dir / "vesk_core";
        std::filesystem::copy_file(VESK_CORE_EXECUTABLE, exe);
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
        const int rc = ::posix_spawn(&m_pid, exeText.c_str(), &actions, nullptr, argv.data(), environ);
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
        posix_spawn_file_actions_t actions; // it logs every connection
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = ::posix_spawnp(&m_pid, "microsocks", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            m_pid = -1;
            return false;
        }
        for (int attempt = 0; attempt < 200; ++attempt) { // until it listens
            tcp::socket s(io);
            std::error_code ec;
            s.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), m_port), ec);
            if (!ec)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::uint16_t port() const { return m_port; }

private:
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
        tcp::socket s(co_await asio::this_coro::executor);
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

std::map<std::string, double> g_megabytesPerSecond;

void transfer(benchmark::State& state, const char* name, std::optional<std::uint16_t> proxyPort, IoPool& pool,
              Sink& sink) {
    const auto data = std::make_unique<char[]>(bufferSize);
    std::fill_n(data.get(), bufferSize, 'v');
    const auto address = asio::ip::make_address("127.0.0.1");
    double seconds = 0;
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
    const double mbps = double(state.iterations()) * double(totalBytes) / seconds / 1e6;
    state.counters["MB/s"] = mbps;
    g_megabytesPerSecond[name] = mbps;
}

struct Fixture {
    IoPool pool;
    Sink sink{pool.io()};
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_Direct(benchmark::State& state) {
    transfer(state, "direct", std::nullopt, fixture().pool, fixture().sink);
}

void BM_VeskCoreSocks5(benchmark::State& state) {
    ProxyProcess core;
    if (!core.startCore()) {
        state.SkipWithError("vesk_core did not start");
        return;
    }
    transfer(state, "vesk_core", core.port(), fixture().pool, fixture().sink);
}

void BM_Microsocks(benchmark::State& state) {
    ProxyProcess microsocks;
    if (!microsocks.startMicrosocks(fixture().pool.io())) {
        state.SkipWithError("microsocks did not start (Debian package microsocks)");
        return;
    }
    transfer(state, "microsocks", microsocks.port(), fixture().pool, fixture().sink);
}

} // namespace

BENCHMARK(BM_Direct)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_VeskCoreSocks5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_Microsocks)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv) {
    ::signal(SIGPIPE, SIG_IGN);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& r = g_megabytesPerSecond;
    std::printf("\n1 GiB over %d connections, %u io threads:\n", connectionCount, threadCount());
    for (const auto& [name, mbps] : r)
        std::printf("  %-11s %9.1f MB/s\n", name.c_str(), mbps);
    if (r.count("direct") && r.count("vesk_core"))
        std::printf("  vesk_core / direct     = %.2f (aim: at least 0.80)\n",
                    r.at("vesk_core") / r.at("direct"));
    if (r.count("microsocks") && r.count("vesk_core"))
        std::printf("  vesk_core / microsocks = %.2f (aim: at least 1.00)\n",
                    r.at("vesk_core") / r.at("microsocks"));
    if (r.count("microsocks") && r.count("direct"))
        std::printf("  microsocks / direct    = %.2f\n", r.at("microsocks") / r.at("direct"));
    return 0;
}
