/*
 * Implements both sides of a SOCKS5 exchange without authentication. socksAccept reads a client's
 * greeting and CONNECT request from an InputBuffer and turns them into a Destination. socksReply
 * answers that request once the outbound attempt is known. socksConnect runs the same exchange as
 * a client toward an upstream server. appendAddress writes the addresses for replies and outgoing
 * requests as a type byte, the address bytes and a big-endian port.
 */
#include "socks5.h"

#include <asio/read.hpp>
#include <asio/write.hpp>

#include <array>
#include <vector>

namespace vesk::core {

namespace {

constexpr std::uint8_t version = 0x05;
constexpr std::uint8_t methodNone = 0x00;
constexpr std::uint8_t methodRefused = 0xFF;
constexpr std::uint8_t commandConnect = 0x01;
constexpr std::uint8_t atypIPv4 = 0x01;
constexpr std::uint8_t atypDomain = 0x03;
constexpr std::uint8_t atypIPv6 = 0x04;
constexpr std::uint8_t replyCommandNotSupported = 0x07;
constexpr std::uint8_t replyAddressNotSupported = 0x08;

std::uint8_t at(std::string_view data, std::size_t i) {
    return static_cast<std::uint8_t>(data[i]);
}

void appendAddress(std::vector<std::uint8_t>& out, const tcp::endpoint& e) {
    if (e.address().is_v6()) {
        out.push_back(atypIPv6);
        const auto b = e.address().to_v6().to_bytes();
        out.insert(out.end(), b.begin(), b.end());
    } else {
        out.push_back(atypIPv4);
        // An address that is not IPv4 is written as four zero bytes here, so the type byte always
        // matches four address bytes.
        const auto b =
            e.address().is_v4() ? e.address().to_v4().to_bytes() : asio::ip::address_v4::bytes_type{};
        out.insert(out.end(), b.begin(), b.end());
    }
    // The port goes high byte first: 8080 (0x1F90) becomes 0x1F, 0x90.
    out.push_back(static_cast<std::uint8_t>(e.port() >> 8));
    out.push_back(static_cast<std::uint8_t>(e.port() & 0xFF));
}

// The reply is ten bytes with a zero IPv4 address and port. Its write error is ignored because
// every caller returns nullopt right after, which ends the connection.
awaitable<void> sendErrorReply(tcp::socket& client, std::uint8_t code) {
    const std::array<std::uint8_t, 10> reply{version, code, 0, atypIPv4, 0, 0, 0, 0, 0, 0};
    std::error_code ec;
    co_await asio::async_write(client, asio::buffer(reply), ecAwaitable(ec));
}

} // namespace

awaitable<std::optional<Destination>> socksAccept(tcp::socket& client, InputBuffer& in) {
    std::error_code ec;
    // The first two bytes are the version and the count of offered methods; the method list of 0
    // to 255 bytes follows them.
    const std::error_code greetingError = co_await in.fillTo(client, 2);
    if (greetingError || at(in.view(), 0) != version)
        co_return std::nullopt;
    const std::size_t methods = at(in.view(), 1);
    const std::error_code methodsError = co_await in.fillTo(client, 2 + methods);
    if (methodsError)
        co_return std::nullopt;
    const std::string_view offered = in.view().substr(2, methods);
    const bool noAuth = offered.find(static_cast<char>(methodNone)) != std::string_view::npos;
    // The greeting is consumed before the request is awaited, so view() then starts at the
    // request's version byte.
    in.consume(2 + methods);
    // Without 0x00 among the offers the reply names 0xFF, and the connection is dropped once that
    // reply is sent.
    const std::array<std::uint8_t, 2> choice{version, noAuth ? methodNone : methodRefused};
    co_await asio::async_write(client, asio::buffer(choice), ecAwaitable(ec));
    if (ec || !noAuth)
        co_return std::nullopt;

    // These five bytes cover version, command, reserved byte, address type and, for a domain, its
    // length byte.
    const std::error_code requestError = co_await in.fillTo(client, 5);
    if (requestError || at(in.view(), 0) != version)
        co_return std::nullopt;
    const std::uint8_t command = at(in.view(), 1);
    const std::uint8_t atyp = at(in.view(), 3);
    // The total request size is four header bytes, then the address, then two port bytes. A domain
    // of 11 bytes gives 4 + 1 + 11 + 2 = 18, with its port at bytes 16 and 17.
    std::size_t length = 0;
    if (atyp == atypIPv4)
        length = 4 + 4 + 2;
    else if (atyp == atypIPv6)
        length = 4 + 16 + 2;
    else if (atyp == atypDomain)
        length = 4 + 1 + at(in.view(), 4) + 2;
    else {
        co_await sendErrorReply(client, replyAddressNotSupported);
        co_return std::nullopt;
    }
    if (co_await in.fillTo(client, length))
        co_return std::nullopt;
    const std::string_view request = in.view().substr(0, length);
    // For every address type the port is the last two bytes of the request.
    const std::uint16_t port =
        static_cast<std::uint16_t>(at(request, length - 2) << 8 | at(request, length - 1));
    std::optional<Destination> destination;
    if (atyp == atypIPv4) {
        asio::ip::address_v4::bytes_type b;
        for (std::size_t i = 0; i < 4; ++i)
            b[i] = at(request, 4 + i);
        destination = Destination::make(asio::ip::address_v4(b).to_string(), port);
    } else if (atyp == atypIPv6) {
        asio::ip::address_v6::bytes_type b;
        for (std::size_t i = 0; i < 16; ++i)
            b[i] = at(request, 4 + i);
        destination = Destination::make(asio::ip::address_v6(b).to_string(), port);
    } else {
        destination = Destination::make(request.substr(5, at(request, 4)), port);
    }
    // The whole request is consumed, even for a command that is then refused, before any reply is
    // written.
    in.consume(length);
    if (command != commandConnect) {
        co_await sendErrorReply(client, replyCommandNotSupported);
        co_return std::nullopt;
    }
    if (!destination) {
        // Destination::make gave nothing for this host or address, so the answer is the
        // host-unreachable code.
        co_await sendErrorReply(client, socksReplyCode(ConnectFailure::hostUnreachable));
        co_return std::nullopt;
    }
    co_return destination;
}

awaitable<std::error_code> socksReply(tcp::socket& client, ConnectFailure failure,
                                      const tcp::endpoint& bound) {
    std::vector<std::uint8_t> reply{version, socksReplyCode(failure), 0};
    appendAddress(reply, failure == ConnectFailure::none ? bound : tcp::endpoint());
    std::error_code ec;
    co_await asio::async_write(client, asio::buffer(reply), ecAwaitable(ec));
    co_return ec;
}

awaitable<ConnectFailure> socksConnect(tcp::socket& server, const Destination& destination) {
    std::error_code ec;
    // It offers exactly one method, no authentication, and accepts no other choice from the
    // server.
    const std::array<std::uint8_t, 3> greeting{version, 1, methodNone};
    co_await asio::async_write(server, asio::buffer(greeting), ecAwaitable(ec));
    std::array<std::uint8_t, 2> choice{};
    if (!ec)
        co_await asio::async_read(server, asio::buffer(choice), ecAwaitable(ec));
    if (ec || choice[0] != version || choice[1] != methodNone)
        co_return ConnectFailure::general;

    std::vector<std::uint8_t> request{version, commandConnect, 0};
    // A destination with a resolved address is sent as IPv4 or IPv6; otherwise it is sent as a
    // domain preceded by its length byte.
    if (destination.address) {
        appendAddress(request, tcp::endpoint(*destination.address, destination.port));
    } else {
        request.push_back(atypDomain);
        request.push_back(static_cast<std::uint8_t>(destination.host.size()));
        request.insert(request.end(), destination.host.begin(), destination.host.end());
        request.push_back(static_cast<std::uint8_t>(destination.port >> 8));
        request.push_back(static_cast<std::uint8_t>(destination.port & 0xFF));
    }
    co_await asio::async_write(server, asio::buffer(request), ecAwaitable(ec));
    std::array<std::uint8_t, 4 + 255 + 2> reply{};
    if (!ec)
        co_await asio::async_read(server, asio::buffer(reply.data(), 5), ecAwaitable(ec));
    if (ec || reply[0] != version)
        co_return ConnectFailure::general;
    if (reply[1] != 0)
        co_return failureFromSocksReply(reply[1]);
    std::size_t rest = 0; // what follows the first five bytes of the reply
    // For IPv4, 5 bytes read plus 5 of rest make the full 10-byte reply: 4 header, 4 address and 2
    // port bytes.
    if (reply[3] == atypIPv4)
        rest = 4 - 1 + 2;
    else if (reply[3] == atypIPv6)
        rest = 16 - 1 + 2;
    else if (reply[3] == atypDomain)
        rest = reply[4] + 2;
    else
        co_return ConnectFailure::general;
    // The bound address is read and discarded, which leaves the socket at the first byte of
    // tunnelled data.
    co_await asio::async_read(server, asio::buffer(reply.data() + 5, rest), ecAwaitable(ec));
    co_return ec ? ConnectFailure::general : ConnectFailure::none;
}

} // namespace vesk::core
