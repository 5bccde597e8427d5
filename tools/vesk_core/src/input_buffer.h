#pragma once

#include "net_common.h"
#include "session_watch.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace vesk::core {

// Bytes read from a socket but not consumed yet: handshakes and message heads are parsed out of it,
// and what follows them is handed on as it stands. It starts small and grows as a head needs it, up to
// its limit, since most connections only ever hold a short handshake; release() gives the memory back
// when the connection turns into a tunnel.
class InputBuffer {
public:
    static constexpr std::size_t initialCapacity = 2 * 1024;

    explicit InputBuffer(std::size_t limit)
        : m_limit(limit) {}

    std::string_view view() const { return {m_data.get() + m_begin, m_end - m_begin}; }
    std::size_t size() const { return m_end - m_begin; }
    bool full() const { return m_begin == 0 && m_end == m_limit; }
    void consume(std::size_t n) { m_begin += std::min(n, size()); }

    // Drops what is held and frees the storage; a later fill starts small again.
    void release() {
        m_data.reset();
        m_capacity = m_begin = m_end = 0;
    }

    // At least this much storage (within the limit), so that bodies passing through move in larger steps.
    void reserve(std::size_t capacity) {
        capacity = std::min(capacity, m_limit);
        if (m_capacity < capacity)
            reallocate(capacity);
    }

    // Bytes read through the buffer count as the connection's traffic for its idle limit.
    void countFor(ConnectionWatch* watch) { m_watch = watch; }

    // One read from the socket into the free space; eof when the peer has closed.
    awaitable<std::error_code> fill(tcp::socket& socket) {
        if (!makeRoom())
            co_return std::make_error_code(std::errc::message_size);
        std::error_code ec;
        const std::size_t n = co_await socket.async_read_some(
            asio::buffer(m_data.get() + m_end, m_capacity - m_end), ecAwaitable(ec));
        m_end += n;
        if (n > 0 && m_watch)
            m_watch->touch();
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
    // Free space after the held bytes: moved to the front, else grown (doubling, never zero-filled).
    bool makeRoom() {
        if (m_begin == m_end)
            m_begin = m_end = 0;
        if (m_end < m_capacity)
            return true;
        if (m_begin > 0) {
            std::memmove(m_data.get(), m_data.get() + m_begin, size());
            m_end -= m_begin;
            m_begin = 0;
            return true;
        }
        if (m_capacity >= m_limit)
            return false;
        reallocate(std::min(m_limit, std::max(initialCapacity, m_capacity * 2)));
        return true;
    }

    void reallocate(std::size_t capacity) {
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (size() > 0)
            std::memcpy(grown.get(), m_data.get() + m_begin, size());
        m_end -= m_begin;
        m_begin = 0;
        m_data = std::move(grown);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_data;
    ConnectionWatch* m_watch = nullptr;
    std::size_t m_limit;
    std::size_t m_capacity = 0;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

} // namespace vesk::core
