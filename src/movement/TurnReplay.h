// The turn replay: going back over the turns played and watching the units move again, second by second, at one
// of five speeds, while the live movement state waits in the move archive. The replay window wires its buttons,
// its speed choice and its timer to this and shows what it says: which buttons can be used, whether it plays, the
// timer's period and the two times. The turn index, the clocks and the replay flag are the game model's.
// Everything here belongs to the user-interface thread.
#pragma once

#include "movement/MoveArchive.h"

#include <QString>

namespace Game::Replay {

// The four navigation buttons; "Play" and the speed choice are always usable.
struct Navigation {
    bool Back = true;
    bool Forward = false;
    bool First = true;
    bool Last = false;
    bool operator==(const Navigation&) const = default;
};

// The replay speeds are the move speeds without "Instant": "1x", "2x", "10x", "30x" and "60x".
inline constexpr int SpeedCount = 5;
const char* SpeedName(int row);

class TurnReplay {
public:
    // Replay mode begins at the live moment of the last turn: the turn index at the last turn, the times shown,
    // the live state archived, copy and relocate mode ended (nothing edits the scenario during a replay), and the
    // change announced, so the turn, movement and interval panels and the menus follow. Logs
    // "Exception at WindowTurnReplay.Open".
    void Open();
    // Replay mode ends: playback stops first, then the movement clock goes to the end of the history, the turn
    // clock and interval to the last turn's, the archive is put back, the replay flag and the selection are
    // cleared and, unless the program is quitting, the change is announced. Runs once; logs
    // "Exception at WindowTurnReplay.CancelClose" and ends replay mode all the same.
    void Close(bool quitting);

    // The buttons. Each clears the selection, jumps and shows the units at the new moment.
    void BackTurn();
    void ForwardTurn();
    void FirstTurn();
    void LastTurn();
    // Starts playback (from the first turn's start when the clock stands at or past the end) or pauses it.
    void PlayOrPause();
    // Row 0 to 4 of the speeds; any other row changes nothing. Playback goes on at the new period.
    void ChooseSpeed(int row);
    // One replayed second while playing: the turn shown is the last begun at or before the clock, the move's
    // one-second step runs with the replay flag set, and at or past the end of the history playback stops and
    // the live state comes back. A failing tick is logged as "Exception at WindowTurnReplay.TimerReplay.Action"
    // once while it repeats.
    void Tick();

    bool IsOpen() const { return open_; }
    bool IsPaused() const { return paused_; }
    int SpeedRow() const { return speedRow_; }
    // The timer's period: that of the speed chosen.
    int Period() const;
    const Navigation& Buttons() const { return buttons_; }
    // "Turn Time - <start of the turn shown>", a line break, "Position Time - <movement clock>".
    const QString& TimeText() const { return timeText_; }

private:
    void UpdateReplayTime();
    // The times, the bearings and the announcement after a jump.
    void Refresh();
    // The live state again at the end of the history: the last turn, the archive put back, playback stopped.
    void ReachEnd();

    bool open_ = false;
    bool paused_ = true;
    int speedRow_ = 0;
    Navigation buttons_;
    QString timeText_ = QStringLiteral("Turn Time\nPosition Time");
    MoveArchive archive_;
};

} // namespace Game::Replay
