// The waypoint editor's rows and rules without its window: what each column shows for each kind, how typed texts
// go into the waypoints, adding on the map, reordering, deleting, the distance units, and that every change is one
// announced edit while the editor holds its unit without owning it.
#include "ModelFixture.h"
#include "SignalRecorder.h"
#include "canvas/CanvasEditors.h"
#include "editors/WaypointEditor.h"
#include "model/Edits.h"
#include "model/RangeBearing.h"
#include "movement/WayPointJson.h"
#include "movement/WayPointTiming.h"
#include "shell/Changes.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Game;
using Editors::WaypointEditor;
using WayPoint::WayPointPtr;
using Testing::Waypoint;
namespace E = Editors;
using D = Unit::CMovableUnit::WaypointDistances;


// Works the waypoint editor through its model calls, with no window shown. A test puts a unit with
// a route into the scenario, opens an editor on it, acts through the cells, the buttons' methods
// or the canvas hooks, and then compares the cells with the waypoints themselves. The editor, the
// canvas and the tests share the Status globals: the selected unit and waypoint, the adding and
// window flags, and the saved flag that tells whether something counted as an edit. A new waypoint
// takes three steps: PushAddWP makes it, UpdateAddWaypoint previews it and AddNewWaypoint puts it
// into the route.
class WaypointEditorTest : public Testing::ModelTest {
protected:
    // The route is handed over as it is, without timing it, so the first editor opened on the unit
    // does that. The speed is the unit's own and may differ from that of its first leg.
    template <class T> std::shared_ptr<T> Mover(QPointF at, std::vector<WayPointPtr> route = {}, double speed = 0)
    {
        auto unit = Testing::AddUnit<T>({.At = at, .Speed = speed});
        unit->FutureWaypoints = std::move(route);
        return unit;
    }
    // Opens the editor on the unit as the Waypoints command does, then starts from a saved scenario.
    std::unique_ptr<WaypointEditor> Open(const Unit::MovableUnitPtr& unit)
    {
        Status::SelectedUnit = unit;
        auto editor = std::make_unique<WaypointEditor>(unit);
        // This has to follow the constructor: opening can time the route, which is an edit and
        // clears the flag. Set earlier, it would leave a test unable to tell its own edit from the
        // opening.
        Status::IsScenarioSaved = true;
        return editor;
    }
    // The movement clock plus the seconds, as the Arrive Time column shows it.
    static QString After(int seconds) { return Status::CurrentPositionTime.AddSeconds(seconds).ToSql(); }
    static QStringList Names(const Unit::CMovableUnit& unit)
    {
        QStringList names;
        for (const WayPointPtr& point : unit.FutureWaypoints)
            names << point->Name;
        return names;
    }
};

TEST_F(WaypointEditorTest, HeadingsAndTheVerticalColumnsFollowTheKind)
{
    const struct {
        Unit::MovableUnitPtr unit;
        const char* headings[3]; // over the assigned altitude or depth, the ascent and the descent
        const char* assignedCell;
    } cases[] = {
        {Mover<Unit::CAirUnit>({}), {"Assign Alt (m)", "Ascent (m)", "Descent (m)"}, "12,000"},
        {Mover<Unit::CSubsurfaceUnit>({}), {"Asgn Depth (m)", "Ascent (m)", "Descent (m)"}, "12,000"},
        {Mover<Unit::CSurfaceUnit>({}), {"-", "-", "-"}, ""},
        {Mover<Unit::CLandFormation>({}), {"-", "-", "-"}, ""},
        {Mover<Unit::CVehicle>({}), {"-", "-", "-"}, ""},
    };
    // The waypoint holds the same three vertical values for each kind, so any difference in the
    // cells comes from the kind alone.
    for (const auto& c : cases) {
        auto point = Waypoint({0, 1}, 10);
        point->AssignedAltitudeDepth = 12000;
        point->Ascent = 1500;
        point->Descent = 1200;
        c.unit->FutureWaypoints = {point};
        const auto editor = Open(c.unit);
        const auto heading = [&](int column) { return editor->headerData(column, Qt::Horizontal, Qt::DisplayRole); };
        // Adding k works only while the assigned, ascent and descent columns stand side by side in
        // that order.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(heading(E::AssignedColumn + k), QString::fromLatin1(c.headings[k]));
        EXPECT_EQ(heading(E::SpeedColumn), QStringLiteral("Speed (kts)"));
        EXPECT_EQ(heading(E::ArriveColumn), QStringLiteral("Arrive Time"));
        // For a ship, a formation or a vehicle the cell is blank although the waypoint holds
        // 12000; the value is hidden, not cleared.
        EXPECT_EQ(editor->Cell(0, E::AssignedColumn), QString::fromLatin1(c.assignedCell));
        EXPECT_EQ(editor->Cell(0, E::AscentColumn), QStringLiteral("1,500")) << "shown for every kind";
        EXPECT_EQ(editor->Cell(0, E::DescentColumn), QStringLiteral("1,200"));
    }
}

TEST_F(WaypointEditorTest, NumbersAreWrittenInTheUserLocale)
{
    for (const auto& [language, speed, x] : {std::tuple{QLocale::English, "1,234.5", "12.3457"},
                                             {QLocale::German, "1.234,5", "12,3457"}}) {
        // The default locale is set before the editor is made. Speed 1234.5 then changes only its
        // separators, and X 12.34567 is rounded to four decimals as well, giving 12.3457 or
        // 12,3457.
        QLocale::setDefault(QLocale(language));
        const auto ship = Mover<Unit::CSurfaceUnit>({}, {Waypoint({12.34567, 0}, 1234.5)});
        const auto editor = Open(ship);
        EXPECT_EQ(editor->Cell(0, E::SpeedColumn), QString::fromLatin1(speed));
        EXPECT_EQ(editor->Cell(0, E::XColumn), QString::fromUtf8(x));
        EXPECT_EQ(editor->Cell(0, E::CourseColumn), QStringLiteral("090"));
    }
}

