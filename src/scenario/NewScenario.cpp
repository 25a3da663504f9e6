/*
 * Turns the text typed for a new scenario into a start time, a name and one opening turn, and
 * installs the result. Each field goes through LeadingNumber and is then limited or replaced, so
 * unreadable text still yields a date. Content gathers everything in a value of its own and
 * changes no module state; Create installs that value, and the order of its steps matters.
 */
#include "scenario/NewScenario.h"

#include "model/Status.h"
#include "model/UnitNumbers.h"
#include "shell/GameFolders.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

namespace Game::NewScenario {
namespace {

constexpr int FirstYear = 1865;
// The last year whose dates, and the one-year windows of the units made in it, keep four digits.
constexpr int LastYear = 9998;
const DateInterval FirstTurnInterval{3, 0};

// The value when it lies within [low, high], else the replacement; compared as the number read, so a huge text
// is replaced, never cut to an int first.
int Within(double value, int low, int high, int replacement)
{
    return value >= low && value <= high ? int(value) : replacement;
}

} // namespace

Fields Proposal()
{
    // Read once, so that all the proposed fields belong to the same instant even when an hour or
    // year is just turning.
    const QDateTime now = Status::Now().ToDateTime();
    return {QString::number(now.date().year()),
            QString::number(now.date().month()),
            QString::number(now.date().day()),
            QString::number(now.time().hour()),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QString()};
}

double LeadingNumber(const QString& text)
{
    // No exponent is taken: 1e3 reads as 1.
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+(\.\d*)?|\.\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = match.captured(0).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::trunc(value) : 0;
}

Shell::GameTime StartOfPlay(const Fields& fields)
{
    const double yearRead = LeadingNumber(fields.Year);
    // Limited while still a double, because converting a double beyond int's range is undefined.
    const int year = yearRead < FirstYear ? FirstYear : yearRead > LastYear ? LastYear : int(yearRead);
    const int month = Within(LeadingNumber(fields.Month), 1, 12, 6);
    const int day = Within(LeadingNumber(fields.Day), 1, 31, 15);
    // An empty field reads as 0, which is a valid hour: it gives midnight, not 12, whereas an
    // empty month gives 6 and an empty day 15.
    const int hour = Within(LeadingNumber(fields.Hour), 0, 23, 12);
    const int minute = Within(LeadingNumber(fields.Minute), 0, 59, 30);
    const int second = Within(LeadingNumber(fields.Second), 0, 59, 0);
    // Needs the year and month already in range, as an invalid QDate has 0 days. In 1900, no leap
    // year, 29 February becomes the 28th.
    const int lastDay = QDate(year, month, 1).daysInMonth();
    return Shell::GameTime::FromFields(year, month, std::min(day, lastDay), hour, minute, second).value();
}

QString ScenarioName(const Fields& fields)
{
    return fields.Name.isEmpty() ? QStringLiteral("New Scenario") : fields.Name;
}

ScenarioContent Content(const Fields& fields, std::optional<ChosenMap> map)
{
    ScenarioContent content;
    content.PlayerSide = QStringLiteral("Referee");
    content.ScenarioName = ScenarioName(fields);
    content.Numbers = Unit::CurrentNumbers();
    const Shell::GameTime start = StartOfPlay(fields);
    content.Turns = {Turn::CTurn{start, FirstTurnInterval}};
    content.CurrentTurnTime = start;
    content.CurrentPositionTime = start;
    content.MovementEndTime = start.AddSeconds(FirstTurnInterval.TotalSeconds());
    content.CurrentTurnInterval = FirstTurnInterval;
    if (map) {
        content.Map = std::move(map->Map);
        content.MapFileName = map->FileName;
    }
    content.IsSaved = false;
    return content;
}

bool Create(const Fields& fields, std::optional<ChosenMap> map)
{
    // Copied out first, since the map is moved away into Content below.
    const QString folder = map ? map->Folder : QString();
    // Must precede Content, which copies the counters in force; the install puts that copy back
    // after its own clearing.
    Unit::ResetNumbers();
    if (!InstallScenario(Content(fields, std::move(map))))
        return false;
    // Reached only after a successful install; without a map the previous folder stays.
    if (!folder.isEmpty())
        File::MapFolder = folder;
    return true;
}

} // namespace Game::NewScenario
