// A replay opened after a load shows, every unit every second, what the same replay showed in the session that
// played the game, on the real main window offscreen: the sample game played here through the movement and turn
// panels, saved and loaded again through the File menu; and games the releases before this one played and saved,
// loaded as they are (tests/ui/data, each beside what its own session's replay showed, written by
// tools/playedgame; the left-* and standing-* games by the same tool with the plotting their tests tell). Each
// replay runs in the replay window: "First Turn", "60x" and "Play" to the end.
#include "DataFiles.h"
#include "ModalAnswers.h"
#include "PlayedSeconds.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "formations/Formation.h"
#include "formations/FormationEditor.h"
#include "formations/FormationEdits.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "movement/WayPointTiming.h"
#include "ui/dialogs/WindowTurnReplay.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/ContainerTimeSelector.h"
#include "ui/main/ContainerTurn.h"
#include "ui/main/MainMenuBar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace {

using Testing::RunUntil;
using namespace Testing::Played;

// A file holds positions to 1e-5 nm and courses and speeds to 1e-3: what a load gives back differs from the
// session's values by no more.
std::string Difference(const Moment& shown, const Moment& expected)
{
    return Testing::Played::Difference(shown, expected, SavedText);
}

class ReplayAfterLoadTest : public Testing::SampleGameTest {
protected:
    // Turn Replay > Show Replay, "First Turn", "60x" and "Play", each second shown looked at, until playback
    // reaches the end of the history; the window closed then.
    Seconds ReplayInTheWindow()
    {
        Seconds shown;
        auto* replay = Testing::OpenFromMenu<WindowTurnReplay>(QStringLiteral("TurnReplayShowReplay"));
        EXPECT_NE(replay, nullptr);
        if (!replay)
            return shown;
        QTest::mouseClick(replay->PushFirstTurn(), Qt::LeftButton);
        replay->PopupSpeed()->setCurrentIndex(4);
        // After the window's own handler: each tick is one replayed second.
        QObject::connect(&replay->TimerReplay(), &QTimer::timeout, replay,
                         [&shown] { shown[SecondOfGame()] = Look(); });
        QTest::mouseClick(replay->PushPlay(), Qt::LeftButton);
        EXPECT_TRUE(RunUntil([&] { return replay->PushPlay()->text() == QStringLiteral("Play"); }, 60000));
        replay->close();
        QApplication::processEvents();
        return shown;
    }

    // The move of the turn through the movement panel, then the next turn through the turn panel.
    void MoveAndEndTurn(bool last)
    {
        ASSERT_TRUE(window->ContainerMove1()->PushDoMove()->isEnabled());
        QTest::mouseClick(window->ContainerMove1()->PushDoMove(), Qt::LeftButton);
        ASSERT_TRUE(RunUntil([] { return Game::Status::Phase == Game::Status::PostMovementPhase; }));
        if (!last)
            QTest::mouseClick(window->ContainerTurn1()->PushNextTurn(), Qt::LeftButton);
    }

    // A game of tests/ui/data copied into the home's scenarios and loaded; what its session showed, where kept.
    Recorded LoadRelease(const char* release)
    {
        const QDir data(Testing::DataPath(__FILE__, QString::fromLatin1(release)));
        const QString folder = home.File(QStringLiteral("Scenarios/") + QString::fromLatin1(release));
        QDir().mkpath(folder);
        for (const char* name : {"Referee.json", "player_settings.json"})
            EXPECT_TRUE(QFile::copy(data.filePath(QString::fromLatin1(name)), folder + u'/' + QLatin1String(name)));
        Load(folder + QStringLiteral("/Referee.json"));
        EXPECT_TRUE(Game::Status::IsScenarioLoaded);
        return ReadSeconds(data.filePath(QStringLiteral("seconds.txt")));
    }