TEST_F(WaypointEditorTest, OpeningTimesTheRouteFromTheMovementClockAndMarksOnlyWhatChanged)
{
    // The first leg is 23 miles at 10 knots, nominally 8280 seconds, but the floating-point result
    // falls just short and is cut to 8279. The second leg starts from that cut time and adds 25
    // hours, so a fraction lost on one leg is not made up on the next. Once a leg has no arrival,
    // the legs after it have no start time and show None, whatever their speed.
    const struct {
        QPointF at;
        double knots;
        const char* distance;
        const char* course;
        std::optional<int> seconds;
    } legs[] = {
        {{0, 23}, 10, "23", "000", 2 * 3600 + 17 * 60 + 59},                   // 2.3 hours, cut down
        {{25, 23}, 1, "25", "090", 2 * 3600 + 17 * 60 + 59 + 86400 + 3600},  // then 1 day and 1 hour
        {{25, 24}, 0, "1", "000", std::nullopt},                              // no speed: no arrival
        {{25, 25}, 10, "1", "000", std::nullopt},                             // nor after it
    };
    std::vector<WayPointPtr> route;
    for (const auto& leg : legs)
        route.push_back(Waypoint(leg.at, leg.knots));
    // The ship's own speed of 3 differs from the first leg's 10, which lets the check below show
    // that opening replaced it.
    const auto ship = Mover<Unit::CSurfaceUnit>({}, route, 3);
    Status::IsScenarioSaved = true;
    Testing::SignalRecorder recorder;
    // The editor is made by hand here because Open would set the saved flag again and hide what
    // opening did to it.
    Status::SelectedUnit = ship;
    auto editor = std::make_unique<WaypointEditor>(ship);
    EXPECT_TRUE(Status::IsWaypointWindowOpen);
    EXPECT_EQ(recorder.Names(), (QStringList{"UnitChanged", "GameChanged"})) << "the times were new: an edit";
    EXPECT_FALSE(Status::IsScenarioSaved);
    for (int r = 0; r < int(std::size(legs)); ++r) {
        EXPECT_EQ(editor->Cell(r, E::DistanceColumn), QString::fromLatin1(legs[r].distance)) << r;
        EXPECT_EQ(editor->Cell(r, E::CourseColumn), QString::fromLatin1(legs[r].course)) << r;
        EXPECT_EQ(editor->Cell(r, E::ArriveColumn), legs[r].seconds ? After(*legs[r].seconds) : QStringLiteral("None"));
    }
    EXPECT_EQ(ship->Course, 0);
    EXPECT_EQ(ship->Speed, 10) << "the first leg's";

    editor.reset();
    EXPECT_FALSE(Status::IsWaypointWindowOpen);
    // The route now carries the times it was given, and the clock has not moved, so a second
    // opening computes the same values. GameChanged is still announced, but without UnitChanged.
    Status::IsScenarioSaved = true;
    recorder.Clear();
    editor = std::make_unique<WaypointEditor>(ship);
    EXPECT_EQ(recorder.Names(), QStringList{"GameChanged"}) << "nothing new: no edit";
    EXPECT_TRUE(Status::IsScenarioSaved);
}

// A route as a file holds it after the program timed it: courses kept to three decimals, the unit on a course and
// speed of its own. Opening finds it standing and changes nothing; a stored time or course that is not what the
// route gives is re-timed, and that is an edit which also gives the unit its first leg.
TEST_F(WaypointEditorTest, OpeningLeavesARouteThatStandsAsTheFileHoldsIt)
{
    // Each case damages one stored value after the route was timed. A course may differ by what
    // rounding to three decimals takes away, but a time may not differ by even one second.
    const struct {
        const char* what;
        std::function<void(Unit::CMovableUnit&)> spoil;
        bool stands;
    } cases[] = {
        {"as computed", [](Unit::CMovableUnit&) {}, true},
        {"a time a second late",
         [](Unit::CMovableUnit& ship) {
             auto& time = ship.FutureWaypoints[1]->PositionTime;
             time = time->AddSeconds(1);
         },
         false},
        {"a course the route does not give", [](Unit::CMovableUnit& ship) { ship.FutureWaypoints[1]->Course = 31; },
         false},
        {"no time", [](Unit::CMovableUnit& ship) { ship.FutureWaypoints[0]->PositionTime.reset(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ship = Mover<Unit::CSurfaceUnit>({}, {Waypoint({3, 5}, 16), Waypoint({6, 10}, 16)});
        WayPoint::RecalcWaypoints(*ship);
        // The computed course is about 30.96376 and becomes 30.964. An exact comparison on opening
        // would take this small gap for a change and mark each freshly loaded scenario as edited.
        for (const WayPointPtr& point : ship->FutureWaypoints)
            point->Course = std::round(point->Course * 1000) / 1000;
        // Neither value matches the first leg's 30.964 degrees and 16 knots, so the checks below
        // can tell whether the unit was left alone or given its first leg.
        ship->Course = 30;
        ship->Speed = 12;
        c.spoil(*ship);
        // Copied after the damage and before the opening. In the case that stands, both course and
        // time must come back bit for bit, which also shows that the rounded course was not
        // replaced by the full one.
        std::vector<std::pair<double, std::optional<Shell::GameTime>>> stored;
        for (const WayPointPtr& point : ship->FutureWaypoints)
            stored.emplace_back(point->Course, point->PositionTime);

        Status::IsScenarioSaved = true;
        Status::SelectedUnit = ship;
        const auto editor = std::make_unique<WaypointEditor>(ship);
        EXPECT_EQ(Status::IsScenarioSaved, c.stands);
        EXPECT_EQ(editor->Cell(0, E::CourseColumn), QStringLiteral("030.964"));
        if (c.stands) {
            for (std::size_t r = 0; r < stored.size(); ++r) {
                EXPECT_EQ(ship->FutureWaypoints[r]->Course, stored[r].first) << "exactly as stored, row " << r;
                EXPECT_EQ(ship->FutureWaypoints[r]->PositionTime, stored[r].second) << r;
            }
            EXPECT_EQ(ship->Course, 30) << "the unit's own";
            EXPECT_EQ(ship->Speed, 12);
        } else {
            // Each leg is the square root of 34, about 5.831 miles, which at 16 knots takes
            // 1311.96 seconds and is cut to 1311. Whichever waypoint was damaged, the second is
            // again one leg after the first.
            EXPECT_EQ(ship->FutureWaypoints[1]->PositionTime, ship->FutureWaypoints[0]->PositionTime->AddSeconds(1311));
            EXPECT_NEAR(ship->FutureWaypoints[1]->Course, 30.964, 1e-3);
            EXPECT_NEAR(ship->Course, 30.964, 1e-3) << "the first leg's";
            EXPECT_EQ(ship->Speed, 16);
        }
    }
}

TEST_F(WaypointEditorTest, SpeedsBelowZeroFromAFileReachNoArrival)
{
    // The second leg has a good speed of 10 knots but still no arrival, because nothing says when
    // the ship would leave the first waypoint.
    const auto ship = Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 10}, -5), Waypoint({0, 20}, 10)});
    const auto editor = Open(ship);
    EXPECT_EQ(editor->Cell(0, E::ArriveColumn), QStringLiteral("None"));
    EXPECT_EQ(editor->Cell(1, E::ArriveColumn), QStringLiteral("None"));
    EXPECT_EQ(ship->Speed, 0) << "a speed below 0 is taken as 0";
}

