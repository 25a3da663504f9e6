/*
 * Turns the text of the minutes and seconds fields into the current turn's interval and back into
 * the texts and note to show. An edit is parsed, held within its limits and judged as a pair
 * before it is written both to the interval in force and to the last turn. Whether the pair can be
 * used is kept in one flag for the whole program, which stays as the last edit left it until the
 * selector is refilled or the entry forgotten.
 */
#include "movement/TurnInterval.h"

#include "model/Edits.h"
#include "model/Game.h"
#include "model/Status.h"
#include "shell/Changes.h"

#include <QStringList>
#include <algorithm>

namespace Game::Turn {
namespace {

bool entryUsable = true;

// The field's digits as a number, saturated far above every limit; nothing for an empty field or no number.
std::optional<std::int64_t> Typed(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok);
    // A number too long for the conversion clears ok and gives the same 1000000 as a typed
    // 1000000, so it still counts as past the limit and not as an empty field.
    return ok && value < 1000000 ? std::int64_t(value) : 1000000;
}

QString Shown(const QString& text, std::int64_t limit)
{
    // With the limit 59, "75" becomes "59", while "07" and an empty text stay as typed, so the
    // field does not change under the referee's hands.
    const std::optional<std::int64_t> typed = Typed(text);
    return typed && *typed > limit ? QString::number(limit) : text;
}

QString TwoDigits(std::int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Why the entry is not what was typed, or holds back a move.
QString NoteOn(const QString& minutesText, const QString& secondsText, bool usable)
{
    QStringList notes;
    const auto past = [&](const QString& text, std::int64_t limit, const char* unit) {
        const std::optional<std::int64_t> typed = Typed(text);
        if (typed && *typed > limit)
            notes << QStringLiteral("At most %1 %2: %1 is kept.").arg(limit).arg(QLatin1String(unit));
    };
    past(minutesText, DateInterval::MaxMinutes, "minutes");
    past(secondsText, DateInterval::MaxSeconds, "seconds");
    if (!usable) {
        const DateInterval kept = Status::CurrentTurnInterval.Clamped();
        // The entry is unusable either because a field holds no number or because both are zero,
        // so two readable fields here can only mean 0:00.
        notes << QStringLiteral("%1 is no turn interval: the turn keeps %2:%3, and no move starts until both fields "
                                "hold one.")
                     .arg(Typed(minutesText) && Typed(secondsText) ? QStringLiteral("0:00")
                                                                   : QStringLiteral("An empty field"),
                          TwoDigits(kept.Minutes), TwoDigits(kept.Seconds));
    }
    return notes.join(u' ');
}

} // namespace

std::optional<std::int64_t> ReadIntervalField(const QString& text, std::int64_t limit)
{
    const std::optional<std::int64_t> typed = Typed(text);
    if (!typed)
        return std::nullopt;
    return std::clamp<std::int64_t>(*typed, 0, limit);
}

IntervalTexts EnterTurnInterval(const QString& minutesText, const QString& secondsText)
{
    const auto minutes = ReadIntervalField(minutesText, DateInterval::MaxMinutes);
    const auto seconds = ReadIntervalField(secondsText, DateInterval::MaxSeconds);
    // One field may be zero: 0:30 and 5:00 can be used, 0:00 cannot.
    entryUsable = minutes && seconds && (*minutes > 0 || *seconds > 0);
    const IntervalTexts shown{Shown(minutesText, DateInterval::MaxMinutes),
                              Shown(secondsText, DateInterval::MaxSeconds),
                              NoteOn(minutesText, secondsText, entryUsable)};
    if (!entryUsable) {
        // Nothing to write, but the movement panel must learn that no move can start.
        emit Shell::Changes::Get().GameChanged();
        return shown;
    }
    const DateInterval interval{*minutes, *seconds};
    Status::CurrentTurnInterval = interval;
    // The last turn keeps its own copy, which undoing a turn and the replay read back.
    if (!TurnArray.empty())
        TurnArray.back().TurnInterval = interval;
    MarkEdited();
    return shown;
}

IntervalTexts ShowTurnInterval()
{
    // The texts now come from the interval in force, so an emptied field no longer holds back a
    // move.
    entryUsable = true;
    const DateInterval interval = Status::CurrentTurnInterval.Clamped();
    return {QString::number(interval.Minutes), QString::number(interval.Seconds)};
}

bool IsIntervalEntryUsable()
{
    return entryUsable;
}

void ForgetIntervalEntry()
{
    entryUsable = true;
}

} // namespace Game::Turn
