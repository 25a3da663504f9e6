#include "canvas/UnitHitTest.h"

#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

namespace Game::Display {
namespace {

bool IsHit(const UnitPtr& unit, double px, double py, double side)
{
    Shell::Check(unit != nullptr, "missing unit");
    if (!unit->ShowSunk && !IsUnitActive(unit))
        return false;
    const double sx = GetScreenX(unit->Location.x()), sy = GetScreenY(unit->Location.y());
    const double half = side / 2;
    if (px < sx - half || px > sx + half || py < sy - half || py > sy + half)
        return false;
    if (ShowSide.compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0 ||
        ShowSide.compare(unit->Side, Qt::CaseInsensitive) == 0)
        return true;
    return unit->GetCurrentPerception(ShowSide, false) != nullptr;
}

} // namespace

UnitPtr SearchForUnit(int x, int y)
{
    return Shell::Guarded(
        "WindowMain.SearchForUnit",
        [&]() -> UnitPtr {
            const double side = int(SymbolSize * SymbolScale);
            const auto& units = Game::UnitArray;
            const auto hit = [&](std::size_t i) { return IsHit(units.at(i), x, y, side); };
            std::size_t start = 0;
            if (const UnitPtr& selected = Status::SelectedUnit)
                for (std::size_t i = 0; i < units.size(); ++i)
                    if (hit(i) && units.at(i)->IdNum == selected->IdNum) {
                        start = i;
                        break;
                    }
            for (std::size_t i = start + 1; i < units.size(); ++i)
                if (hit(i))
                    return units.at(i);
            for (std::size_t i = 0; i < units.size(); ++i)
                if (hit(i))
                    return units.at(i);
            return nullptr;
        },
        UnitPtr());
}

} // namespace Game::Display
