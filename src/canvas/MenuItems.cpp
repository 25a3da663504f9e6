/*
 * Builds the main menu's table once and hands it out in two shapes. Small helpers make one entry
 * each, Build nests them into menus, MainMenus keeps the result for the whole run, and Commands
 * flattens it to the commands alone. The order in the braces is the order of the menus and of
 * their entries, so moving a line moves the item. No action and no checked state is held here.
 */
#include "canvas/MenuItems.h"

namespace Game::Menus {
namespace {

// The texts are read as Latin-1, so a character outside that range would come out garbled.
// Checkable keeps its default, false.
MenuEntry Item(const char* name, const char* caption, const char* shortcut = "")
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(shortcut)};
}

MenuEntry Check(const char* name, const char* caption, const char* shortcut = "")
{
    MenuEntry entry = Item(name, caption, shortcut);
    entry.Checkable = true;
    return entry;
}

// The dash is what IsSeparator tests, so no command may have it as its caption.
MenuEntry Separator(const char* name)
{
    return Item(name, "-");
}

// An object name is also the key of the enabling rules, and a name they do not know counts as
// enabled, so one changed here must change there too. In a caption the & marks the letter used
// with Alt, as F in "&File" and x in "E&xit".
std::vector<Menu> Build()
{
    return {
        {QStringLiteral("FileMenu"),
         QStringLiteral("&File"),
         {Item("FileNewScenario", "New Scenario"), Item("FileLoadScenario", "Load Scenario"),
          Separator("UntitledSeparator6"), Check("FileSaveMovementTracks", "Save Movement Tracks"),
          Item("FileSaveScenario", "Save Scenario", "Ctrl+S"), Item("FileSavePlayerData", "Save Player Settings"),
          Separator("Separator3"), Item("FileUpdateCurrentScenario", "Update Current Scenario"),
          Separator("Separator1"), Item("FileImportMoveOrders", "Import Move Orders"),
          Item("FileExportMoveOrders", "Export Move Orders"), Separator("Separator2"),
          Item("FileSaveMapScreenshot", "Save Map Screenshot"), Separator("UntitledSeparator2"),
          Item("FileQuitScenario", "Quit Scenario"), Item("FileQuit", "E&xit")}},
        {QStringLiteral("CustomizeMenu"),
         QStringLiteral("Customize"),
         {Item("CustomizeControls", "Controls"), Item("CustomizeColors", "Color Options"),
          Item("CustomizeDisplay", "Display Options", "F9")}},
        {QStringLiteral("UnitsMenu"),
         QStringLiteral("Units"),
         {Item("UnitsFormationEditor", "Formation Editor", "Ctrl+F"), Separator("UntitledSeparator5"),
          Item("UnitsAirUnit", "New Air Unit"), Item("UnitsSurfaceUnit", "New Surface Unit"),
          Item("UnitsSubsurfaceUnit", "New Subsurface Unit"), Item("UnitsNewLandFormation", "New Land Formation"),
          Item("UnitsNewVehicle", "New Vehicle"), Separator("UntitledSeparator1"),
          Item("UnitsInstallation", "New Installation"), Item("UnitsReferencePoint", "New Reference Point"),
          Item("UnitsSonobuoy", "New Sonobuoy"), Item("UnitsConvoy", "New Convoy"), Separator("UntitledSeparator"),
          Item("UnitsImportUnit", "Import Unit"), Item("UnitsExportUnit", "Export Unit"),
          Separator("UntitledSeparator3"), Item("UnitsModifyExistingUnit", "Modify Existing Unit", "F1"),
          Item("UnitsWaypoints", "Waypoints", "Ctrl+W"), Separator("UntitledSeparator0"),
          Item("UnitsCopyUnit", "Copy Unit", "Ctrl+C"), Item("UnitsPasteUnit", "Paste Unit", "Ctrl+V"),
          Separator("UntitledSeparator4"), Item("UnitsDeleteUnit", "Delete Unit")}},
        {QStringLiteral("ShowSideMenu"),
         QStringLiteral("Show Side"),
         {Check("ShowSideAll", "All", "Ctrl+A"), Check("ShowSideBlue", "Blue", "Ctrl+B"),
          Check("ShowSideRed", "Red", "Ctrl+R")}},
        {QStringLiteral("TurnReplayMenu"), QStringLiteral("Turn Replay"), {Item("TurnReplayShowReplay", "Show Replay")}},
        {QStringLiteral("HelpMenu"),
         QStringLiteral("Help"),
         {Item("HelpShowHelp", "Show Korvane Help"), Item("HelpShowErrorLog", "Show Error Log"),
          Item("HelpAboutKorvane", "About Korvane")}},
    };
}

} // namespace

const std::vector<Menu>& MainMenus()
{
    // Built at the first call and kept until the program ends, so a reference to it or to an entry
    // stays valid.
    static const std::vector<Menu> menus = Build();
    return menus;
}

std::vector<MenuEntry> Commands()
{
    // The caller gets copies and may change them freely. Of File's 16 entries 5 are separators, so
    // that menu gives 11 commands.
    std::vector<MenuEntry> commands;
    for (const Menu& menu : MainMenus())
        for (const MenuEntry& entry : menu.Entries)
            if (!entry.IsSeparator())
                commands.push_back(entry);
    return commands;
}

} // namespace Game::Menus
