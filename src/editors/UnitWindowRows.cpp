/*
 * Holds the layout of the unit editor windows as one constant table and looks things up in it. The
 * table is built at the first call and then shared by reference, so callers may keep references to
 * its rows. A panel is tied to its page only by the caption text, which PageOf turns into an
 * index, and a side change finds its perception panel only by the instance name. Captions and
 * names therefore have to agree within a row.
 */
#include "editors/UnitWindowRows.h"

#include "shell/Failure.h"

#include <algorithm>
#include <cstring>

namespace Editors {
namespace {

using Game::Unit::Kind;
using P = EditorPanel;

// These captions serve both as the tab texts and as the key that places a panel on its page. Using
// the constants in both roles keeps a renamed tab and its panels together.
constexpr const char* Identification = "Identification";
constexpr const char* Position = "Position";
constexpr const char* Perception = "Perception";
constexpr const char* Sensors = "Sensors";
constexpr const char* Weapons = "Weapons";
constexpr const char* Bearings = "Passive Bearings";

// The order here is the page order: Identification is page 0 and Passive Bearings page 5. The rows
// copy this vector when the table is first built, so UnitWindowRows must not be called from
// another file's static initializer, which may run before this vector is filled.
const std::vector<const char*> SixTabs{Identification, Position, Perception, Sensors, Weapons, Bearings};

// The three list panels fill their page below the tabs.
constexpr QRect FullPage(0, 23, 699, 320);
// The three list panels have tab order 0 because each stands alone on its page in the rows that
// carry it. Their place ends at 23 + 320 = 343, just inside the tab panel's height of 345.
const PanelInstance BearingsPage{P::Bearings, BearingsInstance, Bearings, FullPage, 0};
const PanelInstance SensorsPage{P::Sensors, "ContainerSensors1", Sensors, FullPage, 0};
const PanelInstance WeaponsPage{P::Weapons, "ContainerWeapons1", Weapons, FullPage, 0};

} // namespace

const std::vector<UnitWindowRow>& UnitWindowRows()
{
    // The order of the instances and the tab order are independent. In the air row the active
    // sensors are made ninth, yet on the Identification page they come last with 4, after
    // identification with 2 and text tags with 3. Equal numbers do no harm on different pages: the
    // air row's position and perception panels both have 5. The name after the instances repeats
    // that of the row's perception panel and must change with it; the reference point has no such
    // panel and gives nullptr.
    static const std::vector<UnitWindowRow> rows{
        {Kind::Air, "WindowAirUnit", "New Air Unit", "Modify Air Unit", SixTabs,
         {{P::Position, "ContainerPosition1", Position, QRect(20, 38, 170, 300), 5},
          {P::Identification, "ContainerIdClass1", Identification, QRect(20, 38, 250, 205), 2},
          {P::TextTags, "ContainerTextTagsAir1", Identification, QRect(284, 38, 170, 270), 3},
          {P::Range, "ContainerMovement1", Position, QRect(406, 38, 192, 80), 6},
          {P::Perception, "ContainerPerceptionAir1", Perception, QRect(20, 38, 512, 275), 5},
          BearingsPage, SensorsPage, WeaponsPage,
          {P::ActiveSensors, "ContainerActiveSensors1", Identification, QRect(466, 38, 216, 108), 4},
          {P::Altitude, "ContainerAltitude1", Position, QRect(202, 38, 192, 77), 7}},
         "ContainerPerceptionAir1", 360, false},
        {Kind::Installation, "WindowInstallation", "New Installation", "Modify Installation", SixTabs,
         {{P::Position, "ContainerPosition1", Position, QRect(20, 38, 170, 300), 0},
          {P::Identification, "ContainerId1", Identification, QRect(20, 38, 250, 143), 3},
          {P::Perception, "ContainerPerception1", Perception, QRect(20, 38, 512, 180), 2},
          {P::TextTags, "ContainerTextTags1", Identification, QRect(282, 38, 170, 172), 4},
          BearingsPage, WeaponsPage, SensorsPage,
          {P::ActiveSensors, "ContainerActiveRadar1", Identification, QRect(464, 38, 216, 76), 5}},
         "ContainerPerception1", 360, false},
        {Kind::ReferencePoint, "WindowReferencePoint", "New Reference Point", "Modify Reference Point",
         {Identification, Position, Sensors},
         {{P::Identification, "ContainerId1", Identification, QRect(20, 38, 250, 143), 0},
          {P::Position, "ContainerPosition1", Position, QRect(20, 38, 170, 300), 0},
          {P::TextTags, "ContainerTextTags1", Identification, QRect(282, 38, 170, 172), 1},
          SensorsPage},
         nullptr, 360, false},
        {Kind::LandFormation, "WindowLandFormation", "New Land Formation", "Modify Land Formation", SixTabs,
         {{P::Position, "ContainerPosition1", Position, QRect(20, 38, 170, 300), 0},
          {P::Range, "ContainerMovement1", Position, QRect(202, 38, 192, 80), 1},
          {P::Identification, "ContainerId1", Identification, QRect(20, 38, 250, 143), 2},
          {P::TextTags, "ContainerTextTagsLand1", Identification, QRect(282, 38, 170, 204), 3},
          BearingsPage, WeaponsPage, SensorsPage,
          {P::Perception, "ContainerPerceptionSurfaceNoClass1", Perception, QRect(20, 38, 512, 211), 0},
          {P::ActiveSensors, "ContainerActiveRadar1", Identification, QRect(464, 38, 216, 76), 4}},
         "ContainerPerceptionSurfaceNoClass1", 360, false},
        // The depth field reaches past 170 pixels: the depth panel keeps its own width of 192.
        {Kind::Sonobuoy, "WindowSonobuoy", "New Sonobuoy", "Modify Sonobuoy Unit",
         {Identification, Position, Perception, Sensors, Bearings},
         {{P::Position, "ContainerPosition1", Position, QRect(20, 38, 170, 300), 0},
          {P::Depth, "ContainerDepth1", Position, QRect(202, 38, 192, 111), 1},
          {P::Identification, "ContainerId1", Identification, QRect(20, 38, 250, 143), 2},
          {P::Perception, "ContainerPerceptionBuoy1", Perception, QRect(20, 38, 512, 179), 2},
          {P::TextTags, "ContainerTextTagsBuoy1", Identification, QRect(282, 38, 170, 204), 3},
          BearingsPage, SensorsPage,
          {P::ActiveSensors, "ContainerActiveSonar1", Identification, QRect(464, 38, 216, 76), 4}},
         "ContainerPerceptionBuoy1", 360, true},
        {Kind::Subsurface, "WindowSubsurfaceUnit", "New Subsurface Unit", "Modify Subsurface Unit", SixTabs,
         {{P::Identification, "ContainerIdClass1", Identification, QRect(20, 38, 250, 205), 2},
          {P::Position, "ContainerPosition1", Position, QRect(20, 38, 170, 300), 4},
          {P::Range, "ContainerMovement1", Position, QRect(406, 38, 192, 80), 5},
          {P::Perception, "ContainerPerceptionSub1", Perception, QRect(20, 38, 512, 276), 2},
          {P::TextTags, "ContainerTextTagsSub1", Identification, QRect(282, 38, 170, 270), 3},
          BearingsPage, WeaponsPage, SensorsPage,
          {P::ActiveSensors, "ContainerActiveSensors1", Identification, QRect(464, 38, 216, 108), 4},
          {P::Depth, "ContainerDepth1", Position, QRect(202, 38, 192, 77), 6}},
         "ContainerPerceptionSub1", 360, true},
        {Kind::Surface, "WindowSurfaceUnit", "New Surface Unit", "Modify Surface Unit", SixTabs,
         {{P::Identification, "ContainerIdClass1", Identification, QRect(20, 38, 250, 205), 3},
          {P::Position, "ContainerPosition1", Position, QRect(20, 38, 170, 300), 0},
          {P::Range, "ContainerMovement1", Position, QRect(202, 38, 192, 80), 1},
          {P::Perception, "ContainerPerceptionSurface1", Perception, QRect(20, 38, 512, 244), 2},
          {P::TextTags, "ContainerTextTagsSurface1", Identification, QRect(282, 38, 170, 236), 4},
          BearingsPage, WeaponsPage, SensorsPage,
          {P::ActiveSensors, "ContainerActiveSensors1", Identification, QRect(464, 38, 216, 108), 5}},
         "ContainerPerceptionSurface1", 360, false},
        {Kind::Vehicle, "WindowVehicle", "New Vehicle Unit", "Modify Vehicle Unit", SixTabs,
         {BearingsPage, WeaponsPage, SensorsPage,
          {P::Identification, "ContainerIdClass1", Identification, QRect(20, 38, 250, 205), 0},
          {P::TextTags, "ContainerTextTagsVehicle1", Identification, QRect(282, 38, 170, 236), 1},
          {P::Position, "ContainerPosition1", Position, QRect(20, 38, 170, 300), 0},
          {P::Range, "ContainerMovement1", Position, QRect(202, 38, 192, 80), 1},
          {P::Perception, "ContainerPerceptionSurface1", Perception, QRect(20, 38, 512, 244), 0},
          {P::ActiveSensors, "ContainerActiveRadar1", Identification, QRect(464, 38, 216, 76), 2}},
         "ContainerPerceptionSurface1", 358, true},
    };
    return rows;
}

const UnitWindowRow& UnitWindowRowOf(Game::Unit::Kind kind)
{
    // Rows are searched by kind, not indexed by it, so their order does not matter here. A new
    // unit kind needs a row of its own before its window can be opened.
    const auto& rows = UnitWindowRows();
    const auto found = std::ranges::find(rows, kind, &UnitWindowRow::kind);
    // The dereference below relies on this check not returning when no row matches.
    Shell::Check(found != rows.end(), "no editor window for the unit kind");
    return *found;
}

int PageOf(const UnitWindowRow& row, const PanelInstance& instance)
{
    // The captions are compared as text, since equal literals need not share an address. The same
    // instance can land on different pages: the sensors page is index 3 in the six-tab rows but 2
    // for the reference point, and the bearings page is 5 there but 4 for the sonobuoy.
    for (std::size_t i = 0; i < row.tabs.size(); ++i)
        if (std::strcmp(row.tabs[i], instance.tab) == 0)
            return int(i);
    // Passing the bearings page with the reference point's row ends here, so a caller must not use
    // the result as an index unchecked.
    return -1;
}

} // namespace Editors
