// Test entry point for suites without widgets.

#include "support/Backend.h"
#include "support/IsolatedSettings.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing_support::isolateSettings();
    testing_support::readBackendOption(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
