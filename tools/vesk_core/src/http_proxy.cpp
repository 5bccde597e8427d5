#include "destination.h"
#include "http_message.h"
#include "relay.h"
#include "session.h"

#include <asio/write.hpp>

#include <charconv>

namespace vesk::core {

namespace {

// Fields that belong to one hop and are never passed on.
constexpr std::string_view hopFields[] = {
    "Connection", "Proxy-Connection", "Keep-Alive", "Proxy-Authorization", "Proxy-Authenticate",
    "TE",         "Upgrade"};

const char* reasonPhrase(int status) {
    switch (status) {
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 431:
        return "Request Header Fields Too Large";
    case 502:
        return "Bad Gateway";
    case 504:
        return "Gateway Timeout";
    default:
        return "Error";
    }
}

awaitable<void> sendError(tcp::socket& client, int status, std::string_view why) {
    // The answer always says Connection: close, and the socket is shut down both ways after it. A
    // write error is ignored, since the connection ends either way.
    const std::string body = std::string(why) + "\n";
    const std::string response =
        "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) +
        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    std::error_code ec;
    co_await asio::async_write(client, asio::buffer(response), ecAwaitable(ec));
    client.shutdown(tcp::socket::shutdown_both, ec);
}

struct Authority {
    std::string host;
    std::uint16_t port = 0;
};

// "host:port", "[v6]:port", or without the port when a default is given.
std::optional<Authority> parseAuthority(std::string_view text, std::optional<std::uint16_t> defaultPort) {
    // Any userinfo up to the last '@' is dropped. A bracketed host keeps its brackets and may be
    // followed only by ":port". Otherwise the last colon splits host from port, so "a:b:80" gives
    // host "a:b". An empty port, as in "host:", takes the default or fails without one. A port of
    // 0, above 65535 or with other characters fails, and so does an empty host.
    if (const auto at = text.rfind('@'); at != std::string_view::npos)
        text = text.substr(at + 1);
    std::string_view host = text;
    std::string_view portText;
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = text.substr(0, close + 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return std::nullopt;
            portText = rest.substr(1);
        }
    } else if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        host = text.substr(0, colon);
        portText = text.substr(colon + 1);
    }
    Authority a{std::string(host), 0};
    if (portText.empty()) {
        if (!defaultPort)
            return std::nullopt;
        a.port = *defaultPort;
    } else {
        unsigned p = 0;
        const auto [end, err] = std::from_chars(portText.data(), portText.data() + portText.size(), p);
        if (err != std::errc() || end != portText.data() + portText.size() || p == 0 || p > 65535)
            return std::nullopt;
        a.port = static_cast<std::uint16_t>(p);
    }
    if (a.host.empty())
        return std::nullopt;
    return a;
}

struct AbsoluteTarget {
    Authority authority;
    std::string path; // origin form: "/path?query"
};

std::optional<AbsoluteTarget> parseAbsoluteTarget(std::string_view target) {
    constexpr std::string_view scheme = "http://";
    if (target.size() < scheme.size() || !equalsNoCase(target.substr(0, scheme.size()), scheme))
        return std::nullopt;
    target.remove_prefix(scheme.size());
    const auto pathStart = target.find_first_of("/?#");
    auto authority = parseAuthority(target.substr(0, pathStart), 80);
    if (!authority)
        return std::nullopt;
    std::string path = pathStart == std::string_view::npos ? "/" : std::string(target.substr(pathStart));
    if (const auto hash = path.find('#'); hash != std::string::npos)
        path.erase(hash);
    if (path.empty() || path.front() == '?')
        path.insert(0, "/");
    return AbsoluteTarget{std::move(*authority), std::move(path)};
}

// A close token in Connection or Proxy-Connection ends the connection. An HTTP/1.0 client must ask
// for keep-alive, while any other version keeps the connection by default.
bool clientKeepsAlive(const HttpHead& request) {
    if (request.listsToken("Connection", "close") || request.listsToken("Proxy-Connection", "close"))
        return false;
    if (request.part3 == "HTTP/1.0")
        return request.listsToken("Connection", "keep-alive") ||
               request.listsToken("Proxy-Connection", "keep-alive");
    return true;
}

