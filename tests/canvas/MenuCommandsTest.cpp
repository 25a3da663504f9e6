// The Units, Show Side, Turn Replay and Help commands as the model sees them, and the map screenshot's file.
#include "ModelFixture.h"
#include "SignalRecorder.h"
#include "TestHome.h"
#include "canvas/CanvasEditors.h"
#include "canvas/MenuCommands.h"
#include "canvas/Screenshot.h"
#include "model/UnitPlacement.h"
#include "shell/SaveFile.h"
#include "view/DisplaySettings.h"

#include <QFile>
#include <QImageReader>

namespace {

using namespace Testing;
using namespace Game::Unit;
namespace Menus = Game::Menus;

// Calls the menu commands directly and checks what they leave in the shared model: the unit list,
// the selection, the status flags and the signals sent. Editors and the replay window are stood in
// for by callbacks that count how often they are opened, and answers to questions are scripted
// through the fixture's window. SetUp marks a scenario as loaded after the base set-up, and
// TearDown removes the callbacks before the base tear-down. The last test writes screenshots to
// files and reads them back.
class MenuCommandsTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Game::Status::IsScenarioLoaded = true;
    }
    void TearDown() override
    {
        // The callbacks capture local counters of a test by reference, and those are gone once its
        // body returns. Left installed, they would let a later command write to a dead variable.
        Menus::Windows() = {};
        Game::Display::CanvasEditors() = {};
        ModelTest::TearDown();
    }
};

TEST_F(MenuCommandsTest, ANewUnitStandsOnTheSelectedUnitTakesItsAltitudeAndOpensItsEditor)
{
    int editors = 0;
    Game::Display::CanvasEditors().OpenUnitEditor = [&] { ++editors; };
    auto old = AddUnit<CAirUnit>({.At = {5, 6}});
    old->Altitude = 3000;
    Game::Status::SelectedUnit = old;
    // Starts from a saved scenario, so that the false value checked below can only come from
    // NewUnit.
    Game::Status::IsScenarioSaved = true;
    // Created after the set-up, so the changes made by placing the old unit are not counted.
    SignalRecorder changes;

    // The cast yields null if the command made another kind of unit, and the ASSERT then ends the
    // test before the pointer is used.
    auto air = std::dynamic_pointer_cast<CAirUnit>(Menus::NewUnit(Kind::Air));
    ASSERT_TRUE(air);
    EXPECT_EQ(air->Location, QPointF(5, 6));
    EXPECT_EQ(air->Altitude, 3000);
    EXPECT_EQ(air->Side, QStringLiteral("Neutral"));
    // The new unit becomes the selection, and so it is the pattern for the next NewUnit call.
    EXPECT_EQ(Game::Status::SelectedUnit, air);
    EXPECT_EQ(Game::UnitArray.back(), air);
    EXPECT_EQ(Game::UnitArray.size(), 2u);
    EXPECT_FALSE(Game::Status::IsScenarioSaved) << "a new unit is an edit";
    EXPECT_EQ(editors, 1);
    EXPECT_GE(changes.Count("UnitChanged"), 1);

    // A subsurface unit does not take an aircraft's altitude as its depth.
    auto sub = std::dynamic_pointer_cast<CSubsurfaceUnit>(Menus::NewUnit(Kind::Subsurface));
    // The selected unit is now the aircraft at 3000, yet the depth stays 0.
    EXPECT_EQ(sub->Depth, 0);
    sub->Depth = 120;
    // The first submarine is selected by now, so its depth of 120 is carried over: values pass
    // between units of the same kind.
    auto second = std::dynamic_pointer_cast<CSubsurfaceUnit>(Menus::NewUnit(Kind::Subsurface));
    EXPECT_EQ(second->Depth, 120);
}

TEST_F(MenuCommandsTest, ANewUnitStandsAtTheCursorOrAtTheOrigin)
{
    // The cursor's place wins over the selected unit's: the installation lands on (-3, 4) although
    // a ship at (9, 9) is selected.
    Game::Unit::SetCursorTaker([] { return std::optional<QPointF>(QPointF(-3, 4)); });
    Game::Status::SelectedUnit = AddUnit<CSurfaceUnit>({.At = {9, 9}});
    EXPECT_EQ(Menus::NewUnit(Kind::Installation)->Location, QPointF(-3, 4));
    // With an empty taker there is no cursor position, and with the selection cleared as well the
    // origin is what remains.
    Game::Unit::SetCursorTaker({});
    Game::Status::SelectedUnit.reset();
    EXPECT_EQ(Menus::NewUnit(Kind::Sonobuoy)->Location, QPointF(0, 0));
}

