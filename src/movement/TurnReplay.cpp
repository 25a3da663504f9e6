/*
 * Plays the recorded movement again by moving the position clock through the turns and putting the
 * units into their state at that time. Jumps set the turn and the clock first, then match the
 * units to their tracks and refresh; each tick of playback instead runs one step of the move and
 * matches only what the step leaves out. The end of the history is not matched but restored from
 * the archive made on opening. TurnIndex, the turn clock and the position clock are shared with
 * the rest of the program, so closing sets them back to the last turn and the end of movement.
 */
#include "movement/TurnReplay.h"

#include "model/Game.h"
#include "model/Status.h"
#include "movement/MoveStep.h"
#include "movement/MoveTimer.h"
#include "movement/ReplayMatch.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"

#include <algorithm>

namespace Game::Replay {
namespace {

using Status::CurrentPositionTime;
using Status::MovementEndTime;

std::int64_t LastIndex()
{
    // Without turns this gives 0, which the check in TurnAt then refuses.
    return std::max<std::int64_t>(std::int64_t(TurnArray.size()) - 1, 0);
}

const Turn::CTurn& TurnAt(std::int64_t index)
{
    Shell::Check(index >= 0 && std::size_t(index) < TurnArray.size(), "no turn at the index");
    return TurnArray[std::size_t(index)];
}

const Shell::GameTime& StartOf(std::int64_t index)
{
    return TurnAt(index).TurnTime;
}

bool AtOrPastEnd()
{
    return CurrentPositionTime >= MovementEndTime;
}

// The turn replayed is the turn of the turn clock too, so the scenario panel shows the turn the replay shows.
void ShowTurn(std::int64_t index)
{
    // The index is taken even where no turn stands at it; the turn clock then keeps its values.
    TurnIndex = index;
    if (index < 0 || std::size_t(index) >= TurnArray.size())
        return;
    Status::CurrentTurnTime = TurnArray[std::size_t(index)].TurnTime;
    Status::CurrentTurnInterval = TurnArray[std::size_t(index)].TurnInterval;
}

void ClearSelection()
{
    Status::SelectedUnit.reset();
    emit Shell::Changes::Get().SelectionChanged();
}

// The turn being replayed is the last one begun at or before the clock (the first while none has): playback
// crosses into a turn when the clock reaches its start, and never past the last turn whatever the intervals say.
// Crossing makes that turn's start and interval the turn clock's.
void FollowTurnOfClock()
{
    // The search relies on the turns being in order of their start. With turns at 12:00 and 12:30
    // and the clock at 12:30, two have begun and the index is 1; at 12:29:59 it is 0.
    const auto begun = std::partition_point(TurnArray.begin(), TurnArray.end(), [](const Turn::CTurn& turn) {
        return turn.TurnTime <= CurrentPositionTime;
    });
    const std::int64_t index = std::max<std::int64_t>(begun - TurnArray.begin() - 1, 0);
    if (index != TurnIndex)
        ShowTurn(index);
}

// The time is a turn's start.
bool IsTurnStart(const Shell::GameTime& time)
{
    // Finds the first turn not before the time, which is a match only if it starts exactly then.
    const auto at = std::partition_point(TurnArray.begin(), TurnArray.end(),
                                         [&](const Turn::CTurn& turn) { return turn.TurnTime < time; });
    return at != TurnArray.end() && at->TurnTime == time;
}

} // namespace

const char* SpeedName(int row)
{
    // Row 0 is the second entry of MoveSpeeds: the first is not offered here, and Period skips it
    // in the same way.
    return Movement::MoveSpeeds.at(std::size_t(std::clamp(row, 0, SpeedCount - 1)) + 1).Name;
}

int TurnReplay::Period() const
{
    return Movement::MoveSpeeds.at(std::size_t(speedRow_) + 1).Period;
}

void TurnReplay::Open()
{
    if (open_)
        return;
    // Set ahead of the guarded part, so a replay whose opening failed midway can still be closed.
    open_ = true;
    Shell::Guarded("WindowTurnReplay.Open", [this] {
        TurnIndex = LastIndex();
        UpdateReplayTime();
        Status::IsReplayMode = true;
        Status::IsCopyMode = false;
        Status::IsRelocateMode = false;
        buttons_.Forward = false;
        buttons_.Last = false;
        archive_.Create();
    });
    emit Shell::Changes::Get().GameChanged();
}

void TurnReplay::Close(bool quitting)
{
    if (!open_)
        return;
    open_ = false;
    paused_ = true;
    // Guarded by itself, so that a failure here, as with no turns, does not keep the archive from
    // being restored below.
    Shell::Guarded("WindowTurnReplay.CancelClose", [] {
        TurnIndex = LastIndex();
        CurrentPositionTime = MovementEndTime;
        Status::CurrentTurnTime = TurnAt(TurnIndex).TurnTime;
        Status::CurrentTurnInterval = TurnAt(TurnIndex).TurnInterval;
    });
    archive_.Restore();
    Status::IsReplayMode = false;
    Status::SelectedUnit.reset();
    if (quitting)
        return;
    auto& changes = Shell::Changes::Get();
    emit changes.SelectionChanged();
    Movement::AnnounceMoved();
}

void TurnReplay::BackTurn()
{
    Shell::Guarded("WindowTurnReplay.PushBackTurn.Action", [this] {
        ClearSelection();
        buttons_.Forward = buttons_.Last = true;
        // Within a turn the first press goes back to its own start, and only a press at the start
        // goes to the turn before: from 12:40 in a turn begun at 12:30 to 12:30, then to the start
        // of the previous one.
        if (CurrentPositionTime <= StartOf(TurnIndex))
            ShowTurn(std::max<std::int64_t>(TurnIndex - 1, 0));
        CurrentPositionTime = StartOf(TurnIndex);
        if (TurnIndex == 0)
            buttons_.Back = buttons_.First = false;
        MatchUnitsToWaypoints();
        Refresh();
    });
}

void TurnReplay::ForwardTurn()
{
    Shell::Guarded("WindowTurnReplay.PushForwardTurn.Action", [this] {
        ClearSelection();
        buttons_.Back = buttons_.First = true;
        // In the last turn there is no next start to jump to, so the clock goes to the end of
        // movement.
        if (TurnIndex < LastIndex()) {
            ShowTurn(TurnIndex + 1);
            CurrentPositionTime = StartOf(TurnIndex);
        } else if (!AtOrPastEnd()) {
            CurrentPositionTime = MovementEndTime;
        }
        // Also met when the last turn starts at the end of movement, as one not yet moved does;
        // the archive then gives the state, not the tracks.
        if (TurnIndex == LastIndex() && AtOrPastEnd())
            ReachEnd();
        else
            MatchUnitsToWaypoints();
        Refresh();
    });
}

void TurnReplay::FirstTurn()
{
    Shell::Guarded("WindowTurnReplay.PushFirstTurn.Action", [this] {
        ClearSelection();
        buttons_ = {.Back = false, .Forward = true, .First = false, .Last = true};
        ShowTurn(0);
        CurrentPositionTime = StartOf(0);
        MatchUnitsToWaypoints();
        Refresh();
    });
}

void TurnReplay::LastTurn()
{
    Shell::Guarded("WindowTurnReplay.PushLastTurn.Action", [this] {
        ClearSelection();
        // No matching is needed, since the restored archive holds the final state.
        ReachEnd();
        Refresh();
    });
}

void TurnReplay::PlayOrPause()
{
    Shell::Guarded("WindowTurnReplay.PushPlay.Action", [this] {
        ClearSelection();
        paused_ = !paused_;
        if (!paused_) {
            // The jumps are off during play; pausing below works out again which of them lead
            // anywhere.
            buttons_ = {.Back = false, .Forward = false, .First = false, .Last = false};
            // From the end of the history playback starts over; the times show where it starts at once.
            if (AtOrPastEnd()) {
                ShowTurn(0);
                CurrentPositionTime = StartOf(0);
                MatchUnitsToWaypoints();
                Refresh();
            }
            return;
        }
        if (CurrentPositionTime == StartOf(0))
            buttons_ = {.Back = false, .Forward = true, .First = false, .Last = true};
        else if (AtOrPastEnd())
            buttons_ = {.Back = true, .Forward = false, .First = true, .Last = false};
        else
            buttons_ = {.Back = true, .Forward = true, .First = true, .Last = true};
    });
}

void TurnReplay::ChooseSpeed(int row)
{
    // Another row is ignored and the speed kept, so the lookup in Period gets no row outside the
    // list.
    if (row >= 0 && row < SpeedCount)
        speedRow_ = row;
}

void TurnReplay::Tick()
{
    if (!open_ || paused_)
        return;
    Shell::TickFailures().Guard("WindowTurnReplay.TimerReplay.Action", [this] {
        // A history that ends at or before the clock (one that ends before its first turn, say) plays nothing.
        if (AtOrPastEnd()) {
            ReachEnd();
        } else {
            // Done before the step, so the second that leaves a turn's start already runs under
            // that turn. The tick that arrives at 12:30:00 still shows the turn before, and the
            // next one crosses over.
            FollowTurnOfClock();
            Movement::StepOneSecond(Movement::FormationFlags::SetEachSecond);
            // The end is tested first because the last turn may start exactly there, where the
            // archive and not the tracks must decide.
            if (AtOrPastEnd())
                ReachEnd();
            else if (IsTurnStart(CurrentPositionTime))
                MatchTurnStart();
            else
                MatchNewcomers();
        }
        UpdateReplayTime();
        Movement::AnnounceMoved();
    });
}

void TurnReplay::UpdateReplayTime()
{
    Shell::Guarded("WindowTurnReplay.UpdateReplayTime", [this] {
        // If there is no turn at the index this fails before the text is assigned, and the old
        // text stays.
        const QString turn = QStringLiteral("Turn Time - ") + StartOf(TurnIndex).ToSql();
        timeText_ = turn + QStringLiteral("\nPosition Time - ") + CurrentPositionTime.ToSql();
    });
}

void TurnReplay::Refresh()
{
    UpdateReplayTime();
    // Guarded apart, so that a failure with the bearings does not keep the views from being told
    // of the move.
    Shell::Guarded("WindowTurnReplay.UpdateBearings", [] { Movement::FollowBearings(); });
    Movement::AnnounceMoved();
}

void TurnReplay::ReachEnd()
{
    // Stops playback, so ticks do nothing until play is pressed again, which then starts over from
    // the first turn.
    paused_ = true;
    ShowTurn(LastIndex());
    CurrentPositionTime = MovementEndTime;
    archive_.Restore();
    buttons_ = {.Back = true, .Forward = false, .First = true, .Last = false};
}

} // namespace Game::Replay
