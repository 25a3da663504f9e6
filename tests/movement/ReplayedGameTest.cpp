// A game of several turns played as a user plays it, with routes made as the waypoint editor makes them (climbs
// and dives whose waypoints hold no altitude or depth of their own) and a formation made in the third turn, then
// replayed from its first second to its last: every replayed second shows, value by value, what that second of
// play showed.
#include "MovementFixture.h"

#include "formations/FormationEdits.h"
#include "movement/MoveStart.h"
#include "movement/TurnCycle.h"
#include "movement/TurnReplay.h"
#include "movement/WayPointTiming.h"
#include "symbology/PaintContext.h"
#include "view/DisplaySettings.h"

#include <map>
#include <sstream>

using namespace Game;

namespace {

// What the map shows of one unit.
struct Seen {
    QPointF Location;
    double Course = 0, Speed = 0;
    std::int64_t Number = 0;
    std::optional<double> AltitudeDepth;
    bool Hidden = false; // a formation member drawn only through its centre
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
        moment.Units.push_back(seen);
    }
    context.ForEachMemberInForce([&](const Formations::cFormation& formation,
                                     const Formations::cFormationMember& member, const UnitPtr& unit) {
        if (member.Positions.back()->IsCenterPosition)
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

    // A leg as the editor adds it: position, speed and the vertical values typed; altitude or depth left at 0.
    struct Leg {
        QPointF at;
        double speed;
        std::int64_t assigned = 0, ascent = 0, descent = 0;
    };
    static void Plot(Unit::CMovableUnit& unit, const std::vector<Leg>& legs)
    {
        unit.FutureWaypoints.clear();
        for (const Leg& leg : legs) {
            auto point = std::make_shared<WayPoint::CWayPoint>();
            point->Location = leg.at;
            point->Speed = leg.speed;
            point->AssignedAltitudeDepth = leg.assigned;
            point->Ascent = leg.ascent;
            point->Descent = leg.descent;
            unit.FutureWaypoints.push_back(point);
        }
        WayPoint::RecalcWaypoints(unit);
        unit.CalcMoveVector();
    }

    // The move of the turn, a second per tick as the main window's timer plays it, each second looked at.
    void PlayTurn()
    {
        // A turn's start showed the end of the move before it and then what the plotting left: the formations
        // made then are in force from that second, and a unit may show either motion there.
        const Moment plotted = Look();
        if (const auto last = played.find(Status::CurrentPositionTime.Seconds()); last != played.end()) {
            last->second.Names = plotted.Names;
            for (std::size_t i = 0; i < plotted.Units.size(); ++i)
                last->second.Units.at(i).Hidden = plotted.Units[i].Hidden;
            turnStarts[last->first] = plotted;
        }
        Movement::StartMove();
        ASSERT_EQ(window.timerMode, Shell::TimerMode::Repeating);
        while (window.timerMode != Shell::TimerMode::Off) {
            Movement::OnMoveTimer();
            played[Status::CurrentPositionTime.Seconds()] = Look();
        }
    }

    // The replay from the first turn's start to the end of the history, every second compared with the second of
    // play it shows; the first few that differ are named. The seconds that differ.
    int ReplayedSecondsThatDiffer()
    {
        Replay::TurnReplay replay;
        replay.Open();
        replay.FirstTurn();
        replay.PlayOrPause();
        int differing = 0;
        for (int tick = 0; !replay.IsPaused() && tick < 10000; ++tick) {
            replay.Tick();
            const std::int64_t second = Status::CurrentPositionTime.Seconds();
            const Moment shown = Look();
            std::string difference = Difference(shown, played.at(second));
            if (const auto start = turnStarts.find(second); start != turnStarts.end() && !difference.empty())
                difference = Difference(shown, start->second).empty() ? std::string() : difference;
            if (!difference.empty() && ++differing <= 5)
                ADD_FAILURE() << "at " << second - Start().Seconds() << " s, " << difference;
        }
        replay.Close(false);
        return differing;
    }

    std::map<std::int64_t, Moment> played;
    std::map<std::int64_t, Moment> turnStarts; // after the plotting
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
    auto lead = Ship(18, 0, QPointF(10, 0));
    auto escort = Ship(12, 0, QPointF(11, 0));
    escort->Number = 3;

    // Turn 1: the plane climbs to 1,270 m on its way north, then east, and flies on past its last waypoint; the
    // boat dives to 100 m, reaching its first waypoint at 80 m.
    Plot(*plane, {{{0, 3}, 360, 1270, 900, 900}, {{2, 3}, 360, 1270, 900, 900}});
    Plot(*boat, {{{-2, -0.1}, 9, 100, 360, 360}, {{-2.1, -0.1}, 9, 100, 360, 360}});
    Plot(*lead, {{{10, 5}, 18}});
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    // Turn 2: the plane turns back south and descends to 500 m, then goes east; the boat runs on past its last
    // waypoint.
    ASSERT_TRUE(Turn::NextTurn());
    Plot(*plane, {{{3, 0}, 360, 500, 900, 1800}, {{6, 0}, 360, 500, 900, 1800}});
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    // Turn 3: the lead founds a formation, which the escort joins where it stands, taking up its speed.
    ASSERT_TRUE(Turn::NextTurn());
    Formations::IsFormationWindowOpen = true;
    Status::SelectedUnit = lead;
    ASSERT_NE(Formations::Editor::CreateFormation(QStringLiteral("TF 7")), nullptr);
    Status::SelectedUnit = escort;
    ASSERT_NE(Formations::Editor::AddSelectedUnit(), nullptr);
    Status::SelectedUnit.reset();
    Formations::IsFormationWindowOpen = false;
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    // Turn 4: the boat turns north and comes up to 20 m.
    ASSERT_TRUE(Turn::NextTurn());
    Plot(*boat, {{boat->Location + QPointF(0, 0.2), 9, 20, 360, 360}});
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(played.size(), std::size_t(Turns * TurnSeconds));
    // The game did what it is here for.
    EXPECT_EQ(played.at(T(60).Seconds()).Units[0].AltitudeDepth, 1270) << "the climb made";
    EXPECT_EQ(played.at(T(40).Seconds()).Units[1].AltitudeDepth, 80) << "the dive under way";
    EXPECT_EQ(played.at(T(120).Seconds()).Units[1].AltitudeDepth, 100) << "the dive made";
    EXPECT_EQ(played.at(T(100).Seconds()).Units[3].Speed, 12) << "the escort before it joined";
    EXPECT_EQ(played.at(T(150).Seconds()).Names.size(), 1u);
    EXPECT_TRUE(played.at(T(150).Seconds()).Units[3].Hidden);
    const auto questions = window.questions.size();

    EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
    EXPECT_EQ(Status::CurrentPositionTime, T(Turns * TurnSeconds));
    EXPECT_EQ(window.questions.size(), questions) << "a replay asks nothing";
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// Stopped at its last waypoint, a unit replays stopped through the rest of that turn and the next, though the
// plotting after them sent it off again.
TEST_F(ReplayedGameTest, AUnitStoppedAtItsLastWaypointReplaysStoppedUntilItSailsAgain)
{
    auto ship = Ship(36, 0);
    Plot(*ship, {{{0, 0.3}, 36}}); // reached at 30 s
    window.answers = {Shell::Answer::Cancel}; // "Stop Unit"
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(ship->Speed, 0);
    ASSERT_TRUE(Turn::NextTurn());
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Turn::NextTurn());
    Plot(*ship, {{{0.3, 0.3}, 18}});
    PlayTurn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NEAR(played.at(T(150).Seconds()).Units[0].Location.x(), 0.15, 1e-9) << "under way again";

    EXPECT_EQ(ReplayedSecondsThatDiffer(), 0);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

} // namespace
