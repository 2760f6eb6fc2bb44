// The main of the interface tests: like test_main.cpp (its own temporary
// HOME and XDG folders, windows off screen), with a QApplication and the
// program's resources registered as the program does at start.

#include "test_env.h"

#include "resources/resources.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    zdm::test::prepareTestHome();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zdm::gui::registerResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
