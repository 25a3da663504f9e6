// The scenario the unit editor benchmarks open an editor on: 1,000 units of the eight kinds in turn, named and
// classed, Blue and Red in runs of eight so every kind has units of both sides.
#pragma once

#include "model/Game.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "model/UnitTypes.h"
#include "scenario/GameReset.h"

namespace Bench {

// Loads the thousand units; the last of the kind and side is selected, as the unit the editor opens for, and
// returned.
inline Game::UnitPtr LoadEditorUnits(Game::Unit::Kind kind, const QString& side)
{
    Game::ClearScenario();
    if (Game::Unit::AirTypes.isEmpty())
        Game::Unit::InitAllTypes();
    Game::UnitPtr last;
    const auto& kinds = Game::Unit::Kinds();
    for (int i = 0; i < 1000; ++i) {
        Game::UnitPtr unit = Game::Unit::MakeUnit(kinds[i % kinds.size()].kind);
        unit->Side = (i / int(kinds.size())) % 2 ? QStringLiteral("Red") : QStringLiteral("Blue");
        unit->Name = QStringLiteral("Unit %1").arg(i);
        unit->UnitClass = QStringLiteral("Class %1").arg(i % 7);
        Game::UnitArray.push_back(unit);
        if (unit->GetKind() == kind && unit->Side == side)
            last = unit;
    }
    Game::Status::SelectedUnit = last;
    return last;
}

} // namespace Bench
