#pragma once

// Drives the running client as a user does: finds visible widgets by object name, clicks them through
// their window (so the widget under the pointer gets the press, as with a real mouse) and types into
// the focused field. Waiting is a coroutine on the client's own event loop, never a nested loop. A
// failed expectation reports itself, saves a picture and ends the process.

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

namespace journey {

// One line on standard output, "journey: <text>", flushed at once.
void say(const QString& text);

// Ends the process with code 1 after reporting `why` and saving a picture of every window.
[[noreturn]] void fail(const QString& why);
void expect(bool condition, const QString& why);

// Lets the event loop run until `done` holds or `ms` pass; answers whether it held.
QCoro::Task<bool> waitFor(std::function<bool()> done, int ms = 15000);
QCoro::Task<> waitOrFail(std::function<bool()> done, QString why, int ms = 15000);
QCoro::Task<> pause(int ms);

// Visible widgets of that object name in every top-level window; the first of them, or nullptr.
QList<QWidget*> visible(const QString& name);
QWidget* first(const QString& name);
// The first visible one, waited for.
QCoro::Task<QWidget*> need(QString name, int ms = 15000);

// A click at the widget's centre (scrolled into view first), delivered to its window.
QCoro::Task<> click(QWidget* widget);
QCoro::Task<> click(QString name);
// Clicks the field, then types `text` into whatever took the focus.
QCoro::Task<> type(QWidget* field, QString text);

// The text a label, button or field shows; empty for nullptr.
QString shownText(const QWidget* widget);
QString shownText(const QString& name);

// The main window, once it exists.
QWidget* mainWindow();

// Saves a picture of the main window (or `window`) as <name>.png in VESK_SCREENSHOT_DIR; nothing
// when that is unset.
QCoro::Task<> shot(QString name, QWidget* window = nullptr);

// Appends a secret seen in this run to VESK_JOURNEY_SECRETS, for the log check outside.
void noteSecret(const QString& secret);

} // namespace journey