TEST_F(WaypointEditorTest, TheDistanceColumnFollowsTheChosenUnit)
{
    const auto ship = Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 0.1}, 10), Waypoint({0, 1.1}, 10)});
    const auto editor = Open(ship);
    // The order matters: each choice must differ from the one before it, or it would be no edit
    // and the saved flag would stay set. The second leg is one mile and shows the factors
    // directly, 2,025.37 yards and 1,852 metres; the first is a tenth of that.
    const struct {
        D unit;
        const char* first;
        const char* second;
    } cases[] = {{D::Yards, "202.537", "2,025.37"}, {D::Metres, "185.2", "1,852"}, {D::NauticalMiles, "0.1", "1"}};
    for (const auto& c : cases) {
        Status::IsScenarioSaved = true;
        editor->ChooseDistance(c.unit);
        EXPECT_EQ(ship->WaypointDistance, c.unit);
        EXPECT_EQ(editor->Cell(0, E::DistanceColumn), QString::fromLatin1(c.first));
        EXPECT_EQ(editor->Cell(1, E::DistanceColumn), QString::fromLatin1(c.second));
        EXPECT_FALSE(Status::IsScenarioSaved);
    }
    Status::IsScenarioSaved = true;
    editor->ChooseDistance(D::NauticalMiles);
    EXPECT_TRUE(Status::IsScenarioSaved) << "the unit it already had: no edit";

    // Written straight to the unit, past the editor, so the new editor can only have learnt it
    // from the unit.
    ship->WaypointDistance = D::Metres;
    const auto reopened = Open(ship);
    EXPECT_EQ(reopened->Cell(0, E::DistanceColumn), QStringLiteral("185.2")) << "opens in the unit's own choice";
}

TEST_F(WaypointEditorTest, TypedTextsGoIntoTheWaypoint)
{
    using Check = std::function<void(const Unit::CSurfaceUnit&, const WaypointEditor&)>;
    const auto at = [](QPointF expected) {
        return Check([expected](const Unit::CSurfaceUnit& ship, const WaypointEditor&) {
            EXPECT_NEAR(ship.FutureWaypoints[0]->Location.x(), expected.x(), 1e-9);
            EXPECT_NEAR(ship.FutureWaypoints[0]->Location.y(), expected.y(), 1e-9);
        });
    };
    const auto cell = [](int column, const char* text) {
        return Check([column, text](const Unit::CSurfaceUnit&, const WaypointEditor& editor) {
            EXPECT_EQ(editor.Cell(0, column), QString::fromLatin1(text));
        });
    };
    // The pointer to member lets one helper serve the assigned value, the ascent and the descent.
    // The assigned value needs it most, since its cell is blank for a ship and would show nothing
    // of what was stored.
    const auto field = [](std::int64_t WayPoint::CWayPoint::*member, std::int64_t value) {
        return Check([member, value](const Unit::CSurfaceUnit& ship, const WaypointEditor&) {
            EXPECT_EQ((*ship.FutureWaypoints[0]).*member, value);
        });
    };
    const auto speed = [](double value) {
        return Check([value](const Unit::CSurfaceUnit& ship, const WaypointEditor&) {
            EXPECT_EQ(ship.FutureWaypoints[0]->Speed, value);
        });
    };
    // X and Y are cut towards zero to whole miles, so 12.7 gives 12 and -3.9 gives -3, while a
    // distance keeps its fraction. Text reading as "nan" counts as 0 and is taken, unlike "ten",
    // which is refused. Speed, ascent and descent have a floor of 0, but an assigned altitude or
    // depth may be negative: -50.8 becomes -50. At 12.5 knots the ten miles take 0.8 hours, hence
    // 12:48.
    const struct {
        int column;
        const char* typed;
        bool taken;
        std::vector<Check> checks;
    } cases[] = {
        {E::XColumn, "12.7", true, {at({12, 10}), cell(E::XColumn, "12")}},
        {E::XColumn, "-3.9", true, {at({-3, 10})}},
        {E::YColumn, "nan", true, {at({0, 0}), cell(E::YColumn, "0")}},
        {E::YColumn, "1,234", true, {at({0, 1234})}},
        {E::DistanceColumn, "4.5", true, {at({0, 4.5}), cell(E::DistanceColumn, "4.5")}},
        {E::CourseColumn, "90", true, {at({10, 0}), cell(E::CourseColumn, "090")}},
        {E::SpeedColumn, "12.5", true, {speed(12.5), cell(E::ArriveColumn, "2024-05-06 12:48:00")}},
        {E::SpeedColumn, "-4", true, {speed(0), cell(E::SpeedColumn, "0"), cell(E::ArriveColumn, "None")}},
        {E::SpeedColumn, "NaN", true, {speed(0), cell(E::SpeedColumn, "0")}},
        {E::AssignedColumn, "12,000", true, {field(&WayPoint::CWayPoint::AssignedAltitudeDepth, 12000)}},
        {E::AssignedColumn, "-50.8", true, {field(&WayPoint::CWayPoint::AssignedAltitudeDepth, -50)}},
        {E::AscentColumn, "1,500", true, {field(&WayPoint::CWayPoint::Ascent, 1500), cell(E::AscentColumn, "1,500")}},
        {E::DescentColumn, "-20", true, {field(&WayPoint::CWayPoint::Descent, 0), cell(E::DescentColumn, "0")}},
        // No number: the cell shows what it showed and the waypoint keeps what it had, never 0.
        {E::XColumn, "", false, {at({0, 10}), cell(E::XColumn, "0")}},
        {E::YColumn, "ten", false, {at({0, 10}), cell(E::YColumn, "10")}},
        {E::SpeedColumn, "fast", false, {speed(10), cell(E::SpeedColumn, "10")}},
        {E::AscentColumn, "1e30", false, {field(&WayPoint::CWayPoint::Ascent, 7)}},
    };
    for (const auto& c : cases) {
        auto first = Waypoint({0, 10}, 10, "A");
        // Neither value is 0, so a refused entry that wrongly stored 0 would be noticed, and
        // typing -20 as descent, which becomes 0, is a real change from 3.
        first->Ascent = 7;
        first->Descent = 3;
        const auto ship = Mover<Unit::CSurfaceUnit>({}, {first, Waypoint({10, 10}, 10, "B")});
        const auto editor = Open(ship);
        Testing::SignalRecorder recorder;
        EXPECT_EQ(editor->setData(editor->index(0, c.column), QString::fromLatin1(c.typed), Qt::EditRole), c.taken)
            << c.column << " " << c.typed;
        for (const Check& check : c.checks)
            check(*ship, *editor);
        // Moving a waypoint changes the leg after it, in course and length, but not the place
        // where that leg ends.
        EXPECT_EQ(ship->FutureWaypoints[1]->Location, QPointF(10, 10)) << "the next waypoint stays where it is";
        EXPECT_EQ(Status::IsScenarioSaved, !c.taken) << c.column << " " << c.typed;
        EXPECT_EQ(recorder.Count("UnitChanged"), c.taken ? 1 : 0) << c.column << " " << c.typed;
    }
}

