// The state of play: phase, referee or player mode, the clocks, the selection and the map canvas's modes.
// Module state read and written directly by every subsystem; Reset puts it back to "no scenario".
#pragma once

#include "model/Turn.h"
#include "shell/GameTime.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace Game::Unit {
class CUnit;
}
namespace Game::WayPoint {
class CWayPoint;
}

namespace Game::Status {

inline constexpr std::int64_t PlottingPhase = 0;
inline constexpr std::int64_t MovementPhase = 1;
inline constexpr std::int64_t PostMovementPhase = 2;

inline std::int64_t Phase = PlottingPhase;
inline bool IsRefereeMode = true;
inline QString PlayerSide;            // "Referee", "Blue" or "Red"
inline bool IsScenarioLoaded = false;
inline bool IsScenarioSaved = false;
inline QString ScenarioName;

inline Shell::GameTime CurrentTurnTime;
// The movement clock: what is drawn, moved and replayed is the state at this time.
inline Shell::GameTime CurrentPositionTime;
inline Shell::GameTime MovementEndTime;
inline DateInterval CurrentTurnInterval;
// The step of the movement and replay clocks, in seconds.
inline std::int64_t OneSecond = 1;

inline std::shared_ptr<Unit::CUnit> SelectedUnit;
inline std::shared_ptr<WayPoint::CWayPoint> SelectedWaypoint;

inline bool IsCopyMode = false;
inline bool IsRelocateMode = false;
inline bool IsAddingWaypoint = false;
inline bool IsReplayMode = false;
inline bool IsUnitWindowOpen = false;
inline bool IsWaypointWindowOpen = false;
inline bool IsImportWaypointsOpen = false;
inline bool IsNewScenarioOpen = false;
// The movement-orders export is open: the turn, movement and interval panels wait for it.
inline bool IsExportOrdersOpen = false;
inline bool UseNewMap = false;
// Write the units' past waypoints into the scenario document. The "Save Movement Tracks" check mark shows it:
// a command that changes it announces GameChanged (the resets leave that to the whole-game reset's
// ScenarioReset), and the main window sets the mark from it.
inline bool SaveMovementTracks = true;

// The current local date and time as a game-clock value.
Shell::GameTime Now();

// Back to the state of play of no scenario; the clocks start at now. Failures are logged, never thrown.
void Reset();

} // namespace Game::Status
