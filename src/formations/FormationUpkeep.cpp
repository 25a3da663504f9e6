// Keeping memberships in step with what happens to units: the click that selects a unit, and its deletion.
#include "formations/Formation.h"

#include "formations/FormationRoster.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Changes.h"
#include "shell/Failure.h"

namespace Formations {
namespace {

using Records::Present;
using Records::Stamp;

// The formation editor, when open, follows the editor's current formation and member from the selection.
void RefreshEditor()
{
    emit Shell::Changes::Get().SelectionChanged();
}

bool SearchAllFormations(const Game::UnitPtr& unit)
{
    bool found = false;
    ForEachCurrentMember([&](const FormationPtr& formation, const MemberPtr& member) {
        if (member->Unit.lock() != unit)
            return true;
        CurrentFormation = formation;
        CurrentMember = member;
        found = true;
        return false;
    });
    return found;
}

// With the editor open on a formation only its members count, whatever the formation's own window.
bool SearchCurrentFormation(const Game::UnitPtr& unit)
{
    const auto clock = Game::Status::CurrentPositionTime;
    for (const auto& member : CurrentFormation->Members) {
        if (Stamp(Present(member)->PositionTimeRemoved) > clock && member->Unit.lock() == unit) {
            CurrentMember = member;
            return true;
        }
    }
    return false;
}

} // namespace

void SearchForFormation(const std::shared_ptr<Game::Unit::CUnit>& unit)
{
    Shell::Guarded("Formations.SearchForFormation", [&] {
        if (!IsFormationWindowOpen) {
            if (!unit || !SearchAllFormations(unit)) {
                CurrentFormation.reset();
                CurrentMember.reset();
            }
            return;
        }
        const bool found =
            unit && (CurrentFormation ? SearchCurrentFormation(unit) : SearchAllFormations(unit));
        if (!found)
            CurrentMember.reset();
        RefreshEditor();
    });
}

void RemoveUnitFromFormation(const std::shared_ptr<Game::Unit::CUnit>& unit)
{
    RemoveUnitFromFormation(unit, Game::Status::CurrentPositionTime);
}

void RemoveUnitFromFormation(const std::shared_ptr<Game::Unit::CUnit>& unit, const Shell::GameTime& end)
{
    Shell::Guarded("Formations.RemoveUnitFromFormation", [&] {
        Shell::Check(unit != nullptr, "no unit to remove");
        const auto clock = Game::Status::CurrentPositionTime;
        ForEachCurrentMember(clock, [&](const FormationPtr& formation, const MemberPtr& member) {
            if (member->Unit.lock() != unit)
                return true;
            Shell::Check(!member->Positions.empty(), "formation member without stations");
            // The centre gone, the formation goes with it; nothing after it is looked at.
            if (Present(member->Positions.back())->IsCenterPosition) {
                formation->DeleteFormationAt(end);
                return false;
            }
            Records::EndMembership(*member, end);
            MarkEdited(*formation);
            return true;
        });
    });
}

} // namespace Formations
