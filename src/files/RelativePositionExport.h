// The relative-position export: every other unit's position, course, speed, altitude or depth, bearing and range
// from the selected unit, as "TN<track number>_<date>_<time>.csv" in the game folder (or "Scenarios"), named after
// the turn clock. Asks nothing and changes no state.
#pragma once

#include "model/Game.h"
#include "model/Unit.h"
#include "shell/GameTime.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace ExportData::RelativeUnitPositions {

// "05-MAR-1985" and "0930-00" of a turn clock.
QString GetDate(const Shell::GameTime& turnTime);
QString GetTime(const Shell::GameTime& turnTime);
QString FileName(const Game::Unit::CUnit& from, const Shell::GameTime& turnTime);

// A number by a "#" pattern: rounded to `decimals` places, no trailing zeros, no leading zeros or separators,
// a point as the decimal sign; zero is "0".
QString Pattern(double value, int decimals);

// The file's text: the header and one line per unit of the list but `from` itself, whatever its side or time.
QByteArray ExportText(const Game::Unit::CUnit& from, const std::vector<Game::UnitPtr>& units);

// Writes the selected unit's export; false, with "Exception at ExportData.RelativeUnitPositions.Export", when no
// unit is selected or the file cannot be written.
bool Export();

} // namespace ExportData::RelativeUnitPositions
