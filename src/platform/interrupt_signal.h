#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

// The interrupt signal (SIGINT, Ctrl+C on a console) and the other requests to end the process that
// the system sends (Linux: SIGTERM, SIGHUP), all handled alike. While nobody watches, the platform's
// default applies (the process ends); while at least one watcher exists, each delivery calls every
// watcher once, on the event loop.
class InterruptSignal : public QObject {
    Q_OBJECT
public:
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription() { cancel(); }
        void cancel();
        bool active() const { return m_id != 0; }

    private:
        friend class InterruptSignal;
        Subscription(InterruptSignal* owner, quint64 id)
            : m_owner(owner)
            , m_id(id) {}
        QPointer<InterruptSignal> m_owner; // the instance may be replaced (tests) before the watcher ends
        quint64 m_id = 0;
    };

    ~InterruptSignal() override;

    [[nodiscard]] Subscription watch(std::function<void()> handler);
    int watcherCount() const { return int(m_watchers.size()); }

    // Calls every current watcher once. The platform calls it on the event loop for each interrupt.
    void deliver();

protected:
    // Take over the signal from the platform's default, and hand it back.
    virtual void startWatching() = 0;
    virtual void stopWatching() = 0;

private:
    void unwatch(quint64 id);

    struct Watcher {
        quint64 id;
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<Watcher> m_watchers;
    quint64 m_nextId = 1;
};

std::unique_ptr<InterruptSignal> createPlatformInterruptSignal();
