// The formation editor's changes to the records. Each is stamped with the movement clock, so the turns before
// replay as they were played: what ends keeps its record with the clock as its end, what begins starts at the
// clock. Each one that changes anything goes through Formations::MarkEdited (and Game::MarkEdited for units that
// move or change course), and each checks what it needs before it changes anything. Failures are logged under the
// editor's control and event ("Exception at WindowFormation.PushAddUnit.Action").
#pragma once

#include "formations/Formation.h"
#include "model/Game.h"

#include <QString>
#include <optional>

namespace Formations::Editor {

// The member's station from the clock on: its latest station is changed in place when it starts at or after the
// clock (after an undone move it can start later); otherwise it ends at the clock and a new one, running a year,
// follows. So several edits at one clock change one record, and no station stops before it starts. Station edits
// and a change of centre both go through here. Throws for a member without stations.
void SetStation(cFormationMember& member, double bearing, double distance, bool isCenter);

// A bearing brought into 0 up to 360 however far outside it lies: 370 and 730 give 10, -10 gives 350; 360 stays.
double BearingInCircle(double degrees);

// Why the unit cannot found a formation: none is selected, it cannot move, or it runs in a live formation.
std::optional<QString> RefuseNewFormation(const Game::UnitPtr& unit);
// "Create New Formation": a formation named as given on the selected unit, its only member and centre, made
// current with its member. A refusal is shown as a message and makes nothing. The new formation, or nullptr.
FormationPtr CreateFormation(const QString& name);

// "Delete Formation": asks "Do you want to delete formation <name>?"; on OK ends the current formation, its
// running memberships and their latest stations at the clock and clears the current formation and member.
// True when it was deleted.
bool DeleteCurrentFormation();

// "Add Unit": the selected unit joins the current formation at the station it holds now, with the formation's
// course and speed and no route, its running memberships elsewhere ended. Nothing happens for a unit that is or
// was a member of the formation; a unit that cannot move is refused with a message, and the centre of another live
// formation with the log line "Cannot transfer the center unit of a different formation.", both before anything
// changes. The new member, or nullptr.
MemberPtr AddSelectedUnit();
// "Remove Unit": the current member leaves at the clock; the centre becomes the current member and selected unit.
bool RemoveCurrentMember();
// "Set as Center" or "Set as Lead": the current member becomes the centre from the clock, its station (0, 0) and
// every other running member's measured again from it where the units stand now. No unit moves.
bool SetCurrentMemberAsCenter();

// The name field left with a text: the current formation takes it when it is not empty and differs from its name.
// True when the name changed.
bool Rename(const QString& text);
// The distance radios: the unit in which the list shows and takes distances. False when it already was.
bool SetDistanceUnit(Distances unit);
// The type radios. False when it already was.
bool SetFormationType(FormationTypes type);

enum class StationField { Bearing, Distance };
// A typed bearing or distance of a member other than the centre, read in the user's locale: the number as typed,
// after it is recorded and the members are placed, or nothing for a text that is no number or a distance below 0,
// which records nothing. A distance is typed in the formation's unit and kept in nautical miles.
std::optional<double> EditStation(const MemberPtr& member, StationField field, const QString& text);

// Puts every listed member but the centre on its latest station around the centre unit; the centre stays put.
void RecalcFormation();

} // namespace Formations::Editor
