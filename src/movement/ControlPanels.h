// What the turn, movement and turn-interval panels offer, read from the state of play alone: whether they can be
// used at all, and which of their buttons by the phase (0 plotting, 1 movement under way, 2 post-movement). A phase
// outside those gives nothing, which leaves the controls as they are. The panels' widgets set themselves from it.
#pragma once

#include <QString>
#include <optional>

namespace Game::Controls {

// A referee scenario is loaded and no unit editor, waypoint editor, formation editor, turn replay or orders export
// holds the turn: the three panels can be used.
bool ControlPanelsUsable();
// The movement panel can be used as the other two can, and also while a move runs under an open unit editor and
// nothing else holds it: the move's pause and stop stay in reach, and only they (MovementPanel).
bool MovementPanelUsable();

// A move may start now: the plotting phase, and an interval as typed and as in force that is not 0:00.
bool CanStartMove();

inline const QString DoCaption = QStringLiteral("Do");
inline const QString CancelCaption = QStringLiteral("Cancel");
inline const QString PauseCaption = QStringLiteral("Pause");
inline const QString ResumeCaption = QStringLiteral("Resume");

struct MovementControls {
    bool DoEnabled = false;
    bool DoCancels = false; // the do-move button reads "Cancel": a move is under way
    bool PauseEnabled = false;
    bool Paused = false;    // the pause button reads "Resume"
    bool UndoEnabled = false;
    bool SpeedEnabled = false;
    int SpeedRow = 0;
};
std::optional<MovementControls> MovementPanel();

struct TurnControls {
    bool NextEnabled = false;
    bool UndoEnabled = false;
};
std::optional<TurnControls> TurnPanel();

// Whether the turn-interval selector is enabled: in the plotting phase only.
std::optional<bool> IntervalSelector();

} // namespace Game::Controls
