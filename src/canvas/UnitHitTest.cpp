/*
 * Finds the unit under a click and lets go of a selected contact that has gone out of sight. Both
 * functions take the current PaintContext and ask SideMaySeeSymbol, so what can be clicked or stay
 * selected follows what is drawn. SearchForUnit reports its hit and leaves selecting to the
 * caller, while DropSelectionOutOfSight clears the shared selection itself.
 */
#include "canvas/UnitHitTest.h"

#include "formations/Formation.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "symbology/PaintContext.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

namespace Game::Display {
namespace {

// What the side shown sees drawn it can click, and nothing else: its own units, a neutral reference point (a
// player's own, made from the Units menu, among them) and another side's unit through a record in force.
bool IsHit(const UnitPtr& unit, double px, double py, double side, const SymbolGenerator::PaintContext& context)
{
    Shell::Check(unit != nullptr, "missing unit");
    if (!unit->ShowSunk && !IsUnitActive(unit))
        return false;
    const double sx = GetScreenX(unit->Location.x()), sy = GetScreenY(unit->Location.y());
    // With a side of 21 and the symbol at x = 100, every x from 89.5 to 110.5 hits.
    const double half = side / 2;
    if (px < sx - half || px > sx + half || py < sy - half || py > sy + half)
        return false;
    return SymbolGenerator::SideMaySeeSymbol(SymbolGenerator::UnitView(unit, context));
}

} // namespace

UnitPtr SearchForUnit(int x, int y)
{
    return Shell::Guarded(
        "WindowMain.SearchForUnit",
        [&]() -> UnitPtr {
            const double side = int(SymbolSize * SymbolScale);
            const auto& units = Game::UnitArray;
            const SymbolGenerator::PaintContext context = SymbolGenerator::PaintContext::Current();
            const auto hit = [&](std::size_t i) { return IsHit(units.at(i), x, y, side, context); };
            std::size_t start = 0;
            // The selected unit sets the start only when it is under the point itself. With units
            // 2, 5 and 7 there and 5 selected, the click gives 7; with 7 selected, the first loop
            // finds nothing and the second gives 2.
            if (const UnitPtr& selected = Status::SelectedUnit)
                for (std::size_t i = 0; i < units.size(); ++i)
                    if (hit(i) && units.at(i)->IdNum == selected->IdNum) {
                        start = i;
                        break;
                    }
            for (std::size_t i = start + 1; i < units.size(); ++i)
                if (hit(i))
                    return units.at(i);
            // This loop takes in the selected unit too, so a unit alone under the point is given
            // again at each click.
            for (std::size_t i = 0; i < units.size(); ++i)
                if (hit(i))
                    return units.at(i);
            return nullptr;
        },
        UnitPtr());
}

void DropSelectionOutOfSight()
{
    Shell::Guarded("WindowMain.DropSelectionOutOfSight", [] {
        const UnitPtr unit = Status::SelectedUnit;
        if (!unit || Status::IsUnitWindowOpen || Status::IsWaypointWindowOpen || Formations::IsFormationWindowOpen)
            return;
        const SymbolGenerator::PaintContext context = SymbolGenerator::PaintContext::Current();
        const SymbolGenerator::UnitView view(unit, context);
        using namespace SymbolGenerator;
        // A unit of the side shown is kept whatever its state; another side's must be both on the
        // map at the clock and visible.
        if (!view.otherSide || (ShownAtClock(view.unit, context) && SideMaySeeSymbol(view)))
            return;
        // Cleared before the signal, so that listeners already find no selection.
        Status::SelectedUnit.reset();
        emit Shell::Changes::Get().SelectionChanged();
    });
}

} // namespace Game::Display
