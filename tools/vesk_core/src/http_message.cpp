/*
 * Reads, parses and rewrites HTTP/1 message heads, and copies message bodies between sockets
 * according to their framing. readHttpHead fills an InputBuffer until headEnd finds the empty
 * line, and parseHttpHead splits that text into a start line and ordered fields. requestFraming
 * and responseFraming decide from the fields how the body is delimited, and copyBody passes the
 * body on unchanged, chunk lines included, through the same buffer. Each byte written is added to
 * the caller's atomic counter, and bytes past the end of a head or body stay in the buffer for the
 * next message.
 */
#include "http_message.h"

#include <asio/write.hpp>

#include <algorithm>
#include <charconv>

namespace vesk::core {

namespace {

// A chunk-size or trailer line whose LF has not arrived within this many buffered bytes fails the
// body with protocol_error instead of growing the buffer.
constexpr std::size_t maxChunkLine = 4096;
constexpr std::size_t bodyStep = 16 * 1024; // what a body is read in at most, through the head buffer

// Strips spaces and tabs at both ends but a carriage return only at the end, so a line cut at its
// LF also loses its CR.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Where the head ends (just past its empty line), accepting bare LF line ends as well.
std::size_t headEnd(std::string_view data) {
    // Each LF is tested for a following LF or CRLF. For "GET / HTTP/1.1\r\n\r\nX", the first LF is
    // at 15 and is followed by CRLF, so the head ends at 18, where X starts.
    for (std::size_t at = data.find('\n'); at != std::string_view::npos; at = data.find('\n', at + 1)) {
        if (at + 1 < data.size() && data[at + 1] == '\n')
            return at + 2;
        if (at + 2 < data.size() && data[at + 1] == '\r' && data[at + 2] == '\n')
            return at + 3;
    }
    return std::string_view::npos;
}

awaitable<std::error_code> writeAll(tcp::socket& to, std::string_view data,
                                    std::atomic<std::uint64_t>& counter) {
    std::error_code ec;
    co_await asio::async_write(to, asio::buffer(data.data(), data.size()), ecAwaitable(ec));
    // The counter grows only when the whole write succeeded; a write that fails adds nothing.
    if (!ec)
        counter.fetch_add(data.size(), std::memory_order_relaxed);
    co_return ec;
}

awaitable<std::error_code> copyLength(tcp::socket& from, InputBuffer& in, tcp::socket& to,
                                      std::uint64_t remaining, std::atomic<std::uint64_t>& counter) {
    // Copies exactly `remaining` bytes: buffered bytes go first, then the buffer is refilled as
    // needed. Bytes past the body stay in `in`. A fill error, including end of stream before the
    // length is reached, ends the copy with that error.
    while (remaining > 0) {
        if (in.size() == 0) {
            if (auto ec = co_await in.fill(from))
                co_return ec;
        }
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, in.size()));
        if (auto ec = co_await writeAll(to, in.view().substr(0, n), counter))
            co_return ec;
        in.consume(n);
        remaining -= n;
    }
    co_return std::error_code{};
}

// One line of chunked framing, passed on as it stands; `line` gets it without its line end.
awaitable<std::error_code> copyLine(tcp::socket& from, InputBuffer& in, tcp::socket& to, std::string& line,
                                    std::atomic<std::uint64_t>& counter) {
    std::size_t end;
    // The buffer is refilled until it holds an LF; once more than maxChunkLine bytes are buffered
    // without one, the line is refused.
    while ((end = in.view().find('\n')) == std::string_view::npos) {
        if (in.size() > maxChunkLine)
            co_return std::make_error_code(std::errc::protocol_error);
        if (auto ec = co_await in.fill(from))
            co_return ec;
    }
    line.assign(trim(in.view().substr(0, end)));
    // The line is forwarded byte for byte with its line end, while `line` holds the trimmed text
    // that the caller parses.
    if (auto ec = co_await writeAll(to, in.view().substr(0, end + 1), counter))
        co_return ec;
    in.consume(end + 1);
    co_return std::error_code{};
}

