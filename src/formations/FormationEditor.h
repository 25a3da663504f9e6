// What the formation editor shows of the formation records and the module state, and its opening and closing.
// The window is thin: it asks here for every text, every enabling and which members it lists, so one rule serves
// its opening, its buttons and the map clicks that refresh it, and the rules are tested without widgets.
#pragma once

#include "formations/Formation.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Formations::Editor {

// The editor opened: the flag is set and announced, so the menus, the map's context menu and the turn panels
// switch off.
void Opened();
// The editor closed: the flag, the selected unit and the current formation and member are cleared, and announced.
void Closed();

// Which member buttons the state offers. "Add Unit" while a formation is shown and a unit is selected that is no
// current member; "Remove Unit" and the centre button while the current member is not the centre.
struct MemberButtons {
    bool AddUnit = false;
    bool RemoveUnit = false;
    bool SetCenter = false;
    bool operator==(const MemberButtons&) const = default;
};
MemberButtons Buttons();

// The members the list shows, in list order: each whose membership has not ended at the clock (its removal later
// than the clock; its addition is not looked at, so after an undone move a later member is listed too). The distance
// unit rewrites exactly these rows.
std::vector<MemberPtr> ListedMembers(const cFormation& formation);
// The listed member whose latest station is a centre station becomes the formation's CenterMember (the last such
// one); with none the CenterMember stays. A file does not store it, so the list settles it when it is filled.
void SettleCenterMember(cFormation& formation);

// The five texts of a member's row: track number, name, class, and its latest station's bearing ("000.#") and
// distance in the formation's unit ("##,##0.###"), in the user's locale. Throws for a member without a station.
QStringList RowTexts(const cFormation& formation, const cFormationMember& member);
QString BearingText(double degrees);
// Nautical miles in the formation's distance unit.
QString DistanceText(const cFormation& formation, double miles);
// A distance already in the unit shown, as the list writes it.
QString ShownDistanceText(double shown);
// How many of the unit make a nautical mile: 1, 2025.37 or 1852; 0 for a value no radio stands for.
double DistanceFactor(Distances unit);

// "New Formation " and the number of formations in the list, deleted ones included.
QString SuggestedName();
// "Set as Lead" for a column, "Set as Center" otherwise.
QString CenterCaption(FormationTypes type);

// A row of the list was chosen: its member becomes current and its unit the selected unit, announced.
void ChooseMember(const MemberPtr& member);

} // namespace Formations::Editor