TEST_F(MenuCommandsTest, APlayersReferencePointTakesAPlayerTrackNumber)
{
    // The mode has not been changed yet; the test relies on starting in the referee's.
    const std::int64_t refereeNumber = Menus::NewUnit(Kind::ReferencePoint)->TrackNumber;
    EXPECT_LT(refereeNumber, 9000);
    Game::Status::IsRefereeMode = false;
    // The first player's number is 9001, which keeps it apart from the referee's number, checked
    // above to be below 9000.
    EXPECT_EQ(Menus::NewUnit(Kind::ReferencePoint)->TrackNumber, 9001);
}

TEST_F(MenuCommandsTest, ModifyAndWaypointsOpenOnlyWhereTheyApply)
{
    int units = 0, waypoints = 0;
    Game::Display::CanvasEditors().OpenUnitEditor = [&] { ++units; };
    Game::Display::CanvasEditors().OpenWaypointEditor = [&] { ++waypoints; };
    Menus::ModifyExistingUnit();
    Menus::OpenWaypoints();
    // The counters only go up, so a sum of zero means that neither editor was opened.
    EXPECT_EQ(units + waypoints, 0) << "nothing selected";

    auto buoy = AddUnit<CSonobuoy>();
    Game::Status::SelectedUnit = buoy;
    Menus::ModifyExistingUnit();
    Menus::OpenWaypoints();
    EXPECT_EQ(units, 1);
    EXPECT_EQ(waypoints, 0) << "a sonobuoy has no waypoints";
    EXPECT_EQ(Game::Status::SelectedUnit, buoy);

    Game::Status::SelectedUnit = AddUnit<CVehicle>();
    Menus::OpenWaypoints();
    EXPECT_EQ(waypoints, 1);
    // Each flag is raised alone and lowered again, so each one must block the unit editor without
    // help from the others.
    for (bool* mode : {&Game::Status::IsReplayMode, &Game::Status::IsWaypointWindowOpen, &Game::Status::IsRelocateMode,
                       &Formations::IsFormationWindowOpen}) {
        *mode = true;
        Menus::ModifyExistingUnit();
        *mode = false;
    }
    // The one opening is still that of the sonobuoy; none of the four blocked calls added to it.
    EXPECT_EQ(units, 1);
    Game::Status::IsUnitWindowOpen = true;
    Menus::OpenWaypoints();
    EXPECT_EQ(waypoints, 1);
}

TEST_F(MenuCommandsTest, CopyThenPasteMakesASecondUnitWhereTheFirstStands)
{
    auto ship = AddUnit<CSurfaceUnit>({.At = {2, 3}, .Name = "Alpha"});
    Game::Status::SelectedUnit = ship;
    Menus::CopyUnit();
    EXPECT_TRUE(Game::Status::IsCopyMode);
    Menus::PasteUnit();
    EXPECT_FALSE(Game::Status::IsCopyMode);
    ASSERT_EQ(Game::UnitArray.size(), 2u);
    const UnitPtr copy = Game::UnitArray.back();
    // The copy has an identity of its own, while its name and place are the original's.
    EXPECT_NE(copy->IdNum, ship->IdNum);
    EXPECT_EQ(copy->Name, QStringLiteral("Alpha"));
    EXPECT_EQ(copy->Location, QPointF(2, 3));
}

TEST_F(MenuCommandsTest, DeleteAsksAndActsOnlyInTheRefereesView)
{
    auto ship = AddUnit<CSurfaceUnit>();
    Game::Status::SelectedUnit = ship;
    Game::Status::IsRefereeMode = false;
    Menus::DeleteSelectedUnit();
    // In a player's view the command stops before asking, so no question is recorded.
    EXPECT_TRUE(window.questions.empty());
    Game::Status::IsRefereeMode = true;
    window.answers = {Shell::Answer::Action};
    Menus::DeleteSelectedUnit();
    // The count covers both calls, so the one question belongs to the referee's.
    EXPECT_EQ(window.questions.size(), 1u);
    // Deleting stamps the unit with the movement clock's time.
    EXPECT_EQ(ship->PositionTimeDeleted, Game::Status::CurrentPositionTime);
}

TEST_F(MenuCommandsTest, ShowSideClearsTheSelectionAndAnnouncesTheView)
{
    Game::Status::SelectedUnit = AddUnit<CSurfaceUnit>();
    SignalRecorder changes;
    Menus::ShowSide(QStringLiteral("Blue"));
    EXPECT_EQ(Game::Display::ShowSide, QStringLiteral("Blue"));
    EXPECT_FALSE(Game::Status::SelectedUnit);
    // Exactly one signal of each kind is expected, so a repeated announcement fails the test too.
    EXPECT_EQ(changes.Count("DisplayChanged"), 1);
    EXPECT_EQ(changes.Count("SelectionChanged"), 1);
}

