#pragma once

#include <QHostAddress>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// One TCP connection to an address, closed again as soon as the peer has answered: a latency test's
// measurement, made for thousands of peers at once. On Linux the attempts of a thread are plain
// non-blocking sockets under one epoll descriptor that the event loop watches with a single notifier,
// and their time limits share one timer: glib's dispatcher walks its notifiers and timers one by one,
// so a notifier and a timer per attempt made a sweep's cost grow faster than its size.
class TcpConnectAttempt {
public:
    // The time from the connect to the peer's answer, plus the close: the handshake's round trip as the
    // system timed it where it tells, else our own clock's reading when the answer was reported, so a
    // loop busy elsewhere does not lengthen it. Nothing when the connection failed or was not answered
    // within the time limit.
    using Answered = std::function<void(std::optional<std::chrono::nanoseconds>)>;
    // What Qt's own sockets give an unanswered connect (30 s, then 30 s more for a fresh one); the
    // system's own limit comes later still.
    static constexpr std::chrono::milliseconds kTimeLimit{60'000};

    // Connects at once. `answered` is called once, from the thread's event loop: never from inside the
    // constructor, never after the attempt is destroyed.
    TcpConnectAttempt(const QHostAddress& address, quint16 port, Answered answered,
                      std::chrono::milliseconds timeLimit = kTimeLimit);
    ~TcpConnectAttempt();
    TcpConnectAttempt(const TcpConnectAttempt&) = delete;
    TcpConnectAttempt& operator=(const TcpConnectAttempt&) = delete;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
