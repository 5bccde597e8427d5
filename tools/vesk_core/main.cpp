/*
 * Program entry; passes the arguments to runCommandLine and returns its status.
 */
#include "cli.h"

int main(int argc, char** argv) {
    return vesk::core::runCommandLine(argc, argv);
}
