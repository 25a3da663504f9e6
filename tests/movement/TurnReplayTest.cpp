// The turn replay: a history played through the move timer as a user plays it, then replayed. Every replayed
// second shows the units where they stood in that second of play, the jumps put them where a turn began, the
// buttons follow the state table, and closing (or reaching the end) gives the live game back whole.
#include "MovementFixture.h"
#include "SignalRecorder.h"

#include "movement/MoveStart.h"
#include "movement/MoveStep.h"
#include "movement/MoveTimer.h"
#include "movement/ReplayMatch.h"
#include "movement/TurnCycle.h"
#include "movement/TurnReplay.h"
#include "sensing/Bearing.h"
#include "shell/RepeatingFailures.h"

#include <algorithm>
#include <map>

using namespace Game;
using Game::Replay::Navigation;
using Game::Replay::TurnReplay;
using Shell::TimerMode;
using Testing::MakeFormation;
using Testing::WantedStation;

namespace {

// What a replay must give back: every movable unit's movement state, the formations' motion, the bearings.
struct UnitState {
    QPointF Location;
    double Course = 0, Speed = 0, Range = 0;
    std::int64_t Number = 0;
    // Empty for a unit that has no vertical fields, otherwise four numbers in the order value,
    // assigned value, rate up, rate down.
    std::vector<double> Vertical;
    bool Flagged = false;
    // The defaulted comparison is exact, doubles included, so a replay has to put back the very
    // values it set aside; values recomputed with a rounding error would not pass.
    bool operator==(const UnitState&) const = default;
};

struct GameState {
    // One entry for each movable unit, in the order of UnitArray. Units that do not move are
    // skipped, so an index here need not be an index in UnitArray.
    std::vector<UnitState> Units;
    std::vector<std::pair<double, std::int64_t>> Formations;
    std::vector<std::int64_t> Bearings;
    bool operator==(const GameState&) const = default;
};

// Copies values out of the units and formations and keeps no pointers, so a state taken earlier
// can still be compared after the units have moved. The clocks and the selection are not part of
// it; tests check those separately.
GameState Take()
{
    GameState state;
    for (const UnitPtr& unit : UnitArray) {
        // Read before the test for a movable unit, so that the bearings of a unit that does not
        // move are included too.
        for (const auto& bearing : unit->BearingArray)
            state.Bearings.push_back(bearing->Bearing);
        auto* movable = dynamic_cast<Unit::CMovableUnit*>(unit.get());
        if (!movable)
            continue;
        // The values are matched to the fields by position: course, speed and range are all
        // doubles, so swapping two of them would still compile. The empty braces leave Vertical to
        // be filled below.
        UnitState s{movable->Location, movable->Course, movable->Speed, movable->Range, movable->Number, {},
                    movable->FormationMovement};
        if (const auto vertical = movable->Vertical())
            s.Vertical = {*vertical->Value, double(*vertical->Assigned), double(*vertical->RateUp),
                          double(*vertical->RateDown)};
        state.Units.push_back(s);
    }
    for (const auto& formation : Formations::FormationArray)
        state.Formations.emplace_back(formation->Course, formation->Speed);
    return state;
}

// Where the units that exist at the clock stand: what the map shows.
using Places = std::vector<std::optional<QPointF>>;

// Gives one place per entry of UnitArray, empty for a unit not active at the clock. Index i
// therefore means the same unit in two snapshots as long as the array keeps its order.
Places Shown()
{
    Places places;
    for (const UnitPtr& unit : UnitArray)
        places.push_back(IsUnitActive(unit) ? std::optional(unit->Location) : std::nullopt);
    return places;
}

::testing::AssertionResult Near(const Places& got, const Places& want)
{
    // The sizes are compared first because the loop runs over one list and indexes the other with
    // the same number.
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " units, not " << want.size();
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i].has_value() != want[i].has_value())
            return ::testing::AssertionFailure() << "unit " << i << (got[i] ? " shown" : " not shown");
        // Only reached when both places are present or both are empty; an empty pair counts as
        // equal. The tolerance of 1e-9 applies to each axis separately.
        if (got[i] && (std::abs(got[i]->x() - want[i]->x()) > 1e-9 || std::abs(got[i]->y() - want[i]->y()) > 1e-9))
            return ::testing::AssertionFailure() << "unit " << i << " at " << got[i]->x() << ", " << got[i]->y()
                                                 << " instead of " << want[i]->x() << ", " << want[i]->y();
    }
    return ::testing::AssertionSuccess();
}

