// Presses, drags, releases, moves and the wheel on the map canvas, by the modes in force; and the first waypoint
// of a unit put down at a new place.
#include "Builders.h"
#include "SignalRecorder.h"
#include "ViewFixture.h"
#include "canvas/CanvasContextMenu.h"
#include "canvas/CanvasEditors.h"
#include "canvas/CanvasMouse.h"
#include "model/UnitPlacement.h"
#include "movement/WayPoint.h"
#include "shell/App.h"
#include "view/Measurement.h"
#include "view/ScreenTransform.h"

namespace {

namespace D = Game::Display;
using Press = D::CanvasMouse::Press;

const QSize Canvas(926, 672);

// Game::Status, Measurement, Formations and the cursor point are globals, so whatever a test
// leaves set would leak into the next one. GoogleTest builds a fresh fixture for each test, and
// TearDown puts the globals listed there back, even after a failed ASSERT.
class CanvasMouseTest : public Testing::CanvasOriginTest {
protected:
    void SetUp() override
    {
        CanvasOriginTest::SetUp();
        Game::Status::IsScenarioLoaded = true;
        // Starting as saved lets a test see that an action changed the scenario: the relocation
        // test expects this flag to stay true on the grab and turn false on the drag.
        Game::Status::IsScenarioSaved = true;
    }
    void TearDown() override
    {
        Game::Status::IsScenarioLoaded = false;
        Game::Status::Phase = Game::Status::PlottingPhase;
        Game::Status::IsUnitWindowOpen = Game::Status::IsWaypointWindowOpen = false;
        Game::Status::IsCopyMode = Game::Status::IsRelocateMode = false;
        Measurement::IsAddMode = Measurement::IsMeasuring = false;
        Measurement::MeasurementArray.clear();
        Measurement::NewMeasurement = nullptr;
        Formations::CurrentMember = nullptr;
        Formations::CurrentFormation = nullptr;
        Formations::FormationArray.clear();
        // The hooks a test installs capture its local variables by reference, and those are gone
        // once the test body returns. Dropping the hooks here keeps a later call from reaching
        // them.
        D::CanvasEditors() = {};
        App::ResetControlOptions();
        CanvasOriginTest::TearDown();
    }
    // Shorthand for a press on the 926 by 672 canvas. The flags default to a plain press:
    // contextual stands for the click that asks for the menu, shift for a held Shift key.
    D::MouseResult Down(int x, int y, bool contextual = false, bool shift = false)
    {
        return mouse.Down(Press{x, y, contextual, shift}, Canvas);
    }

