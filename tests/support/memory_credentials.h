#pragma once

#include "platform/credential_store.h"

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <functional>

// The credential store of the tests: the token in memory, the calls counted; `available = false`
// stands for a machine where no store answers.
class MemoryCredentials final : public CredentialStore {
public:
    explicit MemoryCredentials(bool available = true)
        : m_available(available) {}

    QCoro::Task<ReadResult> readToken() override {
        ++reads;
        if (onRead)
            onRead();
        while (holdReads)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        co_return ReadResult{m_available, m_available ? token : QString()};
    }
    QCoro::Task<bool> writeToken(QString t) override {
        ++writes;
        if (m_available)
            token = t;
        co_return m_available;
    }

    QString token;
    int writes = 0;
    int reads = 0;
    bool holdReads = false; // a read answers only once this is false again
    std::function<void()> onRead;

private:
    bool m_available;
};
