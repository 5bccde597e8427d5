/*
 * Queues events by type and hands them to subscribed listeners in a later turn of the event loop,
 * in the order posted, with one queued drain per batch.
 */
#include "common/event_bus.h"

#include <algorithm>

void EventBus::post(std::type_index type, std::any event) {
    // Each event takes the next sequence number; a listener subscribed afterwards never sees it.
    m_queue.push_back({m_nextSeq++, type, std::move(event)});
    if (!m_scheduled) {
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &EventBus::drain, Qt::QueuedConnection);
    }
}

EventBus::Subscription EventBus::subscribe(std::type_index type, QObject* context,
                                           std::function<void(const std::any&)> fn) {
    // firstSeq is the number the next event will get: subscribing when m_nextSeq is 5 skips queued
    // events 3 and 4.
    auto l = std::make_shared<Listener>(
        Listener{m_nextId++, type, m_nextSeq, context, context != nullptr, std::move(fn)});
    m_listeners.push_back(l);
    Subscription s;
    // The cancel holds only a guarded pointer to the bus, so cancelling after the bus is gone does
    // nothing.
    s.m_cancel = [self = QPointer<EventBus>(this), id = l->id] {
        if (!self)
            return;
        auto& ls = self->m_listeners;
        ls.erase(std::remove_if(ls.begin(), ls.end(), [id](const auto& x) { return x->id == id; }), ls.end());
    };
    return s;
}

std::size_t EventBus::listenerCount(std::type_index type) const {
    return std::size_t(std::count_if(m_listeners.begin(), m_listeners.end(),
                                     [type](const auto& l) { return l->type == type; }));
}

void EventBus::drain() {
    m_scheduled = false;
    // Events posted by a listener wait for the next turn.
    std::deque<Pending> batch;
    batch.swap(m_queue);
    for (const Pending& p : batch) {
        const auto snapshot = m_listeners; // a listener may unsubscribe others while we deliver
        for (const auto& l : snapshot) {
            if (l->type != p.type || p.seq < l->firstSeq)
                continue;
            if (l->hasContext && !l->context)
                continue;
            // A listener removed by an earlier callback in this drain is skipped, though the
            // snapshot still holds it.
            if (std::find(m_listeners.begin(), m_listeners.end(), l) == m_listeners.end())
                continue;
            l->fn(p.event);
        }
    }
    if (!m_queue.empty() && !m_scheduled) {
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &EventBus::drain, Qt::QueuedConnection);
    }
}
