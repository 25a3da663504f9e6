// The one-second step. The lists are walked by index with their length read again before each entry: a
// question asked inside a unit's step may run the event loop.
#include "movement/MoveStep.h"

#include "formations/FormationMovement.h"
#include "formations/FormationRoster.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "shell/RepeatingFailures.h"

#include <utility>
#include <vector>

namespace Game::Movement {
namespace {

// A unit moved by its formation, not yet created, already deleted or stopped does not step.
bool StepsByItself(const Unit::CMovableUnit& unit)
{
    return !unit.FormationMovement && IsUnitActive(unit) && unit.Speed > 0;
}

// The units lie apart in memory and a step reads a few hundred bytes of each: fetching those of a unit a
// little ahead while this one steps hides most of the wait for them. The lines are listed out, not looped over:
// the loop took about a third of the instructions of a unit's whole step.
template <std::size_t... Line> void PrefetchLines(const char* bytes, std::index_sequence<Line...>)
{
    (__builtin_prefetch(bytes + 64 * Line), ...);
}

void Prefetch(const Unit::CUnit* unit)
{
    constexpr std::size_t lines = (sizeof(Unit::CSurfaceUnit) + 63) / 64;
    PrefetchLines(reinterpret_cast<const char*>(unit), std::make_index_sequence<lines>{});
}

// The units that hold bearings, noted while the units pass by anyway, so the bearings need no second walk over
// every unit. User-interface thread only.
std::vector<const Unit::CUnit*>& Observers()
{
    static std::vector<const Unit::CUnit*> observers;
    return observers;
}

void StepUnits()
{
    auto& observers = Observers();
    observers.clear();
    for (std::size_t i = 0; i < UnitArray.size(); ++i) {
        if (i + 2 < UnitArray.size())
            Prefetch(UnitArray[i + 2].get());
        // A raw pointer: the list owns the unit, and a deleted unit stays in it.
        Unit::CUnit* unit = UnitArray[i].get();
        if (!unit)
            continue;
        if (!unit->BearingArray.empty())
            observers.push_back(unit);
        if (!Unit::IsMovable(unit->GetKind()))
            continue;
        auto* movable = static_cast<Unit::CMovableUnit*>(unit);
        if (StepsByItself(*movable))
            movable->Move();
    }
}

void FollowBearingsOf(const Unit::CUnit& unit)
{
    for (std::size_t b = 0; b < unit.BearingArray.size(); ++b) {
        if (auto* bearing = unit.BearingArray[b].get())
            bearing->CalcBearing();
    }
}

// Every bearing of the units the unit pass noted.
void FollowNotedBearings()
{
    for (const Unit::CUnit* unit : Observers())
        FollowBearingsOf(*unit);
}

// The in-formation flag of the formation's movable current members. Through the tick failures, unlike
// Formations::SetUnitFormationFlag, since a replay sets and clears the flags every second: a damaged formation is
// logged once while it stays damaged, not twice a tick.
void FlagMembers(const Formations::FormationPtr& formation, bool value)
{
    Shell::TickFailures().Guard("Formations.SetUnitFormationFlag", [&] {
        const auto roster = Formations::RosterAt(*Formations::Records::Present(formation), Status::CurrentPositionTime);
        for (const auto& entry : roster->Entries)
            if (Unit::CMovableUnit* unit = Unit::AsMovable(entry.Member->Unit.lock().get()))
                unit->FormationMovement = value;
    });
}

// Clears the flags of every formation when the passes of a replayed second end, however they end, and before
// the clock moves on: the members in force at the second are the ones that were flagged.
class FlagsOfTheSecond {
public:
    explicit FlagsOfTheSecond(FormationFlags flags) : clears_(flags == FormationFlags::SetEachSecond) {}
    ~FlagsOfTheSecond()
    {
        if (!clears_)
            return;
        for (std::size_t i = 0; i < Formations::FormationArray.size(); ++i)
            FlagMembers(Formations::FormationArray[i], false);
    }
    FlagsOfTheSecond(const FlagsOfTheSecond&) = delete;
    FlagsOfTheSecond& operator=(const FlagsOfTheSecond&) = delete;

    bool SetsFlags() const { return clears_; }

private:
    bool clears_;
};

// The members the formation's step moves this second, where it is in force; none where it is not.
std::shared_ptr<const Formations::Roster> MovedMembers(const Formations::FormationPtr& formation)
{
    std::shared_ptr<const Formations::Roster> roster;
    Shell::TickFailures().Guard("Formations.Move", [&] {
        const auto& present = *Formations::Records::Present(formation);
        if (Formations::Records::Stamp(present.PositionTimeDeleted) > Status::CurrentPositionTime)
            roster = Formations::RosterAt(present, Status::CurrentPositionTime);
    });
    return roster;
}

// Ended by its step: its end is stamped at the end of the second, as the step took it whole.
bool EndsWithTheSecond(const Formations::FormationPtr& formation)
{
    const Shell::GameTime end = Status::CurrentPositionTime.AddSeconds(Status::OneSecond);
    return formation && !(Formations::Records::Stamp(formation->PositionTimeDeleted) > end);
}

// In play, a formation its centre's deletion ended in its own step leaves its members to sail on by themselves
// from the next second: the step moved them in this one, so their flags are cleared once every unit has stepped.
void MoveFormationsAndUnits(FormationFlags flags)
{
    const FlagsOfTheSecond flagged(flags);
    std::vector<std::shared_ptr<const Formations::Roster>> ended;
    for (std::size_t i = 0; i < Formations::FormationArray.size(); ++i) {
        const Formations::FormationPtr formation = Formations::FormationArray[i];
        const auto moved = flagged.SetsFlags() ? nullptr : MovedMembers(formation);
        Formations::Move(formation);
        if (flagged.SetsFlags())
            FlagMembers(formation, true);
        else if (moved && EndsWithTheSecond(formation))
            ended.push_back(moved);
    }
    StepUnits();
    for (const auto& roster : ended)
        for (const auto& entry : roster->Entries)
            if (Unit::CMovableUnit* unit = Unit::AsMovable(entry.Member->Unit.lock().get()))
                unit->FormationMovement = false;
}

} // namespace

void StepOneSecond(FormationFlags flags)
{
    MoveFormationsAndUnits(flags);
    Status::CurrentPositionTime = Status::CurrentPositionTime.AddSeconds(Status::OneSecond);
    FollowNotedBearings();
    Shell::TickFailures().EndPass();
}

void FollowBearings()
{
    for (std::size_t i = 0; i < UnitArray.size(); ++i)
        if (const Unit::CUnit* unit = UnitArray[i].get())
            FollowBearingsOf(*unit);
}

} // namespace Game::Movement
