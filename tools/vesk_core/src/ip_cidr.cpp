/*
 * Parses, normalizes, tests and prints IPv4 and IPv6 address ranges. Each range is kept as sixteen
 * bytes, with the host bits and unused tail bytes zeroed by the constructor, so the defaulted
 * comparison sees equal ranges as equal. parse and fromBytes check the prefix before constructing.
 * contains unmaps the address and compares it with the stored bytes bit by bit, up to the prefix.
 */
#include "ip_cidr.h"

#include "destination.h"

#include <charconv>

namespace vesk::core {

namespace {

// IPv4 fills the first four bytes and leaves the rest zero, the same layout the constructor keeps.
std::array<std::uint8_t, 16> addressBytes(const asio::ip::address& a) {
    std::array<std::uint8_t, 16> out{};
    if (a.is_v4()) {
        const auto b = a.to_v4().to_bytes();
        std::copy(b.begin(), b.end(), out.begin());
    } else {
        const auto b = a.to_v6().to_bytes();
        std::copy(b.begin(), b.end(), out.begin());
    }
    return out;
}

bool prefixEqual(const std::array<std::uint8_t, 16>& a, const std::array<std::uint8_t, 16>& b,
                 unsigned bits) {
    // Example: with bits 22, bytes 0 and 1 are compared whole, then the top 6 bits of byte 2 under
    // mask 0xfc.
    const unsigned whole = bits / 8;
    for (unsigned i = 0; i < whole; ++i) {
        if (a[i] != b[i])
            return false;
    }
    // With bits 0 nothing is compared and every address matches. A multiple of 8 never reads
    // a[whole], which would be index 16 at /128.
    if (const unsigned rest = bits % 8) {
        const auto mask = static_cast<std::uint8_t>(0xff << (8 - rest));
        return (a[whole] & mask) == (b[whole] & mask);
    }
    return true;
}

} // namespace

IpCidr::IpCidr(bool v4, std::uint8_t prefix, std::array<std::uint8_t, 16> bytes)
    : m_v4(v4)
    , m_prefix(prefix)
    , m_bytes(bytes) {
    const unsigned size = v4 ? 4 : 16;
    for (unsigned i = 0; i < size; ++i) {
        const unsigned bitStart = i * 8;
        if (bitStart >= prefix)
            m_bytes[i] = 0;
        else if (prefix - bitStart < 8)
            m_bytes[i] &= static_cast<std::uint8_t>(0xff << (8 - (prefix - bitStart)));
    }
    // Bytes past the family's width are zeroed as well, since operator<=> compares all sixteen.
    for (unsigned i = size; i < 16; ++i)
        m_bytes[i] = 0;
}

std::optional<IpCidr> IpCidr::parse(std::string_view text) {
    const auto slash = text.find('/');
    // With no slash, npos makes addressText the whole text and the prefix stays at the maximum.
    const std::string_view addressText = text.substr(0, slash);
    std::error_code ec;
    auto address = asio::ip::make_address(std::string(addressText), ec);
    if (ec)
        return std::nullopt;
    const unsigned maxPrefix = address.is_v4() ? 32 : 128;
    unsigned prefix = maxPrefix;
    if (slash != std::string_view::npos) {
        const std::string_view p = text.substr(slash + 1);
        const auto [end, err] = std::from_chars(p.data(), p.data() + p.size(), prefix);
        if (p.empty() || err != std::errc() || end != p.data() + p.size() || prefix > maxPrefix)
            return std::nullopt;
    }
    // Addresses are matched unmapped, so a range of IPv4-mapped addresses is kept as the IPv4 range.
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        if (prefix < 96)
            return std::nullopt;
        address = unmapped(address);
        prefix -= 96;
    }
    return IpCidr(address.is_v4(), static_cast<std::uint8_t>(prefix), addressBytes(address));
}

std::optional<IpCidr> IpCidr::fromBytes(bool v4, std::uint8_t prefix, const std::uint8_t* bytes) {
    // Only the prefix is checked; the caller must supply 4 or 16 readable bytes.
    if (prefix > (v4 ? 32 : 128))
        return std::nullopt;
    std::array<std::uint8_t, 16> b{};
    std::copy(bytes, bytes + (v4 ? 4 : 16), b.begin());
    return IpCidr(v4, prefix, b);
}

bool IpCidr::contains(const asio::ip::address& address) const {
    // A mapped address is compared as IPv4, and an address of the other family never matches.
    const auto a = unmapped(address);
    if (a.is_v4() != m_v4)
        return false;
    return prefixEqual(addressBytes(a), m_bytes, m_prefix);
}

std::string IpCidr::text() const {
    std::string address;
    if (m_v4) {
        asio::ip::address_v4::bytes_type b;
        std::copy(m_bytes.begin(), m_bytes.begin() + 4, b.begin());
        address = asio::ip::address_v4(b).to_string();
    } else {
        address = asio::ip::address_v6(m_bytes).to_string();
    }
    return address + "/" + std::to_string(m_prefix);
}

} // namespace vesk::core
