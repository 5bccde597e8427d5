/*
 * Turns a host text and port into a Destination. An address literal, with any surrounding brackets
 * stripped, is parsed and stored in its canonical text, with an IPv4-mapped IPv6 address turned
 * into its IPv4 form. Anything else must pass as a domain name, which is lower-cased and otherwise
 * refused. text() puts brackets back only around IPv6 addresses.
 */
#include "destination.h"

#include <algorithm>

namespace vesk::core {

std::optional<Destination> Destination::make(std::string_view host, std::uint16_t port) {
    // The brackets are stripped only as a pair; "[::1" keeps its '[' and fails both the address
    // parse and the domain check.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    Destination d;
    d.port = port;
    std::error_code ec;
    const auto address = asio::ip::make_address(std::string(host), ec);
    if (!ec) {
        d.address = unmapped(address);
        d.host = d.address->to_string();
        return d;
    }
    d.host = normalizedDomain(host);
    if (d.host.empty())
        return std::nullopt;
    return d;
}

std::string Destination::text() const {
    if (address && address->is_v6())
        return "[" + host + "]:" + std::to_string(port);
    return host + ":" + std::to_string(port);
}

asio::ip::address unmapped(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return address;
}

std::string lowerCasedName(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z')
            c = static_cast<char>(u - 'A' + 'a');
        else if (!((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_' || u == '.'))
            return {};
    }
    return out;
}

std::string normalizedDomain(std::string_view name) {
    if (!name.empty() && name.back() == '.')
        name.remove_suffix(1);
    // One trailing dot goes first, so "Example.com." and "example.com" both give "example.com". A
    // leading dot, an empty label ("..") or more than 253 characters gives empty.
    if (name.empty() || name.size() > 253 || name.front() == '.' || name.find("..") != std::string_view::npos)
        return {};
    return lowerCasedName(name);
}

} // namespace vesk::core
