/*
 * Holds a fixed table of panels and looks its rows up by unit kind. No kind stands in two rows, so
 * the order of the rows does not affect a lookup.
 */
#include "editors/ActiveSensorRows.h"

#include "editors/PanelRows.h"

namespace Editors {

using Game::Unit::CUnit;
using Game::Unit::Kind;

const std::vector<ActiveSensorRow>& ActiveSensorRows()
{
    // A second box stands 32 lower, its height of 20 and a gap of 12, and makes the panel 32
    // higher: 108 instead of 76. Sonar has two forms because it moves up to 36 where no radar box
    // is above it.
    static const EmitterBox radarFirst{"CheckRadar", "Show Active Radar", &CUnit::IsActiveRadar, 36};
    static const EmitterBox sonarSecond{"CheckSonar", "Show Active Sonar", &CUnit::IsActiveSonar, 68};
    static const EmitterBox sonarAlone{"CheckSonar", "Show Active Sonar", &CUnit::IsActiveSonar, 36};
    static const std::vector<ActiveSensorRow> rows{
        {"ContainerActiveSensors", QSize(216, 108), {Kind::Air, Kind::Subsurface, Kind::Surface},
         {radarFirst, sonarSecond}},
        {"ContainerActiveRadar", QSize(216, 76), {Kind::Installation, Kind::LandFormation, Kind::Vehicle},
         {radarFirst}},
        {"ContainerActiveSonar", QSize(216, 76), {Kind::Sonobuoy}, {sonarAlone}},
    };
    return rows;
}

bool HasActiveSensors(Kind kind)
{
    return FindRowServing(ActiveSensorRows(), kind) != nullptr;
}

const ActiveSensorRow& ActiveSensorRowOf(Kind kind)
{
    return RowServing(ActiveSensorRows(), kind, "no active sensor panel for the kind");
}

} // namespace Editors
