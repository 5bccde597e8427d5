#pragma once

#include <QObject>
#include <QPointer>

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

// One broadcast channel of typed events. A posted event reaches its listeners in a later turn of the
// event loop, in posting order; a listener hears only what was posted after it subscribed.
class EventBus : public QObject {
    Q_OBJECT
public:
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept {
            cancel();
            m_cancel = std::move(other.m_cancel);
            return *this;
        }
        ~Subscription() { cancel(); }
        void cancel() {
            if (m_cancel)
                std::exchange(m_cancel, {})();
        }

    private:
        friend class EventBus;
        std::function<void()> m_cancel;
    };

    using QObject::QObject;

    template <class E> void fire(E event) { post(std::type_index(typeid(E)), std::any(std::move(event))); }

    // The listener is dropped when the subscription is cancelled or destroyed, or when context goes away.
    template <class E>
    [[nodiscard]] Subscription on(QObject* context, std::function<void(const E&)> handler) {
        return subscribe(std::type_index(typeid(E)), context,
                         [h = std::move(handler)](const std::any& a) { h(std::any_cast<const E&>(a)); });
    }

    // The listeners of E: each subscription counts until it is cancelled or destroyed.
    template <class E> std::size_t listenerCount() const { return listenerCount(std::type_index(typeid(E))); }

private:
    struct Listener {
        quint64 id;
        std::type_index type;
        quint64 firstSeq;
        QPointer<QObject> context;
        bool hasContext;
        std::function<void(const std::any&)> fn;
    };
    struct Pending {
        quint64 seq;
        std::type_index type;
        std::any event;
    };

    void post(std::type_index type, std::any event);
    Subscription subscribe(std::type_index type, QObject* context, std::function<void(const std::any&)> fn);
    void drain();
    std::size_t listenerCount(std::type_index type) const;

    std::deque<Pending> m_queue;
    std::vector<std::shared_ptr<Listener>> m_listeners;
    quint64 m_nextSeq = 0;
    quint64 m_nextId = 0;
    bool m_scheduled = false;
};