// Three turns of a minute each, played second by second: ships on routes, a climbing aircraft, a diving
// submarine, a ship whose range runs low, a unit that comes in the second turn and one that goes in it, a station
// formation and a column, and a bearing between two of the units.
class TurnReplayTest : public Testing::MinuteTurnsTest {
protected:
    // Tests write Turns - 1 for the last turn's index, 2, and Turns * TurnSeconds for the end of
    // the history, second 180.
    static constexpr int Turns = 3;

    void SetUp() override
    {
        MinuteTurnsTest::SetUp();
        BuildUnits();
        PlayHistory();
        live = Take();
        // Playing the history may itself have asked about a range running low. With the list
        // emptied, a question found later was asked during the replay.
        window.questions.clear();
    }

    void BuildUnits()
    {
        // At 36 knots the ship makes 0.01 miles a second: 0.3 miles east by second 30, 0.7 north
        // by second 100, then 9 more by second 1000. The last point lies far beyond second 180, so
        // the route does not run out during the history.
        ship = Ship(36, 90, QPointF(0, 0),
                    {Point(30, QPointF(0.3, 0), 90, 36), Point(100, QPointF(0.3, 0.7), 0, 36),
                     Point(1000, QPointF(0.3, 9.7), 0, 36)});
        // Second unit made, so its index in a Places list is 1; the test with the damaged track
        // relies on that.
        plane = Add<Unit::CAirUnit>();
        plane->Location = QPointF(2, 0);
        plane->Speed = 360;
        plane->Course = 45;
        plane->Altitude = 1000;
        // 360 knots is 0.1 miles a second, or 100 miles in 1000 seconds; on course 45 that is
        // about 70 along each axis.
        auto climb = Point(1000, QPointF(2 + 70, 70), 45, 360);
        climb->AssignedAltitudeDepth = 2000;
        climb->Ascent = 900;
        climb->Descent = 900;
        plane->FutureWaypoints = {climb};
        boat = Add<Unit::CSubsurfaceUnit>();
        boat->Location = QPointF(-2, 0);
        boat->Speed = 9;
        boat->Course = 180;
        // 9 knots is 0.0025 miles a second, so 1000 seconds take the boat 2.5 miles south, from y
        // = 0 to -2.5.
        auto dive = Point(1000, QPointF(-2, -2.5), 180, 9);
        dive->AssignedAltitudeDepth = 200;
        dive->Ascent = 360;
        dive->Descent = 360;
        boat->FutureWaypoints = {dive};
        shortRange = Ship(36, 270, QPointF(0, -3));
        shortRange->Range = 1.85; // 1.80 used in the three turns: 0.05 left, far less than a replay would use
        latecomer = Ship(18, 0, QPointF(4, 0));
        // Created at second 60, where the second turn starts, so its slot in the snapshots is
        // empty during the first turn.
        latecomer->PositionTimeCreated = T(TurnSeconds);
        leaver = Ship(18, 180, QPointF(5, 0));
        // Second 90 is the middle of the second turn, so the unit has to vanish while the replay
        // is playing and not just at a jump between turns.
        leaver->PositionTimeDeleted = T(90);
        centre = Ship(18, 0, QPointF(10, 0), {Point(1000, QPointF(10, 5), 0, 18)});
        escort = Ship(0, 0, QPointF(12, 0)); // on its station, as the formation editor leaves it
        // The station of 90 degrees and 2 miles from the centre at (10, 0) is (12, 0), where the
        // escort already stands. The records run to second 3600, well past the end of the history.
        Formations::FormationArray.push_back(MakeFormation(QStringLiteral("TF 1"),
                                                           {{.Unit = centre, .Centre = true},
                                                            {.Unit = escort, .Bearing = 90, .Distance = 2}},
                                                           Start(), T(3600)));
        lead = Ship(18, 90, QPointF(20, 0), {Point(1000, QPointF(25, 0), 90, 18)});
        follower = Ship(18, 90, QPointF(19.5, 0));
        // The follower starts half a mile astern of the lead and has neither a route nor a station
        // of its own; its motion has to come from the column.
        Formations::FormationArray.push_back(MakeFormation(QStringLiteral("Column"),
                                                           {{.Unit = lead, .Centre = true}, {.Unit = follower}},
                                                           Start(), T(3600), Formations::FormationTypes::Column));
        auto bearing = std::make_shared<PassiveBearings::CBearing>();
        bearing->Observer = ship;
        bearing->Emitter = plane;
        ship->BearingArray.push_back(bearing);
    }

