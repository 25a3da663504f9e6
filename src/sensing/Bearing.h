// The passive bearing record: an observer unit holds a bearing on an emitter unit over a time window. Both
// units are named, not owned: the unit list owns every unit. A bearing that names no emitter (read from an old
// file, say) is kept so that nothing is lost, but it is never in force: never drawn, labelled or recomputed.
#pragma once

#include "shell/GameTime.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace Game::Unit {
class CUnit;
}

namespace Game::PassiveBearings {

class CBearing {
public:
    virtual ~CBearing() = default;

    // Sets Bearing to the whole degree at or below the direction from the observer to the emitter. A bearing
    // without both units is left alone and logs nothing: it is called for every bearing every second.
    virtual void CalcBearing();

    // The direction CalcBearing stores; throws when a unit is missing or a position is no number.
    std::int64_t ObservedBearing() const;

    // Both the observer and the emitter are there.
    bool HasUnits() const;
    // Names both its units and start <= clock < end.
    bool IsInForce(const Shell::GameTime& clock) const;

    std::weak_ptr<Unit::CUnit> Observer;
    std::int64_t BeamLength = 0;  // nautical miles
    std::int64_t BeamWidth = 0;   // degrees
    std::int64_t Bearing = 0;     // whole degrees clockwise from north; after a paint, the centre of its sector
    std::weak_ptr<Unit::CUnit> Emitter;
    QString Label;
    std::optional<Shell::GameTime> PositionTimeEnd;   // exclusive; absent on a blank bearing
    std::optional<Shell::GameTime> PositionTimeStart; // inclusive
    QString ShowAsSide;           // "Friendly", "Hostile", "Neutral" or "Unknown"
    QString Type;                 // "ES" or "Sonar"
};

using BearingPtr = std::shared_ptr<CBearing>;

} // namespace Game::PassiveBearings
