#pragma once

#include <asio/ip/address.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::core {

// An address range such as "91.108.4.0/22" or "2001:b28:f23d::/48". The host bits are cleared
// on parsing, so two spellings of one range compare equal.
class IpCidr {
public:
    static std::optional<IpCidr> parse(std::string_view text); // a bare address is a /32 or /128
    static std::optional<IpCidr> fromBytes(bool v4, std::uint8_t prefix, const std::uint8_t* bytes);

    bool contains(const asio::ip::address& address) const;
    bool isV4() const { return m_v4; }
    std::uint8_t prefix() const { return m_prefix; }
    const std::array<std::uint8_t, 16>& bytes() const { return m_bytes; } // first 4 used for IPv4
    std::string text() const;

    auto operator<=>(const IpCidr&) const = default;

private:
    IpCidr(bool v4, std::uint8_t prefix, std::array<std::uint8_t, 16> bytes);

    bool m_v4 = true;
    std::uint8_t m_prefix = 0;
    std::array<std::uint8_t, 16> m_bytes{};
};

} // namespace vesk::core
