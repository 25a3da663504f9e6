/*
 * Builds a route for one unit out of another's waypoints, in two steps: list the units that may
 * lend, then copy the chosen lender's route, shifted if asked. The finished copy is checked before
 * it is handed back, and nothing here changes either unit's own route.
 */
#include "editors/WaypointImport.h"

#include "model/Game.h"
#include "model/PerceptionVersions.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "model/WritableValues.h"
#include "shell/WindowMainLink.h"

namespace Editors {

std::vector<Game::Unit::MovableUnitPtr> ImportCandidates(const Game::Unit::CMovableUnit& edited)
{
    // A player's file holds the other side's routes too: he may copy only his own side's.
    if (!Game::Status::IsRefereeMode && !Game::Perception::IsOwnSide(edited.Side, Game::Status::PlayerSide))
        return {};
    std::vector<Game::Unit::MovableUnitPtr> units;
    for (const Game::UnitPtr& unit : Game::UnitArray) {
        // Sides match whatever their letter case, and the edited unit is recognised by its track
        // number, so it can't lend to itself.
        if (!Game::Unit::AsMovable(unit.get()) || unit->Side.compare(edited.Side, Qt::CaseInsensitive) != 0 ||
            unit->TrackNumber == edited.TrackNumber)
            continue;
        // The static cast relies on the AsMovable test above having skipped every other kind of
        // unit.
        units.push_back(std::static_pointer_cast<Game::Unit::CMovableUnit>(unit));
    }
    return units;
}

std::vector<Game::WayPoint::WayPointPtr> CopiedRoute(const Game::Unit::CMovableUnit& lender, QPointF offset)
{
    std::vector<Game::WayPoint::WayPointPtr> route;
    for (const Game::WayPoint::WayPointPtr& source : lender.FutureWaypoints) {
        // A waypoint that cannot be copied is left out (its failure is logged), never put in as an empty entry.
        if (Game::WayPoint::WayPointPtr copy = Game::WayPoint::CopyWayPoint(source)) {
            copy->Location += offset;
            route.push_back(std::move(copy));
        }
    }
    return route;
}

QPointF RouteOffset(const Game::Unit::CMovableUnit& edited, const Game::Unit::CMovableUnit& lender)
{
    // With the edited unit at (10, 5) and the lender at (4, 1) the shift is (6, 4), so a waypoint
    // at (7, 3) lands at (13, 7).
    return edited.Location - lender.Location;
}

std::optional<std::vector<Game::WayPoint::WayPointPtr>> ImportedRoute(const Game::Unit::CMovableUnit& edited,
                                                                      const Game::Unit::CMovableUnit& lender,
                                                                      bool offset)
{
    std::vector<Game::WayPoint::WayPointPtr> route =
        CopiedRoute(lender, offset ? RouteOffset(edited, lender) : QPointF());
    // Checked after the shift, since moved positions differ from the lender's; one unwritable
    // value refuses the whole route.
    if (const auto value = Game::Unit::FirstUnwritable(route)) {
        const QString refusal = QStringLiteral("Could not import the waypoints of TN %1: %2.")
                                    .arg(Game::Unit::Description(lender), Game::Unit::Describe(*value));
        Shell::ShowAndLog(refusal);
        return std::nullopt;
    }
    return route;
}

} // namespace Editors