    static Game::Unit::CMovableUnit& Named(const char* name)
    {
        for (const Game::UnitPtr& unit : Game::UnitArray)
            if (unit->Name == QLatin1String(name))
                return dynamic_cast<Game::Unit::CMovableUnit&>(*unit);
        throw std::runtime_error(name);
    }

    // Every second of the replay shown, each compared with the second expected; the first few that differ named.
    static int SecondsThatDiffer(const Seconds& shown, const std::function<const Moment*(std::int64_t)>& expected)
    {
        int differing = 0;
        for (const auto& [second, moment] : shown) {
            const Moment* wanted = expected(second);
            const std::string difference = wanted ? Difference(moment, *wanted) : std::string("nothing to compare");
            if (!difference.empty() && ++differing <= 5)
                ADD_FAILURE() << "at " << second << " s, " << difference;
        }
        return differing;
    }
};

TEST_F(ReplayAfterLoadTest, AGamePlayedSavedAndLoadedAgainReplaysAsItsSessionDid)
{
    Load(home.File("Scenarios/Sample Game/Referee.json"));
    QLineEdit* minutes = window->ContainerTimeSelector1()->TextMinutes();
    QLineEdit* seconds = window->ContainerTimeSelector1()->TextSeconds();
    minutes->selectAll();
    QTest::keyClicks(minutes, QStringLiteral("0"));
    seconds->selectAll();
    QTest::keyClicks(seconds, QStringLiteral("30"));
    ASSERT_EQ(Game::Status::CurrentTurnInterval.TotalSeconds(), 30);

    // Four turns: the first as the sample stands; then the Kirov steers east, the Sovremennyy stops and the
    // Badger climbs; the Brilliant leaves its task group and steers east; the Sovremennyy sails again. The first
    // move of the unsaved game offers a set-up file, which the user declines.
    Testing::AnswerFileDialog(QString());
    MoveAndEndTurn(false);
    auto& kirov = Named("Kirov");
    kirov.FutureWaypoints.clear();
    kirov.Course = 90;
    kirov.CalcMoveVector();
    auto& sovremennyy = Named("Sovremennyy");
    sovremennyy.FutureWaypoints.clear();
    sovremennyy.Speed = 0;
    sovremennyy.CalcMoveVector();
    auto& badger = Named("Badger 1");
    for (const auto& waypoint : badger.FutureWaypoints) {
        waypoint->AssignedAltitudeDepth = 9500;
        waypoint->Ascent = 900;
    }
    Game::WayPoint::RecalcWaypoints(badger);
    MoveAndEndTurn(false);
    Formations::Editor::Opened();
    Formations::CurrentFormation = Formations::FormationArray.at(0);
    Formations::Editor::SettleCenterMember(*Formations::CurrentFormation);
    Formations::CurrentMember = Formations::CurrentFormation->Members.at(1);
    ASSERT_TRUE(Formations::Editor::RemoveCurrentMember());
    Formations::Editor::Closed();
    auto& brilliant = Named("Brilliant");
    brilliant.Course = 90;
    brilliant.CalcMoveVector();
    MoveAndEndTurn(false);
    sovremennyy.Course = 180;
    sovremennyy.Speed = 12;
    sovremennyy.CalcMoveVector();
    MoveAndEndTurn(true);
    ASSERT_FALSE(HasFatalFailure());

    const Seconds session = ReplayInTheWindow();
    ASSERT_EQ(session.size(), 120u) << "four turns of thirty seconds";
    ASSERT_NE(Difference(session.at(10), session.at(11)), "") << "the units sail in the replay";

    QDir().mkpath(home.File("Saved"));
    window->EnableMenuItems();
    Testing::AnswerFileDialog(home.File("Saved/Referee.json"));
    Item(MainMenuBar::FileSaveScenario)->trigger();
    ASSERT_TRUE(RunUntil([&] { return Game::Status::IsScenarioSaved && !window->FileThread().IsBusy(); }));
    Item(MainMenuBar::FileQuitScenario)->trigger();
    ASSERT_FALSE(Game::Status::IsScenarioLoaded);
    Load(home.File("Saved/Referee.json"));
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);

    const Seconds loaded = ReplayInTheWindow();
    ASSERT_EQ(loaded.size(), session.size());
    EXPECT_EQ(SecondsThatDiffer(loaded,
                                [&](std::int64_t second) {
                                    const auto it = session.find(second);
                                    return it == session.end() ? nullptr : &it->second;
                                }),
              0);
    EXPECT_TRUE(Testing::LogMessages().filter(QStringLiteral("Exception")).isEmpty());
}

