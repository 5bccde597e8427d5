#pragma once

#include "destination.h"
#include "ip_cidr.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vesk::core {

class RuleSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A set of destination conditions; the set matches when any one condition does. Both the rule-set
// files and the conditions written inline in a route rule are held in this form.
class RuleSet {
public:
    static constexpr std::uint8_t formatVersion = 1;

    struct Counts {
        std::size_t domains = 0, suffixes = 0, keywords = 0, ranges = 0;
    };

    // Each answers false when the entry is not acceptable (not a domain name, empty keyword).
    bool addDomain(std::string_view name);
    bool addSuffix(std::string_view suffix); // ".example.com" and "example.com" mean the same
    bool addKeyword(std::string_view keyword);
    void addRange(const IpCidr& range);

    // Reads "domain", "domain_suffix", "domain_keyword" and "ip_cidr" of one JSON object (each a text or
    // a list of texts); other keys are left alone. Throws RuleSetError naming `where` and the bad entry.
    void addConditions(const nlohmann::json& object, std::string_view where);

    // Domain conditions apply to domain destinations, ranges to address literals; no name is resolved.
    bool matches(const Destination& destination) const;
    bool empty() const;
    Counts counts() const;

    // Sorted, so that one source always compiles to the same bytes.
    std::vector<std::string> domains() const { return sorted(m_domains); }
    std::vector<std::string> suffixes() const { return sorted(m_suffixes); }
    std::vector<std::string> keywords() const { return sorted(m_keywords); }
    std::vector<IpCidr> ranges() const;

    std::string encode() const;
    static RuleSet decode(std::string_view bytes);              // throws RuleSetError
    static RuleSet compileSource(std::string_view jsonText);    // throws RuleSetError
    static RuleSet loadFile(const std::filesystem::path& path); // the binary form; throws RuleSetError
    static RuleSet loadSourceFile(const std::filesystem::path& path);

private:
    static std::vector<std::string> sorted(const std::unordered_set<std::string>& set);

    std::unordered_set<std::string> m_domains;
    std::unordered_set<std::string> m_suffixes;
    std::unordered_set<std::string> m_keywords;
    std::vector<IpCidr> m_ranges;
};

// Configuration and rule-set files are read whole; a larger file is refused.
constexpr std::uintmax_t maxReadFileSize = 16u << 20;

// A plain file of at most maxReadFileSize bytes; throws std::runtime_error with the reason.
std::string readWholeFile(const std::filesystem::path& path);

} // namespace vesk::core
