// The menu enabling rules: which items each state of the game offers, read from the module state as the menus
// read it.
#include "ModelFixture.h"
#include "canvas/MenuEnabling.h"
#include "canvas/MenuItems.h"

#include <QSet>

namespace {

using Game::Menus::MenuState;
using namespace Testing;

// The command items enabled in a state.
QSet<QString> Enabled(const MenuState& state)
{
    // Every command is asked about, not just those a case expects, so an item offered by mistake
    // ends up in the set as well.
    QSet<QString> on;
    for (const Game::Menus::MenuEntry& entry : Game::Menus::Commands())
        if (Game::Menus::IsEnabled(entry.Name, state))
            on.insert(entry.Name);
    return on;
}

QSet<QString> Set(std::initializer_list<const char*> names)
{
    // The names are matched as plain text. One that is not among the commands can never be in the
    // result of Enabled, so a misspelt name in a case is reported as disabled but should be
    // enabled.
    QSet<QString> set;
    for (const char* name : names)
        set.insert(QString::fromLatin1(name));
    return set;
}

// These items are offered in every case of the table below, even while an editor is open, so each
// expected set includes them.
const QSet<QString> Help = Set({"HelpShowHelp", "HelpShowErrorLog", "HelpAboutKorvane"});

// One row of the table: a label for failure messages, the state to test and the complete set of
// items it must offer.
struct Case {
    const char* name;
    // The rows name only the fields that matter to them; the rest keep the defaults of MenuState.
    MenuState state;
    // An exact set and not a minimum: the test fails for an item too many just as for one too few.
    QSet<QString> enabled;
};

class MenuEnablingTest : public ModelTest {};

TEST_F(MenuEnablingTest, EachColumnOffersItsItems)
{
    // What a referee is offered with nothing selected. Later rows add to this set or take from it,
    // so a change here also changes what they expect.
    const QSet<QString> referee =
        Set({"FileSaveMovementTracks", "FileSaveScenario", "FileSavePlayerData", "FileImportMoveOrders",
             "FileSaveMapScreenshot", "FileQuitScenario", "FileQuit", "CustomizeControls", "CustomizeColors",
             "CustomizeDisplay", "UnitsAirUnit", "UnitsSurfaceUnit", "UnitsSubsurfaceUnit", "UnitsNewLandFormation",
             "UnitsNewVehicle", "UnitsInstallation", "UnitsReferencePoint", "UnitsSonobuoy", "UnitsConvoy",
             "UnitsImportUnit", "ShowSideAll", "ShowSideBlue", "ShowSideRed", "TurnReplayShowReplay"}) |
        Help;
    // Some rows fix which condition wins. A replay with an editor open still offers the screenshot
    // and Customize items, where an open editor alone leaves only Help. Copy mode swaps
    // UnitsImportUnit for UnitsPasteUnit and withholds copy and export. A player with nothing
    // selected may still modify and open waypoints, which a referee may not; selecting another
    // side's unit takes away only the waypoints. A running save removes just FileSaveScenario and
    // FileQuitScenario from the referee's set.
    const Case cases[] = {
        {"no scenario", {.Loaded = false}, Set({"FileNewScenario", "FileLoadScenario", "FileQuit"}) | Help},
        {"no scenario, new-scenario dialog open", {.NewScenarioOpen = true}, Set({"FileQuit"}) | Help},
        {"an editor open", {.EditorOpen = true, .Loaded = true}, Help},
        {"referee's replay, an editor open too",
         {.Replay = true, .EditorOpen = true, .Loaded = true},
         Set({"FileSaveMapScreenshot", "CustomizeControls", "CustomizeColors", "CustomizeDisplay", "ShowSideAll",
              "ShowSideBlue", "ShowSideRed"}) |
             Help},
        {"player's replay",
         {.Replay = true, .Loaded = true, .Referee = false},
         Set({"FileSaveMapScreenshot", "CustomizeControls", "CustomizeColors", "CustomizeDisplay"}) | Help},
        {"referee, nothing selected", {.Loaded = true, .Referee = true}, referee},
        {"referee, a live movable unit selected",
         {.Loaded = true, .Referee = true, .LiveSelection = true, .MovableSelection = true},
         referee | Set({"UnitsModifyExistingUnit", "UnitsWaypoints", "UnitsDeleteUnit", "UnitsCopyUnit",
                        "UnitsExportUnit", "UnitsFormationEditor"})},
        {"referee, a live installation selected",
         {.Loaded = true, .Referee = true, .LiveSelection = true},
         referee | Set({"UnitsModifyExistingUnit", "UnitsWaypoints", "UnitsDeleteUnit", "UnitsCopyUnit",
                        "UnitsExportUnit"})},
        {"referee in copy mode",
         {.Loaded = true, .Referee = true, .CopyMode = true, .LiveSelection = true, .MovableSelection = true},
         (referee - Set({"UnitsImportUnit"})) |
             Set({"UnitsPasteUnit", "UnitsModifyExistingUnit", "UnitsWaypoints", "UnitsDeleteUnit",
                  "UnitsFormationEditor"})},
        {"player, nothing selected",
         {.Loaded = true, .Referee = false},
         Set({"FileSaveMovementTracks", "FileSavePlayerData", "FileUpdateCurrentScenario", "FileExportMoveOrders",
              "FileSaveMapScreenshot", "FileQuitScenario", "FileQuit", "CustomizeControls", "CustomizeColors",
              "CustomizeDisplay", "UnitsReferencePoint", "UnitsModifyExistingUnit", "UnitsWaypoints",
              "TurnReplayShowReplay"}) |
             Help},
        {"player, another side's unit selected",
         {.Loaded = true, .Referee = false, .LiveSelection = true, .MovableSelection = true, .ForeignSelection = true},
         Set({"FileSaveMovementTracks", "FileSavePlayerData", "FileUpdateCurrentScenario", "FileExportMoveOrders",
              "FileSaveMapScreenshot", "FileQuitScenario", "FileQuit", "CustomizeControls", "CustomizeColors",
              "CustomizeDisplay", "UnitsReferencePoint", "UnitsModifyExistingUnit", "TurnReplayShowReplay"}) |
             Help},
        {"referee while a move runs",
         {.Loaded = true, .Referee = true, .LiveSelection = true, .MoveRunning = true},
         Set({"FileSaveMovementTracks", "FileSavePlayerData", "FileImportMoveOrders", "FileSaveMapScreenshot",
              "FileQuitScenario", "FileQuit", "CustomizeControls", "CustomizeColors", "CustomizeDisplay",
              "ShowSideAll", "ShowSideBlue", "ShowSideRed", "UnitsModifyExistingUnit", "UnitsWaypoints",
              "UnitsDeleteUnit", "UnitsCopyUnit", "UnitsExportUnit"}) |
             Help},
        {"no scenario while the first load runs",
         {.Loaded = false, .FileThreadBusy = true},
         Set({"FileQuit"}) | Help},
        {"referee while a save runs",
         {.Loaded = true, .Referee = true, .FileThreadBusy = true},
         referee - Set({"FileSaveScenario", "FileQuitScenario"})},
    };
    for (const Case& c : cases) {
        // Adds the row's label to each failure inside the loop body, since all rows share the same
        // lines of code.
        SCOPED_TRACE(c.name);
        const QSet<QString> on = Enabled(c.state);
        // The sets are compared by their differences in both directions, and ADD_FAILURE does not
        // stop the test, so one run names each wrong item in every row.
        for (const QString& item : c.enabled - on)
            ADD_FAILURE() << "disabled but should be enabled: " << item.toStdString();
        for (const QString& item : on - c.enabled)
            ADD_FAILURE() << "enabled but should be disabled: " << item.toStdString();
    }
}

TEST_F(MenuEnablingTest, TheStateIsReadFromTheModel)
{
    Game::Status::IsScenarioLoaded = true;
    auto unit = AddUnit<Game::Unit::CSurfaceUnit>();
    // A live ship in the referee's mode is the starting point; the steps below change one
    // condition after another on this same shared state.
    Game::Status::SelectedUnit = unit;
    // The argument says whether the file thread is busy, as the last check of this test shows.
    MenuState state = Game::Menus::CurrentMenuState(false);
    EXPECT_TRUE(state.LiveSelection);
    EXPECT_TRUE(state.MovableSelection);
    EXPECT_EQ(Game::Menus::ColumnOf(state), Game::Menus::Column::Referee);

    // Deleted at the movement clock: no longer a selection; the creation time is not looked at.
    unit->PositionTimeDeleted = Game::Status::CurrentPositionTime;
    // A deletion time equal to the clock already counts as deleted; one second later than the
    // clock, as set next, the unit is live again.
    EXPECT_FALSE(Game::Menus::CurrentMenuState(false).LiveSelection);
    unit->PositionTimeDeleted = Game::Status::CurrentPositionTime.AddSeconds(1);
    // The unit is created 60 seconds after the clock and still counts as a live selection.
    unit->PositionTimeCreated = Game::Status::CurrentPositionTime.AddSeconds(60);
    EXPECT_TRUE(Game::Menus::CurrentMenuState(false).LiveSelection);

    // A sonobuoy cannot be moved. It stays selected for the rest of the test, so the side checks
    // below are made on it.
    Game::Status::SelectedUnit = AddUnit<Game::Unit::CSonobuoy>();
    EXPECT_FALSE(Game::Menus::CurrentMenuState(false).MovableSelection);

    Formations::IsFormationWindowOpen = true;
    // The formation window counts as an open editor and takes precedence over the referee's
    // column.
    EXPECT_EQ(Game::Menus::ColumnOf(Game::Menus::CurrentMenuState(false)), Game::Menus::Column::EditorOpen);
    // Lowered again so that the next check depends on the change of mode alone.
    Formations::IsFormationWindowOpen = false;
    Game::Status::IsRefereeMode = false;
    EXPECT_EQ(Game::Menus::ColumnOf(Game::Menus::CurrentMenuState(false)), Game::Menus::Column::Player);
    // A player's file: a unit not of his side is foreign to him, his own is not.
    Game::Status::PlayerSide = QStringLiteral("Blue");
    Game::Status::SelectedUnit->Side = QStringLiteral("Red");
    EXPECT_TRUE(Game::Menus::CurrentMenuState(false).ForeignSelection);
    // The small initial is deliberate: "blue" must match the player's side "Blue", so the
    // comparison ignores case.
    Game::Status::SelectedUnit->Side = QStringLiteral("blue");
    EXPECT_FALSE(Game::Menus::CurrentMenuState(false).ForeignSelection);
    Game::Status::Phase = Game::Status::MovementPhase;
    // The argument is true for both checks, together with the movement phase set above.
    EXPECT_TRUE(Game::Menus::CurrentMenuState(true).MoveRunning);
    EXPECT_TRUE(Game::Menus::CurrentMenuState(true).FileThreadBusy);
}

TEST_F(MenuEnablingTest, MenusTitlesAndSeparatorsAreNeverDisabled)
{
    // An open editor is the state that leaves only the Help commands in the table above, so a
    // title or separator that followed the same rules would be disabled here.
    const MenuState nothing{.EditorOpen = true};
    for (const Game::Menus::Menu& menu : Game::Menus::MainMenus()) {
        EXPECT_TRUE(Game::Menus::IsEnabled(menu.Name, nothing));
        for (const Game::Menus::MenuEntry& entry : menu.Entries) {
            // Command entries are passed over, because their enabling depends on the state and is
            // checked by the table.
            if (entry.IsSeparator()) {
                EXPECT_TRUE(Game::Menus::IsEnabled(entry.Name, nothing)) << entry.Name.toStdString();
            }
        }
    }
}

} // namespace