// The releases before this one saved these games; what their sessions' replays showed is beside them. A replay
// after their load shows the same, but at a turn's start: there it shows what play showed once the move began,
// where those releases showed how the move before ended with part of what the plotting changed. The release
// before the records of a move's end recorded a turn's start only where a move began, and a point gives the course
// and speed of the leg that leads to it: its tracks tell the leg after a turn's start only by the next one, which
// a replay shows from the turn's start and that release's own from its second second. Its turns' starts are
// left out. In the left-* games the sample game's task group stops at the first turn and the Spartan, sailing,
// joins it at 30 s; both leave it stopped at 60 s and stand, the Brilliant sails at 90 s and the Spartan at 120 s.
// The release before the records of a move's end replayed the Spartan's first leg and both sailings otherwise than
// play: of its game only the seconds from 60 to 89 count. The Spartan's station lies 114 nm from the centre, which a
// file's bearing (to 1e-3 degrees) gives back to 2e-3 nm only: the seconds it is a member are left out.
TEST_F(ReplayAfterLoadTest, GamesTheReleasesBeforeWroteReplayAsTheirSessionsDid)
{
    const struct {
        const char* folder;
        bool turnStarts; // compared with what play showed once the move began
        std::int64_t from = 0, until = 180; // the seconds compared
    } releases[] = {{"played-d932746", false},
                    {"played-7bd08b6", true},
                    {"left-d932746", false, 60, 90},
                    {"left-7bd08b6", true, 60}};
    for (const auto& release : releases) {
        SCOPED_TRACE(release.folder);
        const Recorded recorded = LoadRelease(release.folder);
        ASSERT_EQ(recorded.Replayed.size(), 180u);
        ASSERT_EQ(recorded.TurnStarts.size(), 6u);
        ASSERT_TRUE(Game::Status::IsScenarioLoaded);
        Seconds shown = ReplayInTheWindow();
        ASSERT_EQ(shown.size(), recorded.Replayed.size());
        const auto expected = [&](std::int64_t second) -> const Moment* {
            if (recorded.TurnStarts.count(second))
                return &recorded.TurnStarts.at(second);
            const auto it = recorded.Replayed.find(second);
            return it == recorded.Replayed.end() ? nullptr : &it->second;
        };
        if (!release.turnStarts)
            for (const auto& [second, moment] : recorded.TurnStarts)
                shown.erase(second);
        shown.erase(shown.begin(), shown.lower_bound(release.from));
        shown.erase(shown.lower_bound(release.until), shown.end());
        EXPECT_EQ(SecondsThatDiffer(shown, expected), 0);
        Item(MainMenuBar::FileQuitScenario)->trigger();
    }
    EXPECT_TRUE(Testing::LogMessages().filter(QStringLiteral("Exception")).isEmpty());
}

} // namespace