// Tokens named in Connection fields are collected first and removed along with the fixed list, so
// "Connection: X-Trace" also strips X-Trace.
void dropHopFields(HttpHead& head) {
    std::vector<std::string> named; // a Connection field may name further hop-by-hop fields
    for (const auto& [n, v] : head.fields) {
        if (!equalsNoCase(n, "Connection"))
            continue;
        std::string_view rest = v;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            std::string_view token = rest.substr(0, comma);
            while (!token.empty() && token.front() == ' ')
                token.remove_prefix(1);
            while (!token.empty() && token.back() == ' ')
                token.remove_suffix(1);
            if (!token.empty())
                named.emplace_back(token);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
    }
    for (const auto& n : named)
        head.remove(n);
    for (const auto n : hopFields)
        head.remove(n);
}

// The proxied connection of plain requests, kept while the client's requests go to the same place.
// Made for the first plain request only: a CONNECT tunnel never needs one.
struct Upstream {
    // The upstream socket is made on the client's executor, so both sockets are served by the same
    // context; the socket and its buffer are registered with the connection's watch.
    Upstream(const tcp::socket::executor_type& executor, ConnectionWatch& watch)
        : socket(executor)
        , watched(watch.also(socket)) {
        in.countFor(&watch);
    }

    tcp::socket socket;
    ConnectionWatch::Also watched;
    InputBuffer in{headBufferSize};
    std::string key; // destination and outbound it was opened for
    // Set once a whole response has been passed on and the socket stays open; cleared by each new
    // connect. Only a reused socket may be retried.
    bool reused = false;

    // Clearing the key forces the next request to connect anew, and releasing the buffer drops any
    // unread bytes from the old server.
    void close() {
        std::error_code ignored;
        socket.close(ignored);
        key.clear();
        in.release();
    }
};

// When the route failed, the client gets an error answer and no error is returned; on success the
// client gets the 200 line. The outbound socket is not used here.
awaitable<std::error_code> answerConnect(tcp::socket& client, ConnectFailure failure, tcp::socket&) {
    if (failure != ConnectFailure::none) {
        co_await sendError(client, httpStatus(failure), failureText(failure));
        co_return std::error_code();
    }
    static constexpr std::string_view established = "HTTP/1.1 200 Connection established\r\n\r\n";
    std::error_code ec;
    co_await asio::async_write(client, asio::buffer(established), ecAwaitable(ec));
    co_return ec;
}

awaitable<void> serveConnect(tcp::socket& client, InputBuffer& in, const HttpHead& request,
                             const InboundConfig& inbound, const SessionEnv& env, ConnectionWatch& watch) {
    const auto authority = parseAuthority(request.part2, std::nullopt);
    const auto destination = authority ? Destination::make(authority->host, authority->port) : std::nullopt;
    if (!destination) {
        co_await sendError(client, 400, "CONNECT needs a target host:port");
        co_return;
    }
    co_await serveTunnel(client, in, *destination, "http connect", answerConnect, inbound, env, watch);
}

} // namespace

