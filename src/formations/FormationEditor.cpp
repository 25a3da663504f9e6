/*
 * Answers what the editor window asks about the formation records, and keeps three shared values
 * in step: the selected unit, the current formation and the current member. Texts, buttons and
 * lists are worked out from the records at each call, with nothing cached. Where shared state
 * changes, the signal follows the last assignment, so a listener reads the finished state.
 */
#include "formations/FormationEditor.h"

#include "formations/FormationRoster.h"
#include "model/RangeBearing.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Changes.h"
#include "shell/NumberFormat.h"

namespace Formations::Editor {
namespace {

using Records::Present;
using Records::Stamp;

const cFormationPosition& LatestStation(const cFormationMember& member)
{
    // Stations are appended as time goes on, so the last one is the latest; the check comes first
    // because back() on an empty list is undefined.
    Shell::Check(!member.Positions.empty(), "formation member without stations");
    return *Present(member.Positions.back());
}

} // namespace

void Opened()
{
    IsFormationWindowOpen = true;
    emit Shell::Changes::Get().GameChanged();
}

void Closed()
{
    IsFormationWindowOpen = false;
    Game::Status::SelectedUnit.reset();
    CurrentFormation.reset();
    CurrentMember.reset();
    emit Shell::Changes::Get().SelectionChanged();
    emit Shell::Changes::Get().GameChanged();
}

MemberButtons Buttons()
{
    if (!CurrentFormation || !Game::Status::SelectedUnit)
        return {};
    if (!CurrentMember)
        return {.AddUnit = true};
    // The centre gets no button: RemoveCurrentMember refuses to take it out, and making it the
    // centre again would change nothing.
    if (CurrentMember == CurrentFormation->CenterMember)
        return {};
    return {.RemoveUnit = true, .SetCenter = true};
}

std::vector<MemberPtr> ListedMembers(const cFormation& formation)
{
    const Shell::GameTime clock = Game::Status::CurrentPositionTime;
    std::vector<MemberPtr> listed;
    // A removal stamped exactly at the clock already counts as gone, so a member taken out now
    // drops from the list at once.
    for (const auto& member : formation.Members)
        if (Stamp(Present(member)->PositionTimeRemoved) > clock)
            listed.push_back(member);
    return listed;
}

void SettleCenterMember(cFormation& formation)
{
    for (const auto& member : ListedMembers(formation))
        if (LatestStation(*member).IsCenterPosition)
            formation.CenterMember = member;
}

QStringList RowTexts(const cFormation& formation, const cFormationMember& member)
{
    const auto unit = member.Unit.lock();
    Shell::Check(unit != nullptr, "formation member without a unit");
    const cFormationPosition& station = LatestStation(member);
    return {QString::number(unit->TrackNumber), unit->Name, unit->UnitClass, BearingText(station.Bearing),
            DistanceText(formation, station.Distance)};
}

QString BearingText(double degrees)
{
    return Shell::FormatNumber(degrees, QStringLiteral("000.#"));
}

QString DistanceText(const cFormation& formation, double miles)
{
    // Stored distances are nautical miles: 2 in a formation shown in yards becomes about 4050.74.
    return ShownDistanceText(miles * DistanceFactor(formation.Distance));
}

QString ShownDistanceText(double shown)
{
    return Shell::FormatNumber(shown, QStringLiteral("##,##0.###"));
}

double DistanceFactor(Distances unit)
{
    switch (unit) {
    case Distances::Nmi: return 1;
    case Distances::Yards: return Game::YardsPerMile;
    case Distances::Meters: return Game::MetresPerMile;
    }
    return 0;
}

QString SuggestedName()
{
    return QStringLiteral("New Formation ") + QString::number(FormationArray.size());
}

QString CenterCaption(FormationTypes type)
{
    return type == FormationTypes::Column ? QStringLiteral("Set as Lead") : QStringLiteral("Set as Center");
}

void ChooseMember(const MemberPtr& member)
{
    Shell::Check(member != nullptr, "no member chosen");
    // A unit that no longer exists leaves the selection empty, and Buttons then offers nothing.
    Game::Status::SelectedUnit = member->Unit.lock();
    CurrentMember = member;
    emit Shell::Changes::Get().SelectionChanged();
}

} // namespace Formations::Editor
