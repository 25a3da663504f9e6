// The "Scenario", "Time", "Turns" and "Objects" sections of a scenario document. The builders read the module
// state and throw when a value cannot be written, so the save fails whole; the readers fill a content value and
// touch no module state, so they run on the load thread. A reader that meets a bad element skips it with its log
// line and reads on; a section that cannot be read at all is logged and leaves the content as it was.
#pragma once

#include "scenario/ScenarioContent.h"
#include "shell/Json.h"

#include <QSet>
#include <QString>
#include <optional>

namespace Game::File::Referee {

Shell::Json::Value SaveScenario();
Shell::Json::Value SaveTime();
Shell::Json::Value SaveTurns();
Shell::Json::Value SaveObjects();

// The interval object: "Minutes", then "Seconds".
Shell::Json::Value IntervalToJson(const DateInterval& interval);
// A missing "Minutes" reads as 3 and a missing "Seconds" as 0; minutes are kept within 0..480 and seconds
// within 0..59. Throws for a value that is no object or holds no numbers.
DateInterval JsonToInterval(Shell::Json::Node object);

// Name, counters and phase; gives the map file to look up, nothing when the scenario has no map (or names
// none, which is logged).
std::optional<QString> LoadScenario(Shell::Json::Node section, ScenarioContent& content);
// The clocks and the interval, in that order. A clock whose text is no time is skipped with its log line and
// takes the other clock's time (the wall clock's when neither can be read); a missing or bad interval leaves it
// as it was.
void LoadTime(Shell::Json::Node section, ScenarioContent& content);
void LoadTurns(Shell::Json::Node section, ScenarioContent& content);
// One empty unit per listed identity that has an entry in "Units" (`entered`), of the kind its first letter
// names, at the content's movement clock; an identity without an entry is skipped with its log line, as the
// reader of "Units" skips an entry without a unit, so no blank unit is made of it. The track-number counter is
// taken back afterwards, as the identity counter is, so loading never raises either; an identity counter stored
// below a made unit's number is raised to it, so no identity is given twice.
void LoadObjects(Shell::Json::Node section, ScenarioContent& content, const QSet<QString>& entered);

} // namespace Game::File::Referee
