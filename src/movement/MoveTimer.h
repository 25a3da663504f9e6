// What the move timer does on each tick: an instant move runs every second of the turn inside its one tick and
// then closes the move; a smooth move runs one second per tick, announces it, and closes the move on the tick
// that reaches its end. The main window owns the timer itself (a QTimer) and calls OnMoveTimer; the model
// drives it through the windows interface. Also the move-speed choices and the pause.
#pragma once

#include <array>

namespace Game::Movement {

struct MoveSpeed {
    const char* Name; // as the move-speed list shows it
    int Period;       // milliseconds between ticks
    bool Instant;
};

// "Instant", "1x", "2x", "10x", "30x", "60x".
inline constexpr std::array<MoveSpeed, 6> MoveSpeeds{{
    {"Instant", 50, true},
    {"1x", 1000, false},
    {"2x", 500, false},
    {"10x", 100, false},
    {"30x", 33, false},
    {"60x", 16, false},
}};

// The speed chosen last: whether the next move is instant, and its row in MoveSpeeds.
inline bool IsInstantMovement = true;
inline int LastSpeedRow = 0;
// A smooth move is paused.
inline bool IsPaused = false;

// Chooses a row of MoveSpeeds and sets the timer's period (that of a running timer too). "Instant" is refused
// while a smooth move runs. Returns the row in force afterwards.
int ChooseMoveSpeed(int row);

// Pauses the move under way, or resumes a paused one; resumed, it runs a second per tick.
void PauseMove();

// The timer's tick: a smooth move's second while the timer repeats, else the whole instant move; nothing
// outside the movement phase.
void OnMoveTimer();
// Every second of the turn interval, then the end of the move.
void InstantMove();
// One second; at or past the end of the move, the timer is switched off and the move closed.
void SmoothMove();
// Tells whoever shows the clock, the units or the map that a second went by (a move's or a replay's).
void AnnounceMoved();

// Puts the units whose next waypoint falls due now on it (asking about those left without one), clears the
// formation flags and enters the post-movement phase.
void EndMove();

} // namespace Game::Movement
