// A capture collects what its own thread logs, and only while it lives.
#include "shell/App.h"
#include "shell/LogCapture.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(LogCaptureTest, CollectsItsOwnThreadsLinesWhileItLives)
{
    App::SaveErrorLog(QStringLiteral("before"));
    QStringList outer;
    {
        Shell::LogCapture capture;
        App::SaveErrorLog(QStringLiteral("one"));
        std::thread([] { App::SaveErrorLog(QStringLiteral("another thread")); }).join();
        {
            Shell::LogCapture inner;
            App::SaveErrorLog(QStringLiteral("inner"));
            EXPECT_EQ(inner.Messages(), QStringList{"inner"});
        }
        App::SaveErrorLog(QStringLiteral("two"));
        outer = capture.Messages();
    }
    EXPECT_EQ(outer, (QStringList{"one", "two"}));
}

} // namespace