std::optional<std::uint64_t> parseLength(std::string_view text) {
    text = trim(text);
    std::uint64_t n = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Only plain decimal digits are accepted after trimming: "12abc", "-1", "+1", "" and values
    // that overflow 64 bits all give nullopt.
    if (text.empty() || err != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

BodyFraming framingFromFields(const HttpHead& head, bool request) {
    // Transfer-Encoding takes precedence over Content-Length, and only its last coding decides.
    // "gzip, chunked" is chunked. "chunked, gzip" has no known end, so it is refused in a request
    // and read until close in a response.
    if (const auto* te = head.field("Transfer-Encoding")) {
        std::string_view codings = trim(*te);
        const auto comma = codings.rfind(',');
        const std::string_view last =
            trim(comma == std::string_view::npos ? codings : codings.substr(comma + 1));
        if (equalsNoCase(last, "chunked"))
            return {BodyFraming::Kind::chunked, 0};
        return {request ? BodyFraming::Kind::invalid : BodyFraming::Kind::untilClose, 0};
    }
    std::optional<std::uint64_t> length;
    for (const auto& [name, value] : head.fields) {
        if (!equalsNoCase(name, "Content-Length"))
            continue;
        const auto n = parseLength(value);
        // Every Content-Length field must parse and agree: "10" twice is taken as 10, while "10"
        // and "11" make the framing invalid.
        if (!n || (length && *length != *n))
            return {BodyFraming::Kind::invalid, 0};
        length = n;
    }
    if (length)
        return {BodyFraming::Kind::length, *length};
    // With neither field, a request has no body and a response runs until the server closes.
    return {request ? BodyFraming::Kind::none : BodyFraming::Kind::untilClose, 0};
}

} // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Only A to Z are folded, so the comparison does not depend on a locale.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

const std::string* HttpHead::field(std::string_view name) const {
    for (const auto& [n, v] : fields) {
        if (equalsNoCase(n, name))
            return &v;
    }
    return nullptr;
}

// Every field with the name is searched, not only the first, and each value is split on commas;
// "keep-alive, Upgrade" lists "upgrade".
bool HttpHead::listsToken(std::string_view name, std::string_view token) const {
    for (const auto& [n, v] : fields) {
        if (!equalsNoCase(n, name))
            continue;
        std::string_view rest = v;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            if (equalsNoCase(trim(rest.substr(0, comma)), token))
                return true;
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
    }
    return false;
}

void HttpHead::remove(std::string_view name) {
    std::erase_if(fields, [&](const auto& f) { return equalsNoCase(f.first, name); });
}

// The start line is rebuilt from the three parts joined by single spaces, so a status line parsed
// without a reason comes back as "HTTP/1.1 200 " with a trailing space.
std::string HttpHead::serialize() const {
    std::string out = part1 + " " + part2 + " " + part3 + "\r\n";
    for (const auto& [n, v] : fields)
        out += n + ": " + v + "\r\n";
    out += "\r\n";
    return out;
}

// Lines end at LF with an optional CR before it. The first line needs a non-empty first word and a
// non-empty second part. Each later line must be "name: value", and the first empty line ends the
// head. Text with no line at all is refused.
std::optional<HttpHead> parseHttpHead(std::string_view text) {
    HttpHead head;
    bool first = true;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (first) {
            first = false;
            const auto a = line.find(' ');
            const auto b = a == std::string_view::npos ? a : line.find(' ', a + 1);
            if (a == std::string_view::npos || a == 0)
                return std::nullopt;
            head.part1 = line.substr(0, a);
            if (b == std::string_view::npos) {
                head.part2 = line.substr(a + 1); // a status line without a reason
            } else {
                head.part2 = line.substr(a + 1, b - a - 1);
                head.part3 = line.substr(b + 1);
            }
            if (head.part2.empty())
                return std::nullopt;
            continue;
        }
        if (line.empty())
            break;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0 || line.front() == ' ' || line.front() == '\t')
            return std::nullopt; // obsolete line folding is refused, as the current rules ask
        const std::string_view name = line.substr(0, colon);
        if (name.find_first_of(" \t") != std::string_view::npos)
            return std::nullopt;
        // Values lose their surrounding whitespace but keep inner spaces; repeated fields and
        // their order are kept as received.
        head.fields.emplace_back(std::string(name), std::string(trim(line.substr(colon + 1))));
    }
    if (first)
        return std::nullopt;
    return head;
}

