// Builders of test scenarios: a unit, a formation or a whole scenario's content in a line or two, so that the tests
// of every subsystem say only what matters to them.
#pragma once

#include "ProgramFixture.h"
#include "formations/Formation.h"
#include "model/Game.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "sensing/Bearing.h"
#include "scenario/ScenarioContent.h"

#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

namespace Testing {

// The values of a unit that a test cares about; everything else is a new unit's.
struct WantedUnit {
    QString Side = QStringLiteral("Blue");
    QPointF At;
    QString Type; // empty: the kind's default type
    QString Name;
    double Course = 0; // movable units only
    double Speed = 0;
};

// Puts the wanted's values on a unit.
void Apply(Game::Unit::CUnit& unit, const WantedUnit& wanted);

// A unit made as the Units menu makes one (the next identities of the program's counters, existence from the
// movement clock) with the wanted's values; not in the unit list.
template <class T> std::shared_ptr<T> MakeUnit(const WantedUnit& wanted = {})
{
    auto unit = std::make_shared<T>();
    Apply(*unit, wanted);
    return unit;
}

// The same, appended to the unit list.
template <class T> std::shared_ptr<T> AddUnit(const WantedUnit& wanted = {})
{
    auto unit = MakeUnit<T>(wanted);
    Game::UnitArray.push_back(unit);
    return unit;
}

// A route waypoint at a place, with the speed of the leg that ends there; no time until a route is timed.
Game::WayPoint::WayPointPtr Waypoint(QPointF at, double speed, const QString& name = {});

// The values of a passive bearing that a test cares about; its window runs over [From, To).
struct WantedBearing {
    QString Type = QStringLiteral("ES");
    QString Label;
    QString ShowAs = QStringLiteral("Unknown");
    double Bearing = 0;
    std::int64_t BeamWidth = 15;
    std::int64_t BeamLength = 800;
    Shell::GameTime From;
    Shell::GameTime To;
};

// The observer's bearing on the emitter, appended to the observer's list.
Game::PassiveBearings::BearingPtr HoldBearing(const Game::UnitPtr& observer, const Game::UnitPtr& emitter,
                                              const WantedBearing& wanted);

// One member of a formation: the centre, or a station at a bearing and distance (nautical miles) from it.
struct WantedStation {
    Game::UnitPtr Unit;
    double Bearing = 0;
    double Distance = 0;
    bool Centre = false;
};

// A formation in force over [from, to), each member on one station over the same window; not in the formation list.
Formations::FormationPtr MakeFormation(const QString& name, const std::vector<WantedStation>& members,
                                       Shell::GameTime from, Shell::GameTime to,
                                       Formations::FormationTypes type = Formations::FormationTypes::RelativeToCompass);

// A scenario's content built as a reader builds one: from a document's clock and counters, reading and changing
// no module state, so it may be built on any thread. Game::InstallScenario puts it in place.
class ScenarioBuilder {
public:
    // The clocks at `clock`, the counters at a document's defaults (last id 0, track numbers 1000 and 9000).
    explicit ScenarioBuilder(Shell::GameTime clock = At(FreshClock));

    ScenarioBuilder& Side(const QString& side);
    ScenarioBuilder& Named(const QString& name);
    // Appends a turn at the time given; the turn clock and the movement clock move to it.
    ScenarioBuilder& Turn(Shell::GameTime time, Game::DateInterval interval = {});

    // A unit as a reader makes one: the next IdNum and track number of the content's counters, existence from its
    // movement clock, with the wanted's values; appended to the content's units.
    template <class T> std::shared_ptr<T> Unit(const WantedUnit& wanted = {})
    {
        auto unit = std::make_shared<T>(NextIdentity());
        unit->IdNum.prepend(Game::Unit::InfoOf(unit->GetKind()).letter);
        Apply(*unit, wanted);
        content_.Units.push_back(unit);
        return unit;
    }

    // A formation of the content's units, in force from its movement clock for an hour; appended to its formations.
    Formations::FormationPtr Formation(const QString& name, const std::vector<WantedStation>& members);

    Game::ScenarioContent& Content() { return content_; }
    // The content, moved out for installing.
    Game::ScenarioContent Take() { return std::move(content_); }

private:
    // An identity without its kind letter, which Unit() puts before the number.
    Game::Unit::Identity NextIdentity();

    Game::ScenarioContent content_;
};

} // namespace Testing
