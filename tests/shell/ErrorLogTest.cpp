// The application log: its file mirrors the list of lines, survives a missing or unwritable file, and keeps the
// order of lines logged from several threads.
#include "TestHome.h"
#include "shell/App.h"
#include "shell/Clock.h"
#include "shell/ShownText.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Every test here runs under a fixed clock, so expected lines can be written out whole, stamp
// included.
class ErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Shell::Clock::SetNowSource([] { return QDateTime(QDate(2026, 12, 26), QTime(10, 11, 12)); });
    }
    // The time source is set through a static call and so outlives the fixture; it is replaced
    // here so that later tests do not run at the fixed time.
    void TearDown() override { Shell::Clock::SetNowSource({}); }

    QStringList FileLines() const
    {
        const QString text = QString::fromUtf8(home.Read(QStringLiteral("app_error_log.txt")));
        QStringList lines = text.split(u'\n');
        // Text ending in a line break splits into one empty string too many, and an empty file
        // into a single one. Only that last one goes, so a stray blank line within the log still
        // shows.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    Testing::TempHome home;
};

TEST_F(ErrorLogTest, StartWritesExactlyTheLaunchedLine)
{
    App::CreateErrorLog();
    // Compared as raw bytes, because FileLines would hide a missing final line break.
    EXPECT_EQ(home.Read("app_error_log.txt"), QByteArray(" - 2026-12-26 10:11:12 // Korvane 2.3 launched\n"));
    EXPECT_EQ(App::ErrorLog(), QStringList{" - 2026-12-26 10:11:12 // Korvane 2.3 launched"});
}

TEST_F(ErrorLogTest, EachStartForgetsTheEarlierRun)
{
    App::CreateErrorLog();
    App::SaveErrorLog("first run");
    App::CreateErrorLog();
    EXPECT_EQ(FileLines(), QStringList{" - 2026-12-26 10:11:12 // Korvane 2.3 launched"});
}

// A message carries names read from files: twenty megabytes of one, or a line break in it, stay one line of a
// readable length in the list and the file.
TEST_F(ErrorLogTest, AMessageIsOneLineOfAReadableLength)
{
    App::CreateErrorLog();
    App::SaveErrorLog(QStringLiteral("Scenario ") + QString(20 << 20, u'n') + QStringLiteral(" loaded."));
    App::SaveErrorLog(QStringLiteral("Scenario North\n - 2026-12-26 10:11:12 // forged\r\tline"));
    const QStringList file = FileLines();
    ASSERT_EQ(file.size(), 3);
    // The stamp and its slashes take 26 characters, which leaves the message at most 1074 of its
    // twenty million.
    EXPECT_LE(file[1].size(), 1100);
    EXPECT_TRUE(file[1].endsWith(QChar(0x2026)));
    // Each control character becomes one blank: the line break plus the blank after it give two,
    // as do the return and the tab.
    EXPECT_EQ(file[2], QStringLiteral(" - 2026-12-26 10:11:12 // Scenario North  - 2026-12-26 10:11:12 // forged  line"));
    EXPECT_EQ(App::ErrorLog().mid(1), file.mid(1));
}

TEST(ShownText, CutsLongTextsToTheirFirstCharactersAndAnEllipsis)
{
    // At a limit of 5 the ellipsis leaves room for four units, which would split this pair after
    // "abc", so the whole character is dropped.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // two code units
    const struct {
        QString text;
        // The limit includes the ellipsis: ten characters at 9 give eight and the ellipsis. At 0
        // the ellipsis still appears.
        qsizetype most;
        QString shown;
    } cases[] = {
        {QStringLiteral("North Cape"), 10, QStringLiteral("North Cape")},
        {QStringLiteral("North Cape"), 9, QStringLiteral("North Ca") + QChar(0x2026)},
        {QString(), 5, QString()},
        {QStringLiteral("abc") + smile + QStringLiteral("def"), 5, QStringLiteral("abc") + QChar(0x2026)},
        {QStringLiteral("abcdef"), 0, QString(QChar(0x2026))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Shell::ShownText(c.text, c.most), c.shown);
    }
    EXPECT_EQ(Shell::ShownText(QString(20 << 20, u'x')).size(), Shell::MostShownCharacters);
}

TEST_F(ErrorLogTest, EmptyMessageKeepsItsTrailingBlank)
{
    App::CreateErrorLog();
    App::SaveErrorLog(QString());
    EXPECT_EQ(App::ErrorLog().last(), QStringLiteral(" - 2026-12-26 10:11:12 // "));
}

TEST_F(ErrorLogTest, FileHoldsTheListEvenAfterSomeoneEditedIt)
{
    App::CreateErrorLog();
    App::SaveErrorLog("one");
    home.Write("app_error_log.txt", "scribbled over\n");
    // This write has to bring back "one" as well, so adding the new line to the end of the file
    // would not pass.
    App::SaveErrorLog("two");
    App::SaveErrorLog("three");
    EXPECT_EQ(FileLines(), App::ErrorLog());
    EXPECT_EQ(Testing::LogMessages(), (QStringList{"Korvane 2.3 launched", "one", "two", "three"}));
}

TEST_F(ErrorLogTest, DeletedFileStaysDeletedUntilTheNextStart)
{
    App::CreateErrorLog();
    QFile::remove(home.File("app_error_log.txt"));
    App::SaveErrorLog("after removal");
    EXPECT_FALSE(QFile::exists(home.File("app_error_log.txt")));
    EXPECT_EQ(Testing::LogMessages().last(), QStringLiteral("after removal"));
    App::SaveErrorLog(); // the explicit rewrite brings it back
    // The line logged while the file was missing is in it too.
    EXPECT_EQ(FileLines(), App::ErrorLog());
}

// A folder in the file's place: the file exists but cannot be written.
TEST_F(ErrorLogTest, UnwritableFileKeepsTheLogInMemoryAndReportsOnce)
{
    ASSERT_TRUE(QDir(home.Path()).mkdir("app_error_log.txt"));
    App::CreateErrorLog();
    App::SaveErrorLog("still logging");
    // The whole list is compared, so a failed write of the report that logged a further report
    // would show as a fourth entry.
    EXPECT_EQ(Testing::LogMessages(),
              (QStringList{"Korvane 2.3 launched", "still logging", "Exception at App.SaveErrorLog"}));
}

TEST_F(ErrorLogTest, LinesFromSeveralThreadsKeepTheirOrderInListAndFile)
{
    App::CreateErrorLog();
    constexpr int Threads = 4, LinesEach = 150;
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < LinesEach; ++i)
                App::SaveErrorLog(QStringLiteral("thread %1 line %2").arg(t).arg(i));
        });
    }
    // The log is read only after every worker has ended; destroying a thread not yet joined would
    // also end the program.
    for (std::thread& w : workers)
        w.join();

    const QStringList messages = Testing::LogMessages();
    ASSERT_EQ(messages.size(), 1 + Threads * LinesEach);
    // Holds the line number due next from each thread.
    std::vector<int> next(Threads, 0);
    for (int i = 1; i < messages.size(); ++i) {
        const QStringList words = messages[i].split(u' ');
        const int t = words[1].toInt();
        // Threads may interleave freely, but a lost, doubled or swapped line within one thread
        // fails here.
        EXPECT_EQ(words[3].toInt(), next[t]++);
    }
    EXPECT_EQ(FileLines(), App::ErrorLog());
}

} // namespace
