/*
 * Turns configuration JSON into a CoreConfig and answers routing queries on it. parseConfigText
 * parses the text and turns library errors into ConfigError. parseConfig then reads inbounds,
 * outbounds, route rule sets, rules, the final outbound and the optional statistics address, in
 * that order, because rules refer to outbound and rule-set tags indexed earlier. Helpers check one
 * value each and throw ConfigError naming the entry, such as inbound 2 ("proxy"). Rules share the
 * loaded rule sets through shared pointers, so a set named by several rules is loaded once.
 */
#include "core_config.h"
#include "utf8_path.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <map>

namespace vesk::core {

namespace {

using nlohmann::json;

std::string inQuotes(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    return out.append(1, '"').append(s).append(1, '"');
}

// A missing key and an explicit null are treated alike, so "key": null counts as absent for every
// reader below.
const json* member(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// A missing optional key returns an empty string, and callers use that emptiness to choose their
// default (listen, format, final).
std::string text(const json& object, const char* key, const std::string& where, bool required) {
    const json* v = member(object, key);
    if (!v) {
        if (required)
            throw ConfigError(where + ": " + inQuotes(key) + " is missing");
        return {};
    }
    if (!v->is_string())
        throw ConfigError(where + ": " + inQuotes(key) + " must be a text");
    return v->get<std::string>();
}

// Text such as "8080" gets its own message. A non-integer like 80.5 fails is_number_integer, and
// 70000 is reported as "must be a port number from 1 to 65535, not 70000" when zero is not
// allowed.
std::uint16_t port(const json& object, const char* key, const std::string& where, bool allowZero) {
    const json* v = member(object, key);
    if (!v)
        throw ConfigError(where + ": " + inQuotes(key) + " is missing");
    if (v->is_string())
        throw ConfigError(where + ": " + inQuotes(key) + " must be a number, not the text " + v->dump());
    if (!v->is_number_integer() || v->get<std::int64_t>() < (allowZero ? 0 : 1) ||
        v->get<std::int64_t>() > 65535) {
        throw ConfigError(where + ": " + inQuotes(key) + " must be a port number from " +
                          (allowZero ? "0" : "1") + " to 65535, not " + v->dump());
    }
    return static_cast<std::uint16_t>(v->get<std::int64_t>());
}

// A missing optional list returns a static empty array, so the returned reference stays valid
// after the call. Every item must be an object before any is read.
const json& objectList(const json& doc, const char* key, bool required) {
    static const json none = json::array();
    const json* v = member(doc, key);
    if (!v) {
        if (required)
            throw ConfigError(inQuotes(key) + " is missing");
        return none;
    }
    if (!v->is_array())
        throw ConfigError(inQuotes(key) + " must be a list");
    for (const auto& item : *v) {
        if (!item.is_object())
            throw ConfigError(inQuotes(key) + " must hold objects only");
    }
    return *v;
}

// Counts from 1 for people: index 0 with tag "web" gives inbound 1 ("web").
std::string entryName(const char* kind, std::size_t index, const std::string& tag) {
    std::string s = std::string(kind) + " " + std::to_string(index + 1);
    if (!tag.empty())
        s += " (" + inQuotes(tag) + ")";
    return s;
}

InboundConfig readInbound(const json& e, std::size_t i) {
    InboundConfig in;
    // The tag is read under a tagless name, since the tag is not yet known for the message.
    in.tag = text(e, "tag", entryName("inbound", i, {}), false);
    const std::string where = entryName("inbound", i, in.tag);
    const std::string type = text(e, "type", where, true);
    if (type == "mixed")
        in.type = InboundConfig::Type::mixed;
    else if (type == "socks")
        in.type = InboundConfig::Type::socks;
    else
        throw ConfigError(where + ": type " + inQuotes(type) + " is not supported (mixed, socks)");
    std::string listen = text(e, "listen", where, false);
    if (listen.empty())
        listen = "127.0.0.1";
    std::error_code ec;
    const auto address = asio::ip::make_address(listen, ec);
    if (ec)
        throw ConfigError(where + ": \"listen\" " + inQuotes(listen) + " is not an IP address");
    in.endpoint = {address, port(e, "listen_port", where, true)};
    // Accepts whole seconds from 0 to 604800, one week. When the key is absent, idleTimeout keeps
    // whatever InboundConfig sets.
    if (const json* idle = member(e, "idle_timeout")) {
        constexpr std::int64_t longest = 7 * 24 * 3600;
        if (!idle->is_number_integer() || idle->get<std::int64_t>() < 0 ||
            idle->get<std::int64_t>() > longest)
            throw ConfigError(where + ": \"idle_timeout\" must be a number of seconds from 0 (no limit) to " +
                              std::to_string(longest) + ", not " + idle->dump());
        in.idleTimeout = std::chrono::seconds(idle->get<std::int64_t>());
    }
    return in;
}

// Every outbound must have a tag, because rules and final find outbounds by tag. Only socks reads
// server fields, and its server_port must be 1 to 65535.
OutboundConfig readOutbound(const json& e, std::size_t i) {
    OutboundConfig out;
    out.tag = text(e, "tag", entryName("outbound", i, {}), true);
    const std::string where = entryName("outbound", i, out.tag);
    const std::string type = text(e, "type", where, true);
    if (type == "direct") {
        out.type = OutboundConfig::Type::direct;
    } else if (type == "block") {
        out.type = OutboundConfig::Type::block;
    } else if (type == "socks") {
        out.type = OutboundConfig::Type::socks;
        out.server = text(e, "server", where, true);
        if (out.server.empty())
            throw ConfigError(where + ": \"server\" is empty");
        out.serverPort = port(e, "server_port", where, false);
    } else {
        throw ConfigError(where + ": type " + inQuotes(type) + " is not supported (direct, socks, block)");
    }
    return out;
}

// type may be absent or "local", and format defaults to binary. A relative path is joined to
// baseDir, and a RuleSetError is rethrown with the entry name and the full path.
std::shared_ptr<const RuleSet> readRuleSetFile(const json& e, std::size_t i, const std::string& tag,
                                               const std::filesystem::path& baseDir) {
    const std::string where = entryName("route rule set", i, tag);
    const std::string type = text(e, "type", where, false);
    if (!type.empty() && type != "local")
        throw ConfigError(where + ": type " + inQuotes(type) + " is not supported (local)");
    std::string format = text(e, "format", where, false);
    if (format.empty())
        format = "binary";
    if (format != "binary" && format != "source")
        throw ConfigError(where + ": format " + inQuotes(format) + " is not supported (binary, source)");
    std::filesystem::path path = pathFromUtf8(text(e, "path", where, true));
    if (path.empty())
        throw ConfigError(where + ": \"path\" is empty");
    if (path.is_relative())
        path = baseDir / path;
    try {
        return std::make_shared<const RuleSet>(format == "binary" ? RuleSet::loadFile(path)
                                                                  : RuleSet::loadSourceFile(path));
    } catch (const RuleSetError& err) {
        throw ConfigError(where + ": " + utf8Text(path) + ": " + err.what());
    }
}

} // namespace

// Either the rule's own conditions or any one of its sets is enough. A rule whose named sets were
// all undefined matches only through its conditions.
bool RouteRule::matches(const Destination& destination) const {
    return conditions.matches(destination) ||
           std::any_of(sets.begin(), sets.end(), [&](const auto& set) { return set->matches(destination); });
}

// First match wins in file order: with rules A→1 and B→2 both matching, the result is 1. With no
// match the result is finalOutbound.
std::size_t CoreConfig::route(const Destination& destination) const {
    for (const auto& rule : rules) {
        if (rule.matches(destination))
            return rule.outbound;
    }
    return finalOutbound;
}

// Splits at the last colon, so "[::1]:9090" gives host "[::1]" and port 9090. The port must be all
// digits up to 65535: "90x" and ":" are rejected.
std::optional<asio::ip::tcp::endpoint> parseHostPort(std::string_view s) {
    const auto colon = s.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view host = s.substr(0, colon);
    const std::string_view portText = s.substr(colon + 1);
    unsigned portNumber = 0;
    const auto [end, err] = std::from_chars(portText.data(), portText.data() + portText.size(), portNumber);
    if (portText.empty() || err != std::errc() || end != portText.data() + portText.size() ||
        portNumber > 65535)
        return std::nullopt;
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    else if (host.find(':') != std::string_view::npos)
        return std::nullopt; // an IPv6 address needs its brackets
    // "localhost" is the only host name accepted; every other host must be a literal IP address.
    if (host == "localhost")
        host = "127.0.0.1";
    std::error_code ec;
    const auto address = asio::ip::make_address(std::string(host), ec);
    if (ec)
        return std::nullopt;
    return asio::ip::tcp::endpoint(address, static_cast<std::uint16_t>(portNumber));
}

CoreConfig parseConfigText(std::string_view text, const std::filesystem::path& baseDir) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        // A syntax fault or a number out of range (1e400); the library's message says where.
        std::string what = e.what();
        // nlohmann messages begin with a bracketed identifier; cutting through "] " keeps only the
        // readable part.
        if (const auto at = what.find("] "); at != std::string::npos)
            what = what.substr(at + 2);
        throw ConfigError("not JSON: " + what);
    }
    return parseConfig(doc, baseDir);
}

