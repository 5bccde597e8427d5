#pragma once

#include <qcoro/qcorotask.h>

#include <functional>

class AppContext;
struct PlatformFacilities;

class QWidget;

namespace vesk {
// The process: toolkit set-up, then start-up on the event loop with an application context over
// `facilities` (this system's when not given). `alongside` (tests) runs on the loop right after
// start-up has begun, with the context (its controllers are there once start-up has made them).
int runClient(int argc, char** argv, const std::function<void(PlatformFacilities&)>& facilities = {},
              const std::function<void(AppContext&)>& alongside = {});

// The toolkit's shared thread pool: one thread, ended a second after its last task.
void limitSharedPool();

// Start-up, step by step; each step begins when the previous one has completed.
QCoro::Task<> startUp(AppContext& context);

// Fixes the main window at 500 x 700, centres it, titles it and shows it unless starting hidden.
void prepareMainWindow(QWidget* window, bool startHidden);

// Starts reading the stored token once the main window has drawn its first frame (at once when it
// starts hidden, at the latest a second after it was shown).
void readTokenAfterFirstFrame(QWidget* window, bool startHidden);
} // namespace vesk
