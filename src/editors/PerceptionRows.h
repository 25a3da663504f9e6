// The perception panels as data. Every panel has two mirrored groups, "Seen By Blue" at the left and "Seen By Red"
// 262 to the right, each with its Visible box, the detail boxes of its row and the "Show Side" and "Show Type"
// pop-ups under their labels. One row per panel class gives its height, the kinds whose editor carries it (the
// unit's kind gives the type pop-ups' rows), its detail boxes top to bottom (the focus order too) and where the
// pop-up rows stand, with the Red group's pixel offsets. Places are in panel coordinates.
#pragma once

#include "model/Perception.h"
#include "model/Unit.h"

#include <QStringList>
#include <vector>

namespace Editors {

struct PerceptionDetail {
    const char* role;    // the control's name is "Check", the side and this: "CheckBlueCourseSpeed"
    const char* caption; // "Show Course/Speed"
    bool Game::Perception::CPerception::* field;
};

struct PerceptionRow {
    const char* className; // "ContainerPerceptionAir"
    int height;            // of the panel and both groups
    std::vector<Game::Unit::Kind> kinds;
    std::vector<const PerceptionDetail*> details; // top to bottom, from DetailTop at DetailPitch
    int sideTop;      // the Blue "Show Side" label's top; each pop-up stands a pixel above its label
    int typeTop;      // the Blue "Show Type" label's top
    int redRowsRight; // how far right of its Blue twin a Red label or pop-up stands (a Red box stands 262)
    int redSideDown;  // how far below its Blue twin the Red "Show Side" row stands
    int redTypeDown;  // the same for the "Show Type" row (-1: a pixel higher)
    int redSideLabel; // the Red "Show Side" label's index in Labels; the Red "Show Type" label is 3
};

inline constexpr int PanelWidth = 512;
inline constexpr int GroupWidth = 250;
inline constexpr int RedGroupLeft = 262;
inline constexpr int BoxLeft = 20;
inline constexpr int BoxWidth = 130;
inline constexpr int BoxHeight = 20;
inline constexpr int VisibleTop = 36;
inline constexpr int DetailTop = 68;
inline constexpr int DetailPitch = 32;
inline constexpr int LabelWidth = 75;
inline constexpr int LabelHeight = 20;
inline constexpr int PopupLeft = 107;
inline constexpr int PopupWidth = 125;
inline constexpr int PopupHeight = 22;
inline constexpr int BlueSideLabel = 0;
inline constexpr int BlueTypeLabel = 1;
inline constexpr int RedTypeLabel = 3;
inline constexpr const char* ShowSideCaption = "Show Side";
inline constexpr const char* ShowTypeCaption = "Show Type";

// The six rows.
const std::vector<PerceptionRow>& PerceptionRows();
// The row of the panel on the kind's editor; throws CheckFailed for the reference point, which has none.
const PerceptionRow& PerceptionRowOf(Game::Unit::Kind kind);

// The rows of a "Show Side" pop-up: "Unknown", "Neutral", "Blue", "Red".
const QStringList& ShownSideRows();

} // namespace Editors
