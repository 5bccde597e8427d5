#pragma once

class CommonController;
class LineController;
class UserController;

// The signals by which the controllers keep each other current (the context's wiring; tests that
// make controllers themselves connect them the same way). Each pair is connected once.

// A new place of the device refreshes the line list; a line above the account's level offers the purchase.
void connectAccountAndLines(UserController& user, LineController& line);
// The shell's tabs load the account and the lines; a sign-in road ends on the home tab. The shell's
// language is applied to the sections at once: it was set while the shell was made.
void connectShell(CommonController& common, UserController* user, LineController* line);

// Every link between the three, as the application context makes them.
void connectControllers(UserController& user, LineController& line, CommonController& common);
