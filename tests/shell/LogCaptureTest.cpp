// A capture collects what its own thread logs, and only while it lives; a holding one keeps it from the log.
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

TEST(LogCaptureTest, AHoldingCaptureKeepsItsLinesFromTheLog)
{
    const qsizetype before = App::ErrorLog().size();
    {
        Shell::LogCapture held(Shell::LogCapture::Lines::Held);
        App::SaveErrorLog(QStringLiteral("held"));
        EXPECT_EQ(held.Messages(), QStringList{"held"});
    }
    App::SaveErrorLog(QStringLiteral("logged"));
    const QStringList lines = App::ErrorLog().mid(before);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("// logged"))) << lines[0].toStdString();
}

TEST(LogCaptureTest, TakesWhatAnotherThreadsCaptureHandsOn)
{
    Shell::LogCapture capture;
    App::SaveErrorLog(QStringLiteral("here"));
    QStringList lines;
    qsizetype skipped = 0;
    std::thread([&] {
        const Shell::LogCapture there;
        App::LogSkipped(QStringLiteral("skipped there"));
        lines = there.Messages();
        skipped = there.Skipped();
    }).join();
    Shell::LogCapture::HandOn(lines, skipped);
    EXPECT_EQ(capture.Messages(), (QStringList{"here", "skipped there"}));
    EXPECT_EQ(capture.Skipped(), 1);
}

} // namespace
