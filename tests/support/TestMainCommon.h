// What every test binary does before its tests: an offscreen platform, the program's start-up wiring, a scratch
// working folder, and the pictures and help pages from the build's program folder. Tests leave the pictures they
// render for a person to look at in that scratch folder, or in the folder KORVANE_TEST_PICTURES names.
#pragma once

#include "app/StartUp.h"
#include "shell/HelpPages.h"
#include "shell/Pictures.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Testing {

// The binary's scratch folder, set once before the first test; tests may move the working folder meanwhile.
inline QString& ScratchFolder()
{
    static QString folder;
    return folder;
}

// Where a test writes a picture of what it rendered.
inline QString PictureFile(const QString& name)
{
    const QString kept = qEnvironmentVariable("KORVANE_TEST_PICTURES");
    if (!kept.isEmpty() && QDir().mkpath(kept))
        return QDir(kept).filePath(name);
    return QDir(ScratchFolder().isEmpty() ? QDir::tempPath() : ScratchFolder()).filePath(name);
}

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
    ScratchFolder() = scratch.path();
    Pictures::SetFolder(QStringLiteral(KORVANE_PICTURE_DIR));
    Shell::HelpPages::SetFolder(QStringLiteral(KORVANE_PICTURE_DIR "/Help Files"));
    return RUN_ALL_TESTS();
}

} // namespace Testing
