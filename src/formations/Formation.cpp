// The formation records' lookups and endings. A record whose stamp a test reaches but which has none is a
// failure: the operation stops with its log line.
#include "formations/Formation.h"

#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"

namespace Formations {
namespace {

const Shell::GameTime& Stamp(const std::optional<Shell::GameTime>& stamp)
{
    Shell::Check(stamp.has_value(), "record without a time stamp");
    return *stamp;
}

Shell::GameTime Now() { return Game::Status::CurrentPositionTime; }

// Start compared first, as the readers of these records expect.
bool InForce(const std::optional<Shell::GameTime>& start, const std::optional<Shell::GameTime>& end)
{
    const auto t = Now();
    return Stamp(start) <= t && Stamp(end) > t;
}

template <class T> const std::shared_ptr<T>& Present(const std::shared_ptr<T>& record)
{
    Shell::Check(record != nullptr, "missing record");
    return record;
}

void EndMembership(cFormationMember& member)
{
    member.PositionTimeRemoved = Now();
    Shell::Check(!member.Positions.empty(), "member without stations");
    Present(member.Positions.back())->PositionTimeStop = Now();
}

} // namespace

QString GetEnumFormationType(FormationTypes type)
{
    switch (type) {
    case FormationTypes::Column: return QStringLiteral("Column");
    case FormationTypes::RelativeToCompass: return QStringLiteral("RelativeToCompass");
    case FormationTypes::RelativeToCourse: return QStringLiteral("RelativeToCourse");
    }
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

std::optional<std::vector<MemberPtr>> GetCurrentMembers(const std::vector<MemberPtr>& members)
{
    return Shell::Guarded(
        "Formations.GetCurrentMembers",
        [&]() -> std::optional<std::vector<MemberPtr>> {
            std::vector<MemberPtr> current;
            const auto t = Now();
            for (const auto& member : members) {
                Present(member);
                // Removal first: a member that left is passed over without looking at when it joined.
                if (Stamp(member->PositionTimeRemoved) > t && Stamp(member->PositionTimeAdded) <= t)
                    current.push_back(member);
            }
            return current;
        },
        std::optional<std::vector<MemberPtr>>{});
}

PositionPtr GetCurrentPosition(const std::vector<PositionPtr>& positions)
{
    return Shell::Guarded("Formations.GetCurrentPosition", [&]() -> PositionPtr {
        for (const auto& position : positions)
            if (InForce(Present(position)->PositionTimeStart, position->PositionTimeStop))
                return position;
        return nullptr;
    });
}

std::shared_ptr<Game::Unit::CUnit> GetCurrentCenterUnit(const FormationPtr& formation)
{
    return Shell::Guarded("Formations.GetCurrentCenterUnit", [&]() -> std::shared_ptr<Game::Unit::CUnit> {
        const auto members = GetCurrentMembers(Present(formation)->Members);
        if (!members)
            return nullptr;
        for (const auto& member : *members) {
            const auto station = GetCurrentPosition(member->Positions);
            if (!station)
                return nullptr;
            if (station->IsCenterPosition)
                return member->Unit.lock();
        }
        return nullptr;
    });
}

void SetUnitFormationFlag(const FormationPtr& formation, bool value)
{
    Shell::Guarded("Formations.SetUnitFormationFlag", [&] {
        const auto members = GetCurrentMembers(Present(formation)->Members);
        if (!members)
            return;
        for (const auto& member : *members)
            if (auto movable = std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(member->Unit.lock()))
                movable->FormationMovement = value;
    });
}

void cFormation::SetCenterUnit()
{
    Shell::Guarded("Formations.cFormation.SetCenterUnit", [&] {
        for (const auto& member : Members) {
            if (!InForce(Present(member)->PositionTimeAdded, member->PositionTimeRemoved))
                continue;
            for (const auto& station : member->Positions) {
                if (InForce(Present(station)->PositionTimeStart, station->PositionTimeStop) &&
                    station->IsCenterPosition) {
                    CenterMember = member;
                    return;
                }
            }
        }
    });
}

void cFormation::DeleteFormation()
{
    Shell::Guarded("Formations.cFormation.DeleteFormation", [&] {
        PositionTimeDeleted = Now();
        for (const auto& member : Members)
            EndMembership(*Present(member));
    });
}

void RemoveUnitFromFormation(const std::shared_ptr<Game::Unit::CUnit>& unit)
{
    Shell::Guarded("Formations.RemoveUnitFromFormation", [&] {
        const auto t = Now();
        for (const auto& formation : FormationArray) {
            if (!(Stamp(Present(formation)->PositionTimeDeleted) > t))
                continue;
            for (const auto& member : formation->Members) {
                if (!(Stamp(Present(member)->PositionTimeRemoved) > t) || member->Unit.lock() != unit)
                    continue;
                Shell::Check(!member->Positions.empty(), "member without stations");
                if (Present(member->Positions.back())->IsCenterPosition) {
                    formation->DeleteFormation();
                    return;
                }
                EndMembership(*member);
            }
        }
    });
}

void ClearFormations()
{
    FormationArray.clear();
    CurrentFormation.reset();
    CurrentMember.reset();
}

} // namespace Formations
