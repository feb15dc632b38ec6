#pragma once

namespace testing_support {

// The store a test program runs against: the embedded database, or with "--backend=postgresql" (the test
// command's server run) the PostgreSQL server that libpq's environment names.
bool onServer();
// Reads and removes the option from the command line, before Google Test reads the rest.
void readBackendOption(int &argc, char **argv);

} // namespace testing_support