    // As the main window's timer plays: a second per tick, each turn after the first begun with Next Turn.
    void PlayHistory()
    {
        for (int turn = 0; turn < Turns; ++turn) {
            // The first turn is there from the set-up, so only the second and third are begun
            // here.
            if (turn > 0) {
                ASSERT_TRUE(Turn::NextTurn());
            }
            // Taken after Next Turn and before the move starts, so entry i is the picture at the
            // start of turn i, the one a jump to that turn must reproduce.
            turnStarts.push_back(Shown());
            Movement::StartMove();
            ASSERT_EQ(window.timerMode, TimerMode::Repeating);
            // The loop relies on the move switching the timer off at its end, which is why the
            // repeating mode is asserted first.
            while (window.timerMode != TimerMode::Off) {
                Movement::OnMoveTimer();
                // The key is the absolute second of the clock, not the offset from the start. The
                // entry is made after the tick, so the first is second 1; second 0 is found only
                // in turnStarts[0].
                everySecond[Status::CurrentPositionTime.Seconds()] = Shown();
            }
        }
        ASSERT_EQ(Status::Phase, Status::PostMovementPhase);
        ASSERT_EQ(Status::CurrentPositionTime, T(Turns * TurnSeconds));
        ASSERT_EQ(Status::MovementEndTime, T(Turns * TurnSeconds));
    }

    // Ticks until playback stops; the number of ticks.
    int PlayToTheEnd(TurnReplay& replay, const std::function<void()>& eachTick = {})
    {
        int ticks = 0;
        // The limit of 10000 is far above the 180 ticks of the full history, so it only stops a
        // replay that never pauses from hanging the test.
        while (!replay.IsPaused() && ticks < 10000) {
            replay.Tick();
            ++ticks;
            // Also runs after the tick that ends the playback, when the live state is already
            // back, so a callback must expect that state too.
            if (eachTick)
                eachTick();
        }
        return ticks;
    }

    std::shared_ptr<Unit::CSurfaceUnit> ship, shortRange, latecomer, leaver, centre, escort, lead, follower;
    std::shared_ptr<Unit::CAirUnit> plane;
    std::shared_ptr<Unit::CSubsurfaceUnit> boat;
    std::vector<Places> turnStarts;
    std::map<std::int64_t, Places> everySecond;
    // The state at the end of the played history, before any replay is opened; tests compare
    // against it after the replay ends or closes.
    GameState live;
};

TEST_F(TurnReplayTest, PlayingFromTheEndShowsEverySecondAsItWasPlayedAndEndsInTheLiveGame)
{
    TurnReplay replay;
    replay.Open();
    EXPECT_TRUE(Status::IsReplayMode);
    // Opening stands at the end of the history: the last turn's index with the clock at second
    // 180, hence nothing to go forward to.
    EXPECT_EQ(TurnIndex, Turns - 1);
    EXPECT_EQ(replay.Buttons(), (Navigation{.Back = true, .Forward = false, .First = true, .Last = false}));
    EXPECT_EQ(replay.TimeText(),
              QStringLiteral("Turn Time - 2024-05-06 12:02:00\nPosition Time - 2024-05-06 12:03:00"));

    replay.PlayOrPause();
    EXPECT_FALSE(replay.IsPaused());
    EXPECT_EQ(replay.Buttons(), (Navigation{false, false, false, false}));
    EXPECT_EQ(TurnIndex, 0);
    EXPECT_EQ(Status::CurrentPositionTime, Start()) << "from the end playback starts over";
    EXPECT_TRUE(Near(Shown(), turnStarts[0]));

    std::vector<QString> turnShown;
    std::vector<Shell::GameTime> turnClock;
    const int ticks = PlayToTheEnd(replay, [&] {
        const std::int64_t second = Status::CurrentPositionTime.Seconds();
        // The tick to second 180 is left out because it gives the live state back, which is
        // compared as a whole after the playback. For the other seconds, at() throws if the replay
        // lands on one that was never played.
        if (Status::CurrentPositionTime < Status::MovementEndTime) {
            EXPECT_TRUE(Near(Shown(), everySecond.at(second))) << "at " << second - Start().Seconds();
        }
        // The unchecked cast holds because BuildUnits adds only surface, air and subsurface units.
        // Adding a unit that does not move, such as a sonobuoy, would make it invalid.
        for (const UnitPtr& unit : UnitArray)
            EXPECT_FALSE(static_cast<Unit::CMovableUnit&>(*unit).FormationMovement) << "flags live one second";
        // The first line of the text is the turn time; the second is the position time, which
        // changes with every second.
        turnShown.push_back(replay.TimeText().section(u'\n', 0, 0));
        turnClock.push_back(Status::CurrentTurnTime);
    });

    // One tick per second, 3 * 60 = 180: passing from one turn to the next costs no tick of its
    // own.
    EXPECT_EQ(ticks, Turns * TurnSeconds);
    EXPECT_TRUE(replay.IsPaused());
    EXPECT_EQ(TurnIndex, Turns - 1);
    EXPECT_EQ(Take(), live) << "the live state back at the end of the history";
    EXPECT_EQ(replay.Buttons(), (Navigation{.Back = true, .Forward = false, .First = true, .Last = false}));
    EXPECT_TRUE(window.questions.empty()) << "no range question: the replay spends no range";
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    // The tick that brings the clock to a turn's end still shows that turn; the next one the turn after it.
    EXPECT_EQ(turnShown.at(TurnSeconds - 1), QStringLiteral("Turn Time - 2024-05-06 12:00:00"));
    // Entry 59 comes from the 60th tick, with the clock at 12:01:00; entry 60 comes from the 61st,
    // at 12:01:01, and is the first to name the second turn.
    EXPECT_EQ(turnShown.at(TurnSeconds), QStringLiteral("Turn Time - 2024-05-06 12:01:00"));
    EXPECT_EQ(turnClock.at(TurnSeconds), T(TurnSeconds));
    EXPECT_EQ(turnClock.at(2 * TurnSeconds), T(2 * TurnSeconds));

    // The live state came back when the playback ended, so closing now must leave it unchanged.
    replay.Close(false);
    EXPECT_FALSE(Status::IsReplayMode);
    EXPECT_EQ(Take(), live);
}

