// Starting a fresh referee scenario: its name, the date and time play begins and, optionally, a map, as the
// new-scenario dialog takes them. The fields are read as typed and brought into what a scenario can hold; the
// scenario is installed in one step with one turn of 3:00 at the start, the clocks there and nothing saved yet.
#pragma once

#include "scenario/ScenarioContent.h"
#include "shell/GameTime.h"

#include <QString>
#include <optional>

namespace Game::NewScenario {

// The dialog's fields as typed.
struct Fields {
    QString Year, Month, Day, Hour, Minute, Second;
    QString Name;
};

// What the dialog proposes when it opens: the current year, month, day and hour of the local clock, minute and
// second 0, no name.
Fields Proposal();

// The number a text begins with, cut toward zero (12.9 gives 12, -0.5 gives 0, 7abc gives 7, a text that begins
// with no number 0): leading blanks, a sign, digits and a fraction. Huge values stay huge, never overflowed.
double LeadingNumber(const QString& text);

// The start of play the fields give. A value out of its range is replaced: a year below 1865 by 1865 (above 9998
// by 9998, so the year keeps the four digits files read back), a month outside 1 to 12 by 6, a day outside 1 to
// 31 by 15, an hour outside 0 to 23 by 12, a minute outside 0 to 59 by 30, a second outside 0 to 59 by 0. A day
// the month lacks (31 April, 29 February outside a leap year) becomes the month's last.
Shell::GameTime StartOfPlay(const Fields& fields);

// The name as typed, spaces and all; "New Scenario" for an empty one.
QString ScenarioName(const Fields& fields);

// A map chosen for the new scenario, as its reader made it: its bare file name and the folder it lies in.
struct ChosenMap {
    QString FileName;
    QString Folder;
    MapReading Map;
};

// The scenario the fields and the map give: the referee's, in the plotting phase, one turn of 3:00 at the start,
// the turn and movement clocks at the start and the end of the history 3:00 later, the counters in force, no unit
// and no formation, unsaved.
ScenarioContent Content(const Fields& fields, std::optional<ChosenMap> map);

// Installs that scenario with fresh counters (whatever a failed load or an earlier scenario left, exactly one
// turn and no unit) and makes the map's folder the one maps are looked for in. False, with the install step's log
// line, when it could not be installed.
bool Create(const Fields& fields, std::optional<ChosenMap> map);

} // namespace Game::NewScenario
