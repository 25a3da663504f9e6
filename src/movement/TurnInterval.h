// The turn-interval selector's entry: the referee types the current turn's minutes and seconds, and each change
// is applied at once. A field's number is held within 0 to 480 minutes or 0 to 59 seconds; an empty field or
// 0:00 writes nothing and holds back the start of a move until the fields hold an interval again.
#pragma once

#include "model/Turn.h"

#include <QString>
#include <optional>

namespace Game::Turn {

// A field's number as typed, within 0 and the limit; nothing while the field is empty or holds no number.
std::optional<std::int64_t> ReadIntervalField(const QString& text, std::int64_t limit);

// What the two fields show after a change: each text as typed, or the limit's when past it; and what the referee
// is told beside them: the limit taken for a number past it, or, for fields that hold no interval, the interval
// kept and that no move starts. Empty when there is nothing to tell.
struct IntervalTexts {
    QString Minutes;
    QString Seconds;
    QString Note;
};

// A change of either field: with both fields holding an interval other than 0:00, it becomes the current turn
// interval and the last turn's (a scenario edit, announced); otherwise nothing is written. Gives the texts the
// fields show. Failures pass to the caller.
IntervalTexts EnterTurnInterval(const QString& minutes, const QString& seconds);

// The selector refilled from the interval in force: the texts it shows, the entry whole again.
IntervalTexts ShowTurnInterval();

// The fields hold an interval a move can run: not emptied, not 0:00.
bool IsIntervalEntryUsable();
// The entry whole again, as the resets leave it (the scenario it was typed for is gone).
void ForgetIntervalEntry();

} // namespace Game::Turn
