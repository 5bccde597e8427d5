#pragma once

class CommonController;
class LineController;
class UserController;

// The signals by which the controllers keep each other current (the context's wiring; tests that
// make controllers themselves connect them the same way).
// The shell's language is applied to the sections at once: it was set while the shell was made.
void connectControllers(UserController* user, LineController* line, CommonController& common);
