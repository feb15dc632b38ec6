// Test entry point for suites that drive widgets: a QApplication on the offscreen platform.

#include "support/Backend.h"
#include "support/IsolatedSettings.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing_support::isolateSettings();
    testing_support::readBackendOption(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
