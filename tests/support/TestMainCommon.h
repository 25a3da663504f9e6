// What every test binary does before its tests: an offscreen platform, the program's start-up wiring, a scratch
// working folder, and the pictures from the build's program folder.
#pragma once

#include "shell/Pictures.h"
#include "shell/StartUp.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Testing {

inline void PrepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

template <class Application> int RunAllTests(int argc, char** argv)
{
    PrepareEnvironment();
    Application app(argc, argv);
    App::StartUp();
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    Pictures::SetFolder(QStringLiteral(KORVANE_PICTURE_DIR));
    return RUN_ALL_TESTS();
}

} // namespace Testing