// A game a release before this one saved, loaded and played on for a turn, replays its old turns as the replay
// right after its load did: no unit of it is taken to have stood where its old tracks tell no move's end, nor to
// have sailed where they tell no stand. In standing-d932746 (the first three turns of the left-* games) the
// Brilliant and the Spartan stand where they left the stopped task group when the game is saved, and sail in the
// turn played on.
TEST_F(ReplayAfterLoadTest, GamesTheReleasesBeforeWrotePlayedOnReplayTheirOldTurnsAsAfterTheirLoad)
{
    const struct {
        const char* folder;
        std::size_t seconds;
        std::vector<const char*> steered; // set off east at 8 kn in the turn played on
    } releases[] = {{"played-d932746", 180, {}},
                    {"played-7bd08b6", 180, {}},
                    {"left-d932746", 180, {}},
                    {"left-7bd08b6", 180, {}},
                    {"standing-d932746", 90, {"Brilliant", "Spartan"}}};
    for (const auto& release : releases) {
        SCOPED_TRACE(release.folder);
        LoadRelease(release.folder);
        ASSERT_TRUE(Game::Status::IsScenarioLoaded);
        const Seconds afterLoad = ReplayInTheWindow();
        ASSERT_EQ(afterLoad.size(), release.seconds);

        QTest::mouseClick(window->ContainerTurn1()->PushNextTurn(), Qt::LeftButton);
        for (const char* name : release.steered) {
            auto& unit = Named(name);
            unit.FutureWaypoints.clear();
            unit.Course = 90;
            unit.Speed = 8;
            unit.CalcMoveVector();
        }
        {
            // Each question at a last waypoint answered as its box's default does.
            const Testing::MessageBoxAnswers answers;
            MoveAndEndTurn(true);
        }
        ASSERT_FALSE(HasFatalFailure());
        Seconds playedOn = ReplayInTheWindow();
        ASSERT_EQ(playedOn.size(), release.seconds + 30) << "one more turn of thirty seconds";
        for (auto it = playedOn.begin(); it != playedOn.end();)
            it = afterLoad.count(it->first) ? std::next(it) : playedOn.erase(it);
        ASSERT_EQ(playedOn.size(), afterLoad.size());
        // The old history's last second is the start of the turn played on: it shows the ships steered there as
        // play did once that move began.
        if (!release.steered.empty())
            playedOn.erase(std::prev(playedOn.end()));
        EXPECT_EQ(SecondsThatDiffer(playedOn,
                                    [&](std::int64_t second) {
                                        const auto it = afterLoad.find(second);
                                        return it == afterLoad.end() ? nullptr : &it->second;
                                    }),
                  0);
        Game::Status::IsScenarioSaved = true; // the turn played on is not kept
        Item(MainMenuBar::FileQuitScenario)->trigger();
    }
    EXPECT_TRUE(Testing::LogMessages().filter(QStringLiteral("Exception")).isEmpty());
}

// In the left-* game of the release before the records of a move's end, the Spartan sails from the first turn's
// start and joins the stopped task group at 30 s: its track holds its state at that start only, then where it set
// off again at 120 s. A replay after the load sails that first leg as play did, on the course and speed it started
// with, not on those it set off with later, nor stands it where it left the task group.
TEST_F(ReplayAfterLoadTest, AUnitThatSailedIntoAFormationInAReleaseBeforeReplaysThatLegAsPlayed)
{
    const Recorded recorded = LoadRelease("left-d932746");
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);
    const Seconds shown = ReplayInTheWindow();
    ASSERT_EQ(shown.size(), 180u);
    const Game::UnitPtr& spartan = Game::UnitArray.at(2);
    ASSERT_EQ(spartan->Name, QStringLiteral("Spartan"));
    const UnitValues& start = recorded.TurnStarts.at(0).at(2);
    ASSERT_GT(start.Speed, 0);
    int differing = 0;
    for (std::int64_t second = 1; second < 30; ++second) {
        Moment expected = shown.at(second);
        const QPointF place = Game::WayPoint::CalcLocationOfWaypoint(
            QPointF(start.X, start.Y), start.Speed * double(second) / 3600, start.Course);
        expected[2] = {place.x(), place.y(), start.Course, start.Speed, start.Number, start.Vertical};
        const std::string difference = Difference(shown.at(second), expected);
        if (!difference.empty() && ++differing <= 5)
            ADD_FAILURE() << "at " << second << " s, " << difference;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(Testing::LogMessages().filter(QStringLiteral("Exception")).isEmpty());
}
