/*
 * Gives the journey steps their means of acting on the running client. say prints a progress line,
 * and fail reports, optionally saves pictures and ends the process. waitFor polls a condition on
 * the client's own event loop, and the widget helpers build on it: need waits for a named visible
 * widget, click waits until that widget is uncovered at its centre and presses the mouse on its
 * window, and type clicks a field and then sends keys to whatever holds the focus. shot and
 * noteSecret write only where the environment or screenshotDir() names a place, and do nothing
 * otherwise.
 */
#include "journey_driver.h"
#include "support/screenshot_dir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include <qcoro/qcorotimer.h>

#include <cstdio>
#include <cstdlib>

namespace journey {

void say(const QString& text) {
    std::fprintf(stdout, "journey: %s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// Pictures are saved only when VESK_JOURNEY_FAILURE_SHOTS names a directory, and only of visible
// top-level windows, as failure-0.png, failure-1.png and so on, in the order Qt lists the windows.
[[noreturn]] void fail(const QString& why) {
    say(QStringLiteral("FAILED: ") + why);
    const QString shots = qEnvironmentVariable("VESK_JOURNEY_FAILURE_SHOTS");
    if (!shots.isEmpty()) {
        int i = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                top->grab().save(QDir(shots).filePath(QStringLiteral("failure-%1.png").arg(i++)));
    }
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers, so buffered output would be lost; stdout is
    // flushed by say and stderr just above.
    std::_Exit(1); // a core it may have started is ended with the script's process namespace
}

void expect(bool condition, const QString& why) {
    if (!condition)
        fail(why);
}

// done is checked before the clock, so a condition that already holds answers true without
// sleeping. With ms 100, checks fall at about 0, 40, 80 and 120 ms; at 120 done is tried once more
// before the timeout is seen, so the wait can run up to one 40 ms sleep past ms.
QCoro::Task<bool> waitFor(std::function<bool()> done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            co_return false;
        co_await QCoro::sleepFor(std::chrono::milliseconds(40));
    }
    co_return true;
}

QCoro::Task<> waitOrFail(std::function<bool()> done, QString why, int ms) {
    const bool held = co_await waitFor(std::move(done), ms);
    if (!held)
        fail(QStringLiteral("waited %1 ms: ").arg(ms) + why);
}

QCoro::Task<> pause(int ms) {
    co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
}

// A top-level window counts only while it is visible, and a child only while isVisible holds,
// which also needs its ancestors shown. Results come window by window in Qt's order.
QList<QWidget*> visible(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (top->objectName() == name)
            found << top;
        for (QWidget* w : top->findChildren<QWidget*>(name))
            if (w->isVisible())
                found << w;
    }
    return found;
}

QWidget* first(const QString& name) {
    const QList<QWidget*> all = visible(name);
    // The first match in visible's order, or nullptr when nothing of that name is shown.
    return all.isEmpty() ? nullptr : all.constFirst();
}

QCoro::Task<QWidget*> need(QString name, int ms) {
    std::function<bool()> shown = [name] {
        return first(name) != nullptr;
    }; // named: g++ 12 may destroy a temporary lambda twice in a co_await
    co_await waitOrFail(std::move(shown), QStringLiteral("no visible widget \"%1\"").arg(name), ms);
    // The widget is looked up again after the wait rather than kept from the predicate.
    co_return first(name);
}

QCoro::Task<> click(QWidget* widget) {
    expect(widget != nullptr, QStringLiteral("nothing to click"));
    // Only the nearest enclosing scroll area is asked to scroll, with no margin around the widget.
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(widget, 0, 0);
            break;
        }
    // The click is delivered through the top-level QWindow, so it needs a native window handle and
    // coordinates in that window.
    QWidget* top = widget->window();
    expect(top->windowHandle() != nullptr, widget->objectName() + QStringLiteral(" has no window on screen"));
    // Pages slide: one coming in starts outside the window, one going out still covers the page
    // beneath. Clicked once the spot shows the widget, as a user would wait for it.
    QPointer<QWidget> guard(widget);
    // The predicate answers true once the widget is deleted, so that the wait ends at once and the
    // expectation below reports the widget as gone. Otherwise it asks which widget lies under the
    // widget's centre; that widget or any descendant of it, such as a label inside a button,
    // counts as uncovered.
    std::function<bool()> uncovered = [guard, top] {
        if (!guard)
            return true;
        const QPoint spot = guard->mapTo(top, guard->rect().center());
        QWidget* under = top->rect().contains(spot) ? top->childAt(spot) : nullptr;
        return under && (under == guard || guard->isAncestorOf(under));
    };
    const bool shown = co_await waitFor(std::move(uncovered), 3000);
    // The deletion check comes first, so a vanished widget is reported as gone rather than as
    // covered.
    expect(!guard.isNull(), QStringLiteral("the widget to click went away"));
    expect(shown, QStringLiteral("%1 is not on top at its centre").arg(widget->objectName()));
    const QPoint at = widget->mapTo(top, widget->rect().center());
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    co_await pause(50); // taps that act on a later loop turn do so
}

QCoro::Task<> click(QString name) {
    QWidget* widget = co_await need(name);
    co_await click(widget);
}

QCoro::Task<> type(QWidget* field, QString text) {
    // Keys go to the active window; with no window manager on the display nothing activates it.
    QWidget* window = field->window();
    // The wait for activation goes on to the click whether or not activation happened within 3 s.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        co_await waitFor([window] { return QApplication::activeWindow() == window; }, 3000);
    }
    co_await click(field);
    // Keys go to the focus widget rather than to field, since the click may hand the focus to a
    // widget inside it.
    QWidget* target = QApplication::focusWidget();
    expect(target != nullptr, field->objectName() + QStringLiteral(" took no focus"));
    QTest::keyClicks(target, text);
    co_await pause(20);
}

QString shownText(const QWidget* widget) {
    // Checked in this order; any other widget type, and nullptr (a failed qobject_cast), give an
    // empty string.
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->text();
    return {};
}

QString shownText(const QString& name) {
    return shownText(first(name));
}

QWidget* mainWindow() {
    // Found by object name whether or not it is shown yet; nullptr before it exists.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("mainWindow"))
            return top;
    return nullptr;
}

QCoro::Task<> shot(QString name, QWidget* window) {
    const QString dir = screenshotDir();
    // With no directory there is neither a pause nor a picture.
    if (dir.isEmpty())
        co_return;
    co_await pause(500); // animations (the connect button, page slides, toasts) come to rest
    if (!window)
        window = mainWindow();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    // A missing main window or a failed save ends the run.
    expect(window && window->grab().save(path), QStringLiteral("picture %1 not saved").arg(path));
    say(QStringLiteral("picture ") + path);
}

void noteSecret(const QString& secret) {
    QFile file(qEnvironmentVariable("VESK_JOURNEY_SECRETS"));
    // An empty secret, an unset VESK_JOURNEY_SECRETS or a file that will not open leaves nothing
    // written; otherwise each secret is appended on a line of its own.
    if (secret.isEmpty() || file.fileName().isEmpty() || !file.open(QIODevice::Append))
        return;
    file.write(secret.toUtf8() + '\n');
}

} // namespace journey
