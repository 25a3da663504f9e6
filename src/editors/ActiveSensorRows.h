// The active radar and sonar panels as data: one row per panel class, with its size, the kinds whose editors carry
// it and the boxes it has, each switching one of the unit's emitter flags. A reference point's editor has none.
#pragma once

#include "model/Unit.h"

#include <QSize>
#include <vector>

namespace Editors {

struct EmitterBox {
    const char* name;    // the control's name, "CheckRadar"
    const char* caption; // "Show Active Radar"
    bool Game::Unit::CUnit::* flag;
    int top;
};

struct ActiveSensorRow {
    const char* className; // "ContainerActiveSensors"
    QSize size;
    std::vector<Game::Unit::Kind> kinds;
    std::vector<EmitterBox> boxes; // in tab order
};

inline constexpr const char* ActiveSensorsCaption = "Active Sensors";
// Every box stands at this left edge, this wide and high.
inline constexpr int EmitterBoxLeft = 20;
inline constexpr int EmitterBoxWidth = 176;
inline constexpr int EmitterBoxHeight = 20;

// The three rows.
const std::vector<ActiveSensorRow>& ActiveSensorRows();
// Whether the kind's editor carries one.
bool HasActiveSensors(Game::Unit::Kind kind);
// The row of the panel the kind's editor carries; throws CheckFailed for a kind with none.
const ActiveSensorRow& ActiveSensorRowOf(Game::Unit::Kind kind);

} // namespace Editors
