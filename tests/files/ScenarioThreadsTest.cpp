// Loading and saving on the load and save thread: the file read off the user-interface thread and installed on
// it, the documents built on it and written off it, the outcome logged, a failed save that keeps the scenario
// unsaved, an edit made while the files are written that is not reported as saved, and a load that skipped
// entries telling the user once.
#include "FilesFixture.h"
#include "files/ScenarioThreads.h"
#include "model/Edits.h"
#include "movement/WayPoint.h"
#include "shell/App.h"
#include "shell/Json.h"
#include "shell/LogCapture.h"
#include "shell/ShownText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

namespace {

using namespace Testing;

class ScenarioThreadsTest : public FilesTest {
protected:
    void TearDown() override
    {
        threads.Thread().FinishNow();
        FilesTest::TearDown();
    }

    // Runs the event loop until the job's update has run.
    void Settle()
    {
        QElapsedTimer clock;
        clock.start();
        while (threads.IsBusy() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_FALSE(threads.IsBusy());
    }

    void SaveRich(const QString& path)
    {
        RichScenario();
        ASSERT_TRUE(threads.StartSave(path));
        Settle();
    }

    Game::File::ScenarioThreads threads;
};

TEST_F(ScenarioThreadsTest, ASavedScenarioLoadsBackOnTheThread)
{
    SaveRich(GamePath("Referee.json"));
    const QString name = Game::Status::ScenarioName;
    ASSERT_TRUE(name.contains(u'\n'));
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    EXPECT_EQ(Logged().last(), Shell::LogText(QStringLiteral("Scenario %1 has been saved.").arg(name)));
    for (const char* file : {"Referee.json", "Blue.KvScn", "Red.KvScn", "player_settings.json"})
        EXPECT_TRUE(QFileInfo::exists(GamePath(file))) << file;
    const std::size_t units = Game::UnitArray.size();

    Game::Reset();
    bool finished = false;
    QObject::connect(&threads, &Game::File::ScenarioThreads::LoadFinished, [&](bool ok) { finished = ok; });
    ASSERT_TRUE(threads.StartLoad(GamePath("Referee.json")));
    EXPECT_FALSE(Game::Status::IsScenarioLoaded) << "installed only by the update";
    EXPECT_FALSE(threads.StartSave(GamePath("Other.json"))) << "one job at a time";
    Settle();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(Game::Status::IsScenarioLoaded);
    EXPECT_EQ(Game::UnitArray.size(), units);
    EXPECT_EQ(Logged().last(), Shell::LogText(QStringLiteral("Scenario %1 successfully loaded.").arg(name)));
    EXPECT_TRUE(window.messages.isEmpty()) << "nothing was skipped";
}

// While a large scenario is read the user-interface thread goes on: its timers fire (the window repaints, the busy
// indicator turns) until the reading is done and the update installs it.
TEST_F(ScenarioThreadsTest, TheEventLoopRunsWhileALargeScenarioIsRead)
{
    const Shell::GameTime clock = At("2001-02-03 04:05:06");
    ScenarioBuilder scenario(clock);
    constexpr int Units = 3000;
    for (int i = 0; i < Units; ++i) {
        auto unit = scenario.Unit<Game::Unit::CSurfaceUnit>({"Blue", {double(i % 50), double(i / 50)}});
        for (int turn = 0; turn < 10; ++turn)
            unit->PastWaypoints.push_back(std::make_shared<Game::WayPoint::CWayPoint>(clock.AddSeconds(180 * turn)));
    }
    Install(scenario.Take());
    ASSERT_TRUE(Game::File::SaveFile(GamePath("Referee.json")));
    Game::Reset();

    int ticksWhileBusy = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] { ticksWhileBusy += threads.IsBusy() ? 1 : 0; });
    timer.start();
    ASSERT_TRUE(threads.StartLoad(GamePath("Referee.json")));
    Settle();
    EXPECT_TRUE(Game::Status::IsScenarioLoaded);
    EXPECT_EQ(Game::UnitArray.size(), std::size_t(Units));
    EXPECT_GE(ticksWhileBusy, 2);
}

TEST_F(ScenarioThreadsTest, ARefusedFileDoesNotLoad)
{
    WriteFile(GamePath("notes.json"), "not a scenario");
    ASSERT_TRUE(threads.StartLoad(GamePath("notes.json")));
    Settle();
    EXPECT_FALSE(Game::Status::IsScenarioLoaded);
    EXPECT_EQ(Logged().mid(Logged().size() - 2),
              (QStringList{"The selected file is not a valid JSON file.", "Scenario did not load."}));
    EXPECT_EQ(window.messages,
              QStringList{"Could not load scenario file.\n\nThe selected file is not a valid JSON file."})
        << "the user is told once, with the reason";
}

// Only entries of the file left out are counted: a map that is not found and a settings file that holds nothing
// are logged, but lose nothing of the scenario file.
TEST_F(ScenarioThreadsTest, ALoadThatSkippedNothingSaysNothing)
{
    SaveRich(GamePath("Referee.json"));
    Shell::Json::Value document = Document(GamePath("Referee.json"));
    document["Scenario"]["TypeOfMap"] = 2;
    document["Scenario"]["MapFileName"] = "Nowhere.json";
    WriteFile(GamePath("Referee.json"), Shell::Json::Dump(document) + "\n");
    WriteFile(GamePath("player_settings.json"), "");
    Game::Reset();
    const int from = LogSize();
    ASSERT_TRUE(threads.StartLoad(GamePath("Referee.json")));
    Settle();
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);
    EXPECT_GT(LogMessagesSince(from).size(), 1) << "the map and the settings are logged";
    EXPECT_TRUE(window.messages.isEmpty()) << window.messages.join('|').toStdString();
}

