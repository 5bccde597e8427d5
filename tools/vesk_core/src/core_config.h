#pragma once

#include "rule_set.h"

#include <asio/ip/tcp.hpp>
#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vesk::core {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A tunnel through which nothing has moved for this long is closed, unless its inbound says otherwise.
constexpr std::chrono::seconds defaultIdleTimeout{600};

struct InboundConfig {
    enum class Type { mixed, socks };
    Type type = Type::mixed;
    std::string tag;
    asio::ip::tcp::endpoint endpoint;                      // port 0 lets the system choose
    std::chrono::seconds idleTimeout = defaultIdleTimeout; // zero: no limit
};

struct OutboundConfig {
    enum class Type { direct, socks, block };
    Type type = Type::direct;
    std::string tag;
    std::string server; // socks only
    std::uint16_t serverPort = 0;
};

struct RouteRule {
    RuleSet conditions;                               // written inline in the rule
    std::vector<std::shared_ptr<const RuleSet>> sets; // the rule sets it names that are defined
    std::size_t outbound = 0;                         // index into CoreConfig::outbounds

    bool matches(const Destination& destination) const;
};

struct CoreConfig {
    std::vector<InboundConfig> inbounds;
    std::vector<OutboundConfig> outbounds;
    std::vector<RouteRule> rules;
    std::size_t finalOutbound = 0;
    std::optional<asio::ip::tcp::endpoint> statistics; // experimental.clash_api.external_controller
    std::vector<std::string> warnings;                 // accepted, but worth a line on standard error

    // The first rule that matches names the outbound; "final" when none does.
    std::size_t route(const Destination& destination) const;
};

// Reads the configuration and every rule-set file it names. Relative rule-set paths are taken from
// `baseDir`. Throws ConfigError with a line that says what is wrong and where.
CoreConfig parseConfig(const nlohmann::json& doc, const std::filesystem::path& baseDir);
CoreConfig parseConfigText(std::string_view text, const std::filesystem::path& baseDir);

// "127.0.0.1:9090", "[::1]:9090", "localhost:9090"; nullopt when it is none of these.
std::optional<asio::ip::tcp::endpoint> parseHostPort(std::string_view text);

} // namespace vesk::core
