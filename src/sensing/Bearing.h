// The passive bearing record: an observer unit holds a bearing on an emitter unit over a time window. Both
// units are named, not owned: the unit list owns every unit.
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

    // Sets Bearing to the whole degree at or below the direction from the observer to the emitter.
    virtual void CalcBearing();

    std::weak_ptr<Unit::CUnit> Observer;
    std::int64_t BeamLength = 0;  // nautical miles
    std::int64_t BeamWidth = 0;   // degrees
    std::int64_t Bearing = 0;     // whole degrees clockwise from north
    std::weak_ptr<Unit::CUnit> Emitter;
    QString Label;
    std::optional<Shell::GameTime> PositionTimeEnd;   // exclusive; absent on a blank bearing
    std::optional<Shell::GameTime> PositionTimeStart; // inclusive
    QString ShowAsSide;           // "Friendly", "Hostile", "Neutral" or "Unknown"
    QString Type;                 // "ES" or "Sonar"
};

using BearingPtr = std::shared_ptr<CBearing>;

} // namespace Game::PassiveBearings