awaitable<HeadResult> readHttpHead(tcp::socket& socket, InputBuffer& in, HttpHead& head) {
    // Empty lines before a request are tolerated, as clients may send one after a body.
    std::size_t end;
    for (;;) {
        // Stray CR and LF bytes at the front are dropped before every search, including those that
        // arrive after a refill.
        while (in.size() > 0 && (in.view().front() == '\r' || in.view().front() == '\n'))
            in.consume(1);
        end = headEnd(in.view());
        if (end != std::string_view::npos)
            break;
        // A full buffer with no end of head in it means the head is larger than the buffer can
        // hold.
        if (in.full())
            co_return HeadResult::tooLarge;
        const bool nothingYet = in.size() == 0;
        // End of stream counts as a clean close only when no byte of a head had arrived; a peer
        // that stops mid-head, or any other error, gives failed.
        if (auto ec = co_await in.fill(socket))
            co_return nothingYet&& ec == asio::error::eof ? HeadResult::closed : HeadResult::failed;
    }
    auto parsed = parseHttpHead(in.view().substr(0, end));
    // The head is consumed even when it does not parse; any bytes after it, such as the start of a
    // body, stay in `in`.
    in.consume(end);
    if (!parsed)
        co_return HeadResult::failed;
    head = std::move(*parsed);
    co_return HeadResult::ok;
}

BodyFraming requestFraming(const HttpHead& request) {
    return framingFromFields(request, true);
}

BodyFraming responseFraming(const HttpHead& response, std::string_view requestMethod) {
    const auto& status = response.part2;
    // A response to HEAD, any 1xx, 204 and 304 has no body whatever its fields say; any other
    // response is framed by its fields.
    if (equalsNoCase(requestMethod, "HEAD") || status.starts_with('1') || status == "204" || status == "304")
        return {BodyFraming::Kind::none, 0};
    return framingFromFields(response, false);
}

awaitable<std::error_code> copyBody(tcp::socket& from, InputBuffer& in, tcp::socket& to, BodyFraming framing,
                                    std::atomic<std::uint64_t>& counter) {
    // Only a message that has a body asks the buffer to reserve bodyStep; a message without a body
    // leaves the buffer as it is.
    if (framing.kind != BodyFraming::Kind::none)
        in.reserve(bodyStep);
    switch (framing.kind) {
    case BodyFraming::Kind::none:
        co_return std::error_code{};
    case BodyFraming::Kind::invalid:
        co_return std::make_error_code(std::errc::protocol_error);
    case BodyFraming::Kind::length:
        co_return co_await copyLength(from, in, to, framing.length, counter);
    case BodyFraming::Kind::untilClose:
        for (;;) {
            if (in.size() > 0) {
                if (auto ec = co_await writeAll(to, in.view(), counter))
                    co_return ec;
                in.consume(in.size());
            }
            // End of stream is the normal end of such a body and returns success; any other error
            // is passed on.
            if (auto ec = co_await in.fill(from))
                co_return ec == asio::error::eof ? std::error_code{} : ec;
        }
    case BodyFraming::Kind::chunked:
        break;
    }
    // Each chunk is a size line, its data and an empty line. copyLine forwards each framing line
    // exactly as it came.
    std::string line;
    for (;;) {
        if (auto ec = co_await copyLine(from, in, to, line, counter))
            co_return ec;
        const std::string_view sizeText = trim(std::string_view(line).substr(0, line.find(';')));
        std::uint64_t size = 0;
        // The size is hexadecimal and is read up to any ';' extension; "1a;name=x" gives 26 bytes
        // to copy.
        const auto [end, err] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 16);
        if (sizeText.empty() || err != std::errc() || end != sizeText.data() + sizeText.size())
            co_return std::make_error_code(std::errc::protocol_error);
        // A zero size starts the trailer section: lines are copied until the first empty one,
        // which ends the body.
        if (size == 0) {
            do { // the trailer section, up to its empty line
                if (auto ec = co_await copyLine(from, in, to, line, counter))
                    co_return ec;
            } while (!line.empty());
            co_return std::error_code{};
        }
        if (auto ec = co_await copyLength(from, in, to, size, counter))
            co_return ec;
        if (auto ec = co_await copyLine(from, in, to, line, counter))
            co_return ec;
        // The line after a chunk's data must be empty; anything else means the size and the data
        // disagree.
        if (!line.empty())
            co_return std::make_error_code(std::errc::protocol_error);
    }
}

} // namespace vesk::core
