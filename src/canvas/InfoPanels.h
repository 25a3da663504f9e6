// The texts of the two information panels beside the map: SCENARIO INFO (the clocks, the interval and the phase)
// and SELECTED UNIT (the selected unit's lines as the side shown may know them). The lines of each unit kind are
// rows of one table read by one engine; whether the side shown sees the true unit or its perception record in
// force comes from the painters' own unit view, so the panel and the map never disagree.
#pragma once

#include "model/Unit.h"

#include <QString>
#include <QStringList>

namespace Game::Display {

struct PanelText {
    QString Heading;   // empty while no scenario is loaded: the panel is a bare frame
    QStringList Lines; // drawn one line height apart below the heading
};

// "SCENARIO INFO": date, turn time, turn interval, position time and the phase (no phase line for a phase the
// program does not know).
PanelText GameInfo();

// "SELECTED UNIT" for the selected unit: "No selected unit" without one; nothing below the heading when the side
// shown has no record in force of another side's unit. A failure is logged under the kind's painter name
// ("Exception at WindowMain.UpdateAirUnit") and keeps the lines made before it.
PanelText SelectedUnitInfo();
// The same for any unit, as the side shown sees it now.
QStringList UnitLines(const Unit::UnitPtr& unit);

} // namespace Game::Display