// A number the files could not hold, or one that puts the waypoint beyond the position limits, is refused with a
// message naming the column; the route stays as it was and still has its integer form.
TEST_F(WaypointEditorTest, AValueTheFilesCannotHoldIsRefusedNamingTheColumn)
{
    // A distance is judged by the place it leads to, not by its own size, which is why its message
    // speaks of X and Y.
    const char* const place = "Distance: That place lies beyond X and Y of -1,000,000 to 1,000,000 nmi.";
    const char* const speed = "Speed (kts): Type a number from 0 to 1,000,000 knots.";
    // The messages use the heading of the kind for the assigned column, altitude for an aircraft
    // and depth for a submarine. A ship's ascent is still named "Ascent (m)", although the heading
    // over that column is a dash. Values such as 1e300 and 9223372036854775807 must be stopped by
    // the range before any conversion to a whole number, which they would overflow.
    const struct {
        Unit::Kind kind;
        int column;
        const char* typed;
        const char* message;
    } cases[] = {
        {Unit::Kind::Surface, E::XColumn, "1e300", "X: Type a number from -1,000,000 to 1,000,000 nmi."},
        {Unit::Kind::Surface, E::XColumn, "9223372036854775807", "X: Type a number from -1,000,000 to 1,000,000 nmi."},
        {Unit::Kind::Vehicle, E::YColumn, "-2000000", "Y: Type a number from -1,000,000 to 1,000,000 nmi."},
        {Unit::Kind::Surface, E::DistanceColumn, "1e300", place},
        {Unit::Kind::LandFormation, E::DistanceColumn, "2000000", place},
        {Unit::Kind::Surface, E::CourseColumn, "abc", "Course (deg): Type a number."},
        {Unit::Kind::Air, E::SpeedColumn, "1e16", speed},
        {Unit::Kind::Air, E::SpeedColumn, "1e300", speed},
        {Unit::Kind::Surface, E::SpeedColumn, "fast", speed},
        {Unit::Kind::Air, E::AssignedColumn, "1e16", "Assign Alt (m): Type a whole number from -1,000,000 to 1,000,000 m."},
        {Unit::Kind::Subsurface, E::AssignedColumn, "9223372036854775807",
         "Asgn Depth (m): Type a whole number from -1,000,000 to 1,000,000 m."},
        {Unit::Kind::Surface, E::AscentColumn, "1e7", "Ascent (m): Type a whole number from -1,000,000 to 1,000,000 m."},
        {Unit::Kind::Air, E::DescentColumn, "-1e300",
         "Descent (m): Type a whole number from -1,000,000 to 1,000,000 m."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " \"" + c.typed + '"');
        // The kind is known only at run time, so the unit comes from the factory as a general unit
        // and needs the cast to reach its route. It must also be put into the unit list by hand.
        const auto unit = std::dynamic_pointer_cast<Unit::CMovableUnit>(Unit::MakeUnit(c.kind));
        ASSERT_NE(unit, nullptr);
        UnitArray.push_back(unit);
        unit->FutureWaypoints = {Waypoint({0, 10}, 10, "A"), Waypoint({10, 10}, 10, "B")};
        const auto editor = Open(unit);
        // Comparing the saved form of each waypoint catches a change in any field that is written,
        // times and courses included, and proves that the route can still be saved after the
        // refusal.
        const auto written = [&] {
            std::vector<std::string> texts;
            for (const WayPointPtr& point : unit->FutureWaypoints)
                texts.push_back(WayPoint::SaveWaypoint(point).dump());
            return texts;
        };
        const std::vector<std::string> before = written();
        const QString shown = editor->Cell(0, c.column);
        QStringList refusals;
        // Connected before the edit. The row and column are checked inside the handler, and the
        // later list comparison also proves that the signal came exactly once.
        QObject::connect(editor.get(), &WaypointEditor::Refused, [&](int row, int column, const QString& why) {
            EXPECT_EQ(row, 0);
            EXPECT_EQ(column, c.column);
            refusals << why;
        });

        EXPECT_FALSE(editor->setData(editor->index(0, c.column), QString::fromLatin1(c.typed), Qt::EditRole));
        EXPECT_EQ(refusals, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(editor->Cell(0, c.column), shown);
        EXPECT_EQ(written(), before);
        EXPECT_TRUE(Status::IsScenarioSaved);
    }
}

TEST_F(WaypointEditorTest, ANameIsStoredAsTypedWithoutRetimingAndAnUnchangedValueIsNoEdit)
{
    auto first = Waypoint({0, 10}, 10, "A");
    const auto ship = Mover<Unit::CSurfaceUnit>({}, {first});
    const auto editor = Open(ship);
    first->PositionTime.reset(); // a recompute would give it back
    // In a name column "NAN" is plain text; it is not read as the number that a coordinate or
    // speed cell would make of it. The time removed above stays missing, which shows that a name
    // does not recompute the route.
    EXPECT_TRUE(editor->CellAction(0, E::NameColumn, QStringLiteral("NAN")));
    EXPECT_EQ(first->Name, QStringLiteral("NAN"));
    EXPECT_FALSE(first->PositionTime.has_value());
    EXPECT_FALSE(Status::IsScenarioSaved);

    // The value equals the 10 already stored, yet the cell keeps the typed form and the route is
    // timed again, so the time removed above returns as ten miles at 10 knots.
    EXPECT_TRUE(editor->CellAction(0, E::SpeedColumn, QStringLiteral("10.0")));
    EXPECT_EQ(editor->Cell(0, E::SpeedColumn), QStringLiteral("10.0")) << "kept as typed: it reads as the value";
    EXPECT_EQ(first->PositionTime, Status::CurrentPositionTime.AddSeconds(3600)) << "a speed retimes the route";
    Status::IsScenarioSaved = true;
    editor->CellAction(0, E::XColumn, QStringLiteral("0.4"));
    EXPECT_TRUE(Status::IsScenarioSaved) << "0.4 is cut to the 0 it was";
    // Arrival is computed and cannot be typed, and a row beyond the route is turned down instead
    // of reaching past the end of the list.
    EXPECT_FALSE(editor->CellAction(0, E::ArriveColumn, QStringLiteral("2030-01-01 00:00:00")));
    EXPECT_FALSE(editor->CellAction(3, E::NameColumn, QStringLiteral("no row")));
}

TEST_F(WaypointEditorTest, DistanceAndCourseCellsMoveTheWaypointAlongItsLeg)
{
    // Typed distances are converted from the chosen unit, so 2,025.37 yards and 1852 metres both
    // land one mile out. A course turns the leg about its start, using the length the cell shows:
    // 1.23456 miles shows as 1.235, so heading 180 from (0, 10) ends at 8.765 and not at 8.76544.
    const struct {
        D unit;
        int row;
        int column;
        const char* typed;
        QPointF expected;
    } cases[] = {
        {D::Yards, 0, E::DistanceColumn, "2,025.37", {0, 1}},
        {D::Metres, 0, E::DistanceColumn, "1852", {0, 1}},
        {D::NauticalMiles, 0, E::DistanceColumn, "1", {0, 1}},
        {D::NauticalMiles, 1, E::DistanceColumn, "0", {0, 10}},     // onto the waypoint before
        {D::NauticalMiles, 1, E::DistanceColumn, "-2", {-2, 10}},   // along the leg's course, backward
        {D::NauticalMiles, 1, E::CourseColumn, "180", {0, 8.765}},  // the leg keeps the length shown
        {D::Yards, 0, E::CourseColumn, "270", {-10, 0}},
    };
    for (const auto& c : cases) {
        const auto ship = Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 10}, 10), Waypoint({1.23456, 10}, 10)});
        ship->WaypointDistance = c.unit;
        const auto editor = Open(ship);
        ASSERT_TRUE(editor->CellAction(c.row, c.column, QString::fromLatin1(c.typed)));
        const QPointF got = ship->FutureWaypoints[c.row]->Location;
        EXPECT_NEAR(got.x(), c.expected.x(), 1e-9) << c.row << " " << c.typed;
        EXPECT_NEAR(got.y(), c.expected.y(), 1e-9) << c.row << " " << c.typed;
    }
}

