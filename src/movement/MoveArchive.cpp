/*
 * Takes a snapshot of how units, formations and passive bearings stand, and later writes it back.
 * A unit's motion goes into its own Archive record, while its Range and the other values sit in
 * this object's lists. Create must therefore run before Restore, and a later Create, even by
 * another MoveArchive, overwrites the units' records.
 */
#include "movement/MoveArchive.h"

#include "model/Game.h"
#include "model/UnitKinds.h"
#include "shell/Failure.h"

namespace Game::Replay {
namespace {

void ArchiveUnit(Unit::CMovableUnit& unit)
{
    WayPoint::CWayPoint& archive = unit.Archive;
    archive.Location = unit.Location;
    archive.Course = unit.Course;
    archive.Speed = unit.Speed;
    archive.Number = unit.Number;
    // Vertical hands out pointers into the unit, so the values are copied through them; a unit
    // without any leaves these archive fields untouched.
    if (const auto vertical = unit.Vertical()) {
        archive.AltitudeDepth = *vertical->Value;
        archive.AssignedAltitudeDepth = *vertical->Assigned;
        archive.Ascent = *vertical->RateUp;
        archive.Descent = *vertical->RateDown;
    }
}

void RestoreUnit(Unit::CMovableUnit& unit)
{
    const WayPoint::CWayPoint& archive = unit.Archive;
    unit.Location = archive.Location;
    unit.Course = archive.Course;
    unit.Speed = archive.Speed;
    unit.Number = archive.Number;
    if (const auto vertical = unit.Vertical()) {
        *vertical->Value = archive.AltitudeDepth;
        *vertical->Assigned = archive.AssignedAltitudeDepth;
        *vertical->RateUp = archive.Ascent;
        *vertical->RateDown = archive.Descent;
    }
    // The move vector is not archived, so it is worked out again once the values above are back.
    unit.CalcMoveVector();
}

} // namespace

void MoveArchive::Create()
{
    units_.clear();
    formations_.clear();
    bearings_.clear();
    Shell::Guarded("WindowTurnReplay.CreateMoveArchive", [this] {
        for (std::size_t i = 0; i < UnitArray.size(); ++i) {
            const UnitPtr& unit = UnitArray[i];
            if (!unit)
                continue;
            // Done before the test for movable units, so bearings held by units that cannot move
            // are kept too.
            for (const PassiveBearings::BearingPtr& bearing : unit->BearingArray)
                if (bearing)
                    bearings_.push_back({bearing, bearing->Bearing});
            Unit::CMovableUnit* movable = Unit::AsMovable(unit.get());
            if (!movable)
                continue;
            ArchiveUnit(*movable);
            units_.push_back({std::static_pointer_cast<Unit::CMovableUnit>(unit), movable->Range});
        }
        for (const Formations::FormationPtr& formation : Formations::FormationArray)
            if (formation)
                formations_.push_back({formation, formation->Course, formation->Speed});
    });
}

void MoveArchive::Restore() const
{
    Shell::Guarded("WindowTurnReplay.RestoreMoveArchive", [this] {
        // Only what Create listed is written back: a unit added since keeps its present state.
        for (const UnitRange& entry : units_) {
            RestoreUnit(*entry.Unit);
            entry.Unit->Range = entry.Range;
        }
        for (const FormationMotion& entry : formations_) {
            entry.Formation->Course = entry.Course;
            entry.Formation->Speed = entry.Speed;
        }
        for (const BearingValue& entry : bearings_)
            entry.Bearing->Bearing = entry.Value;
    });
}

} // namespace Game::Replay
