#include "attempt_limits.h"

#include <algorithm>

namespace {

// A refusal while the attempts under way are still open: long enough for them to finish.
constexpr qint64 underWayWait = 1000;
// Stale keys are swept out every so many changes, so the tables cannot grow without end.
constexpr int pruneEvery = 512;

} // namespace

int FailureLimit::failures(const Entry& entry, qint64 now) const {
    if (entry.lockedUntil > now)
        return entry.failures;
    const bool lockOver = !m_rule.grows && entry.lockedUntil != 0;
    return lockOver || entry.last + m_rule.forget <= now ? 0 : entry.failures;
}

bool FailureLimit::forgotten(const Entry& entry, qint64 now) const {
    return entry.underWay == 0 && entry.lockedUntil <= now && entry.last + m_rule.forget <= now;
}

qint64 FailureLimit::wait(const QString& key, qint64 now) const {
    const auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd())
        return 0;
    const Entry& e = *it;
    if (e.lockedUntil > now)
        return e.lockedUntil - now;
    const int counted = failures(e, now);
    // Over the limit, one attempt at a time; below it, attempts under way count as failures if the
    // rule says so.
    const int counting = counted + (m_rule.countUnderWay || counted >= m_rule.limit ? e.underWay : 0);
    return e.underWay > 0 && counting >= m_rule.limit ? underWayWait : 0;
}

FailureLimit::Attempt FailureLimit::begin(const QString& key) {
    ++m_entries[key].underWay;
    return Attempt(nullptr, [this, key](void*) {
        const auto it = m_entries.find(key);
        if (it != m_entries.end() && it->underWay > 0)
            --it->underWay;
    });
}

void FailureLimit::fail(const QString& key, qint64 now) {
    Entry& e = m_entries[key];
    e.failures = failures(e, now) + 1;
    if (e.lockedUntil <= now)
        e.lockedUntil = 0;
    e.last = now;
    if (e.failures >= m_rule.limit) {
        qint64 delay = m_rule.delay;
        for (int i = m_rule.limit; m_rule.grows && i < e.failures && delay > 0 && delay < m_rule.maxDelay;
             ++i)
            delay *= 2;
        e.lockedUntil = now + std::min(delay, m_rule.maxDelay);
    }
    if (++m_changes % pruneEvery == 0)
        prune(now);
}

void FailureLimit::succeed(const QString& key) {
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    // An attempt still under way keeps its entry; the failures go.
    it->failures = 0;
    it->lockedUntil = 0;
    if (it->underWay == 0)
        m_entries.erase(it);
}

void FailureLimit::prune(qint64 now) {
    m_entries.removeIf([&](const auto& item) { return forgotten(item.value(), now); });
}

qint64 RateLimit::wait(const QString& key, qint64 now) const {
    const auto it = m_events.constFind(key);
    if (it == m_events.constEnd() || qsizetype(it->size()) < m_count)
        return 0;
    return std::max<qint64>(0, it->front() + m_window - now);
}

void RateLimit::add(const QString& key, qint64 now) {
    std::deque<qint64>& times = m_events[key];
    times.push_back(now);
    while (qsizetype(times.size()) > m_count)
        times.pop_front();
    if (++m_changes % pruneEvery == 0)
        m_events.removeIf([&](const auto& item) { return item.value().back() + m_window <= now; });
}