CoreConfig parseConfig(const json& doc, const std::filesystem::path& baseDir) {
    if (!doc.is_object())
        throw ConfigError("the configuration must be a JSON object");
    CoreConfig config;

    // Required and non-empty, since a core without listeners would serve nothing.
    const json& inbounds = objectList(doc, "inbounds", true);
    if (inbounds.empty())
        throw ConfigError("\"inbounds\" is empty: nothing to listen on");
    for (std::size_t i = 0; i < inbounds.size(); ++i)
        config.inbounds.push_back(readInbound(inbounds[i], i));

    std::map<std::string, std::size_t> outboundIndex;
    const json& outbounds = objectList(doc, "outbounds", false);
    for (std::size_t i = 0; i < outbounds.size(); ++i) {
        auto out = readOutbound(outbounds[i], i);
        // A duplicate tag makes emplace return false. The stored index matches the position in
        // config.outbounds, because each accepted outbound is appended in order.
        if (!outboundIndex.emplace(out.tag, i).second)
            throw ConfigError("outbound tag " + inQuotes(out.tag) + " is used twice");
        config.outbounds.push_back(std::move(out));
    }
    // The fallback outbound becomes index 0, so rules and final may still name "direct".
    if (config.outbounds.empty()) {
        // Without outbounds everything goes out directly, as a core with no tunnel would.
        config.outbounds.push_back({OutboundConfig::Type::direct, "direct", {}, 0});
        outboundIndex.emplace("direct", 0);
    }
    const auto findOutbound = [&](const std::string& tag, const std::string& where) {
        const auto it = outboundIndex.find(tag);
        if (it == outboundIndex.end())
            throw ConfigError(where + ": outbound " + inQuotes(tag) + " is not defined");
        return it->second;
    };

    const json* route = member(doc, "route");
    if (route && !route->is_object())
        throw ConfigError("\"route\" must be an object");
    // A missing route reads as an empty object: no rule sets, no rules, and final falls back to
    // index 0.
    const json emptyRoute = json::object();
    const json& r = route ? *route : emptyRoute;

    std::map<std::string, std::shared_ptr<const RuleSet>> sets;
    const json& ruleSets = objectList(r, "rule_set", false);
    for (std::size_t i = 0; i < ruleSets.size(); ++i) {
        const std::string tag = text(ruleSets[i], "tag", entryName("route rule set", i, {}), true);
        auto set = readRuleSetFile(ruleSets[i], i, tag, baseDir);
        // The file is loaded before the duplicate test, so a second entry with a used tag still
        // reads its file before the error is thrown.
        if (!sets.emplace(tag, std::move(set)).second)
            throw ConfigError("rule-set tag " + inQuotes(tag) + " is used twice");
    }

    const json& rules = objectList(r, "rules", false);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const json& e = rules[i];
        const std::string where = "route rule " + std::to_string(i + 1);
        RouteRule rule;
        try {
            // addConditions reports through RuleSetError; its message already names the rule, so
            // it is carried over as it is.
            rule.conditions.addConditions(e, where);
        } catch (const RuleSetError& err) {
            throw ConfigError(err.what());
        }
        // Accepts "ads" or ["ads", "trackers"]. A list with any non-text item is rejected as a
        // whole.
        if (const json* names = member(e, "rule_set")) {
            std::vector<std::string> tags;
            if (names->is_string()) {
                tags.push_back(names->get<std::string>());
            } else if (names->is_array() && std::all_of(names->begin(), names->end(),
                                                        [](const json& n) { return n.is_string(); })) {
                tags = names->get<std::vector<std::string>>();
            } else {
                throw ConfigError(where + ": \"rule_set\" must be a text or a list of texts");
            }
            for (const auto& tag : tags) {
                const auto it = sets.find(tag);
                if (it == sets.end()) {
                    // The client names every tag the user chose, also ones it has no file for.
                    config.warnings.push_back(where + ": rule set " + inQuotes(tag) +
                                              " is not defined; it matches nothing");
                    continue;
                }
                rule.sets.push_back(it->second);
            }
        }
        // The outbound is required and is turned into an index now, so route never has to look up
        // tags.
        rule.outbound = findOutbound(text(e, "outbound", where, true), where);
        config.rules.push_back(std::move(rule));
    }

    const std::string finalTag = text(r, "final", "route", false);
    // With no final tag, unmatched traffic goes to outbound 0, which is the first listed or the
    // fallback direct outbound.
    config.finalOutbound = finalTag.empty() ? 0 : findOutbound(finalTag, "route \"final\"");

    if (const json* experimental = member(doc, "experimental")) {
        if (!experimental->is_object())
            throw ConfigError("\"experimental\" must be an object");
        if (const json* api = member(*experimental, "clash_api")) {
            if (!api->is_object())
                throw ConfigError("\"experimental\" \"clash_api\" must be an object");
            const std::string controller = text(*api, "external_controller", "\"clash_api\"", false);
            if (!controller.empty()) {
                // Only a non-empty external_controller sets statistics. It must be an address:port
                // that parseHostPort accepts, or the whole configuration fails.
                config.statistics = parseHostPort(controller);
                if (!config.statistics) {
                    throw ConfigError("\"clash_api\": \"external_controller\" " + inQuotes(controller) +
                                      " is not an address:port");
                }
            }
        }
    }
    return config;
}

} // namespace vesk::core
