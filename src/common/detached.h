#pragma once

#include <QLoggingCategory>

#include <qcoro/qcorotask.h>

// Runs a task that nobody awaits. What such a task raises would otherwise vanish with it: here it is
// written to the console, under the caller's category, after `what`.
void runDetached(QCoro::Task<> task, const QLoggingCategory& category, const char* what);
