#include "model/Edits.h"

#include "model/Status.h"
#include "shell/Changes.h"

namespace Game {

void MarkEdited(const UnitPtr& unit)
{
    Status::IsScenarioSaved = false;
    emit Shell::Changes::Get().UnitChanged(unit);
}

void MarkEdited()
{
    Status::IsScenarioSaved = false;
    emit Shell::Changes::Get().GameChanged();
}

void MarkDeleted(const UnitPtr& unit)
{
    Status::IsScenarioSaved = false;
    emit Shell::Changes::Get().UnitDeleted(unit);
}

} // namespace Game
