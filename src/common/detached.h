#pragma once

#include <QLoggingCategory>

#include <qcoro/qcorotask.h>

#include <utility>

// Runs a task that nobody awaits. What such a task raises would otherwise vanish with it: here it is
// written to the console, under the caller's category, after `what`. Every such start goes through
// here; `scripts/detached-check` finds a task started by a bare call and dropped (it compiles the
// sources for syntax only with QCoro::Task made [[nodiscard]]; too slow to run on every build).
void runDetached(QCoro::Task<> task, const QLoggingCategory& category, const char* what);

// A task with a result nobody reads: the result goes, a failure is written as above.
template <typename T>
void runDetached(QCoro::Task<T> task, const QLoggingCategory& category, const char* what) {
    runDetached([](QCoro::Task<T> task) -> QCoro::Task<> { co_await std::move(task); }(std::move(task)),
                category, what);
}
