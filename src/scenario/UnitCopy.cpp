// Copy and paste of units. One engine makes every kind's copy from a row of the table below: the values a
// copy takes beyond the identity texts, and whether it takes weapon arcs.
#include "scenario/UnitCopy.h"

#include "formations/Formation.h"
#include "model/Edits.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "model/UnitPlacement.h"
#include "model/WritableValues.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/WindowMainLink.h"

namespace Game::Unit::Copy {
namespace {

template <class T> T& As(CUnit& unit)
{
    auto* typed = dynamic_cast<T*>(&unit);
    Shell::Check(typed != nullptr, "kept unit is not of the class its letter names");
    return *typed;
}

void TakeMotion(CUnit& to, CUnit& from)
{
    auto& target = As<CMovableUnit>(to);
    const auto& source = As<CMovableUnit>(from);
    target.Speed = source.Speed;
    target.Course = source.Course;
    target.Range = source.Range;
}

void TakeAir(CUnit& to, CUnit& from)
{
    TakeMotion(to, from);
    auto& target = As<CAirUnit>(to);
    const auto& source = As<CAirUnit>(from);
    target.Altitude = source.Altitude;
    target.RateOfClimb = source.RateOfClimb;
    target.RateOfDescent = source.RateOfDescent;
}

void TakeSubsurface(CUnit& to, CUnit& from)
{
    TakeMotion(to, from);
    As<CSubsurfaceUnit>(to).Depth = As<CSubsurfaceUnit>(from).Depth;
}

void TakeSonobuoy(CUnit& to, CUnit& from)
{
    As<CSonobuoy>(to).Depth = As<CSonobuoy>(from).Depth;
}

void TakeNothing(CUnit&, CUnit&) {}

struct CopyRule {
    Kind kind;
    const char* where;
    void (*takeValues)(CUnit& to, CUnit& from);
    bool takesWeapons;
};

const CopyRule& RuleOf(Kind kind)
{
    static const CopyRule rules[] = {
        {Kind::Air, "Game.Unit.Copy.CopyAirUnit", TakeAir, true},
        {Kind::Sonobuoy, "Game.Unit.Copy.CopySonobuoyUnit", TakeSonobuoy, false},
        {Kind::Installation, "Game.Unit.Copy.CopyInstallationUnit", TakeNothing, true},
        {Kind::LandFormation, "Game.Unit.Copy.CopyLandUnit", TakeMotion, true},
        {Kind::ReferencePoint, "Game.Unit.Copy.CopyReferenceUnit", TakeNothing, false},
        {Kind::Surface, "Game.Unit.Copy.CopySurfaceUnit", TakeMotion, true},
        {Kind::Subsurface, "Game.Unit.Copy.CopySubsurfaceUnit", TakeSubsurface, true},
        {Kind::Vehicle, "Game.Unit.Copy.CopyVehicleUnit", TakeMotion, true},
    };
    for (const auto& rule : rules)
        if (rule.kind == kind)
            return rule;
    throw Shell::CheckFailed("no copy rule for the kind");
}

// A new unit of the kind from the kept unit; it joins the unit list, selected, only when the whole copy
// succeeded, and is returned (else null). The new unit is placed first, as any new unit a command makes.
UnitPtr CopyUnitOfKind(Kind kind)
{
    const CopyRule& rule = RuleOf(kind);
    return Shell::Guarded(rule.where, [&] {
        const UnitPtr unit = MakeUnit(kind);
        Shell::Check(unit != nullptr, "no unit made");
        PlaceNewUnit(*unit);
        const UnitPtr kept = CopiedUnit;
        Shell::Check(kept != nullptr, "no kept unit");
        unit->Name = kept->Name;
        unit->Side = kept->Side;
        unit->UnitClass = kept->UnitClass;
        unit->UnitType = kept->UnitType;
        unit->Number = kept->Number;
        rule.takeValues(*unit, *kept);
        CopySensors(unit);
        if (rule.takesWeapons)
            CopyWeapons(unit);
        // A copy that every later save would fail on stays out of the scenario, and the user is told why.
        if (const std::optional<UnwritableValue> value = FirstUnwritable(*unit)) {
            const QString refusal = QStringLiteral("Could not paste unit TN %1: its %2.")
                                        .arg(Description(*kept), Describe(*value));
            Shell::ShowAndLog(refusal);
            return UnitPtr();
        }
        UnitArray.push_back(unit);
        Status::SelectedUnit = unit;
        // The new unit belongs to no formation: the editor must not take it for the copied unit's membership.
        Formations::SearchForFormation(unit);
        return unit;
    });
}

// Appends a copy of each source arc; the tag and the time window are those of a new arc.
void CopyArcs(const std::vector<RangeGraphics::ArcPtr>& from, std::vector<RangeGraphics::ArcPtr>& to)
{
    for (const auto& source : from) {
        Shell::Check(source != nullptr, "missing arc");
        auto arc = std::make_shared<RangeGraphics::CArc>();
        arc->ArcAngle = source->ArcAngle;
        arc->ArcColor = source->ArcColor;
        arc->IsFilled = source->IsFilled;
        arc->IsVisible = source->IsVisible;
        arc->Label = source->Label;
        arc->MaxRange = source->MaxRange;
        arc->MinRange = source->MinRange;
        arc->StartAngle = source->StartAngle;
        to.push_back(std::move(arc));
    }
}

} // namespace

void CopySelectedUnit()
{
    Shell::Guarded("Game.Unit.Copy.CopySelectedUnit", [] {
        CopiedUnit = Status::SelectedUnit;
        // Copy mode shows its banner on the map; nothing of the scenario changed yet.
        emit Shell::Changes::Get().GameChanged();
    });
}

void PasteNewUnit()
{
    Shell::Guarded("Game.Unit.Copy.PasteNewUnit", [] {
        Shell::Check(CopiedUnit != nullptr, "no kept unit");
        const auto kind = KindOfIdNum(CopiedUnit->IdNum);
        const UnitPtr pasted = kind ? CopyUnitOfKind(*kind) : nullptr;
        CopiedUnit.reset();
        Status::IsCopyMode = false;
        // A paste that made no unit still ends copy mode and counts as an edit, as it always has.
        if (!pasted) {
            MarkEdited();
            return;
        }
        MarkEdited(pasted);
        emit Shell::Changes::Get().SelectionChanged();
    });
}

void CopyAirUnit() { CopyUnitOfKind(Kind::Air); }
void CopySonobuoyUnit() { CopyUnitOfKind(Kind::Sonobuoy); }
void CopyInstallationUnit() { CopyUnitOfKind(Kind::Installation); }
void CopyLandUnit() { CopyUnitOfKind(Kind::LandFormation); }
void CopyReferenceUnit() { CopyUnitOfKind(Kind::ReferencePoint); }
void CopySurfaceUnit() { CopyUnitOfKind(Kind::Surface); }
void CopySubsurfaceUnit() { CopyUnitOfKind(Kind::Subsurface); }
void CopyVehicleUnit() { CopyUnitOfKind(Kind::Vehicle); }

void CopySensors(const UnitPtr& newUnit)
{
    Shell::Guarded("Game.Unit.Copy.CopySensors", [&] {
        Shell::Check(newUnit != nullptr && CopiedUnit != nullptr, "no unit to copy arcs between");
        CopyArcs(CopiedUnit->SensorArray, newUnit->SensorArray);
    });
}

void CopyWeapons(const UnitPtr& newUnit)
{
    Shell::Guarded("Game.Unit.Copy.CopyWeapons", [&] {
        Shell::Check(newUnit != nullptr && CopiedUnit != nullptr, "no unit to copy arcs between");
        CopyArcs(CopiedUnit->WeaponArray, newUnit->WeaponArray);
    });
}

} // namespace Game::Unit::Copy