TEST_F(WaypointEditorTest, AddWaypointPrimesItsRowFromTheUnitOrTheLastRow)
{
    // The speed has more decimals than its cell shows: the row reads 250.3 while the new waypoint
    // must keep 250.26.
    auto air = Mover<Unit::CAirUnit>({}, {}, 250.26);
    air->AssignedAltitude = 12000;
    air->RateOfClimb = 1500;
    air->RateOfDescent = 1200;
    auto sub = Mover<Unit::CSubsurfaceUnit>({});
    sub->AssignedDepth = 300;
    sub->RateOfAscent = -10; // a rate below 0 would never reach the depth
    sub->RateOfDescent = 20;
    auto routedAir = Mover<Unit::CAirUnit>({}, {Waypoint({0, 1}, 480)});
    auto routedShip = Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 1}, 12.5)});
    // The loop copies pointers, not waypoints, so these values reach the two routes. They differ
    // from what the units themselves hold, which shows that a last row takes precedence over the
    // unit.
    for (const auto& point : {routedAir->FutureWaypoints[0], routedShip->FutureWaypoints[0]}) {
        point->AssignedAltitudeDepth = 9000;
        point->Ascent = 5;
        point->Descent = 6;
    }
    const struct {
        Unit::MovableUnitPtr unit;
        double speed;
        std::int64_t assigned, ascent, descent;
        const char* cells[4]; // speed, assigned, ascent, descent
    } cases[] = {
        {air, 250.26, 12000, 1500, 1200, {"250.3", "12,000", "1,500", "1,200"}},
        {sub, 0, 300, 0, 20, {"0", "300", "0", "20"}},
        {Mover<Unit::CSurfaceUnit>({}, {}, 8), 8, 0, 0, 0, {"8", "0", "0", "0"}},
        {routedAir, 480, 9000, 5, 6, {"480", "9,000", "5", "6"}},
        {routedShip, 12.5, 0, 5, 6, {"12.5", "0", "5", "6"}}, // the last row's assigned value is not the ship's
    };
    for (const auto& c : cases) {
        const auto editor = Open(c.unit);
        const int rows = editor->rowCount();
        editor->PushAddWP();
        ASSERT_TRUE(editor->IsAdding());
        ASSERT_EQ(editor->rowCount(), rows + 1);
        // A reference to the global, not a copy: the waypoint being added is simply the selected
        // one until it is committed.
        const auto& pending = Status::SelectedWaypoint;
        ASSERT_NE(pending, nullptr);
        EXPECT_EQ(pending->Speed, c.speed) << "the unit's exact speed, or the last row's";
        EXPECT_EQ(pending->AssignedAltitudeDepth, c.assigned);
        EXPECT_EQ(pending->Ascent, c.ascent);
        EXPECT_EQ(pending->Descent, c.descent);
        const int columns[] = {E::SpeedColumn, E::AssignedColumn, E::AscentColumn, E::DescentColumn};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(editor->Cell(rows, columns[k]), QString::fromLatin1(c.cells[k])) << k;
        EXPECT_TRUE(Status::IsAddingWaypoint);
        // All four buttons are off while a waypoint is pending, so no second one can be started
        // and the route cannot be altered under it.
        EXPECT_EQ(editor->ButtonStates(), (WaypointEditor::Buttons{false, false, false, false}));
        EXPECT_EQ(c.unit->FutureWaypoints.size(), std::size_t(rows)) << "not in the route before its commit";
    }
}

