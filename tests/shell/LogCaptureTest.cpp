// A capture collects what its own thread logs, and only while it lives; a holding one keeps it from the log.
#include "TestHome.h"
#include "shell/App.h"
#include "shell/LogCapture.h"

#include <functional>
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
    Shell::LogCapture::Collected there;
    std::thread([&] {
        Shell::LogCapture capture;
        App::LogSkipped(QStringLiteral("skipped there"));
        there = capture.End();
    }).join();
    EXPECT_FALSE(Shell::LogCapture::HandOn(there)) << "a logging capture leaves the lines to the log";
    EXPECT_EQ(capture.Messages(), (QStringList{"here", "skipped there"}));
    EXPECT_EQ(capture.Skipped(), 1);
}

} // namespace

// A file of a million bad entries must not write a million lines: the first skipped entries are named, the rest
// only counted; with no capture to count them every one is named.
TEST(LogCaptureTest, NamesTheFirstSkippedEntriesAndCountsTheRest)
{
    const qsizetype named = Shell::LogCapture::NamedSkips;
    const qsizetype before = App::ErrorLog().size();
    Shell::LogCapture::Collected collected;
    {
        Shell::LogCapture capture;
        for (qsizetype i = 0; i < named + 5; ++i)
            App::LogSkipped(QStringLiteral("entry %1 skipped").arg(i));
        EXPECT_EQ(capture.Skipped(), named + 5);
        collected = capture.End();
        App::LogSkipped(QStringLiteral("after the end"));
    }
    EXPECT_EQ(collected.Messages.size(), named);
    EXPECT_EQ(collected.Messages.last(), QStringLiteral("entry %1 skipped").arg(named - 1));
    EXPECT_EQ(collected.Unnamed, 5);
    EXPECT_EQ(App::ErrorLog().size() - before, named + 1) << "the capture logged what it named, and no more";
    for (int i = 0; i < named + 5; ++i)
        App::LogSkipped(QStringLiteral("uncounted"));
    EXPECT_EQ(App::ErrorLog().size() - before, 2 * named + 6);
}

// The lines that go with skipped entries (each entry's "Exception at") repeat as often as the entries: a holding
// capture keeps a text as often as it names entries, and no more lines in all than a load may log.
TEST(LogCaptureTest, AHoldingCaptureKeepsABoundedNumberOfLines)
{
    const qsizetype named = Shell::LogCapture::NamedSkips;
    const qsizetype most = Shell::LogCapture::HeldLines;
    const struct {
        const char* what;
        std::function<QString(int)> line;
        int count;
        qsizetype kept;
    } cases[] = {
        {"one text repeated", [](int) { return QStringLiteral("Exception at Game.File.Referee.LoadTurns"); },
         1000, named},
        {"texts of their own", [](int i) { return QStringLiteral("line %1").arg(i); }, 1000, most},
        {"a few", [](int i) { return QStringLiteral("line %1").arg(i); }, 3, 3},
    };
    for (const auto& c : cases) {
        Shell::LogCapture held(Shell::LogCapture::Lines::Held);
        for (int i = 0; i < c.count; ++i)
            App::SaveErrorLog(c.line(i));
        const Shell::LogCapture::Collected collected = held.End();
        EXPECT_EQ(collected.Messages.size(), c.kept) << c.what;
        EXPECT_EQ(collected.LeftOut, c.count - c.kept) << c.what;
        EXPECT_EQ(collected.Messages.first(), c.line(0)) << c.what << ": the first lines are the ones kept";
    }
}

// What a load held reaches the log as its own lines, in one append, with the counts of what it left out; a
// capture outside takes the lines and the whole count of skipped entries.
TEST(LogCaptureTest, TheLinesHeldReachTheLogWithTheirCounts)
{
    const Testing::TempHome home;
    App::CreateErrorLog();
    Shell::LogCapture outside;
    {
        Shell::LogCapture held(Shell::LogCapture::Lines::Held);
        for (int i = 0; i < Shell::LogCapture::NamedSkips + 3; ++i) {
            App::SaveErrorLog(QStringLiteral("Exception at Game.File.Referee.LoadUnits"));
            App::LogSkipped(QStringLiteral("Unit S%1 was skipped.").arg(i));
        }
        EXPECT_EQ(App::ErrorLog().size(), 1) << "nothing is logged while the load reads";
        App::LogCollected(held.End());
    }
    const QStringList messages = Testing::LogMessages();
    ASSERT_EQ(messages.size(), 1 + 2 * Shell::LogCapture::NamedSkips + 2);
    EXPECT_EQ(messages[2], QStringLiteral("Unit S0 was skipped."));
    EXPECT_EQ(messages.at(messages.size() - 2),
              "3 more entries of the file could not be read and were skipped without a line of their own.");
    EXPECT_EQ(messages.last(), "3 more lines of this load, repeating the lines above or past its first 200, were "
                               "left out.");
    EXPECT_EQ(outside.Skipped(), Shell::LogCapture::NamedSkips + 3);
    EXPECT_EQ(outside.Messages(), messages.mid(1));
    const QStringList file = QString::fromUtf8(home.Read(QStringLiteral("app_error_log.txt"))).split(u'\n');
    EXPECT_EQ(file.mid(0, file.size() - 1), App::ErrorLog());
}