TEST_F(MenuCommandsTest, SaveMovementTracksSwitchesWithoutMarkingAnEdit)
{
    Game::Status::IsScenarioSaved = true;
    Menus::SwitchSaveMovementTracks();
    // The first switch turns the setting off, so the test relies on it being on at the start.
    EXPECT_FALSE(Game::Status::SaveMovementTracks);
    Menus::SwitchSaveMovementTracks();
    EXPECT_TRUE(Game::Status::SaveMovementTracks);
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
}

TEST_F(MenuCommandsTest, ReplayOpensOnlyWhenThereIsSomethingToReplay)
{
    int opened = 0;
    Menus::Windows().TurnReplay = [&] { ++opened; };
    // One turn with both clocks equal gives nothing to replay. Either a movement clock ahead of
    // the turn clock, here by one second, or a second turn is enough to change that.
    Game::TurnArray.assign(1, {});
    Game::Status::CurrentPositionTime = Game::Status::CurrentTurnTime;
    EXPECT_FALSE(Menus::ShowReplay());
    Game::Status::CurrentPositionTime = Game::Status::CurrentTurnTime.AddSeconds(1);
    EXPECT_TRUE(Menus::ShowReplay());
    Game::Status::CurrentPositionTime = Game::Status::CurrentTurnTime;
    Game::TurnArray.resize(2);
    EXPECT_TRUE(Menus::ShowReplay());
    Game::Status::IsWaypointWindowOpen = true;
    EXPECT_FALSE(Menus::ShowReplay());
    Game::Status::IsWaypointWindowOpen = false;
    Game::Status::Phase = Game::Status::MovementPhase;
    EXPECT_FALSE(Menus::CanShowReplay()) << "a move under way or paused";
    Game::Status::Phase = Game::Status::PostMovementPhase;
    EXPECT_TRUE(Menus::CanShowReplay());
    Formations::IsFormationWindowOpen = true;
    EXPECT_FALSE(Menus::CanShowReplay()) << "the formation editor edits at the clock";
    Formations::IsFormationWindowOpen = false;
    Game::TurnArray.clear();
    EXPECT_FALSE(Menus::CanShowReplay()) << "no turn to replay";
    // Two calls of ShowReplay succeeded. The refused ones opened nothing, and CanShowReplay only
    // answers the question.
    EXPECT_EQ(opened, 2);
}

TEST_F(MenuCommandsTest, AboutNamesTheVersionStageAndBuild)
{
    // The argument selects the stage: 2 adds Beta, 0 adds Development and 3 adds no stage word,
    // while 7 leaves out the build number as well. Only the start of the text is compared.
    EXPECT_TRUE(Menus::AboutText(2).startsWith(QStringLiteral("Korvane 2.3 Beta - Build 21\n\n")));
    EXPECT_TRUE(Menus::AboutText(3).startsWith(QStringLiteral("Korvane 2.3 - Build 21\n\n")));
    EXPECT_TRUE(Menus::AboutText(0).startsWith(QStringLiteral("Korvane 2.3 Development - Build 21\n")));
    EXPECT_TRUE(Menus::AboutText(7).startsWith(QStringLiteral("Korvane 2.3\n\n")));
}

TEST_F(MenuCommandsTest, AScreenshotIsAPngWhateverItsNameAndAFailureIsLogged)
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (const char* name : {"shot.jpg", "shot", "shot.png"}) {
        const QString path = home.File(name);
        ASSERT_TRUE(Game::Display::SaveScreenshot(picture, path));
        QImageReader reader(path);
        // The format is read back from the saved file, so "shot.jpg" must hold PNG data in spite
        // of its ending.
        EXPECT_EQ(reader.format(), QByteArray("png")) << name;
        EXPECT_EQ(reader.read().size(), QSize(40, 30));
    }
    // The folder does not exist, so the file cannot be created.
    const QString missing = home.File("no such folder/shot.png");
    EXPECT_FALSE(Game::Display::SaveScreenshot(picture, missing));
    // Only the last two log entries are compared: first the message, then the path with the
    // system's reason.
    EXPECT_EQ(Logged().mid(Logged().size() - 2),
              (QStringList{QStringLiteral("Map screenshot %1 could not be saved.").arg(missing),
                           missing + QStringLiteral(": No such file or directory")}));
}

} // namespace
