#pragma once

namespace vesk::core {

// Exit statuses of the command line.
enum ExitStatus : int {
    exitOk = 0,
    exitConfig = 1, // configuration or rule-set file unreadable or invalid
    exitUsage = 2,
    exitBusy = 3, // a port or other resource is held or cannot be had
};

int runCommandLine(int argc, char** argv);

} // namespace vesk::core
