/*
 * Carries out menu commands on the global status: each checks the modes that forbid it, changes
 * the model, and then announces the change or opens a window. Windows are reached through function
 * objects that take no arguments, so a command must leave the selection as the window should find
 * it before calling Open.
 */
#include "canvas/MenuCommands.h"

#include "canvas/CanvasContextMenu.h"
#include "canvas/CanvasEditors.h"
#include "formations/Formation.h"
#include "model/Edits.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "model/UnitNumbers.h"
#include "model/UnitPlacement.h"
#include "scenario/UnitCopy.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "view/DisplaySettings.h"

namespace Game::Menus {

WindowHooks& Windows()
{
    // One set for the whole program, made on first use and returned by reference so that openers
    // can be assigned into it.
    static WindowHooks hooks;
    return hooks;
}

bool Open(const std::function<void()>& hook)
{
    if (!hook)
        return false;
    hook();
    return true;
}

Unit::UnitPtr NewUnit(Unit::Kind kind)
{
    using namespace Game::Status;
    // Keeps hold of the old selection, whose altitude or depth may be copied below, after
    // SelectedUnit is replaced.
    const Unit::UnitPtr before = SelectedUnit;
    Unit::UnitPtr unit = Unit::MakeUnit(kind);
    Unit::PlaceNewUnit(*unit);
    if (kind == Unit::Kind::ReferencePoint && !IsRefereeMode)
        unit->TrackNumber = Unit::GetNextPlayerTrackNumber();
    // Both units must be aircraft: with a ship or nothing selected, the new aircraft keeps the
    // altitude it already has.
    if (auto* air = dynamic_cast<Unit::CAirUnit*>(unit.get()))
        if (const auto* old = dynamic_cast<const Unit::CAirUnit*>(before.get()))
            air->Altitude = old->Altitude;
    if (auto* sub = dynamic_cast<Unit::CSubsurfaceUnit*>(unit.get()))
        if (const auto* old = dynamic_cast<const Unit::CSubsurfaceUnit*>(before.get()))
            sub->Depth = old->Depth;
    UnitArray.push_back(unit);
    // Selected before the signal and the editor, since neither is passed the unit.
    SelectedUnit = unit;
    MarkEdited(unit);
    emit Shell::Changes::Get().SelectionChanged();
    Open(Display::CanvasEditors().OpenUnitEditor);
    return unit;
}

void ModifyExistingUnit()
{
    using namespace Game::Status;
    if (!SelectedUnit || IsReplayMode || IsWaypointWindowOpen || IsRelocateMode || Formations::IsFormationWindowOpen)
        return;
    Open(Display::CanvasEditors().OpenUnitEditor);
}

void OpenWaypoints()
{
    using namespace Game::Status;
    if (IsUnitWindowOpen || !SelectedUnit || !Display::MayPlotRoute(*SelectedUnit))
        return;
    Open(Display::CanvasEditors().OpenWaypointEditor);
}

void DeleteSelectedUnit()
{
    // The local copy of the pointer keeps the unit alive through DeleteUnit even if the selection
    // is cleared meanwhile.
    if (const Unit::UnitPtr unit = Status::SelectedUnit; unit && Status::IsRefereeMode)
        unit->DeleteUnit();
}

void CopyUnit()
{
    Status::IsCopyMode = true;
    Unit::Copy::CopySelectedUnit();
}

void PasteUnit()
{
    Unit::Copy::PasteNewUnit();
}

void ShowSide(const QString& side)
{
    // Whatever asks, a player's file shows the player's side.
    Display::ShowSide = Status::IsRefereeMode ? side : Status::PlayerSide;
    // Cleared before the signals, so that their receivers find no selection.
    Status::SelectedUnit.reset();
    emit Shell::Changes::Get().DisplayChanged();
    emit Shell::Changes::Get().SelectionChanged();
}

void SwitchSaveMovementTracks()
{
    Status::SaveMovementTracks = !Status::SaveMovementTracks;
    emit Shell::Changes::Get().GameChanged();
}

bool CanShowReplay()
{
    using namespace Game::Status;
    // A move under way or paused is the timer's: the replay would archive and step the units it is stepping.
    if (IsWaypointWindowOpen || IsUnitWindowOpen || Formations::IsFormationWindowOpen || Phase == MovementPhase ||
        TurnArray.empty())
        return false;
    // With one turn, a position time equal to the turn time means nothing has moved yet, and the
    // answer is false. Once the two differ, or a second turn exists, it is true.
    return !(CurrentPositionTime == CurrentTurnTime && TurnArray.size() == 1);
}

bool ShowReplay()
{
    return CanShowReplay() && Open(Windows().TurnReplay);
}

QString AboutText(int stageCode)
{
    QString first = QStringLiteral("Korvane ") + App::Version;
    // Codes 0 to 3 add the stage text and build number, while -1 or 4 adds neither. No spaces are
    // put in here, so the stage text has to bring its own.
    if (stageCode >= 0 && stageCode <= 3)
        first += App::StageText(stageCode) + QString::number(App::NonReleaseVersion);
    return first + QStringLiteral("\n\n") + App::LongVersion;
}

} // namespace Game::Menus