TEST_F(WaypointEditorTest, AGroupedLastRowIsReadBackInTheUserLocale)
{
    auto air = Mover<Unit::CAirUnit>({}, {Waypoint({0, 1}, 1234.5)});
    const auto editor = Open(air);
    // The last row now holds grouped text, and the new row is filled from it. A reader that
    // stopped at the comma would get 12 and 2, so the text must be read in the same locale that
    // wrote it.
    ASSERT_TRUE(editor->CellAction(0, E::AssignedColumn, QStringLiteral("12,000")));
    ASSERT_TRUE(editor->CellAction(0, E::AscentColumn, QStringLiteral("2,500")));
    editor->PushAddWP();
    EXPECT_EQ(Status::SelectedWaypoint->AssignedAltitudeDepth, 12000) << "not 12";
    EXPECT_EQ(Status::SelectedWaypoint->Ascent, 2500);
    EXPECT_EQ(Status::SelectedWaypoint->Speed, 1234.5);
    // The commit reads the pending row's cells once more, which is a second place where a grouped
    // number could be cut short.
    editor->UpdateAddWaypoint();
    editor->AddNewWaypoint();
    EXPECT_EQ(air->FutureWaypoints.back()->AssignedAltitudeDepth, 12000) << "read back at the commit too";
}

TEST_F(WaypointEditorTest, ThePreviewFollowsThePointerAndThePressCommitsWhatItShows)
{
    // With no row before it, the new waypoint takes the ship's speed, and at 0 it has no arrival.
    // The distance in this row has no group separator, 6076.11 or 5556, where a row of the route
    // would show one. The last case lies at 45.12345 degrees and is stored as 45.123, because the
    // commit keeps the course the user saw.
    const struct {
        QPointF pointer;
        D unit;
        double speed;
        const char* cells[5]; // X, Y, Distance, Course, Arrive
        double storedCourse;
    } cases[] = {
        {{0, 5}, D::NauticalMiles, 10, {"0", "5", "5", "000", "2024-05-06 12:30:00"}, 0},
        {{3, 0}, D::Yards, 10, {"3", "0", "6076.11", "090", "2024-05-06 12:18:00"}, 90},
        {{3, 0}, D::Metres, 10, {"3", "0", "5556", "090", "2024-05-06 12:18:00"}, 90},
        {{0, 5}, D::NauticalMiles, 0, {"0", "5", "5", "000", "None"}, 0},
        {CourseVector(45.12345) * 2, D::NauticalMiles, 10, {"1.4173", "1.4112", "2", "045.123", "2024-05-06 12:12:00"},
         45.123},
    };
    for (const auto& c : cases) {
        const auto ship = Mover<Unit::CSurfaceUnit>({}, {}, c.speed);
        ship->WaypointDistance = c.unit;
        const auto editor = Open(ship);
        editor->PushAddWP();
        const WayPointPtr pending = Status::SelectedWaypoint;
        // Stands in for the pointer moving on the map: the place is written to the pending
        // waypoint first, then the editor is told to refresh its row.
        pending->Location = c.pointer;
        editor->UpdateAddWaypoint();
        const int columns[] = {E::XColumn, E::YColumn, E::DistanceColumn, E::CourseColumn, E::ArriveColumn};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(editor->Cell(0, columns[k]), QString::fromLatin1(c.cells[k])) << k;
        EXPECT_TRUE(ship->FutureWaypoints.empty());

        editor->AddNewWaypoint();
        // The very object that was previewed goes into the route, so the pointers must match and
        // not just the values.
        ASSERT_EQ(ship->FutureWaypoints, std::vector<WayPointPtr>{pending});
        EXPECT_NEAR(pending->Course, c.storedCourse, 1e-12) << "the bearing as shown";
        EXPECT_EQ(pending->PositionTime.has_value(), c.speed > 0);
        // Here opening and committing differ: timing a route on opening gives the unit its first
        // leg's course, but this commit leaves 0 even where the new leg runs at 090.
        EXPECT_EQ(ship->Course, 0) << "the commit leaves the unit's own course";
        EXPECT_FALSE(Status::IsAddingWaypoint);
        EXPECT_EQ(Status::SelectedWaypoint, nullptr);
        EXPECT_EQ(editor->ButtonStates(), (WaypointEditor::Buttons{true, true, true, false}));
        EXPECT_EQ(editor->rowCount(), 1);
    }
}

