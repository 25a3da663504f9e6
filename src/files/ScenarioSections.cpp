#include "files/ScenarioSections.h"

#include "maps/Map.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "model/UnitNumbers.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/GameFolders.h"

#include <QSet>
#include <algorithm>

namespace Game::File::Referee {
namespace {

using namespace Shell::Json;

constexpr std::int64_t MaxIntervalMinutes = 480;
// Counters are raised by one for each new unit: a stored value near the end of the 64-bit range would overflow.
constexpr std::int64_t MaxCounter = std::int64_t(1) << 53;
constexpr std::int64_t MaxIntervalSeconds = 59;

// A time the document has, or the wall clock's now when it has none (asked only then: the clock reads the
// system's time zone); an empty or unreadable text throws.
Shell::GameTime ReadTime(Node object, std::string_view key)
{
    const std::optional<Node> text = Find(object, key);
    return text ? ToTime(*text) : Status::Now();
}

// A clock of the "Time" section: the wall clock's now when the key is absent, nothing (with its log line) when the
// file's text is no time.
std::optional<Shell::GameTime> ReadClock(Node section, std::string_view key)
{
    try {
        return ReadTime(section, key);
    } catch (...) {
        App::LogSkipped(QStringLiteral("\"%1\" of the scenario file's \"Time\" is no date and time and is skipped.")
                            .arg(QLatin1String(key.data(), qsizetype(key.size()))));
        return std::nullopt;
    }
}

// Logs a bad element of a list section and reads on.
void SkipElement(const char* section, std::size_t index)
{
    App::LogSkipped(QStringLiteral("Element %1 of \"%2\" in the scenario file could not be read and is skipped.")
                          .arg(index + 1)
                          .arg(QLatin1String(section)));
}

// The number of an IdNum ("A012" is 12); 0 when the letter is followed by anything but digits.
std::int64_t IdNumber(const QString& idNum)
{
    bool whole = false;
    const qlonglong number = idNum.mid(1).toLongLong(&whole);
    return whole && number > 0 ? std::min<std::int64_t>(number, MaxCounter) : 0;
}

} // namespace

Value SaveScenario()
{
    Value section = Value::object();
    const Unit::Numbers numbers = Unit::CurrentNumbers();
    section["ScenarioName"] = FromString(Status::ScenarioName);
    section["LastId"] = numbers.LastId;
    section["CurrentTrackNumber"] = numbers.CurrentTrackNumber;
    section["CurrentPlayerTrackNumber"] = numbers.CurrentPlayerTrackNumber;
    section["Phase"] = Status::Phase;
    // A map that could not be loaded keeps the name and kind its file gave it.
    const bool missing = Map::TypeOfMap == Map::NoMap && MissingMapType > Map::NoMap && !MapFileName.isEmpty();
    const int type = missing ? MissingMapType : Map::TypeOfMap;
    section["TypeOfMap"] = type;
    if (type > Map::NoMap)
        section["MapFileName"] = FromString(MapFileName);
    return section;
}

Value IntervalToJson(const DateInterval& interval)
{
    Value object = Value::object();
    object["Minutes"] = interval.Minutes;
    object["Seconds"] = interval.Seconds;
    return object;
}

Value SaveTime()
{
    Value section = Value::object();
    section["CurrentTurnTime"] = Value(Status::CurrentTurnTime.ToSqlUtf8());
    section["CurrentPositionTime"] = Value(Status::CurrentPositionTime.ToSqlUtf8());
    section["CurrentTurnInterval"] = IntervalToJson(Status::CurrentTurnInterval);
    return section;
}

Value SaveTurns()
{
    Value section = Value::array();
    for (const Turn::CTurn& turn : TurnArray) {
        Value object = Value::object();
        object["TurnTime"] = Value(turn.TurnTime.ToSqlUtf8());
        object["TurnInterval"] = IntervalToJson(turn.TurnInterval);
        section.push_back(std::move(object));
    }
    return section;
}

Value SaveObjects()
{
    Value section = Value::array();
    for (const UnitPtr& unit : UnitArray) {
        Shell::Check(unit != nullptr, "missing unit");
        section.push_back(FromString(unit->IdNum));
    }
    return section;
}

DateInterval JsonToInterval(Node object)
{
    DateInterval interval;
    interval.Minutes = std::clamp<std::int64_t>(GetInt(ToObject(object), "Minutes", 3), 0, MaxIntervalMinutes);
    interval.Seconds = std::clamp<std::int64_t>(GetInt(object, "Seconds", 0), 0, MaxIntervalSeconds);
    return interval;
}

std::optional<QString> LoadScenario(Node section, ScenarioContent& content)
{
    return Shell::Guarded("Game.File.Referee.LoadScenario", [&]() -> std::optional<QString> {
        ToObject(section);
        content.ScenarioName = GetString(section, "ScenarioName", QStringLiteral("New Scenario"));
        // A whole number that is not one as it stands (0.5, a Phase there is none of) is skipped with its log
        // line; the rest of the section is read.
        const auto whole = [&](std::string_view key, std::int64_t fallback, std::int64_t least, std::int64_t most,
                               bool clamped) {
            return Shell::Guarded("Game.File.Referee.LoadScenario", [&] {
                const std::int64_t value = Shell::Json::Get(section, key, fallback, Shell::Json::ToWhole);
                if (clamped)
                    return std::clamp(value, least, most);
                Shell::Check(value >= least && value <= most, "out of range");
                return value;
            }, fallback);
        };
        content.Numbers.LastId = whole("LastId", 0, 0, MaxCounter, true);
        content.Numbers.CurrentTrackNumber = whole("CurrentTrackNumber", 1000, 0, MaxCounter, true);
        content.Numbers.CurrentPlayerTrackNumber = whole("CurrentPlayerTrackNumber", 9000, 0, MaxCounter, true);
        content.Phase = whole("Phase", Status::PlottingPhase, Status::PlottingPhase, Status::PostMovementPhase, false);
        // The stored kind only says whether there is a map: the file found decides which kind it is.
        const std::int64_t type = GetInt(section, "TypeOfMap", Map::NoMap);
        if (type < Map::RasterMap)
            return std::nullopt;
        content.MapFileType = int(std::min<std::int64_t>(type, Map::LayeredMap));
        content.MapFileName = GetString(section, "MapFileName", QString());
        if (content.MapFileName.isEmpty()) {
            App::SaveErrorLog(QStringLiteral("No map file name in the scenario file."));
            return std::nullopt;
        }
        return content.MapFileName;
    });
}

void LoadTime(Node section, ScenarioContent& content)
{
    Shell::Guarded("Game.File.Referee.LoadTime", [&] {
        ToObject(section);
        const std::optional<Shell::GameTime> turn = ReadClock(section, "CurrentTurnTime");
        const std::optional<Shell::GameTime> position = ReadClock(section, "CurrentPositionTime");
        // A clock that cannot be read takes the other's time rather than the wall clock's, so the game stays on
        // the day the file keeps.
        content.CurrentTurnTime = turn ? *turn : position ? *position : Status::Now();
        content.CurrentPositionTime = position ? *position : content.CurrentTurnTime;
        // No move is under way after a load: its end is the movement clock itself.
        content.MovementEndTime = content.CurrentPositionTime;
        content.CurrentTurnInterval = JsonToInterval(At(section, "CurrentTurnInterval"));
    });
}

void LoadTurns(Node section, ScenarioContent& content)
{
    Shell::Guarded("Game.File.Referee.LoadTurns", [&] {
        std::size_t i = 0;
        for (const Node element : ToArray(section)) {
            const bool read = Shell::Guarded("Game.File.Referee.LoadTurns", [&] {
                Turn::CTurn turn;
                turn.TurnTime = ReadTime(element, "TurnTime");
                turn.TurnInterval = JsonToInterval(At(element, "TurnInterval"));
                content.Turns.push_back(turn);
                return true;
            });
            if (!read)
                SkipElement("Turns", i);
            ++i;
        }
    });
}

void LoadObjects(Node section, ScenarioContent& content, const QSet<QString>& entered)
{
    const std::int64_t storedTrackNumber = content.Numbers.CurrentTrackNumber;
    std::int64_t highestId = content.Numbers.LastId;
    Shell::Guarded("Game.File.Referee.LoadObjects", [&] {
        QSet<QString> listed;
        for (const UnitPtr& unit : content.Units)
            listed.insert(unit->IdNum.toUpper());
        std::size_t i = 0;
        for (const Node element : ToArray(section)) {
            const std::size_t index = i++;
            if (!element.IsString()) {
                SkipElement("Objects", index);
                continue;
            }
            const QString idNum = ToString(element);
            if (!Unit::KindOfIdNum(idNum))
                continue; // a letter that names no kind: no unit, no counter moved
            if (listed.contains(idNum.toUpper())) {
                App::LogSkipped(
                    QStringLiteral("Unit %1 is listed twice in the scenario file; the second is skipped.").arg(idNum));
                continue;
            }
            listed.insert(idNum.toUpper());
            if (!entered.contains(idNum)) {
                App::LogSkipped(
                    QStringLiteral("Unit %1 has no entry in the unit list of the scenario file and is skipped.")
                        .arg(idNum));
                continue;
            }
            highestId = std::max(highestId, IdNumber(idNum));
            content.Units.push_back(Unit::MakeUnit(
                Unit::Identity{idNum, content.Numbers.NextTrackNumber(), content.CurrentPositionTime}));
        }
    });
    content.Numbers.CurrentTrackNumber = storedTrackNumber;
    // A stored counter below a listed identity would hand that identity out again to the next new unit.
    content.Numbers.LastId = highestId;
}

} // namespace Game::File::Referee
