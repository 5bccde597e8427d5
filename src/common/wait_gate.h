#pragma once

#include <coroutine>
#include <vector>

// Coroutines wait here until the gate opens; each then goes on in a later loop turn, in the order it
// came. Opening with no one waiting costs nothing; a gate can close and open again.
class WaitGate {
public:
    explicit WaitGate(bool open)
        : m_open(open) {}

    bool isOpen() const { return m_open; }
    void close() { m_open = false; }
    void open();

    // co_await gate.wait(): at once while the gate is open.
    auto wait() {
        struct Awaiter {
            WaitGate& gate;
            bool await_ready() const noexcept { return gate.m_open; }
            void await_suspend(std::coroutine_handle<> waiter) { gate.m_waiters.push_back(waiter); }
            void await_resume() const noexcept {}
        };
        return Awaiter{*this};
    }

private:
    bool m_open;
    std::vector<std::coroutine_handle<>> m_waiters;
};
