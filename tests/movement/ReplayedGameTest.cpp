// A game of several turns played as a user plays it, with routes made as the waypoint editor makes them (climbs
// and dives whose waypoints hold no altitude or depth of their own) and a formation made in the third turn and
// left in the fourth, then replayed from its first second to its last: every replayed second shows, value by
// value, what that second of play showed (a turn's start what it showed once its move began), and so does each
// jump to a turn's start.
#include "EditorRoutes.h"
#include "MovementFixture.h"

#include "formations/FormationEdits.h"
#include "model/Perception.h"
#include "movement/MoveStart.h"
#include "movement/TurnCycle.h"
#include "movement/TurnReplay.h"
#include "symbology/PaintContext.h"
#include "symbology/TagLines.h"
#include "view/DisplaySettings.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>

using namespace Game;
using Testing::PlotRoute;

namespace {

// What the map shows of one unit.
struct Seen {
    QPointF Location;
    double Course = 0, Speed = 0;
    std::int64_t Number = 0;
    std::optional<double> AltitudeDepth;
    bool Hidden = false; // a formation member drawn only through its centre
    bool Shown = true;   // drawn at all: not deleted, or shown sunk
};

// What the map shows at one second: the units and the formation names over their centres.
struct Moment {
    std::vector<Seen> Units;
    std::vector<std::pair<QString, const Unit::CUnit*>> Names;
};

Moment Look()
{
    Moment moment;
    const auto context = SymbolGenerator::PaintContext::Current();
    for (const UnitPtr& unit : UnitArray) {
        auto& movable = static_cast<Unit::CMovableUnit&>(*unit);
        Seen seen{movable.Location, movable.Course, movable.Speed, movable.Number, {}, false};
        if (const auto vertical = movable.Vertical())
            seen.AltitudeDepth = *vertical->Value;
        seen.Hidden = !context.PassesMemberTest(*unit);
        seen.Shown = SymbolGenerator::ShownAtClock(*unit, context);
        moment.Units.push_back(seen);
    }
    context.ForEachMemberInForce([&](const Formations::cFormation& formation,
                                     const Formations::cFormationMember& member, const UnitPtr& unit) {
        if (Formations::HoldsCentreStation(member, Status::CurrentPositionTime))
            moment.Names.emplace_back(formation.Name, unit.get());
    });
    return moment;
}

// The first value that differs, named; empty when none does.
std::string Difference(const Moment& replayed, const Moment& played)
{
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-9; };
    for (std::size_t i = 0; i < played.Units.size(); ++i) {
        const Seen& r = replayed.Units.at(i);
        const Seen& p = played.Units.at(i);
        if (!p.Shown)
            continue;
        std::ostringstream out;
        if (!near(r.Location.x(), p.Location.x()) || !near(r.Location.y(), p.Location.y()))
            out << "at " << r.Location.x() << ", " << r.Location.y() << " instead of " << p.Location.x() << ", "
                << p.Location.y();
        else if (!near(r.Course, p.Course))
            out << "course " << r.Course << " instead of " << p.Course;
        else if (!near(r.Speed, p.Speed))
            out << "speed " << r.Speed << " instead of " << p.Speed;
        else if (r.Number != p.Number)
            out << "number " << r.Number << " instead of " << p.Number;
        else if (r.AltitudeDepth.has_value() != p.AltitudeDepth.has_value() ||
                 (r.AltitudeDepth && !near(*r.AltitudeDepth, *p.AltitudeDepth)))
            out << "altitude or depth " << r.AltitudeDepth.value_or(-1) << " instead of "
                << p.AltitudeDepth.value_or(-1);
        else if (r.Hidden != p.Hidden)
            out << (r.Hidden ? "hidden" : "drawn") << " by its formation";
        else
            continue;
        return "unit " + std::to_string(i) + ": " + out.str();
    }
    if (replayed.Names != played.Names)
        return std::to_string(replayed.Names.size()) + " formation names instead of " +
               std::to_string(played.Names.size());
    return {};
}

class ReplayedGameTest : public Testing::MinuteTurnsTest {
protected:
    static constexpr int Turns = 4;

    void SetUp() override
    {
        MinuteTurnsTest::SetUp();
        Display::ShowFormations = true;
        // Every final waypoint is sailed past.
        window.answers.assign(20, Shell::Answer::Action);
    }

    // The move of the turn, a second per tick as the main window's timer plays it, each second looked at.
    void PlayTurn()
    {
        Movement::StartMove();
        // A turn's start showed the end of the move before it and then what the plotting left; once the move
        // began, the latter is what that second shows, and what its replay must show.
        played[Status::CurrentPositionTime.Seconds()] = Look();
        ASSERT_EQ(window.timerMode, Shell::TimerMode::Repeating);
        while (window.timerMode != Shell::TimerMode::Off) {
            Movement::OnMoveTimer();
            if (Status::Phase == Status::MovementPhase)
                played[Status::CurrentPositionTime.Seconds()] = Look();
        }
        // The end of the history is the live state the replay's archive gives back.
        played[Status::CurrentPositionTime.Seconds()] = Look();
    }

    // The turns of a game, each plotted as the case says before its move is played; a failure ends them.
    void PlayTurns(int turns, const std::function<void(int turn)>& plot = {})
    {
        for (int turn = 0; turn < turns; ++turn) {
            if (turn > 0) {
                ASSERT_TRUE(Turn::NextTurn());
            }
            if (plot) {
                plot(turn);
            }
            if (HasFatalFailure())
                return;
            PlayTurn();
            if (HasFatalFailure())
                return;
        }
    }

    // Differences from play, the first few named; the seconds that differ.
    int Compare(const Moment& shown, std::int64_t second, const char* how)
    {
        const std::string difference = Difference(shown, played.at(second));
        if (difference.empty())
            return 0;
        if (++reported <= 5)
            ADD_FAILURE() << how << " at " << second - Start().Seconds() << " s, " << difference;
        return 1;
    }

    // The replay from the first turn's start to the end of the history, every second compared with the second of
    // play it shows; then each turn's start as the jumps to it show it, forward from the first turn and back from
    // the last. The seconds that differ.
    int ReplayedSecondsThatDiffer()
    {
        Replay::TurnReplay replay;
        replay.Open();
        replay.FirstTurn();
        replay.PlayOrPause();
        int differing = 0;
        for (int tick = 0; !replay.IsPaused() && tick < 10000; ++tick) {
            replay.Tick();
            differing += Compare(Look(), Status::CurrentPositionTime.Seconds(), "played back");
        }
        replay.FirstTurn();
        differing += Compare(Look(), Status::CurrentPositionTime.Seconds(), "first turn");
        for (std::size_t turn = 1; turn < TurnArray.size(); ++turn) {
            replay.ForwardTurn();
            differing += Compare(Look(), Status::CurrentPositionTime.Seconds(), "forward a turn");
        }
        replay.LastTurn();
        for (std::size_t turn = 0; turn < TurnArray.size(); ++turn) {
            replay.BackTurn();
            differing += Compare(Look(), Status::CurrentPositionTime.Seconds(), "back a turn");
        }
        replay.Close(false);
        return differing;
    }

    // A fresh game for the next case of a table: the program reset, nothing played.
    void StartAfresh()
    {
        TearDown();
        SetUp();
        played.clear();
        reported = 0;
    }

