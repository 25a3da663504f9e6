// What one scenario document (with the player settings read beside it) gives, built apart from the module state so
// that a reader may run on a worker thread while the canvas paints, and a failed read leaves the loaded scenario
// untouched. The install step then puts it in place on the user-interface thread in one go.
// A reader fills a value without reading or changing any module state: its units come from Unit::MakeUnit(identity)
// with track numbers drawn from Numbers and times defaulting to the document's clock, its perceptions and waypoints
// from the constructors that take that clock.
#pragma once

#include "formations/Formation.h"
#include "maps/MapContent.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Turn.h"
#include "model/UnitNumbers.h"
#include "shell/GameTime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace Game {

// No map, a raster or polygon map, or a layered map, as its reader made it.
using MapReading = std::variant<std::monostate, Map::OwnMapContent, NewMap::Content>;

struct ScenarioContent {
    // The document's "File": "Referee", "Blue" or "Red". A side file is shown as that side, in player mode.
    QString PlayerSide = QStringLiteral("Referee");
    QString ScenarioName;
    // The counters as they stand after reading: a reader that makes units raises the track counter as it goes.
    Unit::Numbers Numbers;
    std::int64_t Phase = Status::PlottingPhase;

    // The clocks; each starts at the wall clock's now, as a document without them leaves them.
    Shell::GameTime CurrentTurnTime = Status::Now();
    Shell::GameTime CurrentPositionTime = CurrentTurnTime;
    Shell::GameTime MovementEndTime = CurrentPositionTime;
    // Absent: the interval in force stays.
    std::optional<DateInterval> CurrentTurnInterval;

    // Absent (or a value the document may not set): the type of game in force stays.
    std::optional<std::int64_t> TypeOfGame;
    bool IsIntegerFile = false;

    std::vector<Turn::CTurn> Turns;
    std::vector<UnitPtr> Units;                      // the unit list, in document order
    std::vector<Formations::FormationPtr> Formations; // members name units of Units
    MapReading Map;
    // The map file the document names (a bare name, looked up in the game folder and then the map folders);
    // empty for a scenario without a map.
    QString MapFileName;
    // The kind the document stores for that map: kept for the next save should the map not be found.
    int MapFileType = 0;

    // From the player settings.
    std::optional<QString> PlayerName; // absent: the player keeps the name in force
    QStringList UnitsUnderControl;

    // A document read is saved as it stands; a scenario made anew has nothing on disk yet.
    bool IsSaved = true;

    bool IsReferee() const;
};

// Installs a content value (user-interface thread only): the clearing before a side file runs first, then the
// content is put in place, the scenario counts as loaded (and saved as the content says), and ScenarioLoaded is
// announced. Returns false, with a log line and nothing installed, when called from another thread; a failure
// while installing is logged and leaves the scenario not loaded.
bool InstallScenario(ScenarioContent content);

} // namespace Game