TEST_F(WaypointEditorTest, AddingTwiceAppendsTwoAndTheRowsIgnoreClicksMeanwhile)
{
    const auto ship = Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 1}, 10, "A")});
    const auto editor = Open(ship);
    editor->PushAddWP();
    EXPECT_EQ(editor->CellClick(0, E::NameColumn), WaypointEditor::Click::Ignored);
    // Row 1 is the pending waypoint's own row, and it ignores clicks just as the rows of the route
    // do.
    EXPECT_EQ(editor->CellClick(1, E::NameColumn), WaypointEditor::Click::Ignored);
    EXPECT_FALSE(editor->CellAction(0, E::NameColumn, QStringLiteral("B")));
    // Pressing outside the rows normally clears the selection, as at the end of this test. While
    // adding, the selection is the pending waypoint, and clearing it would lose it.
    editor->PressAt(-1);
    EXPECT_NE(Status::SelectedWaypoint, nullptr) << "the pending waypoint stays selected";
    EXPECT_FALSE(editor->flags(editor->index(0, E::NameColumn)).testFlag(Qt::ItemIsEditable));
    Status::SelectedWaypoint->Location = QPointF(0, 2);
    // Committed without a preview, so the row's cells never showed this place. The location must
    // be taken from the waypoint itself, or the new point would not end up at (0, 2).
    editor->AddNewWaypoint();
    editor->PushAddWP();
    Status::SelectedWaypoint->Location = QPointF(0, 3);
    editor->UpdateAddWaypoint();
    editor->AddNewWaypoint();
    ASSERT_EQ(ship->FutureWaypoints.size(), 3u);
    EXPECT_EQ(ship->FutureWaypoints[2]->Location, QPointF(0, 3));
    EXPECT_EQ(ship->FutureWaypoints[1]->Location, QPointF(0, 2)) << "where it was put, though it was not previewed";
    EXPECT_EQ(editor->Cell(2, E::DistanceColumn), QStringLiteral("1"));
    // The arrival cell cannot be edited, so a click on it selects the row and its waypoint. A
    // click on a cell that takes text, such as the speed, starts an edit instead.
    EXPECT_EQ(editor->CellClick(2, E::ArriveColumn), WaypointEditor::Click::Selects);
    EXPECT_EQ(Status::SelectedWaypoint, ship->FutureWaypoints[2]);
    EXPECT_EQ(editor->SelectedRow(), 2);
    EXPECT_EQ(editor->CellClick(0, E::SpeedColumn), WaypointEditor::Click::Edits);
    editor->PressAt(-1);
    EXPECT_EQ(Status::SelectedWaypoint, nullptr);
    EXPECT_EQ(editor->SelectedRow(), -1);
}

TEST_F(WaypointEditorTest, DraggingARowReordersTheRouteAndRetimesIt)
{
    // The target is the row's place after the move: taking A from 0 to 2 gives B C A. A move onto
    // itself, or with either end outside rows 0 to 2, leaves the route alone and announces
    // nothing.
    const struct {
        int from, to;
        const char* order;
        bool moved;
    } cases[] = {
        {0, 2, "B C A", true}, {2, 0, "C A B", true}, {1, 2, "A C B", true},
        {1, 1, "A B C", false}, {0, 3, "A B C", false}, {-1, 0, "A B C", false},
    };
    for (const auto& c : cases) {
        const auto ship =
            Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 1}, 10, "A"), Waypoint({0, 3}, 10, "B"), Waypoint({0, 6}, 10, "C")});
        const auto editor = Open(ship);
        Testing::SignalRecorder recorder;
        editor->DragReorderRows(c.from, c.to);
        EXPECT_EQ(Names(*ship).join(u' '), QString::fromLatin1(c.order)) << c.from << " to " << c.to;
        EXPECT_EQ(recorder.Count("UnitChanged"), c.moved ? 1 : 0);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(editor->Cell(r, E::NameColumn), ship->FutureWaypoints[r]->Name) << "row r is waypoint r";
        // The selection follows the dragged row to its new place, so what is highlighted is still
        // the same waypoint.
        if (c.moved) {
            EXPECT_EQ(editor->SelectedRow(), c.to);
        }
    }
    // Dragging the first of three to the end: the new first leg runs from the unit, every time follows.
    const auto ship =
        Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 1}, 10, "A"), Waypoint({0, 3}, 10, "B"), Waypoint({0, 6}, 10, "C")});
    const auto editor = Open(ship);
    editor->DragReorderRows(0, 2);
    // The route is now B, C, A at Y of 3, 6 and 1. The first two legs are three miles each, 18
    // minutes at 10 knots, and the last runs five miles back south in 30 minutes, so it arrives
    // after 66 minutes.
    EXPECT_EQ(editor->Cell(0, E::DistanceColumn), QStringLiteral("3"));
    const int threeMiles = 18 * 60;
    EXPECT_EQ(editor->Cell(0, E::ArriveColumn), After(threeMiles));
    EXPECT_EQ(editor->Cell(2, E::CourseColumn), QStringLiteral("180"));
    EXPECT_EQ(editor->Cell(2, E::ArriveColumn), After(2 * threeMiles + 30 * 60));
}

