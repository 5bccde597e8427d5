/*
 * Holds domain, suffix, keyword and address-range conditions and converts them to and from two
 * forms: a JSON source compiled through addConditions, and a binary form written by encode and
 * read by decode. The binary form is a 24-byte header (magic, version, three zero bytes, four
 * little-endian counts), then length-prefixed texts and family/prefix/address ranges in sorted
 * order, then a checksum over all that comes before it. Decode runs every entry through the same
 * add methods and demands it already be in normalized form. Both loaders read files through
 * readWholeFile, which caps their size.
 */
#include "rule_set.h"
#include "utf8_path.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <tuple>

namespace vesk::core {

namespace {

// The first four bytes of every encoded set; decode checks them before anything else.
constexpr std::string_view magic = "VSRS";
constexpr std::size_t headerSize = 24; // magic, version, 3 reserved, four counts
constexpr std::size_t checksumSize = 4;

// Table-driven CRC over the given bytes: the 256-entry table is built once, on the first call, and
// each byte then costs one lookup and one shift.
std::uint32_t crc32(std::string_view data) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : data)
        c = table[(c ^ static_cast<std::uint8_t>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Writes v least significant byte first, the order getU32 reads: 0x01020304 becomes the bytes 04
// 03 02 01.
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The caller ensures four bytes exist at `at`; decode reads the counts only after checking that
// headerSize + checksumSize bytes are present.
std::uint32_t getU32(std::string_view in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(in[at + i])) << (8 * i);
    return v;
}

// Longer keywords are refused because encode stores each length in a single byte; the empty answer
// is what the add and decode paths treat as a refusal.
std::string normalizedKeyword(std::string_view keyword) {
    if (keyword.empty() || keyword.size() > 255)
        return {};
    return lowerCasedName(keyword);
}

// Walks the entries of the body, refusing to read past its end.
class Reader {
public:
    explicit Reader(std::string_view body)
        : m_body(body) {}
    std::uint8_t byte() {
        need(1);
        return static_cast<std::uint8_t>(m_body[m_at++]);
    }
    std::string_view take(std::size_t n) {
        need(n);
        const auto s = m_body.substr(m_at, n);
        m_at += n;
        return s;
    }
    // A text entry is one length byte followed by that many bytes, so it holds 0 to 255 bytes.
    std::string_view text() { return take(byte()); }
    bool atEnd() const { return m_at == m_body.size(); }

private:
    // Written as a subtraction so that a huge n cannot overflow m_at + n; m_at never passes the
    // body's size, so the subtraction cannot wrap.
    void need(std::size_t n) const {
        if (m_body.size() - m_at < n)
            throw RuleSetError("truncated rule set");
    }
    std::string_view m_body;
    std::size_t m_at = 0;
};

// A value may be one text or a list: "a" yields {"a"}, ["a","b"] yields both, and anything else
// throws, naming `where` and the key.
std::vector<std::string> textList(const nlohmann::json& value, std::string_view key, std::string_view where) {
    if (value.is_string())
        return {value.get<std::string>()};
    if (!value.is_array())
        throw RuleSetError(std::string(where) + ": \"" + std::string(key) +
                           "\" must be a text or a list of texts");
    std::vector<std::string> out;
    for (const auto& item : value) {
        if (!item.is_string())
            throw RuleSetError(std::string(where) + ": \"" + std::string(key) + "\" must hold texts only");
        out.push_back(item.get<std::string>());
    }
    return out;
}

} // namespace

bool RuleSet::addDomain(std::string_view name) {
    auto n = normalizedDomain(name);
    if (n.empty())
        return false;
    m_domains.insert(std::move(n));
    return true;
}

bool RuleSet::addSuffix(std::string_view suffix) {
    // One leading dot is dropped, so ".example.com" is stored as "example.com"; whatever remains
    // is left to normalizedDomain.
    if (!suffix.empty() && suffix.front() == '.')
        suffix.remove_prefix(1);
    auto n = normalizedDomain(suffix);
    if (n.empty())
        return false;
    m_suffixes.insert(std::move(n));
    return true;
}

bool RuleSet::addKeyword(std::string_view keyword) {
    auto n = normalizedKeyword(keyword);
    if (n.empty())
        return false;
    m_keywords.insert(std::move(n));
    return true;
}

// Ranges live in a vector, so duplicates are filtered by a linear search over those already held.
void RuleSet::addRange(const IpCidr& range) {
    if (std::find(m_ranges.begin(), m_ranges.end(), range) == m_ranges.end())
        m_ranges.push_back(range);
}

// Keys are read in a fixed order and the first bad entry throws; entries added before it stay in
// the set.
void RuleSet::addConditions(const nlohmann::json& object, std::string_view where) {
    const auto bad = [&](std::string_view key, const std::string& entry, std::string_view what) {
        return RuleSetError(std::string(where) + ": \"" + std::string(key) + "\" entry \"" + entry +
                            "\" is not " + std::string(what));
    };
    if (const auto it = object.find("domain"); it != object.end()) {
        for (const auto& e : textList(*it, "domain", where)) {
            if (!addDomain(e))
                throw bad("domain", e, "a domain name");
        }
    }
    if (const auto it = object.find("domain_suffix"); it != object.end()) {
        for (const auto& e : textList(*it, "domain_suffix", where)) {
            if (!addSuffix(e))
                throw bad("domain_suffix", e, "a domain name");
        }
    }
    if (const auto it = object.find("domain_keyword"); it != object.end()) {
        for (const auto& e : textList(*it, "domain_keyword", where)) {
            if (!addKeyword(e))
                throw bad("domain_keyword", e, "a keyword (letters, digits, '-', '_', '.')");
        }
    }
    if (const auto it = object.find("ip_cidr"); it != object.end()) {
        for (const auto& e : textList(*it, "ip_cidr", where)) {
            const auto range = IpCidr::parse(e);
            if (!range)
                throw bad("ip_cidr", e, "an address range");
            addRange(*range);
        }
    }
}

bool RuleSet::matches(const Destination& destination) const {
    // A destination with an address is tested against the ranges only, and a named one against the
    // domain conditions only.
    if (destination.address) {
        return std::any_of(m_ranges.begin(), m_ranges.end(),
                           [&](const IpCidr& r) { return r.contains(*destination.address); });
    }
    const std::string& host = destination.host;
    if (m_domains.contains(host))
        return true;
    if (!m_suffixes.empty()) {
        // Tries the host and each tail after a dot: for "a.b.example.com" it looks up
        // "a.b.example.com", "b.example.com", "example.com" and "com", so a suffix matches only
        // whole labels.
        for (std::size_t at = 0; at != std::string::npos;) {
            if (m_suffixes.contains(host.substr(at)))
                return true;
            at = host.find('.', at);
            if (at != std::string::npos)
                ++at;
        }
    }
    // A keyword matches anywhere in the host: "ample" matches "example.com".
    return std::any_of(m_keywords.begin(), m_keywords.end(),
                       [&](const std::string& k) { return host.find(k) != std::string::npos; });
}

bool RuleSet::empty() const {
    return m_domains.empty() && m_suffixes.empty() && m_keywords.empty() && m_ranges.empty();
}

RuleSet::Counts RuleSet::counts() const {
    return {m_domains.size(), m_suffixes.size(), m_keywords.size(), m_ranges.size()};
}

std::vector<IpCidr> RuleSet::ranges() const {
    auto out = m_ranges;
    // IPv4 ranges sort before IPv6 (false orders before true), then by address bytes and prefix,
    // so the encoded bytes don't depend on insertion order.
    std::sort(out.begin(), out.end(), [](const IpCidr& a, const IpCidr& b) {
        return std::tuple(!a.isV4(), a.bytes(), a.prefix()) < std::tuple(!b.isV4(), b.bytes(), b.prefix());
    });
    return out;
}

std::vector<std::string> RuleSet::sorted(const std::unordered_set<std::string>& set) {
    std::vector<std::string> out(set.begin(), set.end());
    std::sort(out.begin(), out.end());
    return out;
}

std::string RuleSet::encode() const {
    std::string out(magic);
    out.push_back(static_cast<char>(formatVersion));
    // The three reserved bytes are written as zero; decode refuses any input where they are not.
    out.append(3, '\0');
    const auto c = counts();
    for (const std::size_t n : {c.domains, c.suffixes, c.keywords, c.ranges})
        putU32(out, static_cast<std::uint32_t>(n));
    for (const auto& list : {domains(), suffixes(), keywords()}) {
        for (const auto& s : list) {
            out.push_back(static_cast<char>(s.size())); // entries are at most 255 bytes by construction
            out += s;
        }
    }
    for (const auto& r : ranges()) {
        // A range entry is a family byte of 4 or 6, a prefix byte, then 4 or 16 address bytes.
        out.push_back(static_cast<char>(r.isV4() ? 4 : 6));
        out.push_back(static_cast<char>(r.prefix()));
        out.append(reinterpret_cast<const char*>(r.bytes().data()), r.isV4() ? 4 : 16);
    }
    // The checksum covers the header and body, everything written so far.
    putU32(out, crc32(out));
    return out;
}

RuleSet RuleSet::decode(std::string_view bytes) {
    // Checks run in order of how many bytes they need, so a short or foreign input gets the most
    // specific message: wrong magic, then version, then truncation.
    if (bytes.size() < magic.size() || bytes.substr(0, magic.size()) != magic)
        throw RuleSetError("not a rule set (no \"VSRS\" header)");
    if (bytes.size() < magic.size() + 1)
        throw RuleSetError("truncated rule set");
    const auto version = static_cast<std::uint8_t>(bytes[4]);
    if (version != formatVersion) {
        throw RuleSetError("unsupported rule-set format version " + std::to_string(version) +
                           " (this core reads version " + std::to_string(formatVersion) + ")");
    }
    if (bytes.size() < headerSize + checksumSize)
        throw RuleSetError("truncated rule set");
    if (bytes[5] != 0 || bytes[6] != 0 || bytes[7] != 0)
        throw RuleSetError("damaged rule set (reserved header bytes are not zero)");
    const std::uint32_t nDomains = getU32(bytes, 8), nSuffixes = getU32(bytes, 12),
                        nKeywords = getU32(bytes, 16), nRanges = getU32(bytes, 20);

    RuleSet set;
    Reader in(bytes.substr(headerSize, bytes.size() - headerSize - checksumSize));
    const auto damaged = [](std::string_view what) {
        return RuleSetError("damaged rule set (bad " + std::string(what) + " entry)");
    };
    // Every entry takes at least two bytes, so a count beyond the body is refused before any loop runs.
    const std::size_t bodySize = bytes.size() - headerSize - checksumSize;
    // The sum is taken in 64 bits so that four counts near 2^32 cannot wrap; a 10-byte body, for
    // one, allows at most 5 entries in all.
    if (std::uint64_t(nDomains) + nSuffixes + nKeywords + nRanges > bodySize / 2)
        throw RuleSetError("truncated rule set");
    for (std::uint32_t i = 0; i < nDomains; ++i) {
        const auto s = in.text();
        // Requiring the stored text to equal its normalized form refuses entries written in any
        // form other than the one encode produces.
        if (!set.addDomain(s) || normalizedDomain(s) != s)
            throw damaged("domain");
    }
    for (std::uint32_t i = 0; i < nSuffixes; ++i) {
        const auto s = in.text();
        if (!set.addSuffix(s) || normalizedDomain(s) != s)
            throw damaged("suffix");
    }
    for (std::uint32_t i = 0; i < nKeywords; ++i) {
        const auto s = in.text();
        if (!set.addKeyword(s) || normalizedKeyword(s) != s)
            throw damaged("keyword");
    }
    for (std::uint32_t i = 0; i < nRanges; ++i) {
        const auto family = in.byte();
        if (family != 4 && family != 6)
            throw damaged("address range");
        const auto prefix = in.byte();
        const auto raw = in.take(family == 4 ? 4 : 16);
        const auto range =
            IpCidr::fromBytes(family == 4, prefix, reinterpret_cast<const std::uint8_t*>(raw.data()));
        if (!range)
            throw damaged("address range");
        set.addRange(*range);
    }
    // A body longer than its counts claim is refused as well as a shorter one.
    if (!in.atEnd())
        throw RuleSetError("damaged rule set (bytes after the last entry)");
    // The checksum is compared last, after every entry has parsed, so a damaged input may be
    // reported as a bad entry rather than as a checksum mismatch.
    if (getU32(bytes, bytes.size() - checksumSize) != crc32(bytes.substr(0, bytes.size() - checksumSize)))
        throw RuleSetError("damaged rule set (checksum mismatch)");
    return set;
}

RuleSet RuleSet::compileSource(std::string_view jsonText) {
    // With exceptions off (the third argument false), a parse failure yields a discarded value
    // instead of throwing; it is turned into a RuleSetError here.
    const auto doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded())
        throw RuleSetError("source is not JSON");
    if (!doc.is_object())
        throw RuleSetError("source must be a JSON object");
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer())
        throw RuleSetError("source needs \"version\": 1");
    // The version must be the integer 1; a value written as 1.0 already fails is_number_integer
    // above.
    if (version->get<std::int64_t>() != 1)
        throw RuleSetError("unsupported source version " + version->dump() + " (this core reads version 1)");
    const auto rules = doc.find("rules");
    if (rules == doc.end() || !rules->is_array())
        throw RuleSetError("source needs a list \"rules\"");
    RuleSet set;
    for (std::size_t i = 0; i < rules->size(); ++i) {
        const auto& rule = (*rules)[i];
        if (!rule.is_object())
            throw RuleSetError("rule " + std::to_string(i + 1) + " is not an object");
        set.addConditions(rule, "rule " + std::to_string(i + 1));
    }
    return set;
}

