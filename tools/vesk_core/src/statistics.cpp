/*
 * Serves the traffic statistics endpoint, one coroutine per connection. It reads a request head
 * under the handshake limit and answers other paths or methods with a short plain-text response.
 * Otherwise it streams the growth of the shared up and down counters as one JSON line per
 * interval, until the timer or a write fails.
 */
#include "statistics.h"

#include "http_message.h"

#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <cstdio>

namespace vesk::core {

namespace {

// "404 Not Found" gives a 14-byte body, the status plus a newline, announced in Content-Length.
// Both directions are shut down after the write, whatever its result.
awaitable<void> sendPlain(tcp::socket& client, std::string_view status) {
    const std::string body = std::string(status) + "\n";
    const std::string response =
        "HTTP/1.1 " + std::string(status) +
        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    std::error_code ec;
    co_await asio::async_write(client, asio::buffer(response), ecAwaitable(ec));
    client.shutdown(tcp::socket::shutdown_both, ec);
}

} // namespace

awaitable<void> serveStatistics(tcp::socket client, const TrafficCounters& traffic, SessionWatch& watchList,
                                std::chrono::steady_clock::duration interval) {
    tuneSocket(client);
    // Registering with watchList lets the sweep close the socket if the head does not arrive
    // within handshakeTimeout.
    ConnectionWatch watch(watchList, client);
    watch.handshakeLimit();
    InputBuffer in(16 * 1024);
    HttpHead request;
    if (co_await readHttpHead(client, in, request) != HeadResult::ok)
        co_return;
    // The limit is lifted once the head is read, because the response then stays open for as long
    // as the client reads.
    watch.noLimit();
    in.release();
    const std::string_view target = request.part2;
    // The query is cut off, so "/traffic?x=1" still matches.
    const std::string_view path = target.substr(0, target.find('?'));
    // The path is checked before the method, so any other path gets 404 whatever its method.
    if (path != "/traffic") {
        co_await sendPlain(client, "404 Not Found");
        co_return;
    }
    if (request.part1 != "GET") {
        co_await sendPlain(client, "405 Method Not Allowed");
        co_return;
    }
    // HTTP/1.0 knows no chunks: its body runs to the end of the connection.
    const bool chunked = request.part3.starts_with("HTTP/1.") && request.part3 != "HTTP/1.0";
    // "HTTP/1.1" gets chunked framing. "HTTP/1.0" or a missing version gets plainHead, whose body
    // ends with the connection.
    static constexpr std::string_view chunkedHead = "HTTP/1.1 200 OK\r\n"
                                                    "Content-Type: application/json\r\n"
                                                    "Cache-Control: no-cache\r\n"
                                                    "Transfer-Encoding: chunked\r\n\r\n";
    static constexpr std::string_view plainHead = "HTTP/1.0 200 OK\r\n"
                                                  "Content-Type: application/json\r\n"
                                                  "Cache-Control: no-cache\r\n"
                                                  "Connection: close\r\n\r\n";
    const std::string_view head = chunked ? chunkedHead : plainHead;
    std::error_code ec;
    co_await asio::async_write(client, asio::buffer(head), ecAwaitable(ec));
    if (ec)
        co_return;

    std::uint64_t lastUp = traffic.up.load(std::memory_order_relaxed);
    std::uint64_t lastDown = traffic.down.load(std::memory_order_relaxed);
    asio::steady_timer timer(client.get_executor());
    // The first deadline is now plus one interval, and each later one adds the interval to the
    // previous expiry rather than to the wake-up time.
    timer.expires_at(std::chrono::steady_clock::now());
    for (;;) {
        timer.expires_at(timer.expiry() + interval); // no drift: the reports keep their rhythm
        co_await timer.async_wait(ecAwaitable(ec));
        if (ec)
            co_return;
        const std::uint64_t up = traffic.up.load(std::memory_order_relaxed);
        const std::uint64_t down = traffic.down.load(std::memory_order_relaxed);
        char body[96];
        // Each report carries the bytes added since the previous report, not the running totals.
        const int n = std::snprintf(body, sizeof body, "{\"up\":%llu,\"down\":%llu}\n",
                                    static_cast<unsigned long long>(up - lastUp),
                                    static_cast<unsigned long long>(down - lastDown));
        lastUp = up;
        lastDown = down;
        char chunk[128];
        // The chunk size is the JSON line's length in hex. {"up":0,"down":0} plus its newline is
        // 18 bytes, so it is framed as 12, CRLF, the line, CRLF.
        const int size = chunked ? std::snprintf(chunk, sizeof chunk, "%x\r\n%s\r\n", n, body)
                                 : std::snprintf(chunk, sizeof chunk, "%s", body);
        co_await asio::async_write(client, asio::buffer(chunk, static_cast<std::size_t>(size)),
                                   ecAwaitable(ec));
        if (ec)
            co_return;
    }
}

} // namespace vesk::core