awaitable<void> serveHttp(tcp::socket& client, InputBuffer& in, const InboundConfig& inbound,
                          const SessionEnv& env, ConnectionWatch& watch) {
    // Kept across loop turns, so consecutive requests to the same destination and outbound share
    // one server connection.
    std::optional<Upstream> upstream;
    for (;;) {
        HttpHead request;
        watch.handshakeLimit(); // also for each further request on a kept connection
        const HeadResult read = co_await readHttpHead(client, in, request);
        watch.idleLimit(inbound.idleTimeout);
        if (read == HeadResult::closed)
            co_return;
        if (read == HeadResult::tooLarge) {
            co_await sendError(client, 431, "request head too large");
            co_return;
        }
        // A head that did not parse, or whose version is not HTTP/1.x, is refused.
        if (read != HeadResult::ok || !request.part3.starts_with("HTTP/1.")) {
            co_await sendError(client, 400, "not an HTTP/1 request");
            co_return;
        }
        if (equalsNoCase(request.part1, "CONNECT")) {
            // A CONNECT drops any kept upstream first; the connection becomes a tunnel and no
            // further request is read from it.
            upstream.reset();
            co_await serveConnect(client, in, request, inbound, env, watch);
            co_return;
        }
        const auto target = parseAbsoluteTarget(request.part2);
        const auto destination =
            target ? Destination::make(target->authority.host, target->authority.port) : std::nullopt;
        if (!destination) {
            co_await sendError(client, 400, "a proxy request needs an absolute http:// address");
            co_return;
        }
        const BodyFraming requestBody = requestFraming(request);
        if (requestBody.kind == BodyFraming::Kind::invalid) {
            co_await sendError(client, 400, "request body framing not understood");
            co_return;
        }
        const bool keepClient = clientKeepsAlive(request);
        const bool wantsUpgrade = request.listsToken("Connection", "upgrade") && request.field("Upgrade");
        const bool expectsContinue =
            request.field("Expect") && equalsNoCase(*request.field("Expect"), "100-continue");

        // The head that goes on: origin-form target, this hop's fields dropped.
        HttpHead forward = request;
        forward.part2 = target->path;
        forward.part3 = "HTTP/1.1";
        // The Upgrade value is saved before dropHopFields removes it. It is added back with
        // Connection: Upgrade only when the client listed upgrade in Connection and also sent an
        // Upgrade field.
        const std::string upgrade = wantsUpgrade ? *request.field("Upgrade") : std::string();
        dropHopFields(forward);
        // With chunked framing any Content-Length field is dropped, so the server sees a single
        // framing.
        if (requestBody.kind == BodyFraming::Kind::chunked)
            forward.remove("Content-Length");
        // Expect is removed because the proxy answers 100 Continue itself.
        if (expectsContinue)
            forward.remove("Expect");
        // A Host field is added in front from the target only when the client sent none; an
        // existing Host is kept as it is.
        if (!forward.field("Host"))
            forward.fields.insert(forward.fields.begin(), {"Host", target->authority.host});
        if (wantsUpgrade) {
            forward.fields.emplace_back("Connection", "Upgrade");
            forward.fields.emplace_back("Upgrade", upgrade);
        }
        const std::string forwardHead = forward.serialize();

        const std::size_t outboundIndex = env.config.route(*destination);
        const auto& outbound = env.config.outbounds[outboundIndex];
        // A kept upstream is reused only while this text, such as "example.com:80 out1", is the
        // same.
        const std::string key = destination->text() + " " + outbound.tag;
        std::error_code ec;
        HttpHead response;
        if (!upstream)
            upstream.emplace(client.get_executor(), watch);
        // There are at most two attempts: a second one happens only under the retry rule below.
        for (int attempt = 0;; ++attempt) {
            if (upstream->key != key || !upstream->socket.is_open()) {
                upstream->close();
                const std::string what = "http " + request.part1;
                const ConnectFailure failure =
                    co_await connectRouted(outbound, *destination, upstream->socket, what, env);
                if (failure != ConnectFailure::none) {
                    co_await sendError(client, httpStatus(failure), failureText(failure));
                    co_return;
                }
                upstream->key = key;
                upstream->reused = false;
            }
            co_await asio::async_write(upstream->socket, asio::buffer(forwardHead), ecAwaitable(ec));
            // The head is counted only once it is fully written; a second attempt counts it again.
            if (!ec)
                env.traffic.up.fetch_add(forwardHead.size(), std::memory_order_relaxed);
            // 100 Continue goes to the client only on the first attempt, after the head has
            // reached the server and before the body is read from the client.
            if (!ec && expectsContinue && attempt == 0) {
                static constexpr std::string_view proceed = "HTTP/1.1 100 Continue\r\n\r\n";
                co_await asio::async_write(client, asio::buffer(proceed), ecAwaitable(ec));
                if (ec)
                    co_return;
            }
            if (!ec)
                ec = co_await copyBody(client, in, upstream->socket, requestBody, env.traffic.up);
            HeadResult got = HeadResult::failed;
            if (!ec) {
                do { // interim answers (100, 102, 103) go to the client as they come
                    got = co_await readHttpHead(upstream->socket, upstream->in, response);
                    // 101 is not interim here: it is the final answer to an upgrade and leaves the
                    // loop.
                    if (got == HeadResult::ok && response.part2.starts_with('1') && response.part2 != "101") {
                        const std::string interim = response.serialize();
                        co_await asio::async_write(client, asio::buffer(interim), ecAwaitable(ec));
                        if (ec)
                            co_return;
                        continue;
                    }
                    break;
                } while (true);
            }
            if (got == HeadResult::ok && response.part1.starts_with("HTTP/1."))
                break;
            // A kept connection the server had closed meanwhile: try once on a fresh one, when the
            // request can still be sent again (its body has not been read from the client).
            const bool retry = upstream->reused && attempt == 0 &&
                               requestBody.kind == BodyFraming::Kind::none &&
                               (got == HeadResult::closed || ec);
            // The upstream is closed on every failed attempt, so a retry reconnects because the
            // key no longer matches.
            upstream->close();
            if (!retry) {
                co_await sendError(client, 502, "no valid answer from the server");
                co_return;
            }
        }

        // On 101 the head goes to the client and both sides switch to a raw relay. The relay gets
        // both buffers, with the bytes they already hold, and the connection ends after it.
        if (response.part2 == "101") {
            const std::string head = response.serialize();
            co_await asio::async_write(client, asio::buffer(head), ecAwaitable(ec));
            if (!ec) {
                env.traffic.down.fetch_add(head.size(), std::memory_order_relaxed);
                co_await relay(client, upstream->socket, env.traffic, watch, &in, &upstream->in);
            }
            co_return;
        }

        const BodyFraming responseBody = responseFraming(response, request.part1);
        if (responseBody.kind == BodyFraming::Kind::invalid) {
            co_await sendError(client, 502, "response body framing not understood");
            co_return;
        }
        // The server connection is kept only when it did not ask to close, is not HTTP/1.0 and
        // does not end its body by closing.
        const bool keepUpstream = !response.listsToken("Connection", "close") &&
                                  response.part1 != "HTTP/1.0" &&
                                  responseBody.kind != BodyFraming::Kind::untilClose;
        // A body that runs until close can end only by closing, so the client connection is then
        // closed too, whatever the client asked for.
        const bool keep = keepClient && responseBody.kind != BodyFraming::Kind::untilClose;
        dropHopFields(response);
        response.part1 = "HTTP/1.1";
        // A kept HTTP/1.0 client is told keep-alive explicitly; without it, that client would take
        // the connection as closing.
        if (!keep)
            response.fields.emplace_back("Connection", "close");
        else if (request.part3 == "HTTP/1.0")
            response.fields.emplace_back("Connection", "keep-alive");
        const std::string responseHead = response.serialize();
        co_await asio::async_write(client, asio::buffer(responseHead), ecAwaitable(ec));
        if (ec)
            co_return;
        env.traffic.down.fetch_add(responseHead.size(), std::memory_order_relaxed);
        if (co_await copyBody(upstream->socket, upstream->in, client, responseBody, env.traffic.down))
            co_return;
        if (keepUpstream)
            upstream->reused = true;
        else
            upstream->close();
        if (!keep) {
            // Only the send side is shut after the full response, so the client reads the response
            // to its end.
            client.shutdown(tcp::socket::shutdown_send, ec);
            co_return;
        }
    }
}

} // namespace vesk::core