RuleSet RuleSet::loadFile(const std::filesystem::path& path) {
    std::string bytes;
    try {
        // readWholeFile's runtime_error is rethrown as RuleSetError with the same message, so
        // callers catch a single type.
        bytes = readWholeFile(path);
    } catch (const std::runtime_error& e) {
        throw RuleSetError(e.what());
    }
    return decode(bytes);
}

RuleSet RuleSet::loadSourceFile(const std::filesystem::path& path) {
    std::string text;
    try {
        text = readWholeFile(path);
    } catch (const std::runtime_error& e) {
        throw RuleSetError(e.what());
    }
    return compileSource(text);
}

std::string readWholeFile(const std::filesystem::path& path) {
    const auto refuse = [&](const std::string& why) {
        return std::runtime_error("cannot read " + utf8Text(path) + ": " + why);
    };
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Checked before ec, so a missing file gets the plain ENOENT message whatever ec holds.
    if (status.type() == std::filesystem::file_type::not_found)
        throw refuse(std::strerror(ENOENT));
    if (ec)
        throw refuse(ec.message());
    if (std::filesystem::is_directory(status))
        throw refuse("it is a directory");
    // A device or a pipe (/dev/zero, a FIFO) may never end: only plain files are read.
    if (!std::filesystem::is_regular_file(status))
        throw refuse("not a regular file");
    // If file_size fails, ec stays set; the file is then read with no reservation, and only the
    // loop enforces the limit.
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > maxReadFileSize)
        throw refuse("larger than " + std::to_string(maxReadFileSize >> 20) + " MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw refuse(std::strerror(errno));
    // The limit holds while reading too, should the file grow or be swapped meanwhile.
    std::string bytes;
    if (!ec)
        bytes.reserve(static_cast<std::size_t>(size));
    std::array<char, 64 * 1024> chunk;
    // The loop also runs for the final partial chunk: read fails on it, but gcount is above zero.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        // Checked after every chunk, so at most one 64 KiB chunk beyond the limit is held before
        // the read is refused.
        if (bytes.size() > maxReadFileSize)
            throw refuse("larger than " + std::to_string(maxReadFileSize >> 20) + " MiB");
    }
    // End of file sets eofbit and failbit, which end the loop normally; only badbit counts as a
    // read error.
    if (in.bad())
        throw refuse("read error");
    return bytes;
}

} // namespace vesk::core
