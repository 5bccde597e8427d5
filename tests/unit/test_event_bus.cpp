/*
 * Tests the EventBus delivery rules: fire only queues an event, handlers run later from the event
 * loop in posting order, and whether a handler is registered is decided at delivery time. One test
 * also checks that a started QCoro task outlives its dropped Task object.
 */
#include "bean/app_update.h"
#include "bean/menu_close.h"
#include "bean/user_update.h"
#include "common/event_bus.h"

#include <QtTest>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

class TestEventBus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laterTurnInPostingOrder();
    void noReplay();
    void cancelAndContext();
    void detachedTaskKeepsRunning();
};

void TestEventBus::laterTurnInPostingOrder() {
    EventBus bus;
    QStringList heard;
    // The subscription handles are held in locals for the whole test.
    auto a = bus.on<UserUpdate>(this, [&](const UserUpdate&) { heard << "user"; });
    auto b = bus.on<AppUpdate>(this, [&](const AppUpdate&) {
        heard << "app";
        bus.fire(MenuClose{}); // posted during delivery: a later turn still
    });
    auto c = bus.on<MenuClose>(this, [&](const MenuClose&) { heard << "menu"; });
    bus.fire(UserUpdate{});
    bus.fire(AppUpdate{});
    bus.fire(UserUpdate{});
    QVERIFY(heard.isEmpty());
    QCoreApplication::processEvents();
    // Only the three events posted before this call are delivered by it; the MenuClose posted from
    // inside the app handler waits for a later turn, and QTRY_COMPARE spins the loop until it
    // arrives.
    QCOMPARE(heard, (QStringList{"user", "app", "user"}));
    QTRY_COMPARE(heard.size(), 4);
    QCOMPARE(heard.last(), QStringLiteral("menu"));
}

void TestEventBus::noReplay() {
    EventBus bus;
    int early = 0, late = 0;
    auto first = bus.on<UserUpdate>(this, [&](const UserUpdate&) { ++early; });
    bus.fire(UserUpdate{});
    auto second =
        bus.on<UserUpdate>(this, [&](const UserUpdate&) { ++late; }); // before delivery, after the post
    QCoreApplication::processEvents();
    QCOMPARE(early, 1);
    QCOMPARE(late, 0);
    bus.fire(UserUpdate{});
    QCoreApplication::processEvents();
    QCOMPARE(late, 1);
}

void TestEventBus::cancelAndContext() {
    EventBus bus;
    int heard = 0;
    auto sub = bus.on<MenuClose>(this, [&](const MenuClose&) { ++heard; });
    auto* ctx = new QObject;
    auto ctxSub = bus.on<MenuClose>(ctx, [&](const MenuClose&) { heard += 10; });
    delete ctx;
    bus.fire(MenuClose{});
    sub.cancel();
    QCoreApplication::processEvents();
    // Neither the 1 from sub nor the 10 from the deleted context's handler arrives, so cancelling
    // after fire and deleting the context both stop an event that is already queued.
    QCOMPARE(heard, 0);
}

// A started task that nobody awaits runs to its end; dropping the Task object does not stop it.
void TestEventBus::detachedTaskKeepsRunning() {
    bool done = false;
    {
        auto task = [](bool& flag) -> QCoro::Task<> {
            QTimer t;
            t.start(5);
            co_await t;
            flag = true;
        }(done);
    }
    // The coroutine is still suspended on its 5 ms timer here; QTRY_VERIFY runs the event loop
    // until the coroutine resumes and sets the flag.
    QVERIFY(!done);
    QTRY_VERIFY(done);
}

QTEST_GUILESS_MAIN(TestEventBus)
#include "test_event_bus.moc"
