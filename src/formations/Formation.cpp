// The formation records' lookups and endings. A record whose stamp a test reaches but which has none is a
// failure: the operation stops with its log line.
#include "formations/Formation.h"

#include "formations/FormationRoster.h"
#include "model/Edits.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"

namespace Formations {
namespace {

using Records::Present;
using Records::Stamp;

// Returned by value, so a caller that keeps the result tests all its records against one time even
// if the clock moves on meanwhile.
Shell::GameTime Now() { return Game::Status::CurrentPositionTime; }

} // namespace

// The record is only returned, not put into FormationArray: the walks below do not reach it until
// a caller adds it there.
FormationPtr NewFormation()
{
    auto formation = std::make_shared<cFormation>();
    formation->PositionTimeCreated = Now();
    formation->PositionTimeDeleted = Now().AddYears(1);
    return formation;
}

// The member starts without stations. One has to be added before HoldsCentreStation is asked about
// it, as that throws on an empty list.
MemberPtr NewMember(const std::shared_ptr<Game::Unit::CUnit>& unit)
{
    auto member = std::make_shared<cFormationMember>();
    // Held weakly: a membership does not keep its unit alive, so readers lock it and must expect
    // nullptr.
    member->Unit = unit;
    member->PositionTimeAdded = Now();
    member->PositionTimeRemoved = Now().AddYears(1);
    return member;
}

PositionPtr NewStation(double bearing, double distance, bool isCenter)
{
    auto station = std::make_shared<cFormationPosition>();
    station->Bearing = bearing;
    station->Distance = distance;
    station->IsCenterPosition = isCenter;
    station->PositionTimeStart = Now();
    station->PositionTimeStop = Now().AddYears(1);
    return station;
}

QString GetEnumFormationType(FormationTypes type)
{
    switch (type) {
    case FormationTypes::Column: return QStringLiteral("Column");
    case FormationTypes::RelativeToCompass: return QStringLiteral("RelativeToCompass");
    case FormationTypes::RelativeToCourse: return QStringLiteral("RelativeToCourse");
    }
    // Reached by a number that is no enumerator, such as 3 cast to the enum.
    return {};
}

QString GetEnumDistance(Distances distance)
{
    switch (distance) {
    case Distances::Nmi: return QStringLiteral("nmi");
    case Distances::Yards: return QStringLiteral("yards");
    case Distances::Meters: return QStringLiteral("meters");
    }
    return {};
}

void MarkEdited(cFormation& formation)
{
    // The roster kept for a formation is only good for the revision it was made at, so a window
    // changed without this step could go on being answered from the old one.
    ++formation.Revision;
    Game::MarkEdited();
}

namespace {

// Made after the clock; a record without its start time counts as made from the first.
bool MadeAfter(const std::optional<Shell::GameTime>& start, const Shell::GameTime& clock)
{
    // Strictly later: a record made at second 100 already counts at clock 100, but not at 99.
    return start && *start > clock;
}

// The walk of both visits; `fromStart` also passes over what was made after the clock.
void WalkMembers(const Shell::GameTime& clock, bool fromStart, const MemberVisit& visit)
{
    for (const auto& formation : FormationArray) {
        // An end equal to the clock counts as ended: a formation deleted at 100 is visited at 99
        // and skipped at 100. The members of a skipped formation are not looked at, so a missing
        // stamp among them does not stop the walk.
        if (!(Stamp(Present(formation)->PositionTimeDeleted) > clock) ||
            (fromStart && MadeAfter(formation->PositionTimeCreated, clock)))
            continue;
        for (const auto& member : formation->Members) {
            if (!(Stamp(Present(member)->PositionTimeRemoved) > clock) ||
                (fromStart && MadeAfter(member->PositionTimeAdded, clock)))
                continue;
            // Leaves both loops, not just this formation. The visit runs inside range loops over
            // FormationArray and Members, so it must not add or remove elements there; changing a
            // record's stamps is fine.
            if (!visit(formation, member))
                return;
        }
    }
}

} // namespace

void ForEachCurrentMember(const Shell::GameTime& clock, const MemberVisit& visit)
{
    WalkMembers(clock, false, visit);
}

void ForEachMemberInForce(const Shell::GameTime& clock, const MemberVisit& visit)
{
    WalkMembers(clock, true, visit);
}

void ForEachCurrentMember(const MemberVisit& visit) { ForEachCurrentMember(Now(), visit); }

bool HoldsCentreStation(const cFormationMember& member, const Shell::GameTime& clock)
{
    // Must come first, since the fallback at the end takes back() of the list.
    Shell::Check(!member.Positions.empty(), "formation member without a station");
    // A station without its start counts from the first, one without its stop as running on.
    for (const PositionPtr& station : member.Positions)
        if (!MadeAfter(Present(station)->PositionTimeStart, clock) &&
            (!station->PositionTimeStop || *station->PositionTimeStop > clock))
            return station->IsCenterPosition;
    // Reached, for example, at clock 50 when the only station runs from 100 to 200.
    return Present(member.Positions.back())->IsCenterPosition;
}

// An empty list means that nobody is in force, which callers can tell apart from the nullopt of a
// failure.
std::optional<std::vector<MemberPtr>> GetCurrentMembers(const std::vector<MemberPtr>& members)
{
    return Shell::Guarded(
        "Formations.GetCurrentMembers",
        [&]() -> std::optional<std::vector<MemberPtr>> { return Records::CurrentMembers(members, Now()); },
        std::optional<std::vector<MemberPtr>>{});
}

PositionPtr GetCurrentPosition(const std::vector<PositionPtr>& positions)
{
    return Shell::Guarded("Formations.GetCurrentPosition",
                          [&]() -> PositionPtr { return Records::StationInForce(positions, Now()); });
}

std::shared_ptr<Game::Unit::CUnit> GetCurrentCenterUnit(const FormationPtr& formation)
{
    return Shell::Guarded("Formations.GetCurrentCenterUnit", [&]() -> std::shared_ptr<Game::Unit::CUnit> {
        const auto roster = RosterAt(*Present(formation), Now());
        return roster->Centre ? roster->Centre->Unit.lock() : nullptr;
    });
}

// Units outside the current roster keep the flag they had. One that is gone or not movable gives a
// null cast and is passed over.
void SetUnitFormationFlag(const FormationPtr& formation, bool value)
{
    Shell::Guarded("Formations.SetUnitFormationFlag", [&] {
        for (const auto& entry : RosterAt(*Present(formation), Now())->Entries)
            if (auto movable = std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(entry.Member->Unit.lock()))
                movable->FormationMovement = value;
    });
}

void cFormation::SetCenterUnit()
{
    Shell::Guarded("Formations.cFormation.SetCenterUnit", [&] {
        const auto t = Now();
        for (const auto& member : Members) {
            if (!Records::InForce(Present(member)->PositionTimeAdded, member->PositionTimeRemoved, t))
                continue;
            for (const auto& station : member->Positions) {
                if (Records::InForce(Present(station)->PositionTimeStart, station->PositionTimeStop, t) &&
                    station->IsCenterPosition) {
                    // CenterMember is not stored in files, so the scenario is not marked edited
                    // here.
                    CenterMember = member;
                    return;
                }
            }
        }
    });
}

void cFormation::DeleteFormation()
{
    DeleteFormationAt(Now());
}

void cFormation::DeleteFormationAt(const Shell::GameTime& t)
{
    Shell::Guarded("Formations.cFormation.DeleteFormation", [&] {
        // The end only ever moves earlier: with t at 300, an end of 500 becomes 300 and one of 200
        // stays.
        if (!PositionTimeDeleted || *PositionTimeDeleted > t)
            PositionTimeDeleted = t;
        // Marked before the members are ended, so the new end above is announced even if a missing
        // member record stops the loop.
        MarkEdited(*this);
        // Only what is still running ends here: a member that had left keeps its leave time.
        for (const auto& member : Members)
            Records::EndMembership(*Present(member), t);
    });
}

// The editor's pointers share ownership, so clearing the list alone would keep its formation and
// member alive.
void ClearFormations()
{
    FormationArray.clear();
    CurrentFormation.reset();
    CurrentMember.reset();
}

} // namespace Formations
