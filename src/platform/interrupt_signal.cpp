/*
 * Keeps the list of interrupt watchers: the first watch hands the signal from the platform to this
 * object through startWatching, and removing the last hands it back through stopWatching. Each
 * watch returns a move-only Subscription that holds a guarded owner pointer and the watcher's id,
 * and cancels itself when destroyed.
 */
#include "platform/interrupt_signal.h"

InterruptSignal::Subscription::Subscription(Subscription&& other) noexcept
    : m_owner(std::exchange(other.m_owner, {}))
    , m_id(std::exchange(other.m_id, 0)) {}

InterruptSignal::Subscription& InterruptSignal::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        m_owner = std::exchange(other.m_owner, {});
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void InterruptSignal::Subscription::cancel() {
    if (m_owner && m_id)
        m_owner->unwatch(m_id);
    m_owner.clear();
    m_id = 0;
}

InterruptSignal::~InterruptSignal() = default;

InterruptSignal::Subscription InterruptSignal::watch(std::function<void()> handler) {
    // Ids start at 1, which leaves 0 to mark an inactive Subscription.
    const quint64 id = m_nextId++;
    m_watchers.push_back({id, std::make_shared<std::function<void()>>(std::move(handler))});
    if (m_watchers.size() == 1)
        startWatching();
    return Subscription(this, id);
}

void InterruptSignal::unwatch(quint64 id) {
    const auto before = m_watchers.size();
    std::erase_if(m_watchers, [id](const Watcher& w) { return w.id == id; });
    // Only a removal that empties a non-empty list stops watching, so unwatching an unknown id
    // never calls stopWatching a second time.
    if (before > 0 && m_watchers.empty())
        stopWatching();
}

void InterruptSignal::deliver() {
    // A watcher may cancel itself or others while we call them: work on a copy.
    const auto watchers = m_watchers;
    for (const auto& w : watchers)
        (*w.fn)();
}
