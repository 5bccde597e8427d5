#pragma once

#include "input_buffer.h"
#include "net_common.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk::core {

// A request or response head: the three parts of the first line and the header fields in order.
struct HttpHead {
    std::string part1, part2, part3; // method, target, version / version, status, reason
    std::vector<std::pair<std::string, std::string>> fields;

    const std::string* field(std::string_view name) const; // names compare without case
    // True when a comma-separated field such as Connection lists the token (without case).
    bool listsToken(std::string_view name, std::string_view token) const;
    void remove(std::string_view name);
    std::string serialize() const; // with the empty line that ends the head
};

std::optional<HttpHead> parseHttpHead(std::string_view text);

enum class HeadResult { ok, closed, tooLarge, failed };

// Waits for a whole head in `in`, parses it and consumes it; the bytes after it stay in `in`.
awaitable<HeadResult> readHttpHead(tcp::socket& socket, InputBuffer& in, HttpHead& head);

struct BodyFraming {
    enum class Kind { none, length, chunked, untilClose, invalid };
    Kind kind = Kind::none;
    std::uint64_t length = 0;
};

BodyFraming requestFraming(const HttpHead& request);
BodyFraming responseFraming(const HttpHead& response, std::string_view requestMethod);

// Copies one message body as it is framed, from `in`/`from` to `to`, counting the bytes written.
awaitable<std::error_code> copyBody(tcp::socket& from, InputBuffer& in, tcp::socket& to, BodyFraming framing,
                                    std::atomic<std::uint64_t>& counter);

bool equalsNoCase(std::string_view a, std::string_view b);

} // namespace vesk::core
