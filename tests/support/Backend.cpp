/*
 * Keeps one process-wide flag that picks the test store; it stays false, meaning the embedded one,
 * unless the option is given.
 */
#include "Backend.h"

#include <cstring>

namespace testing_support {

namespace {

bool server = false;

} // namespace

bool onServer() { return server; }

void readBackendOption(int &argc, char **argv)
{
    // Entry 0, the program name, stays; later arguments close the gap in order.
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--backend=postgresql") == 0)
            server = true;
        else
            argv[kept++] = argv[index];
    }
    argc = kept;
}

} // namespace testing_support