    // One object serves Down, Drag and Up, because the press decides what the following drag acts
    // on and the release ends it.
    D::CanvasMouse mouse;
};

TEST_F(CanvasMouseTest, PressesAreIgnoredWithoutAScenarioDuringAMoveAndWithAnEditorOpen)
{
    At(100, 100);
    // Each flag is flipped alone and put back at the end of its round, so a round tests one reason
    // to refuse the press. The scenario goes from loaded to not loaded, then the unit window from
    // closed to open.
    for (bool* state : {&Game::Status::IsScenarioLoaded, &Game::Status::IsUnitWindowOpen}) {
        const bool was = *state;
        *state = !was;
        const D::MouseResult result = Down(100, 100);
        EXPECT_FALSE(result.Claimed);
        EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
        *state = was;
    }
    Game::Status::Phase = Game::Status::MovementPhase;
    EXPECT_FALSE(Down(100, 100).Claimed);
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
    // The press was at x 100, so a 0 here means it was refused before the cursor point was
    // updated.
    EXPECT_EQ(D::Cursor::ScreenX, 0) << "not even the cursor point moved";
}

TEST_F(CanvasMouseTest, APressSelectsTheUnitUnderItAndHidesTheCursorPoint)
{
    const auto unit = At(100, 100);
    Testing::SignalRecorder changes;
    D::ShowCursor = true;
    // The press is 4 pixels right of the unit's centre and 2 above it, so selection works within a
    // tolerance and not only on the exact point.
    const D::MouseResult result = Down(104, 98);
    EXPECT_FALSE(result.Claimed) << "no drag follows a selection";
    EXPECT_TRUE(result.Repaint);
    EXPECT_EQ(Game::Status::SelectedUnit, unit);
    EXPECT_FALSE(D::ShowCursor);
    EXPECT_EQ(D::Cursor::ScreenX, 104) << "the cursor point still moved to the press";
    EXPECT_EQ(changes.Count(QStringLiteral("SelectionChanged")), 1);
}

TEST_F(CanvasMouseTest, APressOnAFormationMemberMakesItsMembershipCurrent)
{
    const auto centre = At(100, 100);
    const auto escort = At(200, 100);
    auto formation = Testing::MakeFormation(QStringLiteral("TF 1"), {{centre, 0, 0, true}, {escort, 90, 100}},
                                            Clock(), Clock().AddSeconds(3600));
    Formations::FormationArray.push_back(formation);
    Down(200, 100);
    EXPECT_EQ(Formations::CurrentFormation, formation);
    ASSERT_NE(Formations::CurrentMember, nullptr);
    // The member refers to its unit weakly, so it has to be locked before the two can be compared.
    EXPECT_EQ(Formations::CurrentMember->Unit.lock(), escort);
    // Nothing stands at (500, 500), so this press must clear the membership that the press before
    // it made current.
    Down(500, 500);
    EXPECT_EQ(Formations::CurrentMember, nullptr);
}

TEST_F(CanvasMouseTest, APressOnEmptyMapDeselectsAndShowsTheCursorPoint)
{
    Formations::CurrentMember = std::make_shared<Formations::cFormationMember>();
    Formations::IsFormationWindowOpen = true;
    Testing::SignalRecorder changes;
    Down(400, 300);
    // TearDown does not reset this flag, so it is put back right after the press, before the
    // checks.
    Formations::IsFormationWindowOpen = false;
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
    EXPECT_EQ(Formations::CurrentMember, nullptr);
    // The test selects no unit beforehand, so the signal announces the dropped formation member.
    EXPECT_EQ(changes.Count(QStringLiteral("SelectionChanged")), 1) << "the open formation editor follows it";
    EXPECT_TRUE(D::ShowCursor);
    EXPECT_EQ(std::pair(D::Cursor::ScreenX, D::Cursor::ScreenY), std::pair(400, 300));
}

TEST_F(CanvasMouseTest, AContextualPressOnEmptyMapCentresThereAndAShiftPressKeepsTheSelection)
{
    // The map point under (100, 50) moves to the middle of the canvas, (463, 336). From offsets of
    // 0 that gives 463 - 100 = 363 and 336 - 50 = 286, and the cursor point travels along to the
    // middle.
    Down(100, 50, true);
    EXPECT_EQ(D::OffsetX, 363) << "926 / 2 - 100";
    EXPECT_EQ(D::OffsetY, 286);
    EXPECT_EQ(std::pair(D::Cursor::ScreenX, D::Cursor::ScreenY), std::pair(463, 336));

    // With the offsets left by the centring, map point (0, 0) now lies at canvas (363, 286), well
    // away from the Shift press at (600, 400). That press therefore hits empty map, where a plain
    // one would deselect.
    const auto unit = Add(QPointF(0, 0));
    Game::Status::SelectedUnit = unit;
    D::ShowCursor = false;
    const D::MouseResult shift = Down(600, 400, false, true);
    EXPECT_TRUE(shift.Claimed);
    EXPECT_TRUE(D::ShowCursor);
    EXPECT_EQ(Game::Status::SelectedUnit, unit);
    EXPECT_FALSE(mouse.Drag(610, 410).Repaint) << "the drag only moves the cursor point";
    EXPECT_EQ(D::Cursor::ScreenX, 610);
    EXPECT_EQ(D::OffsetX, 363) << "no drag pans the map";
}

TEST_F(CanvasMouseTest, AContextualPressInCopyModeOnlyDropsTheSelection)
{
    const auto unit = At(100, 100);
    Game::Status::SelectedUnit = unit;
    Game::Status::IsCopyMode = true;
    // The press lands exactly on the unit and still deselects it. Copy mode has to survive the
    // press, since the menu that follows offers the paste.
    EXPECT_TRUE(Down(100, 100, true).Claimed);
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
    EXPECT_TRUE(D::ShowCursor);
    EXPECT_TRUE(Game::Status::IsCopyMode);
    EXPECT_EQ(D::OffsetX, 0) << "not centred";
}

TEST_F(CanvasMouseTest, InAddModeAPlainPressMeasuresAndAContextualOneDoesNot)
{
    Measurement::IsAddMode = true;
    // The contextual press must leave add mode armed, so that the plain press after it can still
    // start the measurement.
    Down(200, 200, true);
    EXPECT_TRUE(Measurement::IsAddMode);
    EXPECT_TRUE(Measurement::MeasurementArray.empty());

    EXPECT_TRUE(Down(200, 200).Claimed);
    EXPECT_FALSE(Measurement::IsAddMode);
    EXPECT_TRUE(Measurement::IsMeasuring);
    EXPECT_FALSE(D::ShowCursor);
    // The drag runs from (200, 200) to (200, 100). That is 100 pixels, or 100 miles at one pixel
    // per mile.
    const D::MouseResult drag = mouse.Drag(200, 100);
    EXPECT_EQ(drag.Pointer, Qt::DragCopyCursor);
    ASSERT_EQ(Measurement::MeasurementArray.size(), 1u);
    EXPECT_DOUBLE_EQ(Measurement::MeasurementArray.front()->Range, 100);
    mouse.Up();
    EXPECT_FALSE(Measurement::IsMeasuring);
    // The release lets go of the measurement in progress but leaves the finished one in the array.
    EXPECT_EQ(Measurement::NewMeasurement, nullptr);
    EXPECT_EQ(Measurement::MeasurementArray.size(), 1u);
}

TEST_F(CanvasMouseTest, RelocatingKeepsTheGrabPointUnderThePointerAndEndsWithTheRelease)
{
    // The cast is unchecked and relies on At making a surface unit; the course and the waypoints
    // are reached through it.
    const auto unit = std::static_pointer_cast<Game::Unit::CSurfaceUnit>(At(100, 100));
    auto waypoint = std::make_shared<Game::WayPoint::CWayPoint>();
    waypoint->Location = QPointF(300, -100);
    waypoint->Speed = 20;
    unit->FutureWaypoints.push_back(waypoint);
    Game::Status::SelectedUnit = unit;
    Game::Status::IsRelocateMode = true;

    EXPECT_TRUE(Down(103, 102).Claimed);
    // The offset is the press minus the unit's canvas position: 103 - 100 and 102 - 100. Each drag
    // subtracts it, so the unit does not jump to put its centre under the pointer.
    EXPECT_EQ(mouse.MouseOffset, QPointF(3, 2));
    EXPECT_TRUE(Game::Status::IsScenarioSaved) << "a grab alone moves nothing";
    EXPECT_EQ(mouse.Drag(253, 102).Pointer, Qt::SizeAllCursor);
    // 253 - 3 = 250 and 102 - 2 = 100. Canvas y grows downward and map y upward, hence the -100.
    EXPECT_EQ(unit->Location, QPointF(250, -100));
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    EXPECT_NEAR(unit->Course, 90, 1e-9) << "heading for its first waypoint";
    // The first waypoint is 300 - 250 = 50 miles due east. At 20 knots that takes 2.5 hours, or
    // 9000 seconds.
    EXPECT_EQ(waypoint->PositionTime, Clock().AddSeconds(9000)) << "50 miles at 20 knots";

    mouse.Up();
    EXPECT_FALSE(Game::Status::IsRelocateMode);
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
}

TEST_F(CanvasMouseTest, ADraggedWaypointKeepsItsGrabOffset)
{
    D::ZoomScale = 4;
    D::OffsetX = 400;
    D::OffsetY = 300;
    const auto unit = Add(QPointF(0, 0));
    auto waypoint = std::make_shared<Game::WayPoint::CWayPoint>();
    // At zoom 4 the canvas point is 400 + 4 * 10 = 440 and 300 - 4 * 5 = 280.
    waypoint->Location = QPointF(10, 5); // canvas (440, 280)
    unit->FutureWaypoints.push_back(waypoint);
    Game::Status::SelectedUnit = unit;
    Game::Status::IsWaypointWindowOpen = true;
    int recalcs = 0;
    std::vector<int> rows;
    D::CanvasEditors().RecalcWaypoints = [&] { ++recalcs; };
    D::CanvasEditors().HighlightWaypointRow = [&](int row) { rows.push_back(row); };

    EXPECT_TRUE(Down(443, 282).Claimed);
    EXPECT_EQ(Game::Status::SelectedWaypoint, waypoint);
    EXPECT_EQ(Game::Status::SelectedUnit, unit) << "waypoint mode never selects a unit";
    mouse.Drag(463, 262);
    // The grab was 3 and 2 pixels off, so the pointer at (463, 262) puts the waypoint at canvas
    // (460, 260). Back on the map that is (460 - 400) / 4 = 15 and (300 - 260) / 4 = 10.
    EXPECT_EQ(waypoint->Location, QPointF(15, 10));
    EXPECT_EQ(recalcs, 1);

    EXPECT_TRUE(Down(700, 600).Claimed) << "claimed also when it hits nothing";
    EXPECT_EQ(Game::Status::SelectedWaypoint, nullptr);
    // After a press that picked nothing, a drag must not go on moving the waypoint held earlier.
    mouse.Drag(710, 610);
    EXPECT_EQ(waypoint->Location, QPointF(15, 10));
    EXPECT_EQ(rows, (std::vector{0, -1})) << "the editor highlights the row picked, then none";
}

TEST_F(CanvasMouseTest, TheWheelTowardTheUserZoomsOutAndTheOptionCanSwallowIt)
{
    EXPECT_EQ(D::CanvasMouse::WheelDelta(120), -120) << "Qt counts a turn away from the user as positive";
    // These deltas already have the flipped sign, so positive zooms out by one step. A delta of 0
    // counts as zooming in, and 256 is the upper limit, where another step in changes nothing but
    // is still claimed.
    for (const auto& [start, delta, end] : {std::tuple{8, 120, 7}, {8, -120, 9}, {8, 0, 9}, {256, -120, 256}}) {
        D::ZoomScale = start;
        const D::MouseResult result = mouse.Wheel(delta, Canvas);
        EXPECT_TRUE(result.Claimed);
        EXPECT_TRUE(result.Repaint);
        EXPECT_EQ(D::ZoomScale, end) << start << " " << delta;
    }
    App::IsScrollWheelActive = false;
    D::ZoomScale = 8;
    const D::MouseResult off = mouse.Wheel(120, Canvas);
    EXPECT_TRUE(off.Claimed) << "swallowed";
    EXPECT_EQ(D::ZoomScale, 8);
}

TEST_F(CanvasMouseTest, ThePutDownUnitHeadsForItsFirstWaypoint)
{
    struct Case {
        QPointF waypoint;
        double speed;
        double course;
        // Empty means that no arrival time can be worked out, as for a speed of 0; the course is
        // expected all the same.
        std::optional<std::int64_t> seconds;
    } cases[] = {
        {{0, 50}, 20, 0, 2 * 3600 + 30 * 60},
        {{10, 0}, 7, 90, 3600 + 25 * 60 + 42},
        {{-100, 0}, 2, 270, 2 * 86400 + 2 * 3600},
        {{0, -48}, 2, 180, 24 * 3600},
        {{0, 0}, 10, 0, 0},
        {{0, 10}, 0, 0, std::nullopt},
    };
    const auto unit = std::make_shared<Game::Unit::CSurfaceUnit>();
    Game::Status::SelectedUnit = unit;
    D::RecalcWaypoints();
    EXPECT_TRUE(NewLog().isEmpty()) << "no waypoints: nothing to do";
    for (const Case& c : cases) {
        auto waypoint = std::make_shared<Game::WayPoint::CWayPoint>();
        waypoint->Location = c.waypoint;
        waypoint->Speed = c.speed;
        // Assigning the whole list leaves only this round's waypoint, so it is the first one the
        // calculation sees.
        unit->FutureWaypoints = {waypoint};
        D::RecalcWaypoints();
        EXPECT_NEAR(unit->Course, c.course, 1e-9);
        EXPECT_NEAR(waypoint->Course, c.course, 1e-9);
        const auto expected =
            c.seconds ? std::optional(Clock().AddSeconds(*c.seconds)) : std::optional<Shell::GameTime>();
        EXPECT_EQ(waypoint->PositionTime, expected) << c.waypoint.x() << "," << c.waypoint.y();
    }
    // With an installation selected, the failure ends up as one log entry and does not escape the
    // call; otherwise the test would stop before the comparison.
    Game::Status::SelectedUnit = Add<Game::Unit::CInstallation>(QPointF(0, 0));
    D::RecalcWaypoints();
    EXPECT_EQ(NewLog(), QStringList{QStringLiteral("Exception at WindowMain.RecalcWaypoints")});
}

} // namespace

