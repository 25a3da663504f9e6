// The live movement state put aside while a turn replay moves the scenario's own units, and put back when the
// replay reaches the end of the history and when it closes. Each movable unit keeps its state in its Archive
// waypoint, as a past waypoint records a moment of play, which the replayed step reads beyond the last point of
// the track. What a waypoint cannot hold and the replay changes all the same is kept here: each unit's range, each
// formation's course and speed (its centre's, taken each replayed second) and each passive bearing's value
// (recomputed every second), so a replay closed halfway leaves nothing of itself in the scenario.
#pragma once

#include "formations/Formation.h"
#include "model/Unit.h"
#include "sensing/Bearing.h"

#include <cstdint>
#include <vector>

namespace Game::Replay {

class MoveArchive {
public:
    // Archives the live state of every movable unit of the unit list (whether it exists at the clock or not),
    // every formation and every bearing, forgetting an earlier archive. A failure is logged as
    // "Exception at WindowTurnReplay.CreateMoveArchive"; what was archived before it stays archived.
    void Create();
    // Puts back what Create archived, into those units, formations and bearings only, and recomputes each unit's
    // move vector; the archive stays, so it may be put back any number of times. A failure is logged as
    // "Exception at WindowTurnReplay.RestoreMoveArchive"; what was put back before it stays put back.
    void Restore() const;

private:
    struct UnitRange {
        Unit::MovableUnitPtr Unit;
        double Range;
    };
    struct FormationMotion {
        Formations::FormationPtr Formation;
        double Course;
        std::int64_t Speed;
    };
    struct BearingValue {
        PassiveBearings::BearingPtr Bearing;
        std::int64_t Value;
    };

    std::vector<UnitRange> units_;
    std::vector<FormationMotion> formations_;
    std::vector<BearingValue> bearings_;
};

} // namespace Game::Replay
