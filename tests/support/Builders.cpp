/*
 * Turns short descriptions of what a test wants into the game's own units, waypoints, bearings and
 * formations, and gathers a scenario's content step by step. The free functions work on what they
 * are given, while ScenarioBuilder keeps one content that its methods add to. Its current position
 * time stamps the formations and identities it makes, so Turn has to be called before them if they
 * are to carry the new time.
 */
#include "Builders.h"

namespace Testing {

void Apply(Game::Unit::CUnit& unit, const WantedUnit& wanted)
{
    unit.Side = wanted.Side;
    unit.Location = wanted.At;
    // An empty type leaves the one the unit already has, whereas the name is overwritten even by
    // an empty one.
    if (!wanted.Type.isEmpty())
        unit.UnitType = wanted.Type;
    unit.Name = wanted.Name;
    // Course and speed are dropped without notice for a unit that cannot move. For one that can,
    // the move vector is calculated last, once both values are in place.
    if (auto* movable = dynamic_cast<Game::Unit::CMovableUnit*>(&unit)) {
        movable->Course = wanted.Course;
        movable->Speed = wanted.Speed;
        movable->CalcMoveVector();
    }
}

Game::WayPoint::WayPointPtr Waypoint(QPointF at, double speed, const QString& name)
{
    auto point = std::make_shared<Game::WayPoint::CWayPoint>(std::nullopt);
    point->Location = at;
    point->Speed = speed;
    point->Name = name;
    return point;
}

Game::PassiveBearings::BearingPtr HoldBearing(const Game::UnitPtr& observer, const Game::UnitPtr& emitter,
                                              const WantedBearing& wanted)
{
    auto bearing = std::make_shared<Game::PassiveBearings::CBearing>();
    bearing->Observer = observer;
    bearing->Emitter = emitter;
    bearing->Type = wanted.Type;
    bearing->Label = wanted.Label;
    bearing->ShowAsSide = wanted.ShowAs;
    bearing->Bearing = wanted.Bearing;
    bearing->BeamWidth = wanted.BeamWidth;
    bearing->BeamLength = wanted.BeamLength;
    bearing->PositionTimeStart = wanted.From;
    bearing->PositionTimeEnd = wanted.To;
    // The observer's list and the caller share one bearing, so a test that changes the returned
    // object changes what the observer holds. The emitter's own list is not touched.
    observer->BearingArray.push_back(bearing);
    return bearing;
}

// Gives each member a single station, and gives station, member and formation the same span of
// time, so none of them begins or lapses before the others. The result belongs to no scenario
// until it is added to one.
Formations::FormationPtr MakeFormation(const QString& name, const std::vector<WantedStation>& members,
                                       Shell::GameTime from, Shell::GameTime to, Formations::FormationTypes type)
{
    auto formation = std::make_shared<Formations::cFormation>();
    formation->Name = name;
    formation->FormationType = type;
    formation->PositionTimeCreated = from;
    formation->PositionTimeDeleted = to;
    for (const WantedStation& wanted : members) {
        auto station = std::make_shared<Formations::cFormationPosition>();
        station->Bearing = wanted.Bearing;
        station->Distance = wanted.Distance;
        station->IsCenterPosition = wanted.Centre;
        station->PositionTimeStart = from;
        station->PositionTimeStop = to;
        auto member = std::make_shared<Formations::cFormationMember>();
        member->Unit = wanted.Unit;
        member->PositionTimeAdded = from;
        member->PositionTimeRemoved = to;
        member->Positions.push_back(station);
        formation->Members.push_back(member);
    }
    return formation;
}

ScenarioBuilder::ScenarioBuilder(Shell::GameTime clock)
{
    // The three times start out equal, and Turn later moves them together.
    content_.CurrentTurnTime = content_.CurrentPositionTime = content_.MovementEndTime = clock;
    content_.Numbers = Game::Unit::Numbers{0, 1000, 9000};
}

ScenarioBuilder& ScenarioBuilder::Side(const QString& side)
{
    content_.PlayerSide = side;
    return *this;
}

ScenarioBuilder& ScenarioBuilder::Named(const QString& name)
{
    content_.ScenarioName = name;
    return *this;
}

ScenarioBuilder& ScenarioBuilder::Turn(Shell::GameTime time, Game::DateInterval interval)
{
    // Turns are kept in the order of the calls, without sorting, and the latest call decides the
    // current time and interval even if its time is earlier.
    content_.Turns.push_back(Game::Turn::CTurn{time, interval});
    content_.CurrentTurnTime = content_.CurrentPositionTime = content_.MovementEndTime = time;
    content_.CurrentTurnInterval = interval;
    return *this;
}

Formations::FormationPtr ScenarioBuilder::Formation(const QString& name, const std::vector<WantedStation>& members)
{
    const Shell::GameTime from = content_.CurrentPositionTime;
    // The formation lasts one hour from the current position time: made at 10:00, it is deleted at
    // 11:00.
    auto formation = MakeFormation(name, members, from, from.AddSeconds(3600));
    content_.Formations.push_back(formation);
    return formation;
}

Game::Unit::Identity ScenarioBuilder::NextIdentity()
{
    Game::Unit::Identity identity;
    // The number is raised before it is used, so a LastId of 4 gives "005". Padding only fills up
    // to three digits and cuts nothing off: 1233 gives "1234".
    identity.IdNum = QString::number(++content_.Numbers.LastId).rightJustified(3, QLatin1Char('0'));
    identity.TrackNumber = content_.Numbers.NextTrackNumber();
    identity.Clock = content_.CurrentPositionTime;
    return identity;
}

} // namespace Testing
