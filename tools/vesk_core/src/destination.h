#pragma once

#include <asio/ip/address.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::core {

// Where a proxied connection wants to go: a domain name or an address literal, and a port.
struct Destination {
    std::string host;                         // lower-case domain, or the address in its text form
    std::optional<asio::ip::address> address; // set when the host is an address literal
    std::uint16_t port = 0;

    // Accepts "example.com", "1.2.3.4", "::1" and "[::1]"; nullopt for anything that is neither.
    static std::optional<Destination> make(std::string_view host, std::uint16_t port);

    bool isDomain() const { return !address; }
    std::string text() const; // host:port, IPv6 in brackets
};

// IPv4-mapped IPv6 addresses are treated as the IPv4 address they carry.
asio::ip::address unmapped(const asio::ip::address& address);

// Lower-case; empty when a character is not a letter, digit, '-', '_' or '.'.
std::string lowerCasedName(std::string_view text);

// Lower-case, without one trailing dot; empty when the text is not a plausible domain name.
std::string normalizedDomain(std::string_view name);

} // namespace vesk::core
