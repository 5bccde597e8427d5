#pragma once

#include <QHash>
#include <QString>

#include <deque>
#include <memory>

// Counters against guessing, kept in memory on the event thread (a restart forgets them). Keys are
// e-mail addresses or client addresses; times are milliseconds since the epoch.

// Failed attempts per key. The failure that reaches `limit` shuts the key out for `delay`; when the rule
// grows, each further one doubles that, up to `maxDelay`, else the count starts anew once the lock is
// over. Failures are forgotten `forget` after the last one, or at once by a success. Attempts still under
// way (a password being hashed) may count as failures, so that many at once cannot slip past the count.
class FailureLimit {
public:
    struct Rule {
        int limit = 5;
        qint64 delay = 1000;
        qint64 maxDelay = 15 * 60 * 1000;
        qint64 forget = 15 * 60 * 1000;
        bool countUnderWay = true; // false: only failures count until the limit is reached
        bool grows = true;
    };
    // Held while an attempt is under way; letting go of it ends the attempt.
    using Attempt = std::shared_ptr<void>;

    explicit FailureLimit(Rule rule)
        : m_rule(rule) {}

    // Milliseconds before an attempt for `key` may go ahead; 0: now.
    qint64 wait(const QString& key, qint64 now) const;
    Attempt begin(const QString& key);
    void fail(const QString& key, qint64 now);
    void succeed(const QString& key);

private:
    struct Entry {
        int failures = 0;
        int underWay = 0;
        qint64 last = 0;
        qint64 lockedUntil = 0;
    };
    int failures(const Entry& entry, qint64 now) const; // those that still count
    bool forgotten(const Entry& entry, qint64 now) const;
    void prune(qint64 now);

    Rule m_rule;
    QHash<QString, Entry> m_entries;
    int m_changes = 0;
};

// At most `count` events per key within any `window` milliseconds.
class RateLimit {
public:
    RateLimit(int count, qint64 window)
        : m_count(count)
        , m_window(window) {}

    // Milliseconds before another event for `key` fits; 0: now.
    qint64 wait(const QString& key, qint64 now) const;
    void add(const QString& key, qint64 now);

private:
    int m_count;
    qint64 m_window;
    QHash<QString, std::deque<qint64>> m_events; // the last `count` event times per key, oldest first
    int m_changes = 0;
};