    // The centre founds "TF 7" in the formation editor, of the type given, and the members join it where they
    // stand.
    void Found(const UnitPtr& centre, std::initializer_list<UnitPtr> members,
               std::optional<Formations::FormationTypes> type = std::nullopt)
    {
        Formations::IsFormationWindowOpen = true;
        Status::SelectedUnit = centre;
        ASSERT_NE(Formations::Editor::CreateFormation(QStringLiteral("TF 7")), nullptr);
        if (type) {
            ASSERT_TRUE(Formations::Editor::SetFormationType(*type));
        }
        for (const UnitPtr& member : members) {
            Status::SelectedUnit = member;
            ASSERT_NE(Formations::Editor::AddSelectedUnit(), nullptr);
        }
        Status::SelectedUnit.reset();
        Formations::IsFormationWindowOpen = false;
    }

    std::map<std::int64_t, Moment> played;
    int reported = 0;
};

TEST_F(ReplayedGameTest, EveryReplayedSecondShowsWhatThatSecondOfPlayShowed)
{
    auto plane = Add<Unit::CAirUnit>();
    plane->Speed = 360; // 0.1 nm a second
    plane->Altitude = 1000;
    plane->AssignedAltitude = 1000;
    plane->Number = 2;
    auto boat = Add<Unit::CSubsurfaceUnit>();
    boat->Location = QPointF(-2, 0);
    boat->Speed = 9; // 0.0025 nm a second
    auto lead = Ship(18.5, 0, QPointF(10, 0)); // its formation sails at whole knots: 18
    auto escort = Ship(12, 0, QPointF(11, 0));
    escort->Number = 3;

    // Turn 1: the plane climbs to 1,270 m on its way north, then east, and flies on past its last waypoint; the
    // boat dives to 100 m, reaching its first waypoint at 80 m.
    PlotRoute(*plane, {{{0, 3}, 360, 1270, 900, 900}, {{2, 3}, 360, 1270, 900, 900}});
    PlotRoute(*boat, {{{-2, -0.1}, 9, 100, 360, 360}, {{-2.1, -0.1}, 9, 100, 360, 360}});
    PlotRoute(*lead, {{{10, 5}, 18.5}});
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    // Turn 2: the plane turns back south and descends to 500 m, then goes east; the boat runs on past its last
    // waypoint.
    ASSERT_TRUE(Turn::NextTurn());
    PlotRoute(*plane, {{{3, 0}, 360, 500, 900, 1800}, {{6, 0}, 360, 500, 900, 1800}});
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    // Turn 3: the lead founds a formation, which the escort joins where it stands, taking up its speed.
    ASSERT_TRUE(Turn::NextTurn());
    ASSERT_NO_FATAL_FAILURE(Found(lead, {escort}));
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    // Turn 4: the boat turns north and comes up to 20 m; the escort leaves the formation, two of its three ships
    // turning west at 15 kn.
    ASSERT_TRUE(Turn::NextTurn());
    PlotRoute(*boat, {{boat->Location + QPointF(0, 0.2), 9, 20, 360, 360}});
    Formations::IsFormationWindowOpen = true;
    Formations::CurrentFormation = Formations::FormationArray.at(0);
    Formations::CurrentMember = Formations::CurrentFormation->Members.at(1);
    ASSERT_TRUE(Formations::Editor::RemoveCurrentMember());
    Formations::IsFormationWindowOpen = false;
    escort->Number = 2;
    escort->Course = 270;
    escort->Speed = 15;
    escort->CalcMoveVector();
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(played.size(), std::size_t(Turns * TurnSeconds + 1)) << "each second, the first turn's start too";
    // The game did what it is here for.
    EXPECT_EQ(played.at(T(60).Seconds()).Units[0].AltitudeDepth, 1270) << "the climb made";
    EXPECT_EQ(played.at(T(40).Seconds()).Units[1].AltitudeDepth, 80) << "the dive under way";
    EXPECT_EQ(played.at(T(120).Seconds()).Units[1].AltitudeDepth, 100) << "the dive made";
    EXPECT_EQ(played.at(T(100).Seconds()).Units[3].Speed, 12) << "the escort before it joined";
    EXPECT_EQ(played.at(T(150).Seconds()).Names.size(), 1u);
    EXPECT_TRUE(played.at(T(150).Seconds()).Units[3].Hidden);
    EXPECT_FALSE(played.at(T(200).Seconds()).Units[3].Hidden) << "the escort after it left";
    const auto questions = window.questions.size();

    EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
    EXPECT_EQ(Status::CurrentPositionTime, T(Turns * TurnSeconds));
    EXPECT_EQ(window.questions.size(), questions) << "a replay asks nothing";
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// The records of a unit's state in its track (course and speed at a second), in order.
struct Record {
    int second;
    double course, speed;
    bool operator==(const Record& other) const
    {
        return second == other.second && std::abs(course - other.course) < 1e-9 &&
               std::abs(speed - other.speed) < 1e-9;
    }
};

std::ostream& operator<<(std::ostream& out, const Record& record)
{
    return out << "{" << record.second << " s, " << record.course << "°, " << record.speed << " kn}";
}

std::vector<Record> StateRecords(const Unit::CMovableUnit& unit, const Shell::GameTime& start)
{
    std::vector<Record> records;
    for (const auto& point : unit.PastWaypoints)
        if (point->IsTurnTime)
            records.push_back({int(point->PositionTime->Seconds() - start.Seconds()), point->Course, point->Speed});
    return records;
}

// A ship over four turns, plotted before each turn's move as the case says, beside another ship that sails on
// north and founds a formation in the second turn: the ship's track records its state only where that tells the
// replay something the track does not hold yet, and every second replays as it was played. What the plotting did
// not change is told once, by the record of how the move before ended: so a ship under way gains a record a turn,
// and one standing still none until it sails again, its record at rest telling the replay that it stood.
TEST_F(ReplayedGameTest, ATrackRecordsAStateOnlyWhereItTellsTheReplaySomethingNew)
{
    using Plotting = std::function<void(Unit::CSurfaceUnit& ship, Unit::CSurfaceUnit& lead, int turn)>;
    const auto steer = [](Unit::CSurfaceUnit& ship, double course, double speed) {
        ship.Course = course;
        ship.Speed = speed;
        ship.CalcMoveVector();
    };
    struct Case {
        const char* name;
        double speed; // at the game's start, course 0
        Plotting plot;
        std::vector<Record> records;
    };
    const std::vector<Case> cases{
        {"sailing on as plotted", 18, [](auto&, auto&, int) {},
         {{0, 0, 18}, {60, 0, 18}, {120, 0, 18}, {180, 0, 18}, {240, 0, 18}}},
        {"turned at the second turn's start", 18,
         [&](auto& ship, auto&, int turn) {
             if (turn == 1)
                 steer(ship, 90, 18);
         },
         {{0, 0, 18}, {60, 0, 18}, {60, 90, 18}, {120, 90, 18}, {180, 90, 18}, {240, 90, 18}}},
        {"turned after a move cancelled at the second turn's start", 18,
         [&](auto& ship, auto&, int turn) {
             if (turn != 1)
                 return;
             Movement::StartMove();
             for (int tick = 0; tick < 10; ++tick)
                 Movement::OnMoveTimer();
             Movement::CancelMove();
             steer(ship, 90, 18);
         },
         {{0, 0, 18}, {60, 0, 18}, {60, 90, 18}, {120, 90, 18}, {180, 90, 18}, {240, 90, 18}}},
        {"stopped by the plotting for two turns", 18,
         [&](auto& ship, auto&, int turn) {
             if (turn == 1 || turn == 3)
                 steer(ship, 0, turn == 1 ? 0 : 18);
         },
         {{0, 0, 18}, {60, 0, 18}, {60, 0, 0}, {180, 0, 18}, {240, 0, 18}}},
        {"past its last waypoint, reached as the first move ends, then put elsewhere by the referee", 18,
         [&](auto& ship, auto&, int turn) {
             if (turn == 0)
                 PlotRoute(ship, {{{0, 0.3}, 18}}); // 60 s away; sailed on past
             else if (turn == 1)
                 ship.Location = QPointF(0.5, 0.3);
         },
         {{0, 0, 18}, {60, 0, 18}, {120, 0, 18}, {180, 0, 18}, {240, 0, 18}}},
        {"stopped by the plotting in the second turn, deleted in the fourth's", 18,
         [&](auto& ship, auto&, int turn) {
             if (turn == 1)
                 steer(ship, 0, 0);
             else if (turn == 3)
                 ship.DeleteUnit();
         },
         {{0, 0, 18}, {60, 0, 18}, {60, 0, 0}, {180, 0, 0}}},
        {"standing from the game's start, sailing in the third turn", 0,
         [&](auto& ship, auto&, int turn) {
             if (turn == 2)
                 steer(ship, 0, 18);
         },
         {{0, 0, 0}, {120, 0, 18}, {180, 0, 18}, {240, 0, 18}}},
        {"in the lead's formation for two turns, then steering west", 18,
         [&](auto& ship, auto& lead, int turn) {
             Formations::IsFormationWindowOpen = true;
             if (turn == 1) {
                 Status::SelectedUnit = lead.shared_from_this();
                 ASSERT_NE(Formations::Editor::CreateFormation(QStringLiteral("TF 7")), nullptr);
                 Status::SelectedUnit = ship.shared_from_this();
                 ASSERT_NE(Formations::Editor::AddSelectedUnit(), nullptr);
                 Status::SelectedUnit.reset();
             } else if (turn == 3) {
                 Formations::CurrentMember = Formations::CurrentFormation->Members.at(1);
                 ASSERT_TRUE(Formations::Editor::RemoveCurrentMember());
                 steer(ship, 270, 12);
             }
             Formations::IsFormationWindowOpen = false;
         },
         {{0, 0, 18}, {60, 0, 18}, {180, 270, 12}, {240, 270, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto ship = Ship(c.speed, 0);
        auto lead = Ship(18, 0, QPointF(1, 0));
        PlayTurns(Turns, [&](int turn) { c.plot(*ship, *lead, turn); });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(StateRecords(*ship, Start()), c.records);
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// Stopped at its last waypoint, a unit replays stopped through the rest of that turn and the next, though the
// plotting after them sent it off again.
TEST_F(ReplayedGameTest, AUnitStoppedAtItsLastWaypointReplaysStoppedUntilItSailsAgain)
{
    auto ship = Ship(36, 0);
    PlotRoute(*ship, {{{0, 0.3}, 36}}); // reached at 30 s
    window.answers = {Shell::Answer::Cancel}; // "Stop Unit"
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(ship->Speed, 0);
    ASSERT_TRUE(Turn::NextTurn());
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Turn::NextTurn());
    PlotRoute(*ship, {{{0.3, 0.3}, 18}});
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NEAR(played.at(T(150).Seconds()).Units[0].Location.x(), 0.15, 1e-9) << "under way again";
    EXPECT_EQ(StateRecords(*ship, Start()),
              (std::vector<Record>{{0, 0, 36}, {31, 0, 0}, {120, 90, 18}}))
        << "its stand from the second after its stop, which the replay holds until it sails again, and the waypoint "
           "it ends at";

    EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// A unit deleted and shown sunk stands where it went down from then on, as play shows it, stopped for good with
// no course or speed: deleted at the plotting of the turn whose start it reached a waypoint at, sailing on or
// stopped there or put elsewhere by the referee first, or at its last waypoint's question, within a move or as one
// ends. Played back and at the jumps.
TEST_F(ReplayedGameTest, AUnitShownSunkReplaysStoppedForGoodFromItsDeletion)
{
    using Answer = Shell::Answer;
    struct Case {
        const char* name;
        std::vector<Testing::Leg> route; // plotted in the second turn, from (0, 0) at 12 kn: 0.2 nm a turn
        std::vector<Answer> answers;     // to the last waypoint's question, then to the deletion's
        bool deletedAtThirdPlotting;
        std::optional<QPointF> putAt = std::nullopt; // by the referee, before that deletion
    };
    const std::vector<Case> cases{
        {"at a waypoint reached as the second move ends, its route going on, sunk at the third turn's plotting",
         {{{0, 0.2}, 12}, {{0.2, 0.2}, 12}}, {}, true},
        {"at a waypoint reached as the second move ends, put elsewhere and sunk at the third turn's plotting",
         {{{0, 0.2}, 12}, {{0.2, 0.2}, 12}}, {}, true, QPointF(-1, 0.5)},
        {"stopped at its last waypoint as the second move ends, sunk at the third turn's plotting",
         {{{0, 0.2}, 12}}, {Answer::Cancel}, true},
        {"sailing on past its last waypoint reached as the second move ends, sunk at the third turn's plotting",
         {{{0, 0.2}, 12}}, {Answer::Action}, true},
        {"sunk at its last waypoint's question within the second move", {{{0, 0.1}, 12}},
         {Answer::Alternate, Answer::Alternate}, false},
        {"sunk at its last waypoint's question as the second move ends", {{{0, 0.2}, 12}},
         {Answer::Alternate, Answer::Alternate}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        auto ship = Ship(0, 45);
        Ship(12, 0, QPointF(1, 0)); // sails on through the whole game
        PlayTurns(Turns, [&](int turn) {
            if (turn == 1) {
                PlotRoute(*ship, c.route);
                window.answers.assign(c.answers.begin(), c.answers.end());
            } else if (turn == 2 && c.deletedAtThirdPlotting) {
                ship->Location = c.putAt.value_or(ship->Location);
                window.answers.assign({Answer::Alternate});
                ship->DeleteUnit();
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ship->ShowSunk);
        EXPECT_EQ(played.at(T(179).Seconds()).Units[0].Speed, 0) << "the game did what it is here for";
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A unit whose range runs out within a move and that is stopped there ("Stop Unit") replays sailing up to that
// second and standing from the next on, as play showed it, not standing where it stopped from the move's start:
// a ship without a route, one on its route, an aircraft climbing, one its formation goes on descending after it
// stopped, a formation's centre its route sets under way again, and a ship whose range runs out in a turn's first
// second, which that turn's start showed under way.
TEST_F(ReplayedGameTest, AUnitStoppedAsItsRangeRunsOutReplaysSailingUntilThatSecond)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Unit::CMovableUnit>()> make; // its range runs out in the second turn
        int runsOut = 90;                                          // the second of the move whose step it runs out in
        bool resumes = false; // its formation steps it at rest, and so its route sets it under way again
        bool stopShown = true; // a second shows it stopped; not where the next move's start sets it off at once
    };
    const std::vector<Case> cases{
        {"a ship without a route",
         [&] {
             auto ship = Ship(12, 0);
             ship->Range = 0.3; // 90 s
             return ship;
         }},
        {"a ship on its route",
         [&] {
             auto ship = Ship(0, 0);
             PlotRoute(*ship, {{{0, 0.1}, 12}, {{0.5, 0.1}, 12}}); // the second leg from 30 s
             ship->Range = 0.3;
             return ship;
         }},
        {"an aircraft climbing",
         [&] {
             auto plane = Add<Unit::CAirUnit>();
             plane->Speed = 360; // 0.1 nm a second
             plane->Altitude = 1000;
             plane->AssignedAltitude = 3000;
             plane->RateOfClimb = 900; // 5 m a second
             plane->CalcMoveVector();
             plane->Range = 9;
             return plane;
         }},
        {"an aircraft descending as its formation's centre, which goes on descending it as it stands",
         [&] {
             auto plane = Add<Unit::CAirUnit>();
             plane->Speed = 360;
             plane->Altitude = 3000;
             plane->AssignedAltitude = 1000;
             plane->RateOfDescent = 900; // 5 m a second
             plane->CalcMoveVector();
             plane->Range = 9;
             auto wingman = Add<Unit::CAirUnit>();
             wingman->Location = QPointF(1, 0);
             wingman->Altitude = 3000;
             Found(plane, {wingman});
             return plane;
         }},
        {"a ship on its route as its formation's centre, which its route sets under way again the next second",
         [&] {
             auto ship = Ship(0, 0);
             PlotRoute(*ship, {{{0, 0.1}, 12}, {{0.5, 0.1}, 12}});
             ship->Range = 0.3;
             Found(ship, {Ship(0, 0, QPointF(1, 0))});
             return ship;
         },
         90, true},
        {"the same centre stopped in the first turn's last second, which the next move's start sets off",
         [&] {
             auto ship = Ship(0, 0);
             PlotRoute(*ship, {{{0, 0.1}, 12}, {{0.5, 0.1}, 12}});
             ship->Range = 0.199; // 0.001 nm short of the first turn's run
             Found(ship, {Ship(0, 0, QPointF(1, 0))});
             return ship;
         },
         60, true, false},
        {"a ship whose range runs out as the second turn begins",
         [&] {
             auto ship = Ship(12, 0);
             ship->Range = 0.201; // the first turn's 60 s leave 0.001 nm
             return ship;
         },
         60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        const auto unit = c.make();
        window.answers.assign({Shell::Answer::Cancel});
        PlayTurns(Turns);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_GT(played.at(T(c.runsOut - 5).Seconds()).Units[0].Speed, 0) << "the game did what it is here for";
        bool stopped = false;
        for (int second = c.runsOut - 5; second <= c.runsOut + 5; ++second)
            stopped = stopped || played.at(T(second).Seconds()).Units[0].Speed == 0;
        EXPECT_EQ(stopped, c.stopShown);
        EXPECT_EQ(played.at(T(c.runsOut + 5).Seconds()).Units[0].Speed > 0, c.resumes);
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A ship stopped on its route as its range runs out, which stands past the time its next waypoint was due, or up
// to it, and then becomes a formation's centre: the formation steps it, and its route sets it under way again from
// the move's start, from where it stood toward that waypoint, at the leg's speed, with no jump onto the waypoint it
// never reached; its track never says it was there before it could be, and the replay shows every second as play
// did.
TEST_F(ReplayedGameTest, AUnitStoppedOnItsRouteSailsOnFromWhereItStoodWhenAFormationTakesIt)
{
    struct Case {
        const char* name;
        double waypointNorth; // the first waypoint, due as the ship sails there at 12 kn from the start
    };
    for (const Case& c : {Case{"a waypoint due at 150 s, before the formation takes the ship", 0.5},
                          Case{"a waypoint due at 180 s, as the formation takes the ship", 0.601}}) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        auto ship = Ship(0, 0);
        PlotRoute(*ship, {{{0, c.waypointNorth}, 12}, {{0.5, c.waypointNorth}, 12}});
        ship->Range = 0.1; // 30 s
        auto escort = Ship(0, 0, QPointF(1, 0));
        window.answers.assign({Shell::Answer::Cancel});
        PlayTurns(Turns, [&](int turn) {
            if (turn == 3) {
                ASSERT_NO_FATAL_FAILURE(Found(ship, {escort}));
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        const QPointF stood = played.at(T(100).Seconds()).Units[0].Location;
        EXPECT_NEAR(stood.y(), 0.1, 0.01) << "the game did what it is here for";
        EXPECT_EQ(played.at(T(179).Seconds()).Units[0].Speed, 0);
        EXPECT_EQ(played.at(T(180).Seconds()).Units[0].Speed, 12);
        for (int second = 181; second <= 240; ++second) {
            const QPointF at = played.at(T(second).Seconds()).Units[0].Location;
            const QPointF sailed(0, stood.y() + (second - 180) * 12.0 / 3600);
            if (std::abs(at.x() - sailed.x()) > 1e-9 || std::abs(at.y() - sailed.y()) > 1e-9) {
                ADD_FAILURE() << "at " << second << " s the ship is at " << at.x() << ", " << at.y()
                              << " instead of " << sailed.x() << ", " << sailed.y();
                break;
            }
        }
        for (const auto& point : ship->PastWaypoints)
            EXPECT_FALSE(point->Location == QPointF(0, c.waypointNorth) && point->PositionTime <= T(180));
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A range of 0 typed in the plotting stops the unit for good in the move's first second, with no question: the
// second before shows what the plotting left, and the replay stands the unit from the next one as play did, an
// aircraft holding its altitude short of the one it was climbing to, a submarine its formation steps diving on as
// it stands.
TEST_F(ReplayedGameTest, AUnitWhoseRangeIsTypedAsZeroReplaysStoppedFromTheMovesFirstSecond)
{
    enum class Kind { Ship, Aircraft, SubmarineInFormation };
    for (const Kind kind : {Kind::Ship, Kind::Aircraft, Kind::SubmarineInFormation}) {
        SCOPED_TRACE(kind == Kind::Ship ? "a ship" : kind == Kind::Aircraft ? "an aircraft climbing" : "a submarine");
        StartAfresh();
        std::shared_ptr<Unit::CMovableUnit> unit;
        if (kind == Kind::Ship)
            unit = Ship(12, 30);
        if (kind == Kind::Aircraft) {
            auto air = Add<Unit::CAirUnit>();
            air->Speed = 360;
            air->Altitude = 1000;
            air->AssignedAltitude = 3000;
            air->RateOfClimb = 900; // 5 m a second
            air->CalcMoveVector();
            unit = air;
        }
        if (kind == Kind::SubmarineInFormation) {
            auto boat = Add<Unit::CSubsurfaceUnit>();
            boat->Speed = 9;
            boat->AssignedDepth = 200;
            boat->RateOfAscent = 120; // deeper by 2/3 m a second
            boat->CalcMoveVector();
            Found(boat, {Ship(0, 0, QPointF(1, 0))});
            unit = boat;
        }
        PlayTurns(Turns, [&](int turn) {
            if (turn == 1)
                unit->Range = 0;
        });
        ASSERT_FALSE(HasFatalFailure());
        const auto at = [&](int second) { return played.at(T(second).Seconds()).Units[0]; };
        EXPECT_GT(at(60).Speed, 0) << "what the plotting left";
        EXPECT_EQ(at(61).Speed, 0);
        EXPECT_EQ(at(61).Location, at(60).Location);
        EXPECT_EQ(at(200).Location, at(60).Location);
        EXPECT_EQ(at(200).AltitudeDepth > at(61).AltitudeDepth, kind == Kind::SubmarineInFormation);
        EXPECT_TRUE(window.questions.empty());
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

} // namespace

// The referee's changes at a turn's plotting to units that stood still, since they came into being or since they
// left a stopped formation: every second before a change replays what the unit was before it, every second from
// it on what it became, played back and at the jumps alike.
TEST_F(ReplayedGameTest, ARefereeChangeToAStandingUnitReplaysFromTheSecondItWasMade)
{
    struct Case {
        const char* name;
        std::function<void(int turn)> plot;
    };
    std::shared_ptr<Unit::CSurfaceUnit> trawler, lead;
    std::shared_ptr<Unit::CSubsurfaceUnit> boat;
    const auto steer = [](Unit::CMovableUnit& unit, double course, double speed) {
        unit.Course = course;
        unit.Speed = speed;
        unit.CalcMoveVector();
    };
    const std::vector<Case> cases{
        {"a trawler renumbered in the third turn, sailing in the fourth",
         [&](int turn) {
             if (turn == 2)
                 trawler->Number = 5;
             else if (turn == 3)
                 steer(*trawler, 90, 12);
         }},
        {"a submarine brought up from 50 m in the third turn, sailing in the fourth",
         [&](int turn) {
             if (turn == 2)
                 boat->Depth = boat->AssignedDepth = 0;
             else if (turn == 3)
                 steer(*boat, 90, 9);
         }},
        {"a trawler turned at rest in the second turn, sailing another course in the third",
         [&](int turn) {
             if (turn == 1)
                 steer(*trawler, 10, 0);
             else if (turn == 2)
                 steer(*trawler, 300, 12);
         }},
        {"a trawler that never moved, deleted in the third turn",
         [&](int turn) {
             if (turn == 2)
                 trawler->DeleteUnit();
         }},
        {"a trawler that never moved, shown sunk in the third turn",
         [&](int turn) {
             if (turn == 2) {
                 window.answers.push_front(Shell::Answer::Alternate);
                 trawler->DeleteUnit();
             }
         }},
        {"a trawler that left a stopped formation in the third turn and sails in the fourth",
         [&](int turn) {
             Formations::IsFormationWindowOpen = true;
             if (turn == 0) {
                 Status::SelectedUnit = lead;
                 ASSERT_NE(Formations::Editor::CreateFormation(QStringLiteral("TF 7")), nullptr);
                 Status::SelectedUnit = trawler;
                 ASSERT_NE(Formations::Editor::AddSelectedUnit(), nullptr);
                 Status::SelectedUnit.reset();
             } else if (turn == 2) {
                 Formations::CurrentMember = Formations::CurrentFormation->Members.at(1);
                 ASSERT_TRUE(Formations::Editor::RemoveCurrentMember());
             } else if (turn == 3) {
                 steer(*trawler, 300, 12);
             }
             Formations::IsFormationWindowOpen = false;
         }},
        {"a trawler that stood until it joined a sailing formation in the third turn",
         [&](int turn) {
             if (turn == 0) {
                 steer(*lead, 90, 12);
             } else if (turn == 2) {
                 ASSERT_NO_FATAL_FAILURE(Found(lead, {trawler}));
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        trawler = Ship(0, 45, QPointF(0, 0));
        lead = Ship(0, 0, QPointF(1, 0));
        boat = Add<Unit::CSubsurfaceUnit>();
        boat->Location = QPointF(-1, 0);
        boat->Depth = boat->AssignedDepth = 50;
        boat->RateOfAscent = boat->RateOfDescent = 360;
        played.clear();
        reported = 0;
        PlayTurns(Turns, [&](int turn) {
            c.plot(turn);
            ASSERT_FALSE(HasFatalFailure());
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// Members a formation sets down on their stations record no place of their own, but what the referee changes of
// their own values (Number, altitude or depth) at a turn's plotting replays from that turn on; and the centre of a
// formation that stands still records its stand once.
TEST_F(ReplayedGameTest, AMemberReplaysItsOwnValuesAndAStoppedCentreRecordsItsStandOnce)
{
    for (const double speed : {18.0, 0.0}) {
        SCOPED_TRACE(speed > 0 ? "under way" : "stopped");
        StartAfresh();
        auto lead = Ship(speed, 0);
        auto boat = Add<Unit::CSubsurfaceUnit>();
        boat->Location = QPointF(0.5, 0);
        boat->Number = 3;
        boat->Depth = boat->AssignedDepth = 50;
        auto plane = Add<Unit::CAirUnit>();
        plane->Location = QPointF(-0.5, 0);
        plane->Altitude = plane->AssignedAltitude = 3000;
        ASSERT_NO_FATAL_FAILURE(Found(lead, {UnitPtr(boat), UnitPtr(plane)}));
        PlayTurns(Turns, [&](int turn) {
            if (turn == 2) {
                boat->Number = 5;
                boat->Depth = boat->AssignedDepth = 80;
                plane->Altitude = plane->AssignedAltitude = 4000;
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(played.at(T(150).Seconds()).Units[1].Number, 5) << "the game did what it is here for";
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        if (speed == 0) {
            EXPECT_EQ(StateRecords(*lead, Start()), (std::vector<Record>{{0, 0, 0}}));
        }
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A unit at rest its formation steps, the centre of a station formation or a column's member, climbs or dives on
// toward its assigned value as it stands, second by second, and so does its replay, also where it stood since a
// record made turns before: an aircraft at rest below its assigned altitude that founds a formation in the second
// turn, and a submarine at rest above its assigned depth that joins a stopped column in the first.
TEST_F(ReplayedGameTest, AUnitItsFormationStepsAtRestReplaysItsClimbOrDive)
{
    for (const bool column : {false, true}) {
        SCOPED_TRACE(column ? "a column's member diving" : "a formation's centre climbing");
        StartAfresh();
        auto plane = Add<Unit::CAirUnit>();
        plane->Altitude = 1000;
        plane->AssignedAltitude = 1500;
        plane->RateOfClimb = plane->RateOfDescent = 900; // 5 m a second
        auto lead = Ship(0, 0, QPointF(1, 0));
        auto boat = Add<Unit::CSubsurfaceUnit>();
        boat->Location = QPointF(-1, 0);
        boat->Depth = 20;
        boat->AssignedDepth = 100;
        boat->RateOfAscent = boat->RateOfDescent = 360; // 2 m a second
        if (column) {
            ASSERT_NO_FATAL_FAILURE(Found(lead, {boat}, Formations::FormationTypes::Column));
        }
        PlayTurns(Turns, [&](int turn) {
            if (!column && turn == 1) {
                ASSERT_NO_FATAL_FAILURE(Found(plane, {lead}));
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        // The game did what it is here for.
        if (column) {
            EXPECT_EQ(played.at(T(30).Seconds()).Units[2].AltitudeDepth, 80) << "the dive under way";
        } else {
            EXPECT_EQ(played.at(T(60).Seconds()).Units[0].AltitudeDepth, 1000) << "stood, not climbing, alone";
            EXPECT_EQ(played.at(T(90).Seconds()).Units[0].AltitudeDepth, 1150) << "the climb under way";
        }
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A formation's centre stopped at its last waypoint ("Stop Unit") mid-climb climbs on as it stands, its formation
// stepping it, and so does the replay: stopped within a turn, and at the next turn's first second where that
// waypoint falls due just as a turn ends (the end of a move passes no waypoint of a unit in formation), which that
// turn's start shows it still under way to, as play did once the move began.
TEST_F(ReplayedGameTest, AFormationsCentreStoppedAtItsLastWaypointReplaysItsClimbAsItStands)
{
    for (const bool atTurnEnd : {false, true}) {
        SCOPED_TRACE(atTurnEnd ? "its last waypoint due as the first turn ends" : "stopped within the first turn");
        StartAfresh();
        auto plane = Add<Unit::CAirUnit>();
        plane->Speed = 360; // 0.1 nm a second
        plane->Altitude = plane->AssignedAltitude = 1000;
        auto escort = Ship(0, 0, QPointF(1, 0));
        ASSERT_NO_FATAL_FAILURE(Found(plane, {escort}));
        // 5 m a second toward 1,500 m: 1,150 m at 30 s, 1,300 m at 60 s, 1,500 m from 100 s.
        PlotRoute(*plane, {{{0, atTurnEnd ? 6.0 : 3.0}, 360, 1500, 900, 900}});
        window.answers = {Shell::Answer::Cancel};
        PlayTurns(Turns);
        ASSERT_FALSE(HasFatalFailure());
        // The game did what it is here for.
        EXPECT_EQ(played.at(T(60).Seconds()).Units[0].Speed, atTurnEnd ? 360 : 0);
        EXPECT_EQ(played.at(T(80).Seconds()).Units[0].Speed, 0);
        EXPECT_EQ(played.at(T(80).Seconds()).Units[0].AltitudeDepth, 1400) << "climbing as it stands";
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A turn's first second replays what play showed once the move began: the members of a formation relative to its
// course still on the stations of the old course when the centre turns there, and a unit that reaches a waypoint
// exactly at a turn's start, alone or as a formation's centre or a column's lead, which the move's end does not
// put on it.
TEST_F(ReplayedGameTest, ATurnsFirstSecondReplaysWhatPlayShowedOnceItsMoveBegan)
{
    using Formations::FormationTypes;
    struct Case {
        const char* name;
        bool founded;
        std::optional<FormationTypes> type; // none: the editor's own, relative to the compass
        bool route;
    };
    for (const Case& c : {Case{"a formation relative to its course", true, FormationTypes::RelativeToCourse, false},
                          Case{"a waypoint at a turn's start", false, std::nullopt, true},
                          Case{"a column's lead at a waypoint at a turn's start", true, FormationTypes::Column, true},
                          Case{"a centre at a waypoint at a turn's start", true, std::nullopt, true},
                          Case{"a centre relative to its course at a waypoint at a turn's start", true,
                               FormationTypes::RelativeToCourse, true}}) {
        SCOPED_TRACE(c.name);
        const bool formation = c.founded && !c.route;
        StartAfresh();
        auto lead = Ship(18, 0);
        auto escort = Ship(0, 0, QPointF(1, 0));
        if (c.founded) {
            ASSERT_NO_FATAL_FAILURE(Found(lead, {escort}, c.type));
        }
        if (c.route) {
            PlotRoute(*lead, {{{0, 0.3}, 18}, {{0.3, 0.3}, 18}}); // the first reached at 60 s, the second sailed past
        }
        PlayTurns(Turns, [&](int turn) {
            if (formation && turn == 1) {
                lead->Course = 90;
                lead->CalcMoveVector();
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A leg shorter than a second's run is timed to end in the second it starts: play reaches one waypoint a second,
// so the unit sails a second toward the second waypoint and reaches it in the next, which its replay shows so.
TEST_F(ReplayedGameTest, AWaypointDueInTheSecondItsLegStartsReplaysTheSecondSailedToIt)
{
    auto ship = Ship(18, 0); // 0.005 nm a second
    // Reached at 30 s; the next, 0.004 nm east, due then too; the last sailed past in the next turn.
    PlotRoute(*ship, {{{0, 0.1525}, 18}, {{0.004, 0.1525}, 18}, {{0.004, 0.5}, 18}});
    ASSERT_EQ(ship->FutureWaypoints.at(1)->PositionTime, T(30));
    PlayTurns(2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NEAR(played.at(T(31).Seconds()).Units[0].Course, 90, 1e-9) << "the second sailed east";
    EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// A formation member or centre the referee moves in a turn's plotting: play shows the members where they stand
// until the first step sets them down on their stations, and so must that second's replay; a member that keeps
// its station records no place.
TEST_F(ReplayedGameTest, ATurnsFirstSecondReplaysAMemberWhereThePlottingLeftIt)
{
    for (const bool centreMoved : {false, true}) {
        SCOPED_TRACE(centreMoved ? "the centre moved" : "a member moved");
        StartAfresh();
        auto lead = Ship(18, 0);
        auto escort = Ship(0, 0, QPointF(1, 0));
        auto picket = Ship(0, 0, QPointF(-1, 0));
        ASSERT_NO_FATAL_FAILURE(Found(lead, {UnitPtr(escort), UnitPtr(picket)}));
        PlayTurns(Turns, [&](int turn) {
            if (turn == 2)
                (centreMoved ? *lead : *escort).Location += QPointF(0.4, -0.3);
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        const auto pointsAfterStart = [&](const Unit::CMovableUnit& unit) {
            std::vector<int> seconds;
            for (const auto& point : unit.PastWaypoints)
                if (point->PositionTime && *point->PositionTime > Start())
                    seconds.push_back(int(point->PositionTime->Seconds() - Start().Seconds()));
            return seconds;
        };
        EXPECT_EQ(pointsAfterStart(*escort), std::vector<int>{120}) << "its place off its station, once";
        EXPECT_EQ(pointsAfterStart(*picket), centreMoved ? std::vector<int>{120} : std::vector<int>{})
            << "a member on its station records nothing";
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A formation founded in a plotting has its members set down on the stations of the centre's course and speed
// then; the centre steered after in that plotting moves none of them, and the turn's start replays them there,
// for a centre that stood as for one under way.
TEST_F(ReplayedGameTest, AFormationFoundedInAPlottingReplaysItsMembersWhereTheFoundingSetThemDown)
{
    for (const double speed : {0.0, 18.0}) {
        SCOPED_TRACE(speed > 0 ? "under way" : "standing");
        StartAfresh();
        auto lead = Ship(speed, 0);
        auto escort = Ship(0, 0, QPointF(1, 0));
        PlayTurns(Turns, [&](int turn) {
            if (turn == 1) {
                ASSERT_NO_FATAL_FAILURE(Found(lead, {escort}, Formations::FormationTypes::RelativeToCourse));
                lead->Course = 90;
                lead->Speed = 12;
                lead->CalcMoveVector();
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A column's lead deleted, or shown sunk, at its last waypoint's question within a move: the replay shows it on its
// track before then, as play did, no longer marked as one its formation moves.
TEST_F(ReplayedGameTest, AColumnsLeadDeletedAtItsLastWaypointReplaysItsTrack)
{
    for (const auto confirmed : {Shell::Answer::Action, Shell::Answer::Alternate}) {
        SCOPED_TRACE(confirmed == Shell::Answer::Action ? "deleted" : "shown sunk");
        StartAfresh();
        auto lead = Ship(36, 0);
        PlayTurns(3, [&](int turn) {
            if (turn == 1) {
                ASSERT_NO_FATAL_FAILURE(Found(lead, {}, Formations::FormationTypes::Column));
                PlotRoute(*lead, {{lead->Location + QPointF(0, 0.3), 36}}); // reached at 90 s
                window.answers = {Shell::Answer::Alternate, confirmed};  // "Delete Unit", then the deletion's
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(lead->PositionTimeDeleted, T(90));
        EXPECT_FALSE(lead->FormationMovement);
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A formation's centre, a column's lead, deleted or shown sunk at its last waypoint's question within a move ends
// its formation: the other members sail on as free units from then on, on the course and speed they had, a column's
// follower on its route, rather than standing for the rest of the game showing that speed; the replay shows each
// second so, also the second of the deletion, which showed the formation still whole.
TEST_F(ReplayedGameTest, AFormationsCentreDeletedWithinAMoveLeavesItsMembersSailingOn)
{
    using Formations::FormationTypes;
    for (const auto type :
         {FormationTypes::Column, FormationTypes::RelativeToCompass, FormationTypes::RelativeToCourse})
        for (const auto confirmed : {Shell::Answer::Action, Shell::Answer::Alternate}) {
            SCOPED_TRACE(Formations::GetEnumFormationType(type).toStdString() +
                         (confirmed == Shell::Answer::Action ? ", deleted" : ", shown sunk"));
            StartAfresh();
            auto lead = Ship(36, 0);
            auto escort = Ship(0, 0, QPointF(1, 0));
            PlayTurns(Turns, [&](int turn) {
                if (turn == 1) {
                    // The editor founds formations relative to the compass.
                    ASSERT_NO_FATAL_FAILURE(
                        Found(lead, {escort},
                              type == FormationTypes::RelativeToCompass ? std::nullopt : std::optional(type)));
                    PlotRoute(*lead, {{lead->Location + QPointF(0, 0.3), 36}}); // reached at 90 s
                    // "Delete Unit", then the deletion's; a follower sails on past that waypoint when it gets there.
                    window.answers = {Shell::Answer::Alternate, confirmed};
                    window.answers.resize(10, Shell::Answer::Action);
                }
            });
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_EQ(lead->PositionTimeDeleted, T(90));
            EXPECT_FALSE(escort->FormationMovement);
            const Seen& before = played.at(T(150).Seconds()).Units[1];
            const Seen& after = played.at(T(151).Seconds()).Units[1];
            EXPECT_EQ(after.Speed, 36) << "the speed it had in the formation";
            EXPECT_NEAR(std::hypot(after.Location.x() - before.Location.x(), after.Location.y() - before.Location.y()),
                        0.01, 1e-9)
                << "sailing on at that speed";
            EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
            EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
        }
}

// A unit deleted at a question in a move's first second: a formation's centre or a column's lead that meets its
// last waypoint there, a ship whose range runs out there (deleted, or shown sunk). That turn's start showed it as
// the move began, on the course and speed it began it with, and so does the replay, not the stop its deletion left.
TEST_F(ReplayedGameTest, AUnitDeletedInAMovesFirstSecondReplaysThatTurnsStartAsTheMoveBegan)
{
    using Formations::FormationTypes;
    using Answers = std::deque<Shell::Answer>;
    const Answers deleted{Shell::Answer::Alternate, Shell::Answer::Action};
    const Answers sunk{Shell::Answer::Alternate, Shell::Answer::Alternate};
    struct Case {
        const char* name;
        std::optional<FormationTypes> type; // the formation the lead founds in the second turn; none: a ship alone
        Answers answers;
    };
    const std::vector<Case> cases{{"a formation relative to the compass", FormationTypes::RelativeToCompass, sunk},
                                  {"a column", FormationTypes::Column, sunk},
                                  {"a ship at its range's end, deleted", std::nullopt, deleted},
                                  {"a ship at its range's end, shown sunk", std::nullopt, sunk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        auto lead = Ship(c.type ? 36 : 12, 0);
        auto escort = Ship(0, 0, QPointF(1, 0));
        if (!c.type) {
            lead->Range = 0.201; // the first turn's 60 s leave 0.001 nm
            window.answers = c.answers;
        }
        PlayTurns(Turns, [&](int turn) {
            if (turn == 1 && c.type) {
                const bool column = c.type == FormationTypes::Column;
                ASSERT_NO_FATAL_FAILURE(Found(lead, {escort}, column ? c.type : std::nullopt));
                PlotRoute(*lead, {{lead->Location + QPointF(0, 0.605), 36}}); // due at 120 s
                window.answers = c.answers;
                window.answers.resize(10, Shell::Answer::Action);
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        const int at = c.type ? 120 : 60;
        ASSERT_EQ(lead->PositionTimeDeleted, T(at));
        EXPECT_EQ(played.at(T(at).Seconds()).Units[0].Speed, c.type ? 36 : 12) << "the game did what it is here for";
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A formation's centre deleted from the map while its move is paused, between two steps: the members sail on by
// themselves from the next step, as after a deletion at a question, and the replay shows them so.
TEST_F(ReplayedGameTest, AFormationsCentreDeletedWhileTheMoveIsPausedLeavesItsMembersSailingOn)
{
    auto lead = Ship(36, 0);
    auto escort = Ship(0, 0, QPointF(1, 0));
    for (int turn = 0; turn < Turns; ++turn) {
        if (turn > 0) {
            ASSERT_TRUE(Turn::NextTurn());
        }
        if (turn == 1) {
            ASSERT_NO_FATAL_FAILURE(Found(lead, {escort}));
        }
        Movement::StartMove();
        played[Status::CurrentPositionTime.Seconds()] = Look();
        while (window.timerMode != Shell::TimerMode::Off) {
            if (Status::CurrentPositionTime == T(90)) {
                Movement::PauseMove();
                window.answers = {Shell::Answer::Action};
                lead->DeleteUnit();
                // What the map shows once the deletion is made.
                played[Status::CurrentPositionTime.Seconds()] = Look();
                Movement::PauseMove();
            }
            Movement::OnMoveTimer();
            played[Status::CurrentPositionTime.Seconds()] = Look();
        }
    }
    ASSERT_EQ(lead->PositionTimeDeleted, T(90));
    EXPECT_FALSE(escort->FormationMovement);
    const Seen& before = played.at(T(150).Seconds()).Units[1];
    const Seen& after = played.at(T(151).Seconds()).Units[1];
    EXPECT_EQ(after.Speed, 36);
    EXPECT_NEAR(after.Location.y() - before.Location.y(), 0.01, 1e-9) << "sailing on at that speed";
    EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// The same deletion, the move then cancelled: the formation and its centre are back as the turn began, and the
// move played again with the centre sailing on past that waypoint moves the members with it.
TEST_F(ReplayedGameTest, AMoveCancelledAfterACentresDeletionGivesBackTheFormation)
{
    auto lead = Ship(36, 0);
    auto escort = Ship(0, 0, QPointF(1, 0));
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Turn::NextTurn());
    ASSERT_NO_FATAL_FAILURE(Found(lead, {escort}));
    PlotRoute(*lead, {{lead->Location + QPointF(0, 0.3), 36}}); // reached at 90 s
    window.answers = {Shell::Answer::Alternate, Shell::Answer::Action};
    Movement::StartMove();
    while (Status::CurrentPositionTime < T(100))
        Movement::OnMoveTimer();
    ASSERT_EQ(lead->PositionTimeDeleted, T(90));
    Movement::CancelMove();
    EXPECT_FALSE(lead->PositionTimeDeleted <= T(100)) << "given back";
    window.answers.assign(10, Shell::Answer::Action);
    for (int turn = 1; turn < Turns; ++turn) {
        if (turn > 1) {
            ASSERT_TRUE(Turn::NextTurn());
        }
        PlayTurn();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_TRUE(played.at(T(150).Seconds()).Units[1].Hidden) << "in its formation";
    EXPECT_NEAR(played.at(T(150).Seconds()).Units[1].Location.x() - played.at(T(150).Seconds()).Units[0].Location.x(),
                1, 1e-9)
        << "on its station";
    EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// A column's follower deleted, or shown sunk, at its last waypoint's question within a move: the second of the
// deletion showed it in its column, before the step that ended its membership, and so does the replay.
TEST_F(ReplayedGameTest, AFollowerDeletedWithinAMoveReplaysInItsColumnAtThatSecond)
{
    for (const auto confirmed : {Shell::Answer::Action, Shell::Answer::Alternate}) {
        SCOPED_TRACE(confirmed == Shell::Answer::Action ? "deleted" : "shown sunk");
        StartAfresh();
        auto lead = Ship(36, 0);
        auto follower = Ship(0, 0, QPointF(1, 0));
        PlayTurns(Turns, [&](int turn) {
            if (turn == 1) {
                ASSERT_NO_FATAL_FAILURE(Found(lead, {follower}, Formations::FormationTypes::Column));
                PlotRoute(*lead, {{lead->Location + QPointF(0, 0.3), 36}}); // reached at 90 s, sailed past
                window.answers = {Shell::Answer::Action, Shell::Answer::Alternate, confirmed};
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        // The follower reaches that waypoint within the fourth turn.
        ASSERT_GT(follower->PositionTimeDeleted, T(180));
        ASSERT_LT(follower->PositionTimeDeleted, T(240));
        EXPECT_TRUE(played.at(follower->PositionTimeDeleted.Seconds()).Units[1].Hidden) << "in its column then";
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// "Set as Center" of a member, in the plotting that founded the formation or in a later one, after that plotting
// steered the centre: the replay draws and names the centre of each second, the turns before the change too, and
// shows the members as play did, the former centre with its own course and speed in the turn's first second.
TEST_F(ReplayedGameTest, AChangeOfCentreReplaysEachSecondsCentre)
{
    for (const auto& [turnChanged, speed] : {std::pair{1, 18.0}, {2, 18.0}, {1, 0.0}}) {
        const int changed = turnChanged; // a lambda below takes it, which a binding cannot give every compiler
        SCOPED_TRACE(std::string(changed == 1 ? "in the founding plotting" : "a turn later") +
                     (speed > 0 ? "" : ", the centre at rest till then"));
        StartAfresh();
        auto lead = Ship(speed, 0);
        auto escort = Ship(0, 90, QPointF(1, 0));
        PlayTurns(Turns, [&](int turn) {
            if (turn == 1) {
                ASSERT_NO_FATAL_FAILURE(Found(lead, {escort}, Formations::FormationTypes::RelativeToCourse));
            }
            if (turn == changed) {
                // The centre steered first: it shows its own course and speed until the first step sets it down.
                lead->Course = 300;
                lead->Speed = 14;
                lead->CalcMoveVector();
                Formations::IsFormationWindowOpen = true;
                Formations::CurrentFormation = Formations::FormationArray.at(0);
                Formations::CurrentMember = Formations::CurrentFormation->Members.at(1);
                ASSERT_TRUE(Formations::Editor::SetCurrentMemberAsCenter());
                Formations::IsFormationWindowOpen = false;
                escort->Course = 45;
                escort->Speed = 10;
                escort->CalcMoveVector();
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(played.at(T(150).Seconds()).Units[0].Hidden) << "the lead a member after the change";
        EXPECT_FALSE(played.at(T(150).Seconds()).Units[1].Hidden);
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A centre that founded its formation on its way along a route, and stays a member with that route once another is
// set as the centre in the founding plotting and stopped: set back as the centre, it sails on
// along the route from the move's start, timed from where it stands, as its first step would have it (the
// formation steps its centre even at rest). The replay sails it so too, and sets the others down around it as
// the formation stood until then.
TEST_F(ReplayedGameTest, AFormerCentreSetBackAsTheCentreSailsTheRouteItKept)
{
    using Formations::FormationTypes;
    const auto setAsCentre = [](std::size_t member) {
        Formations::IsFormationWindowOpen = true;
        Formations::CurrentFormation = Formations::FormationArray.at(0);
        Formations::CurrentMember = Formations::CurrentFormation->Members.at(member);
        EXPECT_TRUE(Formations::Editor::SetCurrentMemberAsCenter());
        Formations::IsFormationWindowOpen = false;
    };
    for (const FormationTypes type : {FormationTypes::RelativeToCompass, FormationTypes::RelativeToCourse}) {
        SCOPED_TRACE(type == FormationTypes::RelativeToCourse ? "relative to the course" : "relative to the compass");
        StartAfresh();
        auto lead = Ship(0, 0);
        auto escort = Ship(0, 90, QPointF(1, 0));
        PlayTurns(Turns, [&](int turn) {
            if (turn == 0) {
                // Due at 40 s, so timed again when the lead sails on.
                PlotRoute(*lead, {{{0, 0.2}, 18}, {{2, 2}, 18}});
                const bool compass = type == FormationTypes::RelativeToCompass;
                ASSERT_NO_FATAL_FAILURE(Found(lead, {escort}, compass ? std::nullopt : std::optional(type)));
                setAsCentre(1);
                escort->Speed = 0;
                escort->CalcMoveVector();
            }
            if (turn == 2)
                setAsCentre(0);
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NEAR(played.at(T(100).Seconds()).Units[0].Location.y(), 0, 1e-9) << "a member of the formation at rest";
        EXPECT_EQ(played.at(T(120).Seconds()).Units[0].Speed, 18) << "the centre heading along its route";
        EXPECT_NEAR(played.at(T(160).Seconds()).Units[0].Location.y(), 0.2, 1e-9) << "its first waypoint";
        EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
        EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    }
}

// A side's replay shows a contact as the side's record in force then shows it: a Red ship at rest, perceived by
// Blue with its course and speed from 100 to 150 s, turned by the referee at 180 s when Blue no longer perceives
// it, shows Blue its course of then, not the later one.
TEST_F(ReplayedGameTest, ASidesReplayShowsAContactsCourseOfThatSecond)
{
    auto ship = Ship(0, 0);
    ship->Side = QStringLiteral("Red");
    ship->TextTags.TrackNum = false;
    ship->TextTags.CourseSpeed = true;
    auto seen = std::make_shared<Perception::CPerception>(QStringLiteral("Blue"), T(100));
    seen->PositionTimeEnd = T(150);
    seen->ShowCourseSpeed = true;
    ship->PerceptionArray.push_back(seen);
    PlayTurns(Turns, [&](int turn) {
        if (turn == 3) {
            ship->Course = 180;
            ship->CalcMoveVector();
        }
    });
    ASSERT_FALSE(HasFatalFailure());
    Replay::TurnReplay replay;
    replay.Open();
    replay.FirstTurn();
    replay.PlayOrPause();
    std::map<int, QString> tags;
    for (int tick = 0; !replay.IsPaused() && tick < 10000; ++tick) {
        replay.Tick();
        if (seen->IsInForce(Status::CurrentPositionTime))
            tags[int(Status::CurrentPositionTime.Seconds() - Start().Seconds())] =
                SymbolGenerator::TagLines::MakeTag(*ship, true, seen.get());
    }
    replay.Close(false);
    ASSERT_EQ(tags.size(), 50u);
    for (const auto& [second, tag] : tags)
        EXPECT_TRUE(tag.contains(QStringLiteral("0 deg")) && !tag.contains(QStringLiteral("180")))
            << second << " s: " << tag.toStdString();
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}
