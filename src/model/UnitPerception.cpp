// The lookup of a unit's perception record in force.
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "shell/SameText.h"

namespace Game::Unit {

Perception::PerceptionPtr CUnit::GetCurrentPerception(const QString& side, bool anyTime) const
{
    return Shell::Guarded("Game.Unit.CUnit.GetCurrentPerception", [&]() -> Perception::PerceptionPtr {
        // Asked for any time, as a reader building content apart asks, it reads no module state.
        for (const auto& record : PerceptionArray) {
            Shell::Check(record != nullptr, "missing perception record");
            if (!Shell::SameText(record->SeenBySide, side))
                continue;
            if (anyTime || record->IsInForce(Status::CurrentPositionTime))
                return record;
        }
        return nullptr;
    });
}

} // namespace Game::Unit