TEST_F(TurnReplayTest, TheRangeIsNeitherSpentNorAskedAboutAndComesBackAsItWas)
{
    TurnReplay replay;
    replay.Open();
    // Starting from the first turn makes the playback cover the whole 180 seconds, for which this
    // ship would need 1.80 of range with only 0.05 left.
    replay.FirstTurn();
    replay.PlayOrPause();
    PlayToTheEnd(replay, [&] { EXPECT_NEAR(shortRange->Range, 0.05, 1e-9); });
    EXPECT_TRUE(window.questions.empty());
    replay.Close(false);
    EXPECT_NEAR(shortRange->Range, 0.05, 1e-9);
}

TEST_F(TurnReplayTest, JumpsPutTheUnitsWhereTheTurnBeganAndTheButtonsFollow)
{
    TurnReplay replay;
    replay.Open();
    struct Step {
        const char* press;
        std::int64_t index;
        int clock; // seconds after the first turn's start
        Navigation buttons;
    };
    // The steps build on each other. From the end at second 180, the first "back" goes to second
    // 120 and the index stays 2; the last "forward" goes from 120 to 180, again with index 2.
    // Index 2 thus stands for two positions, and the clock tells them apart.
    const Step steps[] = {
        {"back", 2, 120, {.Back = true, .Forward = true, .First = true, .Last = true}},
        {"back", 1, 60, {.Back = true, .Forward = true, .First = true, .Last = true}},
        {"back", 0, 0, {.Back = false, .Forward = true, .First = false, .Last = true}},
        {"forward", 1, 60, {.Back = true, .Forward = true, .First = true, .Last = true}},
        {"forward", 2, 120, {.Back = true, .Forward = true, .First = true, .Last = true}},
        {"forward", 2, 180, {.Back = true, .Forward = false, .First = true, .Last = false}},
        {"first", 0, 0, {.Back = false, .Forward = true, .First = false, .Last = true}},
        {"last", 2, 180, {.Back = true, .Forward = false, .First = true, .Last = false}},
    };
    for (const Step& step : steps) {
        // Selected anew before each step, so that every jump has to clear the selection itself.
        Status::SelectedUnit = ship;
        const std::string press = step.press;
        if (press == "back")
            replay.BackTurn();
        else if (press == "forward")
            replay.ForwardTurn();
        else if (press == "first")
            replay.FirstTurn();
        else
            replay.LastTurn();
        SCOPED_TRACE(press + " to " + std::to_string(step.clock));
        EXPECT_EQ(TurnIndex, step.index);
        EXPECT_EQ(Status::CurrentTurnTime, TurnArray.at(std::size_t(step.index)).TurnTime)
            << "the scenario panel shows the turn the replay shows";
        EXPECT_EQ(Status::CurrentPositionTime, T(step.clock));
        EXPECT_EQ(replay.Buttons(), step.buttons);
        EXPECT_EQ(Status::SelectedUnit, nullptr);
        // At a turn's start only the places are compared. At second 180 the jump must give back
        // the live game, so the full state is compared, range and vertical values included.
        if (step.clock < Turns * TurnSeconds)
            EXPECT_TRUE(Near(Shown(), turnStarts.at(std::size_t(step.index))));
        else
            EXPECT_EQ(Take(), live);
    }
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(TurnReplayTest, BackATurnFromTheMiddleOfATurnGoesToItsStartAndPausingSetsTheButtonsByTheClock)
{
    TurnReplay replay;
    replay.Open();
    replay.PlayOrPause();
    // Playback starts over from second 0, so 75 ticks end 15 seconds into the second turn, index
    // 1.
    for (int s = 0; s < 75; ++s)
        replay.Tick();
    replay.PlayOrPause();
    EXPECT_TRUE(replay.IsPaused());
    EXPECT_EQ(replay.Buttons(), (Navigation{true, true, true, true})) << "paused elsewhere";
    EXPECT_EQ(TurnIndex, 1);
    EXPECT_TRUE(Near(Shown(), everySecond.at(T(75).Seconds())));

    // Away from a turn's start, the first press only returns to that start, here from second 75 to
    // 60. A press at the start itself would go to the turn before.
    replay.BackTurn();
    EXPECT_EQ(TurnIndex, 1) << "the index stays";
    EXPECT_EQ(Status::CurrentPositionTime, T(60));
    EXPECT_TRUE(Near(Shown(), turnStarts[1]));

    replay.FirstTurn();
    // Played and paused without a tick in between, so the clock is still at second 0 and the
    // buttons must be those of the first turn's start, not the four enabled ones of a pause
    // elsewhere.
    replay.PlayOrPause();
    replay.PlayOrPause();
    EXPECT_EQ(replay.Buttons(), (Navigation{.Back = false, .Forward = true, .First = false, .Last = true}))
        << "paused at the first turn's start";
    replay.LastTurn();
    replay.PlayOrPause();
    EXPECT_EQ(Status::CurrentPositionTime, Start());
    replay.Close(false);
}

TEST_F(TurnReplayTest, ClosingAtAnyMomentGivesTheLiveGameBackWithItsClocks)
{
    struct Case {
        const char* name;
        int ticks;
        bool quitting;
    };
    for (const Case& c : {Case{"at once", 0, false}, Case{"while playing", 100, false}, Case{"quitting", 100, true}}) {
        SCOPED_TRACE(c.name);
        Status::SelectedUnit = plane;
        // A new replay for each case, opened on what the close before it left behind, so an
        // incomplete restore would also show in the next case.
        TurnReplay replay;
        replay.Open();
        EXPECT_EQ(Status::SelectedUnit, plane) << "opening keeps the selection";
        if (c.ticks) {
            // Play from the end starts over, so 100 ticks leave the clock at second 100, inside
            // the second turn.
            replay.PlayOrPause();
            for (int s = 0; s < c.ticks; ++s)
                replay.Tick();
        }
        // Created after the playback, so it counts only the signals that Close sends. Quitting
        // restores the game just the same but does not announce the change.
        Testing::SignalRecorder recorder;
        replay.Close(c.quitting);
        EXPECT_TRUE(replay.IsPaused()) << "the timer is off";
        EXPECT_EQ(Take(), live);
        EXPECT_EQ(Status::CurrentPositionTime, Status::MovementEndTime);
        EXPECT_EQ(Status::CurrentTurnTime, TurnArray.back().TurnTime);
        EXPECT_EQ(Status::CurrentTurnInterval, TurnArray.back().TurnInterval);
        EXPECT_EQ(TurnIndex, Turns - 1);
        EXPECT_FALSE(Status::IsReplayMode);
        // In the case closed at once there was no jump and no playback, so it is Close that clears
        // the selection.
        EXPECT_EQ(Status::SelectedUnit, nullptr);
        EXPECT_EQ(recorder.Count(QStringLiteral("GameChanged")), c.quitting ? 0 : 1);
        replay.Tick();
        EXPECT_EQ(Take(), live) << "a tick left over moves nothing";
    }
    EXPECT_TRUE(window.questions.empty());
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(TurnReplayTest, EachSpeedSetsThePeriodAlsoWhilePlaying)
{
    TurnReplay replay;
    replay.Open();
    EXPECT_EQ(replay.Period(), 1000);
    replay.PlayOrPause();
    const int periods[] = {1000, 500, 100, 33, 16};
    // Runs downwards because the replay opens on the period of row 0: the first choice is then
    // already a change, and so is each one after it.
    for (int row = 4; row >= 0; --row) {
        replay.ChooseSpeed(row);
        EXPECT_EQ(replay.Period(), periods[row]) << Replay::SpeedName(row);
        EXPECT_FALSE(replay.IsPaused());
    }
    replay.ChooseSpeed(4);
    // The valid rows are 0 to 4, so -1 and 5 are the nearest values outside on either side.
    replay.ChooseSpeed(-1);
    replay.ChooseSpeed(5);
    EXPECT_EQ(replay.SpeedRow(), 4) << "no row changes nothing";
    replay.Close(false);
}

TEST_F(TurnReplayTest, AHistoryEndingBeforeItsFirstTurnPlaysNothing)
{
    // The end lies 30 seconds before the first turn, so the start that playback goes back to is
    // already past it. The first tick must stop there and set the clock to the end.
    Status::MovementEndTime = T(-30);
    Status::CurrentPositionTime = Status::MovementEndTime;
    TurnReplay replay;
    replay.Open();
    replay.PlayOrPause();
    EXPECT_EQ(PlayToTheEnd(replay), 1);
    EXPECT_EQ(Status::CurrentPositionTime, T(-30)) << "never past the end";
    EXPECT_EQ(TurnIndex, Turns - 1);
    replay.Close(false);
    // The clocks were changed by the test, but the state compared here holds only units,
    // formations and bearings, so it still has to match.
    EXPECT_EQ(Take(), live);
}

TEST_F(TurnReplayTest, ADamagedTrackIsLoggedOnceWhileThePlaybackGoesOn)
{
    auto damaged = std::make_shared<WayPoint::CWayPoint>();
    damaged->PositionTime.reset();
    auto& track = ship->PastWaypoints;
    track.push_back(damaged);
    // Turns the range after the first point by one, which brings the point just appended to index
    // 1 and keeps the others in order behind it.
    std::rotate(track.begin() + 1, track.end() - 1, track.end()); // the second point of the track
    TurnReplay replay;
    replay.Open();
    replay.PlayOrPause();
    std::optional<QPointF> planeAt30;
    PlayToTheEnd(replay, [&] {
        // If the playback never reached second 30, the place would stay empty and the comparison
        // below would report the unit as not shown.
        if (Status::CurrentPositionTime == T(30))
            planeAt30 = plane->Location;
    });
    EXPECT_EQ(Logged().count(QStringLiteral("Exception at Game.Unit.CMovableUnit.CheckPastWaypoints")), 1);
    EXPECT_TRUE(Near({planeAt30}, {everySecond.at(T(30).Seconds()).at(1)})) << "the other units replay";
    replay.Close(false);
    // The point added to the track is not part of the compared state; the ship's own position,
    // course and speed are, and they must come back despite the damage.
    EXPECT_EQ(Take(), live);
}

// The match on its own, at a moment of a formation's records: where the stations put the members, which units it
// takes, and the flags it leaves.
class ReplayMatchTest : public Testing::MovementTest {
protected:
    void SetUp() override
    {
        MovementTest::SetUp();
        // The match and the archive are called directly here, with no replay opened that would set
        // the mode.
        Status::IsReplayMode = true;
    }
    // A unit away from its track, which stands at `at` at the clock and goes on at 90 degrees and 18 knots.
    std::shared_ptr<Unit::CSurfaceUnit> Tracked(QPointF at, std::int64_t number = 1)
    {
        // Far from any place used on the tracks, so a unit still at (-100, -100) was clearly not
        // matched.
        auto unit = Ship(10, 0, QPointF(-100, -100));
        auto point = Point(0, at, 0, 10);
        point->Number = number;
        // The second point is 0.3 miles east after 60 seconds, which is 18 knots. A matched unit
        // takes its place from the point at the clock but its course and speed from the later one.
        unit->PastWaypoints = {point, Point(60, at + QPointF(0.3, 0), 90, 18)};
        return unit;
    }
};

TEST_F(ReplayMatchTest, StationsAreSetDownAroundTheMatchedCentreWhereverItStandsInTheList)
{
    struct Case {
        Formations::FormationTypes type;
        QPointF expected;
    };
    // The centre stands at (1, 1) on a course of 90; the member's station is 2 miles at 90 degrees.
    for (const Case& c : {Case{Formations::FormationTypes::RelativeToCompass, QPointF(3, 1)},
                          Case{Formations::FormationTypes::RelativeToCourse, QPointF(1, -1)}}) {
        // Removes the units and the formation of the case before, so that each formation type is
        // matched on its own.
        ClearScenario();
        Status::CurrentPositionTime = Start();
        // Made before the centre and listed before it in the formation, so its station can only be
        // right if the centre is matched first, whatever the order. By compass the station is (1 +
        // 2, 1) = (3, 1); relative to course 90 it points to 180 degrees, giving (1, 1 - 2) = (1,
        // -1).
        auto member = Ship(0, 0, QPointF(50, 50));
        auto centre = Tracked(QPointF(1, 1));
        // At the clock on the course and speed it goes on with.
        centre->PastWaypoints.front()->Course = 90;
        centre->PastWaypoints.front()->Speed = 18;
        auto idle = Ship(0, 0, QPointF(7, 7));
        auto formation =
            MakeFormation(QStringLiteral("TF"),
                          {{.Unit = member, .Bearing = 90, .Distance = 2}, {.Unit = centre, .Centre = true}}, Start(),
                          T(600), c.type);
        // A member with no station in force keeps its place.
        auto& idleMember = formation->Members.emplace_back(std::make_shared<Formations::cFormationMember>());
        // In the formation from the start to second 600 but given no station, so the match has
        // nothing to place it by.
        idleMember->Unit = idle;
        idleMember->PositionTimeAdded = Start();
        idleMember->PositionTimeRemoved = T(600);
        Formations::FormationArray.push_back(formation);

        Replay::MatchUnitsToWaypoints();
        EXPECT_EQ(centre->Location, QPointF(1, 1));
        EXPECT_NEAR(member->Location.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(member->Location.y(), c.expected.y(), 1e-9);
        EXPECT_EQ(member->Course, 90) << "the centre's course and speed";
        EXPECT_EQ(member->Speed, 18);
        EXPECT_EQ(idle->Location, QPointF(7, 7));
        for (const auto& unit : {member, centre, idle})
            EXPECT_FALSE(unit->FormationMovement);
    }
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(ReplayMatchTest, TakesTheUnitsThatExistedOrShowSunkAndLeavesTheRest)
{
    struct Case {
        const char* name;
        int created, deleted; // seconds from the clock
        bool sunk;
        bool matched;
    };
    // Both ends of a unit's life count as existing: created or deleted exactly at the clock is
    // still matched. After its deletion, only the sunk display keeps a unit in the match.
    const Case cases[] = {
        {"created at the clock", 0, 600, false, true},
        {"deleted at the clock", -600, 0, false, true},
        {"deleted before, shown sunk", -600, -60, true, true},
        {"deleted before", -600, -60, false, false},
        {"created after", 60, 600, false, false},
    };
    // Units of earlier cases stay in the scenario and are matched again, which does not matter
    // because each case checks only its own unit.
    for (const Case& c : cases) {
        auto unit = Tracked(QPointF(1, 2), 4);
        unit->PositionTimeCreated = T(c.created);
        unit->PositionTimeDeleted = T(c.deleted);
        unit->ShowSunk = c.sunk;
        Replay::MatchUnitsToWaypoints();
        EXPECT_EQ(unit->Location == QPointF(1, 2), c.matched) << c.name;
        // The number comes from the track point, 4 here, so place and number must be taken
        // together or not at all.
        EXPECT_EQ(unit->Number == 4, c.matched) << c.name;
    }
}

TEST_F(ReplayMatchTest, AFormationWithoutItsCentreEndsTheMatchButLeavesNoFlagSet)
{
    auto member = Ship(0, 0, QPointF(5, 5));
    auto loner = Tracked(QPointF(1, 2));
    Formations::FormationArray.push_back(
        MakeFormation(QStringLiteral("Headless"), {{.Unit = member, .Bearing = 90, .Distance = 2}}, Start(), T(600)));
    auto odd = Tracked(QPointF(3, 3));
    auto oddFormation = MakeFormation(QStringLiteral("Odd"), {{.Unit = odd, .Centre = true}}, Start(), T(600));
    oddFormation->FormationType = static_cast<Formations::FormationTypes>(7);
    // Put in front of the formation without a centre, so its unit is already flagged when that one
    // fails. The check of the flags below then shows that they are cleared even when the match
    // ends early.
    Formations::FormationArray.insert(Formations::FormationArray.begin(), oddFormation);

    Replay::MatchUnitsToWaypoints();
    // Exactly one entry: the failure is caught and logged once, and the unknown formation type
    // adds none of its own.
    EXPECT_EQ(Logged(), QStringList{"Exception at WindowTurnReplay.MatchUnitsToWaypoints"});
    EXPECT_FALSE(member->FormationMovement);
    EXPECT_FALSE(odd->FormationMovement);
    EXPECT_EQ(odd->Location, QPointF(-100, -100)) << "a type it does not know is flagged, not placed";
    EXPECT_EQ(loner->Location, QPointF(-100, -100)) << "the unit pass after the failure is not done";
}

TEST_F(ReplayMatchTest, ALongTrackIsMatchedAtAnyOfItsTimes)
{
    // Point s at s * 10 seconds, at x = s, on a leg of s % 360 degrees and 10 + s % 7 knots.
    auto unit = Ship(10, 0);
    for (int s = 0; s < 1000; ++s)
        unit->PastWaypoints.push_back(Point(s * 10, QPointF(s, 0), s % 360, 10 + s % 7));
    struct Case {
        int at;
        double x, course, speed;
    };
    // Between two points the place stays and the later point's leg holds; after the last, the archive's.
    for (const Case& c : {Case{0, 0, 1, 11}, Case{10, 1, 2, 12}, Case{4995, 1, 140, 13}, Case{9990, 999, 0, 0}}) {
        Status::CurrentPositionTime = T(c.at);
        unit->CheckPastWaypoints();
        EXPECT_EQ(unit->Location.x(), c.x) << c.at;
        EXPECT_EQ(unit->Course, c.course) << c.at;
        EXPECT_EQ(unit->Speed, c.speed) << c.at;
    }
}

// The archive on its own: what it puts aside and gives back, by kind.
TEST_F(ReplayMatchTest, TheArchiveGivesEveryMovableUnitBackAsItWasAnyNumberOfTimes)
{
    auto plane = Add<Unit::CAirUnit>();
    plane->Location = QPointF(1, 2);
    plane->Course = 45;
    plane->Speed = 300;
    plane->Number = 2;
    plane->Altitude = 1500;
    plane->AssignedAltitude = 3000;
    plane->RateOfClimb = 900;
    plane->RateOfDescent = 600;
    plane->Range = 120;
    auto boat = Add<Unit::CSubsurfaceUnit>();
    boat->Depth = 50;
    boat->AssignedDepth = 200;
    boat->RateOfAscent = 30;
    boat->RateOfDescent = 40;
    auto ship = Ship(12, 270, QPointF(-4, 4));
    // A surface unit has no vertical fields, so this marker value must pass through both Create
    // and Restore unchanged.
    ship->Archive.AltitudeDepth = 77;
    // This unit and the next do not exist at the clock, one deleted before it and one created
    // after it, yet the archive must cover them too.
    auto gone = Ship(5, 5, QPointF(9, 9));
    gone->PositionTimeDeleted = T(-60);
    auto later = Ship(6, 6, QPointF(8, 8));
    later->PositionTimeCreated = T(60);
    auto buoy = Add<Unit::CSonobuoy>();
    buoy->Location = QPointF(3, 3);
    const GameState before = Take();

    Replay::MoveArchive archive;
    archive.Create();
    // The second round shows that a restore does not use up the archive or overwrite it with the
    // changed values.
    for (int round = 0; round < 2; ++round) {
        for (const UnitPtr& unit : UnitArray) {
            unit->Location += QPointF(10, 10);
            if (auto* movable = dynamic_cast<Unit::CMovableUnit*>(unit.get())) {
                movable->Course += 10;
                movable->Speed += 1;
                movable->Number += 1;
                movable->Range -= 1;
                // Writes through to the unit's own fields, so altitude or depth and the rates are
                // really changed before the restore.
                if (const auto vertical = movable->Vertical()) {
                    *vertical->Value += 5;
                    *vertical->Assigned += 5;
                    *vertical->RateUp += 5;
                    *vertical->RateDown += 5;
                }
            }
        }
        archive.Restore();
        EXPECT_EQ(Take(), before) << "round " << round;
    }
    EXPECT_EQ(ship->Archive.AltitudeDepth, 77) << "a surface unit's vertical fields are not touched";
    // Moved by 10 in each of the two rounds and never put back: 3 + 2 * 10 = 23.
    EXPECT_EQ(buoy->Location, QPointF(23, 23)) << "nor are units that do not move";
    // Computed from the restored course 45 and speed 300 to serve as the reference, then cleared,
    // so that only the next restore can bring it back.
    plane->CalcMoveVector();
    const QPointF vector = plane->MoveVector;
    plane->MoveVector = {};
    archive.Restore();
    EXPECT_EQ(plane->MoveVector, vector) << "the move vector follows the restored course and speed";
}

} // namespace
