/*
 * Labels units with their bearing and range from the selected unit. DrawRangeBearing walks
 * UnitArray and passes each unit to IsLabelled, which tests activity, then side and perception,
 * and walks the formations only when those leave the unit in. The two texts are then placed from
 * the unit's unrounded screen point.
 */
#include "view/RangeBearingLabels.h"

#include "formations/Formation.h"
#include "model/Game.h"
#include "model/RangeBearing.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "view/DisplaySettings.h"
#include "view/FormationSwitch.h"
#include "view/MapText.h"
#include "view/ScreenTransform.h"

#include <QPainter>

namespace Game::Display {
namespace {

// With formations shown a formation is labelled once, at its centre unit: the first membership in force decides.
bool IsHiddenFormationMember(const Unit::CUnit& unit)
{
    // Stays false for a unit without a membership in force, which therefore keeps its label.
    bool hidden = false;
    const auto visit = [&](const Formations::FormationPtr&, const Formations::MemberPtr& member) {
        if (member->Unit.lock().get() != &unit)
            return true;
        hidden = !Formations::HoldsCentreStation(*member, Status::CurrentPositionTime);
        return false;
    };
    Formations::ForEachMemberInForce(Status::CurrentPositionTime, visit);
    return hidden;
}

bool IsLabelled(const UnitPtr& unit, const UnitPtr& selected)
{
    if (unit == selected || !IsUnitActive(unit))
        return false;
    // A unit of another side needs a current perception by the shown side; with "All" shown this
    // test is skipped.
    if (ShowSide != QStringLiteral("All") && unit->Side != ShowSide && !unit->GetCurrentPerception(ShowSide, false))
        return false;
    return !(ShowFormations && FormationSwitchActsOn(unit->Side, Status::PlayerSide) &&
             IsHiddenFormationMember(*unit));
}

} // namespace

void DrawRangeBearing(QPainter& painter)
{
    Shell::PaintFailures().Guard("Game.Display.DrawRangeBearing", [&] {
        const UnitPtr selected = Status::SelectedUnit;
        if (!selected)
            return; // nothing to measure from
        const SavedPainter saved(painter);
        // Font size and line offset share this factor: at a scale of 2 they are 24 and 30.
        const double k = SymbolScale;
        painter.setFont(MapFont(painter, 12 * k));
        for (const UnitPtr& unit : UnitArray) {
            if (!IsLabelled(unit, selected))
                continue;
            const QString bearing = BearingText(CalcBearing(selected, unit));
            const QString range = RangeText(CalcRange(selected, unit), CurrentUnitOfDistance);
            DrawBearingRangeLines(painter, CalcScreenPoint(unit->Location), 15 * k, bearing, range);
        }
    });
}

} // namespace Game::Display