namespace {

// The contextual click that asks for the menu in copy mode puts the cursor point where the paste lands.
TEST_F(CanvasMouseTest, PasteLandsWhereTheContextualClickPutTheCursorPoint)
{
    // The paste gets its position from the cursor point through this hook, so it must be in place
    // before the menu action runs.
    Game::Unit::SetCursorTaker(&D::Cursor::TakeForNewUnit);
    const auto kept = At(100, 100);
    Game::Status::SelectedUnit = kept;
    Game::CopiedUnit = kept;
    Game::Status::IsCopyMode = true;
    // Copy mode suppresses the centring, so the cursor point stays at canvas (250, 150), which is
    // (250, -150) on the map. The original stands at (100, -100), so the two cannot be confused.
    Down(250, 150, true);
    EXPECT_EQ(D::ContextMenuItems(), QStringList{QStringLiteral("Paste Unit")});
    D::ContextMenuAction(QStringLiteral("Paste Unit"));
    // The original and its copy make two. The ASSERT stops the test before back() could return the
    // original as if it were the pasted unit.
    ASSERT_EQ(Game::UnitArray.size(), 2u);
    EXPECT_EQ(Game::UnitArray.back()->Location, QPointF(250, -150));
    EXPECT_EQ(Game::Status::SelectedUnit, Game::UnitArray.back());
}

} // namespace