TEST_F(ScenarioThreadsTest, ALoadThatSkippedEntriesSaysSoOnceWithTheCount)
{
    SaveRich(GamePath("Referee.json"));
    Shell::Json::Value document = Document(GamePath("Referee.json"));
    document["Units"].push_back(Shell::Json::Value{{"IdNum", "S999"}});
    document["Turns"].push_back(42);
    WriteFile(GamePath("Referee.json"), Shell::Json::Dump(document) + "\n");
    Game::Reset();
    ASSERT_TRUE(threads.StartLoad(GamePath("Referee.json")));
    Settle();
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_EQ(window.messages.first(), Game::File::SkippedEntriesMessage(2));
    EXPECT_TRUE(window.messages.first().contains(QStringLiteral(" 2 entries ")));
    // The log names each.
    const QStringList logged = Logged();
    EXPECT_TRUE(logged.contains(QStringLiteral("Unit S999 is not among the scenario's objects and was skipped.")));
    EXPECT_TRUE(logged.contains(
        QStringLiteral("Element %1 of \"Turns\" in the scenario file could not be read and is skipped.")
            .arg(document["Turns"].size())));
}

// A crafted file listing one identity a million times: the load ends, the log names the first repeats and counts
// the rest in one line, and the log, in memory and in its file, grows by a few lines only.
TEST_F(ScenarioThreadsTest, AMillionRepeatedEntriesLoadWithABoundedLog)
{
    constexpr int Entries = 1000000;
    QByteArray text = R"({"File":"Referee","Objects":["A001")";
    for (int i = 1; i < Entries; ++i)
        text += R"(,"A001")";
    WriteFile(GamePath("Crafted.json"), text + R"(],"Units":[{"IdNum":"A001"}]})" "\n");
    App::SaveErrorLog(); // the log file, written whole once, in the home folder
    const qint64 fileBefore = QFileInfo(home.File("app_error_log.txt")).size();
    const int from = LogSize();

    ASSERT_TRUE(threads.StartLoad(GamePath("Crafted.json")));
    Settle();
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);
    EXPECT_EQ(Game::UnitArray.size(), 1u);
    EXPECT_EQ(window.messages, QStringList{Game::File::SkippedEntriesMessage(Entries - 1)});
    EXPECT_TRUE(window.messages.first().contains(QStringLiteral(" 999999 entries ")));
    const QStringList logged = LogMessagesSince(from);
    EXPECT_LT(logged.size(), 30);
    EXPECT_LT(QFileInfo(home.File("app_error_log.txt")).size() - fileBefore, 4000);
    EXPECT_EQ(logged.first(), "Unit A001 is listed twice in the scenario file; the second is skipped.");
    EXPECT_TRUE(logged.contains(QStringLiteral("%1 more entries of the file could not be read and were skipped "
                                               "without a line of their own.")
                                    .arg(Entries - 1 - Shell::LogCapture::NamedSkips)))
        << logged.join(u'\n').toStdString();
}

TEST_F(ScenarioThreadsTest, AFailedSaveKeepsTheScenarioLoadedAndUnsaved)
{
    RichScenario();
    Game::Status::IsScenarioSaved = false;
    const QString name = Game::Status::ScenarioName;
    ASSERT_TRUE(threads.StartSave(home.File("no such folder/Referee.json")));
    Settle();
    EXPECT_TRUE(Game::Status::IsScenarioLoaded);
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    const QString why = home.File("no such folder/Referee.json") + QStringLiteral(": No such file or directory");
    EXPECT_EQ(Logged().mid(Logged().size() - 3),
              (QStringList{"Exception at Game.File.SaveFile", why,
                           Shell::LogText(QStringLiteral("Scenario %1 was not saved.").arg(name))}));
    EXPECT_EQ(window.messages, QStringList{"Could not save scenario file.\n\n" + why});

    // Closing or quitting goes through the saver, which reports the failure so nothing is reset.
    EXPECT_FALSE(threads.SaveScenario(home.File("no such folder/Referee.json")));
    EXPECT_TRUE(Game::Status::IsScenarioLoaded);
}

TEST_F(ScenarioThreadsTest, AnEditWhileTheFilesAreWrittenIsNotReportedAsSaved)
{
    RichScenario();
    ASSERT_TRUE(threads.StartSave(GamePath("Referee.json")));
    Game::MarkEdited(); // on the user-interface thread, while the worker writes what was built before
    Settle();
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    EXPECT_TRUE(QFileInfo::exists(GamePath("Referee.json")));
}

TEST_F(ScenarioThreadsTest, ClosingWaitsForASaveUnderWayAndSeesItsOutcome)
{
    RichScenario();
    Game::Status::IsScenarioSaved = false;
    ASSERT_TRUE(threads.StartSave(home.File("no such folder/Referee.json")));
    Game::File::WaitForRunningSave();
    EXPECT_FALSE(threads.IsBusy()) << "the outcome is in force without the event loop";
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
}

} // namespace
