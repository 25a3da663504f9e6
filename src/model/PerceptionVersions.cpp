// Versioning of perception records at the movement clock.
#include "model/PerceptionVersions.h"

#include "model/Status.h"
#include "model/Unit.h"
#include "shell/SameText.h"

#include <algorithm>

namespace Game::Perception {
namespace {

bool IsOfSide(const PerceptionPtr& record, const QString& side)
{
    return record && Shell::SameText(record->SeenBySide, side);
}

} // namespace

PerceptionPtr VersionForChange(Unit::CUnit& unit, const QString& side)
{
    const auto now = Status::CurrentPositionTime;
    auto current = unit.GetCurrentPerception(side, false);
    if (!current || current->PositionTimeStart == now)
        return current;
    current->PositionTimeEnd = now;
    auto next = std::make_shared<CPerception>(current->SeenBySide);
    CopyPerception(*current, *next);
    unit.PerceptionArray.push_back(next);
    return next;
}

void HideFromSide(Unit::CUnit& unit, const QString& side)
{
    const auto now = Status::CurrentPositionTime;
    auto current = unit.GetCurrentPerception(side, false);
    if (!current)
        return;
    if (current->PositionTimeStart == now)
        std::erase(unit.PerceptionArray, current);
    else
        current->PositionTimeEnd = now;
}

PerceptionPtr ShowToSide(Unit::CUnit& unit, const QString& side, const QString& shownType)
{
    const auto now = Status::CurrentPositionTime;
    if (auto current = unit.GetCurrentPerception(side, false))
        return current;
    const auto hiddenNow = std::find_if(unit.PerceptionArray.begin(), unit.PerceptionArray.end(),
                                        [&](const PerceptionPtr& record) {
                                            return IsOfSide(record, side) && record->PositionTimeEnd == now &&
                                                   record->PositionTimeStart < now;
                                        });
    if (hiddenNow != unit.PerceptionArray.end()) {
        (*hiddenNow)->PositionTimeEnd = (*hiddenNow)->PositionTimeStart.AddYears(1);
        // A record begun more than a year ago would stay out of force: the side gets a new one then.
        if ((*hiddenNow)->IsInForce(now))
            return *hiddenNow;
    }
    auto record = std::make_shared<CPerception>(side);
    record->ShowAsType = shownType;
    unit.PerceptionArray.push_back(record);
    return record;
}

} // namespace Game::Perception