TEST_F(WaypointEditorTest, DeletingOneOrAllWaypoints)
{
    // A waypoint already passed is there to show that deleting all clears only the route ahead.
    auto past = Waypoint({-1, 0}, 5, "past");
    const auto ship = Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 1}, 10, "A"), Waypoint({0, 3}, 10, "B")});
    ship->PastWaypoints = {past};
    const auto editor = Open(ship);
    Testing::SignalRecorder recorder;
    editor->DeleteWaypoint(-1);
    EXPECT_EQ(ship->FutureWaypoints.size(), 2u);
    EXPECT_TRUE(recorder.changes.empty()) << "no row selected: nothing to delete";

    // The arrival column is clicked because it selects without starting an edit, which leaves the
    // row ready to delete.
    editor->CellClick(0, E::ArriveColumn);
    editor->DeleteWaypoint(editor->SelectedRow());
    EXPECT_EQ(Names(*ship), QStringList{"B"});
    // B was two miles beyond A; with A gone its leg starts at the unit, so the distance becomes 3
    // and the rows after a deleted one cannot keep their old figures.
    EXPECT_EQ(editor->Cell(0, E::DistanceColumn), QStringLiteral("3")) << "measured from the unit now";
    EXPECT_EQ(editor->SelectedRow(), -1);
    EXPECT_EQ(Status::SelectedWaypoint, nullptr);
    EXPECT_FALSE(Status::IsScenarioSaved);

    Status::IsScenarioSaved = true;
    editor->DeleteAllWaypoints();
    EXPECT_TRUE(ship->FutureWaypoints.empty());
    EXPECT_EQ(editor->rowCount(), 0);
    EXPECT_EQ(ship->PastWaypoints, std::vector<WayPointPtr>{past});
    EXPECT_FALSE(Status::IsScenarioSaved);
    EXPECT_TRUE(editor->ButtonStates().AddWaypoint && editor->ButtonStates().Import);

    Status::IsScenarioSaved = true;
    editor->DeleteAllWaypoints();
    EXPECT_TRUE(Status::IsScenarioSaved) << "nothing left to delete: no edit";
}

TEST_F(WaypointEditorTest, TheEditorFillsTheCanvasHooksOnlyWhileOpen)
{
    const auto ship = Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 1}, 10)});
    auto editor = Open(ship);
    // Held by reference, so after the editor is destroyed the same name shows what the hooks have
    // become.
    const Display::CanvasEditorHooks& hooks = Display::CanvasEditors();
    ASSERT_TRUE(hooks.AddNewWaypoint && hooks.UpdateAddWaypoint && hooks.RecalcWaypoints && hooks.HighlightWaypointRow);
    hooks.HighlightWaypointRow(0);
    EXPECT_EQ(editor->SelectedRow(), 0);
    // The canvas moves the waypoint itself and then calls the hook; without that call the cell
    // would go on showing the old Y.
    ship->FutureWaypoints[0]->Location = QPointF(0, 2); // dragged on the map
    hooks.RecalcWaypoints();
    EXPECT_EQ(editor->Cell(0, E::YColumn), QStringLiteral("2"));
    hooks.HighlightWaypointRow(-1);
    EXPECT_EQ(editor->SelectedRow(), -1);
    // The hooks lead into the editor, so its destruction must empty all four; one left filled
    // would have the canvas call an object that no longer exists.
    editor.reset();
    EXPECT_FALSE(hooks.AddNewWaypoint || hooks.UpdateAddWaypoint || hooks.RecalcWaypoints ||
                 hooks.HighlightWaypointRow);
    EXPECT_FALSE(Status::IsWaypointWindowOpen);
}

TEST_F(WaypointEditorTest, TheRowsShowTheRouteWhateverElseChangedIt)
{
    const auto ship = Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 1}, 10, "A"), Waypoint({0, 2}, 10, "B")});
    const auto editor = Open(ship);
    // The swap and the new waypoint are made behind the editor's back, and only MarkEdited tells
    // it. The order is then B, A, C, so the last leg runs from Y 1 to Y 4 and is 3 miles; rows
    // still in the old order would give 2.
    std::swap(ship->FutureWaypoints[0], ship->FutureWaypoints[1]);
    ship->FutureWaypoints.push_back(Waypoint({0, 4}, 10, "C"));
    MarkEdited(ship);
    ASSERT_EQ(editor->rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(editor->Cell(r, E::NameColumn), ship->FutureWaypoints[r]->Name);
    EXPECT_EQ(editor->Cell(2, E::DistanceColumn), QStringLiteral("3"));
}

TEST_F(WaypointEditorTest, ADeletedUnitOrAResetClosesTheEditorAndKeepsWhatWasWritten)
{
    // Both ways of losing the unit must end alike: the editor closes itself and says so once,
    // although the test still keeps the unit and the editor alive.
    for (const bool reset : {false, true}) {
        const auto ship = Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 1}, 10, "A")});
        const auto editor = Open(ship);
        int gone = 0;
        QObject::connect(editor.get(), &WaypointEditor::Gone, [&] { ++gone; });
        editor->CellAction(0, E::NameColumn, QStringLiteral("kept"));
        editor->PushAddWP();
        if (reset)
            Reset();
        else
            MarkDeleted(ship);
        EXPECT_EQ(gone, 1);
        EXPECT_TRUE(editor->IsClosed());
        EXPECT_FALSE(Status::IsWaypointWindowOpen);
        EXPECT_FALSE(Status::IsAddingWaypoint);
        EXPECT_EQ(Status::SelectedWaypoint, nullptr) << "the pending waypoint is dropped";
        // The name typed earlier went into the waypoint at once, so closing has nothing left to
        // write and nothing to undo; the pending waypoint never joined the route.
        EXPECT_EQ(Names(*ship), QStringList{"kept"});
        EXPECT_FALSE(Display::CanvasEditors().AddNewWaypoint);
        // The editor object outlives its closing here, so late calls can still reach it. They must
        // not set the adding flag, since the hooks that would commit or drop a waypoint are
        // already empty.
        editor->PushAddWP();
        EXPECT_FALSE(Status::IsAddingWaypoint) << "a closed editor does nothing";
    }
}

TEST_F(WaypointEditorTest, OkDropsThePendingWaypointAndTheSelection)
{
    const auto ship = Mover<Unit::CSurfaceUnit>({}, {Waypoint({0, 1}, 10)});
    const auto editor = Open(ship);
    editor->PushAddWP();
    editor->PushOK();
    EXPECT_FALSE(Status::IsAddingWaypoint);
    EXPECT_EQ(Status::SelectedWaypoint, nullptr);
    // OK lets go of the unit as well as the waypoint. The route keeps its single waypoint and the
    // scenario stays saved, because a waypoint that was never committed is no edit when it is
    // dropped.
    EXPECT_EQ(Status::SelectedUnit, nullptr);
    EXPECT_EQ(ship->FutureWaypoints.size(), 1u);
    EXPECT_EQ(editor->rowCount(), 1);
    EXPECT_TRUE(Status::IsScenarioSaved);
}

} // namespace
