// Saving: which files a save writes and where, and that a save is whole or nothing: built before any file is
// touched, marked saved only when every file was written.
#include "FilesFixture.h"
#include "files/PlayerSettings.h"
#include "files/ScenarioSaving.h"
#include "movement/TurnSaves.h"
#include "FullDisk.h"
#include "shell/App.h"

#include <QFileInfo>
#include <cmath>
#include <functional>

namespace {

using namespace Testing;

// A fixture that starts each test with a scenario held in memory and not yet saved: one turn and
// one Blue surface unit, S001. The turn's time also gives the automatic save its file name.
class ScenarioSave : public FilesTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls the most derived SetUp alone, so the base fixture's has to be called
        // here, before anything uses what it prepares.
        FilesTest::SetUp();
        ScenarioBuilder scenario(At("1985-03-05 09:30:00"));
        scenario.Turn(At("1985-03-05 09:30:00"));
        scenario.Unit<Game::Unit::CSurfaceUnit>({"Blue", {1, 2}});
        Install(scenario.Take());
        // Set after the install, so that a true found later was put there by the save under test.
        Game::Status::IsScenarioSaved = false;
    }
};

TEST_F(ScenarioSave, WritesTheRefereeFileTheSideFilesAndThePlayerSettings)
{
    // An old side file, to show that a save replaces what is there: the check below reads "Blue"
    // from a proper document.
    WriteFile(GamePath("Blue.KvScn"), "old");
    ASSERT_TRUE(Game::File::SaveFile(GamePath("My Game.json")));
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    EXPECT_EQ(Game::File::GameFolder, home.File("Game"));
    // Red.KvScn is expected although the scenario has no Red unit: a side file is written for both
    // sides.
    for (const char* name : {"My Game.json", "Blue.KvScn", "Red.KvScn", "player_settings.json"})
        EXPECT_TRUE(QFile::exists(GamePath(name))) << name;
    EXPECT_EQ(Document(GamePath("Blue.KvScn"))["File"], "Blue");
    EXPECT_EQ(Document(GamePath("player_settings.json"))["File"], "Player_Settings");
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(ScenarioSave, AFileThatCannotBeWrittenFailsTheSaveAndKeepsEveryOldFile)
{
    WriteFile(GamePath("Referee.json"), "the old referee file\n");
    WriteFile(GamePath("Blue.KvScn"), "the old Blue file\n");
    // Red.KvScn cannot be written while the referee file and Blue.KvScn can. Their old content
    // must survive all the same, so no file may be replaced before the whole set is known to be
    // writable.
    QDir(home.File("Game")).mkpath(QStringLiteral("Red.KvScn")); // a folder where a side file goes
    EXPECT_FALSE(Game::File::SaveFile(GamePath("Referee.json")));
    EXPECT_EQ(Bytes(GamePath("Referee.json")), "the old referee file\n") << "the set is not saved in part";
    EXPECT_EQ(Bytes(GamePath("Blue.KvScn")), "the old Blue file\n");
    // Hidden files are listed too, so that a temporary whose name begins with a dot would be
    // found. Red.KvScn is a folder and does not appear among the files.
    EXPECT_EQ(QDir(home.File("Game")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Blue.KvScn", "Referee.json"})) << "no temporary left behind";
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    EXPECT_TRUE(Game::Status::IsScenarioLoaded);
    const QString why = GamePath("Red.KvScn") + QStringLiteral(": is a folder");
    EXPECT_EQ(window.messages, QStringList{"Could not save scenario file.\n\n" + why});
    // The log has the place and then the reason; the user's message has the reason under a
    // sentence of its own.
    EXPECT_EQ(Logged(), (QStringList{"Exception at Game.File.SaveFile", why}));
    EXPECT_FALSE(QFile::exists(GamePath("player_settings.json"))); // nothing after the failing file
}

// A side file that is a link to a file elsewhere: the save is refused, the file it points at keeps its content.
TEST_F(ScenarioSave, ASideFileThatIsALinkIsNotWrittenThrough)
{
    WriteFile(GamePath("Referee.json"), "the old referee file\n");
    WriteFile(home.File("elsewhere.json"), "not a side file\n");
    // Writing through the link would change a file outside the game folder, and renaming a new
    // file into place would remove the link. The checks below rule out both: the target keeps its
    // content and the link is still a link.
    ASSERT_TRUE(QFile::link(home.File("elsewhere.json"), GamePath("Blue.KvScn")));
    EXPECT_FALSE(Game::File::SaveFile(GamePath("Referee.json")));
    EXPECT_EQ(Bytes(home.File("elsewhere.json")), "not a side file\n");
    EXPECT_TRUE(QFileInfo(GamePath("Blue.KvScn")).isSymLink());
    EXPECT_EQ(Bytes(GamePath("Referee.json")), "the old referee file\n");
    EXPECT_EQ(window.messages,
              QStringList{"Could not save scenario file.\n\n" + GamePath("Blue.KvScn") + ": is a symbolic link"});
}

TEST_F(ScenarioSave, ADocumentThatCannotBeBuiltTouchesNoFile)
{
    WriteFile(GamePath("Referee.json"), "the old save\n");
    Game::UnitArray.front()->PositionTimeCreated = Shell::GameTime::FromSeconds(std::int64_t(1) << 60);
    // An X of 1e300 has no form in the file, so building the units section throws. That happens
    // before the first file is opened, which is why the old save stays and no side file appears.
    Game::UnitArray.front()->Location = QPointF(1e300, 0);
    EXPECT_FALSE(Game::File::SaveFile(GamePath("Referee.json")));
    EXPECT_EQ(Bytes(GamePath("Referee.json")), "the old save\n");
    EXPECT_FALSE(QFile::exists(GamePath("Blue.KvScn")));
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    const QString why = QStringLiteral("Unit S001 (track number 1001) has an X position that cannot be written: 1e+300.");
    // The failure passes through two functions, and each logs its own name on the way out. The
    // reason follows once, at the end.
    EXPECT_EQ(Logged(),
              (QStringList{"Exception at Game.File.Referee.SaveUnits", "Exception at Game.File.SaveFile", why}));
    EXPECT_EQ(window.messages, QStringList{"Could not save scenario file.\n\n" + why});
}

// A save whose file the reading limit refuses tells the user before it writes, and still writes the whole set:
// the work is kept, and the user knows the file needs a machine with more memory.
TEST_F(ScenarioSave, AFileTooLargeToLoadIsWrittenAfterAWarning)
{
    // Records, with each message, whether the save had written its file by then.
    struct Window : FakeWindowMain {
        QString file;
        std::vector<bool> written;
        // Called in the middle of the save, which is the one moment when the order of warning and
        // writing can be seen. The message goes to the base first, so messages and written stay in
        // step, entry for entry.
        void ShowMessage(const QString& text) override
        {
            FakeWindowMain::ShowMessage(text);
            written.push_back(QFile::exists(file));
        }
    };
    // The automatic save is given no path and takes its folder from here.
    Game::File::GameFolder = home.File("Game");
    // The three ways to save, each with the file it is expected to write. The automatic save's
    // name comes from the turn set in SetUp, and the set-up file's from the window's chosenFile.
    const struct {
        const char* save;
        const char* file;
        std::function<bool()> run;
    } cases[] = {
        {"Save Scenario", "Referee.json", [this] { return Game::File::SaveFile(GamePath("Referee.json")); }},
        {"Save Setup File", "Setup.json", [] { return Game::File::SaveSetupFile(); }},
        {"automatic save", "Referee Turn 1985-03-05 09_30_00", [] { return Game::File::SaveAuto(); }},
    };
    for (const auto& c : cases) {
        Window watching;
        // One path for both uses: the answer to the file dialog and the file whose existence is
        // recorded.
        watching.file = watching.chosenFile = GamePath(c.file);
        // The limit of 100 bytes lies below the size of the small scenario and 1 MB above it. The
        // warned save has to come first, because its messages are cleared at the end of the round
        // and the silent one then expects none.
        for (const qint64 limit : {qint64(100), qint64(1) << 20}) {
            // A file left by the round before would be recorded as written already, and the check
            // of the order would fail.
            QFile::remove(watching.file);
            Game::Status::IsScenarioSaved = false;
            const ScenarioFileLimitSet set(limit);
            const int from = LogSize();
            ASSERT_TRUE(c.run()) << c.save;
            EXPECT_TRUE(Game::Status::IsScenarioSaved) << c.save;
            // Shows that the file really is larger than the lower limit, so the warning was due.
            EXPECT_GT(QFileInfo(watching.file).size(), 100) << c.save;
            const QStringList logged = LogMessagesSince(from);
            if (limit > 100) {
                EXPECT_TRUE(watching.messages.isEmpty()) << c.save << ": a file within the limit saves in silence";
                EXPECT_TRUE(logged.isEmpty()) << c.save;
                continue;
            }
            ASSERT_EQ(watching.messages.size(), 1) << c.save;
            // The file is under 1 MB and is shown as 1 MB, while the limit of 100 bytes is shown
            // as 0 MB, so the file still reads as the larger of the two.
            EXPECT_TRUE(watching.messages[0].startsWith("The scenario file will be 1 MB, larger than the 0 MB that "
                                                      "this computer can load. It is saved all the same"))
                << watching.messages[0].toStdString();
            // Advice for the user alone: the log line below ends before it.
            EXPECT_TRUE(watching.messages[0].contains("\"Save Movement Tracks\""));
            EXPECT_EQ(watching.written, std::vector<bool>{false}) << c.save << ": the warning comes before the write";
            EXPECT_EQ(logged, QStringList{"The scenario file will be 1 MB, larger than the 0 MB that this computer can "
                                          "load. It is saved all the same."});
            watching.messages.clear();
            watching.written.clear();
        }
    }
    // The watching windows end with their rounds of the loop, so the fixture's own window has to
    // be made the main window again.
    Shell::SetWindowMain(&window);
}


// A unit whose value or record has no form in the file fails the save, which names the unit and what of it.
struct UnwritableCase {
    // Becomes the end of the test's name, where GoogleTest accepts letters, digits and underscores
    // and no name twice.
    const char* name;
    // Adds the unit that cannot be written to a scenario that already has a good one. A plain
    // function pointer, so the lambdas given for it cannot capture anything.
    void (*spoil)(Testing::ScenarioBuilder& scenario);
    // The whole reason in UTF-8, as the user's message and the last log line must give it.
    const char* why;
};

// Built on FilesTest and not on ScenarioSave, whose SetUp would install a scenario before the case
// could add its unit.
class UnwritableUnits : public FilesTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableUnits, AreNamedWithTheirFieldWhenASaveFails)
{
    ScenarioBuilder scenario(At("1985-03-05 09:30:00"));
    scenario.Turn(At("1985-03-05 09:30:00"));
    scenario.Unit<Game::Unit::CSurfaceUnit>({"Blue", {1, 2}}); // a unit that can be written, before the one
    // The spoiled unit comes second and is named by the numbers that follow the first: S001 with
    // track number 1001, then S002 with 1002.
    GetParam().spoil(scenario);
    Install(scenario.Take());
    Game::Status::IsScenarioSaved = false;
    WriteFile(GamePath("Referee.json"), "the old save\n");

    EXPECT_FALSE(Game::File::SaveFile(GamePath("Referee.json")));
    const QString why = QString::fromUtf8(GetParam().why);
    EXPECT_EQ(window.messages, QStringList{"Could not save scenario file.\n\n" + why});
    // The last line alone is compared, because the lines before it name the functions the failure
    // passed through.
    EXPECT_EQ(Logged().last(), why);
    EXPECT_EQ(Bytes(GamePath("Referee.json")), "the old save\n");
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
}

// The letter follows the kind of unit, S, A or U, while the number runs on over all kinds: an air
// unit added after S001 is A002. The text gives the field and its value, except for a waypoint,
// where it gives no value.
INSTANTIATE_TEST_SUITE_P(
    ScenarioSave, UnwritableUnits,
    ::testing::Values(
        UnwritableCase{"Speed",
                       [](ScenarioBuilder& s) { s.Unit<Game::Unit::CSurfaceUnit>()->Speed = 1e300; },
                       "Unit S002 (track number 1002) has a Speed that cannot be written: 1e+300."},
        UnwritableCase{"RangeOfTheTemplateImport",
                       [](ScenarioBuilder& s) { s.Unit<Game::Unit::CSurfaceUnit>()->Range = 1e16; },
                       "Unit S002 (track number 1002) has a Range that cannot be written: 1e+16."},
        UnwritableCase{"CourseNoNumber",
                       [](ScenarioBuilder& s) { s.Unit<Game::Unit::CSurfaceUnit>()->Course = std::nan(""); },
                       "Unit S002 (track number 1002) has a Course that cannot be written: nan."},
        UnwritableCase{"Altitude", [](ScenarioBuilder& s) { s.Unit<Game::Unit::CAirUnit>()->Altitude = -1e19; },
                       "Unit A002 (track number 1002) has an Altitude that cannot be written: -1e+19."},
        UnwritableCase{"DepthOfANamedUnit",
                       [](ScenarioBuilder& s) {
                           // A unit with a name is reported with it, in quotes between the
                           // identity and the track number.
                           s.Unit<Game::Unit::CSubsurfaceUnit>({.Name = "Tireless"})->Depth = 1e300;
                       },
                       "Unit U002 \"Tireless\" (track number 1002) has a Depth that cannot be written: 1e+300."},
        UnwritableCase{"Waypoint",
                       [](ScenarioBuilder& s) {
                           s.Unit<Game::Unit::CSurfaceUnit>()->FutureWaypoints.push_back(
                               Testing::Waypoint({1e300, 0}, 10));
                       },
                       "Unit S002 (track number 1002) has a waypoint that cannot be written."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioSave, SetupFileIsAskedForAndWrittenWithoutSideFiles)
{
    // With no file chosen yet, the first call is a cancelled dialog. It must return false and
    // leave both the saved mark and the empty GameFolder as they were.
    Game::File::GameFolder.clear();
    EXPECT_FALSE(Game::File::SaveSetupFile()); // cancelled
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    EXPECT_TRUE(Game::File::GameFolder.isEmpty());

    window.chosenFile = GamePath("Setup.json");
    ASSERT_TRUE(Game::File::SaveSetupFile());
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    EXPECT_EQ(Document(GamePath("Setup.json"))["File"], "Referee");
    EXPECT_FALSE(QFile::exists(GamePath("Blue.KvScn")));
    EXPECT_TRUE(QFile::exists(GamePath("player_settings.json")));
    // The folder of the chosen file becomes the game folder, and the player settings are written
    // there too.
    EXPECT_EQ(Game::File::GameFolder, home.File("Game"));
}

// A name typed with another ending gets ".json", as the dialog gives it to a name typed without any: the folder's
// journal knows the scenario file of a save by it.
TEST_F(ScenarioSave, ASetupFileGetsTheJsonEnding)
{
    // The ending is added and not exchanged: "Setup 2.final" becomes "Setup 2.final.json", and no
    // file is left under the name as typed.
    window.chosenFile = GamePath("Setup 2.final");
    ASSERT_TRUE(Game::File::SaveSetupFile());
    EXPECT_EQ(Document(GamePath("Setup 2.final.json"))["File"], "Referee");
    EXPECT_FALSE(QFile::exists(GamePath("Setup 2.final")));
}

// A set-up file named as the player settings, which its save writes beside it, would be written over by them: the
// name is refused in any letter case, and the files of the folder stay as they were.
TEST_F(ScenarioSave, ASetupFileCannotTakeThePlayerSettingsName)
{
    // Puts a good settings file in place, whose bytes must be the same after both refusals.
    ASSERT_TRUE(Game::File::SaveFile(GamePath("Referee.json")));
    const QByteArray settings = Bytes(GamePath("player_settings.json"));
    // The second spelling would be a separate file where the file system tells letter cases apart,
    // and it is refused there too. The message repeats the name as the user typed it.
    for (const char* name : {"player_settings.json", "Player_Settings.JSON"}) {
        SCOPED_TRACE(name);
        window.chosenFile = GamePath(QString::fromLatin1(name));
        window.messages.clear();
        // The save above marked the scenario as saved; without this the check that a refusal
        // leaves it unsaved would fail.
        Game::Status::IsScenarioSaved = false;
        EXPECT_FALSE(Game::File::SaveSetupFile());
        EXPECT_FALSE(Game::Status::IsScenarioSaved);
        EXPECT_EQ(window.messages,
                  QStringList{QStringLiteral("\"%1\" is the name of the player settings file, which the save writes "
                                             "beside the set-up file. Choose another name for the set-up file.")
                                  .arg(QString::fromLatin1(name))});
        EXPECT_EQ(Bytes(GamePath("player_settings.json")), settings);
        EXPECT_FALSE(QFile::exists(GamePath("Player_Settings.JSON")));
    }
}

// Closing with the scenario saved under the player settings' name: the name is refused and the window stays
// open, the saved set as it was.
TEST_F(ScenarioSave, ASaveBeforeClosingCannotTakeThePlayerSettingsName)
{
    ASSERT_TRUE(Game::File::SaveFile(GamePath("Referee.json")));
    const QByteArray referee = Bytes(GamePath("Referee.json"));
    const QByteArray settings = Bytes(GamePath("player_settings.json"));
    Game::Status::IsScenarioLoaded = true;
    Game::Status::IsRefereeMode = true;
    Game::Status::IsScenarioSaved = false;
    // The user answers the question on closing with the action it offers, and then chooses the
    // settings file's name.
    window.answers = {Shell::Answer::Action};
    window.chosenFile = GamePath("player_settings.json");
    // False tells the caller not to close, so the unsaved work stays open after the refused name.
    EXPECT_FALSE(Game::File::SaveBeforeClosing());
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_TRUE(window.messages.first().startsWith("\"player_settings.json\" is the name of the player settings file"));
    EXPECT_EQ(Bytes(GamePath("Referee.json")), referee);
    EXPECT_EQ(Bytes(GamePath("player_settings.json")), settings);
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
}

TEST_F(ScenarioSave, AutomaticSaveIsNamedAfterTheTurnAndReplacedWithinIt)
{
    // The colons of the time become underscores in the name, and no ending is added.
    EXPECT_EQ(Game::File::AutoSaveName(At("1985-03-05 09:30:00")), "Referee Turn 1985-03-05 09_30_00");
    Game::File::GameFolder = home.File("Game");
    ASSERT_TRUE(Game::File::SaveAuto());
    // Changed between two saves of the same turn, so that finding "Later" in the file proves that
    // the second save replaced the first.
    Game::Status::ScenarioName = QStringLiteral("Later");
    ASSERT_TRUE(Game::File::SaveAuto());
    EXPECT_EQ(Document(GamePath("Referee Turn 1985-03-05 09_30_00"))["Scenario"]["ScenarioName"], "Later");
    // Two files also means that an automatic save writes no side files.
    EXPECT_EQ(QDir(home.File("Game")).entryList(QDir::Files).size(), 2); // the save and the player settings
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
}

TEST_F(ScenarioSave, AutomaticSaveWithoutAGameFolderGoesToScenarios)
{
    Game::File::GameFolder.clear();
    ASSERT_TRUE(Game::File::SaveAuto());
    // With no game folder the save goes to Scenarios. That folder is a fallback and not a choice:
    // no player settings are written there and GameFolder stays empty.
    EXPECT_TRUE(QFile::exists(home.File("Scenarios/Referee Turn 1985-03-05 09_30_00")));
    EXPECT_FALSE(QFile::exists(home.File("Scenarios/player_settings.json")));
    EXPECT_TRUE(Game::File::GameFolder.isEmpty());
}

TEST_F(ScenarioSave, ClosingTheWindowSavesThroughTheScenarioFiles)
{
    window.answers = {Shell::Answer::Action};
    // No game folder has been set, so the chosen file decides where the whole set goes, side files
    // included.
    window.chosenFile = GamePath("Closing.json");
    EXPECT_TRUE(Game::File::SaveBeforeClosing());
    EXPECT_TRUE(QFile::exists(GamePath("Closing.json")));
    EXPECT_TRUE(QFile::exists(GamePath("Red.KvScn")));
    EXPECT_TRUE(Game::Status::IsScenarioSaved);

    // Saved already: only the player settings are written.
    QFile::remove(GamePath("player_settings.json"));
    EXPECT_TRUE(Game::File::SaveBeforeClosing());
    EXPECT_TRUE(QFile::exists(GamePath("player_settings.json")));
}

TEST_F(ScenarioSave, TheTurnCycleSavesThroughTheScenarioFiles)
{
    Game::File::GameFolder = home.File("Game");
    // App::IsAutoSave outlives the test, so its old value is kept and put back in the last line.
    // The checks between are EXPECT, which go on after a failure; an ASSERT among them could
    // return before the value is restored.
    const bool autoSave = std::exchange(App::IsAutoSave, true);
    EXPECT_TRUE(Game::Movement::SaveTurnAutomatically());
    EXPECT_TRUE(QFile::exists(GamePath("Referee Turn 1985-03-05 09_30_00")));
    window.chosenFile = GamePath("Setup.json");
    EXPECT_FALSE(Game::Movement::OfferSetupFile()); // saved just now: nothing to offer
    // The automatic save had marked the scenario as saved. With the mark gone, the same call now
    // offers the file and writes it.
    Game::Status::IsScenarioSaved = false;
    EXPECT_TRUE(Game::Movement::OfferSetupFile());
    EXPECT_TRUE(QFile::exists(GamePath("Setup.json")));
    App::IsAutoSave = autoSave;
}

// A disk that is full or read-only: the save says which file could not be written and why, and every old file
// of the set stays.
class ScenarioSaveOnADisk : public ScenarioSave {
protected:
    void SetUp() override
    {
        ScenarioSave::SetUp();
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so where the disk
        // cannot be mounted these tests are reported as skipped and not as failed.
        if (!disk.Mounted())
            GTEST_SKIP() << disk.Reason().toStdString();
        // The old files are written while the disk still takes them; the tests fill it or make it
        // read-only afterwards.
        for (const char* name : {"Referee.json", "Blue.KvScn", "Red.KvScn", "player_settings.json"})
            disk.Write(name, OldFile);
    }
    // Shared by both tests: the save must fail with this reason in the window and in the log, and
    // all four old files must read as before, the player settings among them.
    void ExpectRefusedFor(const QString& why)
    {
        EXPECT_FALSE(Game::File::SaveFile(disk.File("Referee.json")));
        EXPECT_EQ(window.messages, QStringList{"Could not save scenario file.\n\n" + why});
        EXPECT_EQ(Logged(), (QStringList{"Exception at Game.File.SaveFile", why}));
        for (const char* name : {"Referee.json", "Blue.KvScn", "Red.KvScn", "player_settings.json"})
            EXPECT_EQ(disk.Read(name), OldFile) << name;
        EXPECT_FALSE(Game::Status::IsScenarioSaved);
    }

    static inline const QByteArray OldFile = "an old file\n";
    // GoogleTest makes a new fixture object for each test, so neither test meets the disk as the
    // other left it.
    Testing::FullDisk disk;
};

TEST_F(ScenarioSaveOnADisk, FullSaysNoSpaceIsLeft)
{
    disk.Fill();
    // The referee file is the one named, and the rest of the line is the system's own text for the
    // error.
    ExpectRefusedFor(disk.File("Referee.json") + QStringLiteral(": No space left on device"));
}

TEST_F(ScenarioSaveOnADisk, ReadOnlySaysSo)
{
    // Fatal, because on a disk that could still be written the save would succeed and the checks
    // after it would say nothing about a read-only one.
    ASSERT_TRUE(disk.MakeReadOnly());
    ExpectRefusedFor(disk.File("Referee.json") + QStringLiteral(": Read-only file system"));
}

} // namespace
