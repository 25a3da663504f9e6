// What closing the window saves first: the question about unsaved referee work, the file choice, a failed save
// that keeps the window open, the player settings otherwise, and the wait for a save still writing.
#include "ModelFixture.h"
#include "files/ScenarioSaving.h"

#include <atomic>
#include <thread>

namespace {

using Shell::Answer;

// Takes the place of the real saver and writes no file. It notes what SaveBeforeClosing asks of it
// and answers as the test has set it.
class FakeSaving : public Game::File::IScenarioSaving {
public:
    bool SaveScenario(const QString& file) override
    {
        // The path is noted whatever the result, so a save that fails is counted too.
        savedTo << file;
        return saveWorks;
    }
    bool IsSaveRunning() const override { return running; }
    void SavePlayerSettings() override { ++playerSettings; }

    QStringList savedTo;
    bool saveWorks = true;
    // Atomic because a test clears it from a second thread while SaveBeforeClosing polls it
    // through IsSaveRunning.
    std::atomic<bool> running{false};
    int playerSettings = 0;
};

// Starts each test in the one state that brings up the question: a loaded, unsaved scenario in
// referee mode. Tests change single flags from there.
class SaveBeforeClosingTest : public Testing::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Game::File::SetScenarioSaving(&saving);
        Game::Status::IsScenarioLoaded = true;
        Game::Status::IsScenarioSaved = false;
        Game::Status::IsRefereeMode = true;
        window.chosenFile = QStringLiteral("/games/Referee.json");
    }
    void TearDown() override
    {
        // The global pointer refers to a member of this fixture, so it has to be withdrawn before
        // the fixture is destroyed.
        Game::File::SetScenarioSaving(nullptr);
        Game::Status::IsScenarioLoaded = false;
        ModelTest::TearDown();
    }
    FakeSaving saving;
};

TEST_F(SaveBeforeClosingTest, UnsavedRefereeWorkIsSavedOnlyAsTheUserSays)
{
    struct Case {
        Answer answer;
        QString file;
        bool closes;
        int saves;
    } cases[] = {
        {Answer::Action, "/games/Referee.json", true, 1},
        {Answer::Action, "", false, 0}, // the file choice was cancelled
        {Answer::Alternate, "/games/Referee.json", true, 0},
        {Answer::Cancel, "/games/Referee.json", false, 0},
    };
    // The fake leaves IsScenarioSaved false even after a save that works, so the question comes up
    // again in every row without setting the flag anew.
    for (const Case& c : cases) {
        saving.savedTo.clear();
        window.answers = {c.answer};
        window.chosenFile = c.file;
        EXPECT_EQ(Game::File::SaveBeforeClosing(), c.closes) << int(c.answer) << c.file.toStdString();
        EXPECT_EQ(saving.savedTo.size(), c.saves);
        EXPECT_EQ(saving.playerSettings, 0) << "a referee scenario stands instead of the player settings";
    }
    ASSERT_FALSE(window.questions.empty());
    EXPECT_EQ(window.questions.front().ActionButton, QStringLiteral("Save"));
    EXPECT_EQ(window.questions.front().AlternateButton, QStringLiteral("Don't Save"));
    EXPECT_EQ(window.questions.front().CancelButton, QStringLiteral("Cancel"));
}

TEST_F(SaveBeforeClosingTest, AFailedSaveKeepsTheWindowOpenAndSaysSo)
{
    saving.saveWorks = false;
    window.answers = {Answer::Action};
    EXPECT_FALSE(Game::File::SaveBeforeClosing());
    EXPECT_EQ(window.messages.size(), 1);

    // Choosing to save with no saver set is treated like a failed save: the window stays open and
    // a second message joins the first.
    Game::File::SetScenarioSaving(nullptr); // no saver built: nothing can be kept
    window.answers = {Answer::Action};
    EXPECT_FALSE(Game::File::SaveBeforeClosing());
    EXPECT_EQ(window.messages.size(), 2);
}

TEST_F(SaveBeforeClosingTest, OtherwiseALoadedScenarioSavesThePlayerSettingsWithoutAsking)
{
    // Each row differs from the asking state (unsaved, referee, no replay, loaded) in exactly one
    // flag, so each shows that its flag alone is enough to drop the question.
    const struct {
        bool saved, referee, replay, loaded;
        int playerSettings;
    } cases[] = {
        {true, true, false, true, 1},   // saved referee scenario
        {false, false, false, true, 1}, // a side file
        {false, true, true, true, 1},   // a turn replay runs
        {false, true, false, false, 0}, // nothing loaded
    };
    for (const auto& c : cases) {
        saving.playerSettings = 0;
        Game::Status::IsScenarioSaved = c.saved;
        Game::Status::IsRefereeMode = c.referee;
        Game::Status::IsReplayMode = c.replay;
        Game::Status::IsScenarioLoaded = c.loaded;
        EXPECT_TRUE(Game::File::SaveBeforeClosing());
        EXPECT_EQ(saving.playerSettings, c.playerSettings);
    }
    // The flag is global and this fixture's SetUp and TearDown do not touch it, so the test leaves
    // it off itself.
    Game::Status::IsReplayMode = false;
    EXPECT_TRUE(window.questions.empty());
}

TEST_F(SaveBeforeClosingTest, ASaveStillWritingIsWaitedForBeforeDeciding)
{
    // Set before the thread starts; otherwise SaveBeforeClosing could look first, find no save
    // running and ask at once.
    saving.running = true;
    std::thread writer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        // The saved flag has to be set before running is cleared. The other way round, the wait
        // could end while the work still looked unsaved, and the question would appear.
        Game::Status::IsScenarioSaved = true; // what the running save leaves behind
        saving.running = false;
    });
    EXPECT_TRUE(Game::File::SaveBeforeClosing());
    // A std::thread destroyed while still joinable ends the program, and the thread uses this
    // fixture's members, so it is joined before the test returns.
    writer.join();
    EXPECT_TRUE(window.questions.empty()) << "the running save kept the work";
}

} // namespace
