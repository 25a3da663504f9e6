#include "model/Edits.h"

#include "model/Status.h"
#include "shell/Changes.h"

namespace Game {
namespace {

std::uint64_t marks = 0;

void Mark()
{
    Status::IsScenarioSaved = false;
    ++marks;
}

} // namespace

void MarkEdited(const UnitPtr& unit)
{
    Mark();
    emit Shell::Changes::Get().UnitChanged(unit);
}

void MarkEdited()
{
    Mark();
    emit Shell::Changes::Get().GameChanged();
}

void MarkDeleted(const UnitPtr& unit)
{
    Mark();
    emit Shell::Changes::Get().UnitDeleted(unit);
}

std::uint64_t MarksMade()
{
    return marks;
}

TypingMarks::TypingMarks() : wasSaved_(Status::IsScenarioSaved), start_(marks) {}

void TypingMarks::NoteSaves()
{
    if (own_ > 0 && Status::IsScenarioSaved)
        savedSince_ = true;
}

void TypingMarks::TakenBack()
{
    NoteSaves();
    // Only the typing's own marks since it began, and the scenario saved before them: the files hold it as it is.
    if (wasSaved_ && own_ > 0 && !savedSince_ && marks - start_ == own_)
        Status::IsScenarioSaved = true;
}

} // namespace Game
