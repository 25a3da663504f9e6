// The counters behind IdNum and track numbers.
#include "model/UnitNumbers.h"

#include "shell/App.h"

namespace Game::Unit {

// Counts up before formatting, so LastId is the last number given out. Padding never shortens: 7
// becomes "007" and 1234 stays "1234".
QString GetNextIdNum()
{
    ++LastId;
    return QString::number(LastId).rightJustified(3, QLatin1Char('0'));
}

std::int64_t GetNextTrackNumber()
{
    return ++CurrentTrackNumber;
}

std::int64_t GetNextPlayerTrackNumber()
{
    return ++CurrentPlayerTrackNumber;
}

Numbers CurrentNumbers()
{
    return Numbers{LastId, CurrentTrackNumber, CurrentPlayerTrackNumber};
}

void SetNumbers(const Numbers& numbers)
{
    LastId = numbers.LastId;
    CurrentTrackNumber = numbers.CurrentTrackNumber;
    CurrentPlayerTrackNumber = numbers.CurrentPlayerTrackNumber;
}

void ResetNumbers()
{
    LastId = 0;
    // The counter is raised before use, so a draw of 1001 makes 1002 the first track number handed
    // out.
    CurrentTrackNumber = App::Randomizer().InRange(1001, 7001);
    CurrentPlayerTrackNumber = 9000;
}

} // namespace Game::Unit
