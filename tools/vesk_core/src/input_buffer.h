#pragma once

#include "net_common.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace vesk::core {

// Bytes read from a socket but not consumed yet: handshakes and message heads are parsed out of it,
// and what follows them is handed on as it stands. Allocated once per connection.
class InputBuffer {
public:
    explicit InputBuffer(std::size_t capacity)
        : m_data(std::make_unique<char[]>(capacity))
        , m_capacity(capacity) {}

    std::string_view view() const { return {m_data.get() + m_begin, m_end - m_begin}; }
    std::size_t size() const { return m_end - m_begin; }
    bool full() const { return m_begin == 0 && m_end == m_capacity; }
    void consume(std::size_t n) { m_begin += std::min(n, size()); }

    // One read from the socket into the free space; eof when the peer has closed.
    awaitable<std::error_code> fill(tcp::socket& socket) {
        compact();
        std::error_code ec;
        if (m_end == m_capacity)
            co_return std::make_error_code(std::errc::message_size);
        const std::size_t n = co_await socket.async_read_some(
            asio::buffer(m_data.get() + m_end, m_capacity - m_end), ecAwaitable(ec));
        m_end += n;
        co_return ec;
    }

    awaitable<std::error_code> fillTo(tcp::socket& socket, std::size_t wanted) {
        while (size() < wanted) {
            if (auto ec = co_await fill(socket))
                co_return ec;
        }
        co_return std::error_code{};
    }

private:
    void compact() {
        if (m_begin == m_end) {
            m_begin = m_end = 0;
        } else if (m_end == m_capacity && m_begin > 0) {
            std::memmove(m_data.get(), m_data.get() + m_begin, size());
            m_end -= m_begin;
            m_begin = 0;
        }
    }

    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

} // namespace vesk::core
