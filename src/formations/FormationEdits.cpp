/*
 * Carries out the editor's actions on the formation records, with the current formation, the
 * current member and the selected unit as shared input and output. An action tests its
 * preconditions, changes the records and then has the formation marked as edited. Stations are
 * kept in degrees and nautical miles from the centre unit, and the last record in a member's list
 * is the one that edits work on. StationOf turns places into stations and RecalcFormation turns
 * stations back into places, so the two must agree on how the formation's course enters.
 */
#include "formations/FormationEdits.h"

#include "formations/FormationEditor.h"
#include "formations/FormationRoster.h"
#include "formations/StationKeeping.h"
#include "model/Edits.h"
#include "model/RangeBearing.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/NumberFormat.h"
#include "shell/WindowMainLink.h"

#include <cmath>

namespace Formations::Editor {
namespace {

using Records::Present;
using Records::Stamp;

Shell::GameTime Now() { return Game::Status::CurrentPositionTime; }

cFormationPosition& LatestStation(cFormationMember& member)
{
    Shell::Check(!member.Positions.empty(), "formation member without stations");
    return *Present(member.Positions.back());
}

Game::UnitPtr UnitOf(const cFormationMember& member)
{
    auto unit = member.Unit.lock();
    Shell::Check(unit != nullptr, "formation member without a unit");
    return unit;
}

cFormation& Shown()
{
    Shell::Check(CurrentFormation != nullptr, "no formation in the editor");
    return *CurrentFormation;
}

Game::UnitPtr CentreUnit(const cFormation& formation)
{
    Shell::Check(formation.CenterMember != nullptr, "formation without a centre");
    return UnitOf(*formation.CenterMember);
}

// Where a unit stands from the centre, as a station of the formation: a true bearing, or one from the formation's
// course for a formation relative to its course.
std::pair<double, double> StationOf(const cFormation& formation, const Game::UnitPtr& centre,
                                    const Game::UnitPtr& unit)
{
    // With the unit at true bearing 30 and a course of 90, the difference of -60 is stored as 300;
    // RecalcFormation adds the course again and gets 390, the same direction as 30.
    double bearing = Game::CalcBearing(centre, unit);
    if (formation.FormationType == FormationTypes::RelativeToCourse)
        bearing = BearingInCircle(bearing - formation.Course);
    return {bearing, Game::CalcRange(centre, unit)};
}

QString CannotMove(const Game::Unit::CUnit& unit, const char* what)
{
    return QStringLiteral("TN %1 cannot move, so it cannot %2.")
        .arg(Game::Unit::Description(unit), QString::fromLatin1(what));
}

// The running memberships of the unit in live formations, in list order.
std::vector<std::pair<FormationPtr, MemberPtr>> RunningMemberships(const Game::UnitPtr& unit)
{
    std::vector<std::pair<FormationPtr, MemberPtr>> found;
    ForEachCurrentMember([&](const FormationPtr& formation, const MemberPtr& member) {
        if (member->Unit.lock() == unit)
            found.emplace_back(formation, member);
        return true;
    });
    return found;
}

// One of the formation's single values, not versioned in time: the radios' choices. Unchanged, nothing is marked.
template <class Value> bool SetChoice(const char* where, Value cFormation::*field, Value value)
{
    return Shell::Guarded(where, [&] {
        cFormation& formation = Shown();
        if (formation.*field == value)
            return false;
        formation.*field = value;
        MarkEdited(formation);
        return true;
    });
}

} // namespace

void SetStation(cFormationMember& member, double bearing, double distance, bool isCenter)
{
    const Shell::GameTime clock = Now();
    cFormationPosition& latest = LatestStation(member);
    // A second edit at the same clock lands here and overwrites the station that the first one
    // began; closing that station instead would leave a record of no length.
    if (Stamp(latest.PositionTimeStart) >= clock) {
        latest.Bearing = bearing;
        latest.Distance = distance;
        latest.IsCenterPosition = isCenter;
        return;
    }
    // A stop already at or before the clock is kept, since it records when the station ended; a
    // missing or later one is cut to the clock.
    if (!latest.PositionTimeStop || *latest.PositionTimeStop > clock)
        latest.PositionTimeStop = clock;
    member.Positions.push_back(NewStation(bearing, distance, isCenter));
}

double BearingInCircle(double degrees)
{
    if (degrees > 360) {
        const double rest = std::fmod(degrees, 360);
        // A full turn reached from above stays 360, so 720 gives 360 and not 0.
        return rest == 0 ? 360 : rest;
    }
    if (degrees < 0) {
        // fmod keeps the sign of its first argument, so -370 leaves -10 and adding 360 gives 350.
        // A remainder of zero, as from -720, makes 360 here and is returned as 0, as is a tiny
        // negative value that rounds up to 360.
        const double rest = std::fmod(degrees, 360) + 360;
        return rest == 360 ? 0 : rest;
    }
    return degrees;
}

std::optional<QString> RefuseNewFormation(const Game::UnitPtr& unit)
{
    if (!unit)
        return QStringLiteral("Select the unit that is to be the centre of the new formation first.");
    if (!Game::Unit::AsMovable(unit.get()))
        return CannotMove(*unit, "be the centre of a formation");
    if (const auto running = RunningMemberships(unit); !running.empty())
        return QStringLiteral("TN %1 already sails in formation %2: remove it there first.")
            .arg(Game::Unit::Description(*unit), running.front().first->Name);
    return std::nullopt;
}

FormationPtr CreateFormation(const QString& name)
{
    return Shell::Guarded("WindowFormation.PushCreateFormation.Action", [&]() -> FormationPtr {
        const Game::UnitPtr unit = Game::Status::SelectedUnit;
        if (const auto refusal = RefuseNewFormation(unit)) {
            Shell::WindowMain().ShowMessage(*refusal);
            return nullptr;
        }
        auto formation = NewFormation();
        formation->Name = name;
        // The refusal above has ruled out a unit that cannot move, so the result of AsMovable can
        // be dereferenced. Course and speed have to be taken before MotionCreated copies them.
        Stations::TakeCentreMotion(*formation, *Game::Unit::AsMovable(unit.get()));
        formation->MotionCreated = cFormation::Motion{formation->Course, formation->Speed};
        formation->Location = unit->Location;
        auto member = NewMember(unit);
        member->Positions.push_back(NewStation(0, 0, true));
        formation->Members.push_back(member);
        formation->CenterMember = member;
        // Made whole before it joins the list, so a failure leaves nothing half-made in the scenario.
        FormationArray.push_back(formation);
        CurrentFormation = formation;
        CurrentMember = member;
        MarkEdited(*formation);
        return formation;
    });
}

bool DeleteCurrentFormation()
{
    return Shell::Guarded("WindowFormation.PushDeleteFormation.Action", [] {
        // The local copy keeps the formation alive while the question is open and after
        // CurrentFormation is reset.
        const FormationPtr formation = CurrentFormation;
        Shell::Check(formation != nullptr, "no formation in the editor");
        const Shell::Answer answer = Shell::WindowMain().Ask(
            {QStringLiteral("Do you want to delete formation %1?").arg(formation->Name), QString(),
             QStringLiteral("OK"), QString(), QStringLiteral("Cancel")});
        if (answer != Shell::Answer::Action)
            return false;
        formation->DeleteFormation();
        CurrentFormation.reset();
        CurrentMember.reset();
        return true;
    });
}

MemberPtr AddSelectedUnit()
{
    return Shell::Guarded("WindowFormation.PushAddUnit.Action", []() -> MemberPtr {
        const Game::UnitPtr unit = Game::Status::SelectedUnit;
        if (!CurrentFormation || !unit)
            return nullptr;
        cFormation& formation = *CurrentFormation;
        // A unit that left the formation does not come back to it.
        for (const auto& member : formation.Members)
            if (Present(member)->Unit.lock() == unit)
                return nullptr;
        auto* movable = Game::Unit::AsMovable(unit.get());
        if (!movable) {
            Shell::WindowMain().ShowMessage(CannotMove(*unit, "join a formation"));
            return nullptr;
        }
        const auto running = RunningMemberships(unit);
        // All running memberships are looked through before the first is ended, so a refusal
        // caused by the second cannot leave the first already closed.
        for (const auto& [other, member] : running) {
            if (LatestStation(*member).IsCenterPosition) {
                App::SaveErrorLog(QStringLiteral("Cannot transfer the center unit of a different formation."));
                return nullptr;
            }
        }
        // Measured before anything is ended or altered: CentreUnit throws when the formation has
        // no centre or its unit is gone, and at this point no record has changed yet.
        const auto [bearing, distance] = StationOf(formation, CentreUnit(formation), unit);

        const Shell::GameTime clock = Now();
        // The old memberships stop at the clock before the new one is made, so the unit does not
        // sail in two formations at once. The formations it leaves are marked too, since their
        // records changed.
        for (const auto& [other, member] : running) {
            Records::EndMembership(*member, clock);
            MarkEdited(*other);
        }
        auto member = NewMember(unit);
        member->Positions.push_back(NewStation(bearing, distance, false));
        formation.Members.push_back(member);
        CurrentMember = member;
        // The unit takes on the formation's motion and drops its own route; the move vector is
        // worked out only after course and speed are set.
        movable->Course = formation.Course;
        movable->Speed = double(formation.Speed);
        movable->FutureWaypoints.clear();
        movable->CalcMoveVector();
        MarkEdited(formation);
        Game::MarkEdited(unit);
        return member;
    });
}

bool RemoveCurrentMember()
{
    return Shell::Guarded("WindowFormation.PushRemoveUnit.Action", [] {
        cFormation& formation = Shown();
        const MemberPtr member = CurrentMember;
        Shell::Check(member != nullptr, "no member chosen");
        // The other stations are measured from the centre, so another member has to be made centre
        // before this one can leave.
        Shell::Check(member != formation.CenterMember, "the centre cannot leave its formation");
        Records::EndMembership(*member, Now());
        // If the clock later goes back before the removal, this member is listed again, and
        // SettleCenterMember would take it for the centre if the flag were still set.
        LatestStation(*member).IsCenterPosition = false;
        CurrentMember = formation.CenterMember;
        Game::Status::SelectedUnit = CurrentMember ? CurrentMember->Unit.lock() : nullptr;
        MarkEdited(formation);
        emit Shell::Changes::Get().SelectionChanged();
        return true;
    });
}

bool SetCurrentMemberAsCenter()
{
    return Shell::Guarded("WindowFormation.PushSetCenter.Action", [] {
        cFormation& formation = Shown();
        const MemberPtr chosen = CurrentMember;
        Shell::Check(chosen != nullptr, "no member chosen");
        Shell::Check(formation.CenterMember != nullptr, "formation without a centre");
        if (chosen == formation.CenterMember)
            return false;
        // The chosen member's unit becomes the origin. If it stands due east of the old centre at
        // 5 miles in a compass formation, the old centre's new station is 270 at 5.
        const Game::UnitPtr centre = UnitOf(*chosen);
        // Every station is measured before any changes, so a failure on the way changes nothing.
        std::vector<std::pair<MemberPtr, std::pair<double, double>>> stations;
        bool listed = false;
        for (const auto& member : ListedMembers(formation)) {
            if (member == chosen)
                listed = true;
            else
                stations.emplace_back(member, StationOf(formation, centre, UnitOf(*member)));
        }
        Shell::Check(listed, "the chosen member has left the formation");
        // Called for the check alone, with the result dropped: SetStation throws for a member
        // without stations, and that has to come out here, before the first record changes.
        LatestStation(*chosen);
        for (const auto& [member, station] : stations)
            LatestStation(*member);

        SetStation(*chosen, 0, 0, true);
        formation.CenterMember = chosen;
        // The old centre, if still listed, is among these and loses its centre flag here, which
        // leaves the chosen member as the only listed centre that SettleCenterMember can find.
        for (const auto& [member, station] : stations)
            SetStation(*member, station.first, station.second, false);
        MarkEdited(formation);
        return true;
    });
}

bool Rename(const QString& text)
{
    return Shell::Guarded("WindowFormation.TextName.LostFocus", [&] {
        cFormation& formation = Shown();
        if (text.isEmpty() || text == formation.Name)
            return false;
        formation.Name = text;
        MarkEdited(formation);
        return true;
    });
}

bool SetDistanceUnit(Distances unit)
{
    const char* where = unit == Distances::Yards    ? "WindowFormation.RadioYards.Action"
                        : unit == Distances::Meters ? "WindowFormation.RadioMeters.Action"
                                                    : "WindowFormation.RadioNmi.Action";
    return SetChoice(where, &cFormation::Distance, unit);
}

bool SetFormationType(FormationTypes type)
{
    const char* where = type == FormationTypes::Column             ? "WindowFormation.RadioColumn.Action"
                        : type == FormationTypes::RelativeToCourse ? "WindowFormation.RadioCourse.Action"
                                                                   : "WindowFormation.RadioCompass.Action";
    // Stored bearings are not converted: a station of 30 means true 030 in a compass formation and
    // 30 from the course in a course formation.
    return SetChoice(where, &cFormation::FormationType, type);
}

std::optional<double> EditStation(const MemberPtr& member, StationField field, const QString& text)
{
    return Shell::Guarded("WindowFormation.ListboxUnits.CellAction", [&]() -> std::optional<double> {
        cFormation& formation = Shown();
        Shell::Check(member != nullptr, "no member chosen");
        Shell::Check(member != formation.CenterMember, "the centre's station is fixed");
        const cFormationPosition& latest = LatestStation(*member);
        const std::optional<double> typed = Shell::ReadNumber(text);
        if (!typed)
            return std::nullopt;
        double bearing = latest.Bearing, distance = latest.Distance;
        if (field == StationField::Bearing) {
            bearing = BearingInCircle(*typed);
        } else {
            if (*typed < 0)
                return std::nullopt;
            // The inverse of DistanceText: 3704 typed in metres is kept as 2 miles. The factor of
            // 0 for an unknown unit is caught before the division.
            const double factor = DistanceFactor(formation.Distance);
            Shell::Check(factor > 0, "no such distance unit");
            distance = *typed / factor;
        }
        // Compared after conversion, so typing 370 over a stored 10 writes no new record and yet
        // returns 370.
        if (bearing == latest.Bearing && distance == latest.Distance)
            return typed;
        SetStation(*member, bearing, distance, false);
        MarkEdited(formation);
        // Runs after SetStation because it places the units from their latest stations.
        RecalcFormation();
        return typed;
    });
}

void RecalcFormation()
{
    bool moved = false;
    Shell::Guarded("WindowFormation.RecalcFormation", [&] {
        const cFormation& formation = Shown();
        const QPointF origin = CentreUnit(formation)->Location;
        const bool fromCourse = formation.FormationType == FormationTypes::RelativeToCourse;
        for (const auto& member : ListedMembers(formation)) {
            if (member == formation.CenterMember)
                continue;
            const cFormationPosition& station = LatestStation(*member);
            // Bearings run clockwise from the y axis, so the sine goes with x and the cosine with
            // y: bearing 90 at 2 miles adds 2 to x and nothing to y. The sum may pass 360, which
            // sine and cosine take as it is.
            const double angle = Game::DegreesToRadians(station.Bearing + (fromCourse ? formation.Course : 0));
            UnitOf(*member)->Location = QPointF(origin.x() + station.Distance * std::sin(angle),
                                                origin.y() + station.Distance * std::cos(angle));
            moved = true;
        }
    });
    // The members placed before a failure stay placed, and are shown so.
    if (moved)
        Game::MarkEdited(Game::UnitPtr());
}

} // namespace Formations::Editor
