// Reading the "Units" section of a scenario of 1,000 units of all eight kinds after ten turns of play, against the
// JSON parse of the same document. Each movable unit carries ten past waypoints and a route of three, every unit
// its text tag, two perceptions and a sensor arc, the warships a weapon arc and every fourth unit a bearing, all in
// the integer form the program writes. The parse's "bytes" counter is the size of the document's text.
#include "files/UnitListReader.h"
#include "model/UnitKinds.h"
#include "scenario/ScenarioContent.h"
#include "shell/GameTime.h"
#include "shell/Json.h"

#include <benchmark/benchmark.h>

namespace {

using Shell::Json::Value;

// At 1,000 the eight letters come up 125 times each, and the units fill a grid of 50 columns and
// 20 rows.
constexpr int UnitCount = 1000;
// Sets both the number of past waypoints and how far before Clock the units were created, so the
// two stay in step.
constexpr int Turns = 10;
// Every time in the document is an offset from this fixed moment, so its text does not depend on
// when the benchmark runs.
const Shell::GameTime Clock = Shell::GameTime::FromFields(1982, 5, 4, 14, 0, 0).value();
const char Letters[] = {'A', 'S', 'U', 'I', 'R', 'B', 'L', 'V'};

// The padding never cuts a longer number: index 0 gives "A001", index 9 gives "S010" and index 999
// gives "V1000". The number alone keeps the ids unique.
QString IdNumOf(int index)
{
    return QLatin1Char(Letters[index % 8]) + QString::number(index + 1).rightJustified(3, QLatin1Char('0'));
}

Value Sql(const Shell::GameTime& time)
{
    return Shell::Json::FromString(time.ToSql());
}

// The fields have no keys, so their order carries the meaning. The flag before the time is true
// only for leg 0.
Value Waypoint(int index, int leg, const Shell::GameTime& time)
{
    // For unit 57 and leg 2 the first numbers are 7 * 100000 + 24690 = 724690 and 100000 - 13578 =
    // 86422, and the fifth field is (2109 + 20) % 360 * 1000 = 329000.
    return Value::array({"", (index % 50) * 100000 + leg * 12345, (index / 50) * 100000 - leg * 6789, 12000 + leg,
                         (index * 37 + leg * 10) % 360 * 1000, 1000 * leg, 500, 300, 300, 1, leg == 0,
                         Sql(time)});
}

// The time span runs from an hour before Clock to a year after it, so it covers the moment the
// content is set to.
Value Perception(const char* side)
{
    return Value{{"PositionTimeStart", Sql(Clock.AddSeconds(-3600))}, {"PositionTimeEnd", Sql(Clock.AddYears(1))},
                 {"DetectionTime", Sql(Clock.AddSeconds(-3600))},   {"SeenBySide", side},
                 {"ShowAsSide", "Hostile"},                          {"ShowAsType", "Surface Ship"},
                 {"ShowAltitude", false},                            {"ShowClass", true},
                 {"ShowCourseSpeed", true},                          {"ShowDepth", false},
                 {"ShowName", false}};
}

// Ranges and angles go in as doubles, unlike the whole numbers of the waypoints.
Value Arc(const char* label)
{
    return Value{{"Tag", ""},          {"Label", label},          {"MinRange", 0.0},   {"MaxRange", 24.5},
                 {"StartAngle", 300.0}, {"ArcAngle", 120.0},        {"ArcColor", "&h00FFFF00"},
                 {"IsFilled", false},   {"IsVisible", true}};
}

// One unit object with the keys the scenario writer sets, in its order.
Value Entry(int index)
{
    // The same pick as in IdNumOf, so the keys chosen below agree with the letter that starts the
    // id.
    const char letter = Letters[index % 8];
    const bool movable = letter == 'A' || letter == 'S' || letter == 'U' || letter == 'L' || letter == 'V';
    Value unit{{"IdNum", Shell::Json::FromString(IdNumOf(index))},
               {"Side", index % 2 ? "Red" : "Blue"},
               {"TrackNumber", 1001 + index},
               {"Name", "Unit " + std::to_string(index)},
               {"Number", 1},
               {"UnitClass", "County"},
               {"UnitType", "Destroyer"},
               {"X", (index % 50) * 100000},
               {"Y", (index / 50) * 100000},
               {"ShowSunk", false},
               {"IsActiveRadar", index % 3 == 0},
               {"IsActiveSonar", false},
               {"PositionTimeCreated", Sql(Clock.AddSeconds(-Turns * 180))},
               {"PositionTimeDeleted", Sql(Clock.AddYears(1))}};
    // For 'A' and 'U' the current height or depth is written at a thousand times the assigned one,
    // 3000000 against 3000.
    if (letter == 'A') {
        unit["Altitude"] = 3000000;
        unit["AssignedAltitude"] = 3000;
        unit["Climb"] = 900;
        unit["Descend"] = 900;
    } else if (letter == 'U') {
        unit["Depth"] = 60000;
        unit["AssignedDepth"] = 60;
        unit["Ascend"] = 360;
        unit["Descend"] = 360;
    } else if (letter == 'B') {
        unit["Depth"] = 60;
    }
    if (movable) {
        unit["FormationMovement"] = false;
        unit["Speed"] = 12000;
        unit["Course"] = (index * 37) % 360 * 1000;
        unit["Range"] = -100000;
        unit["WpDistance"] = 0;
        Value past = Value::array();
        // Turn 0 falls 1,800 seconds before Clock, the same moment as PositionTimeCreated, and
        // turn 9 falls 180 seconds before it.
        for (int turn = 0; turn < Turns; ++turn)
            past.push_back(Waypoint(index, turn, Clock.AddSeconds((turn - Turns) * 180)));
        unit["PastWaypointArray1"] = std::move(past);
        Value future = Value::array();
        // Legs 11 to 13 carry on from past legs 0 to 9, at 600, 1,200 and 1,800 seconds after
        // Clock.
        for (int leg = 1; leg <= 3; ++leg)
            future.push_back(Waypoint(index, Turns + leg, Clock.AddSeconds(leg * 600)));
        unit["FutureWaypointArray1"] = std::move(future);
    }
    unit["TextTags"] = Value{{"TagAltitude", false}, {"TagCallsign", false}, {"TagClass", true},
                             {"TagCourseSpeed", false}, {"TagDepth", false}, {"TagName", true},
                             {"TagTrackNum", true}, {"TagUnitType", false}, {"AdditionalText", ""}};
    unit["PerceptionArray"] = Value::array({Perception("Blue"), Perception("Red")});
    // The emitter is the next unit, whose own entry comes later in the list, though its id is
    // already in "Objects". The last case is 996 pointing at 997.
    if (index % 4 == 0)
        unit["BearingArray"] = Value::array(
            {Value{{"BeamLength", 100}, {"BeamWidth", 20}, {"Bearing", 45},
                   {"Emitter", Shell::Json::FromString(IdNumOf((index + 1) % UnitCount))}, {"Label", "ES"},
                   {"PositionTimeEnd", Sql(Clock.AddYears(1))}, {"PositionTimeStart", Sql(Clock)},
                   {"ShowAsSide", "Hostile"}, {"Type", "ES"}}});
    unit["SensorArray"] = Value::array({Arc("Radar")});
    // Other kinds lack the key altogether instead of holding an empty array.
    if (letter == 'S' || letter == 'U')
        unit["WeaponArray"] = Value::array({Arc("Guns")});
    return unit;
}

const QByteArray& DocumentText()
{
    // Built on the first call and kept, so both benchmarks work on the same text.
    static const QByteArray text = [] {
        Value objects = Value::array();
        Value units = Value::array();
        // One index drives both arrays, so entry n of "Units" has the id at place n of "Objects".
        for (int index = 0; index < UnitCount; ++index) {
            objects.push_back(Shell::Json::FromString(IdNumOf(index)));
            units.push_back(Entry(index));
        }
        Value document{{"File", "Referee"}, {"IsIntegerFile", true}, {"Objects", std::move(objects)}};
        document["Units"] = std::move(units);
        return Shell::Json::Dump(document);
    }();
    return text;
}

// The content as the loader leaves it after "Objects".
Game::ScenarioContent ObjectsOf(Shell::Json::Node document)
{
    Game::ScenarioContent content;
    content.CurrentTurnTime = content.CurrentPositionTime = content.MovementEndTime = Clock;
    // Set by hand to match the document's own flag, since only its "Objects" are read here.
    content.IsIntegerFile = true;
    // Raised before use, so the first unit gets 1001, the track number Entry writes for index 0.
    std::int64_t trackNumber = 1000;
    for (const Shell::Json::Node idNum : Shell::Json::GetArray(document, "Objects"))
        content.Units.push_back(
            Game::Unit::MakeUnit(Game::Unit::Identity{Shell::Json::ToString(idNum), ++trackNumber, Clock}));
    return content;
}

void BM_ParseDocument(benchmark::State& state)
{
    // Fetched ahead of the loop to keep building the text out of the timing.
    const QByteArray& text = DocumentText();
    // The parse result is a temporary, so its destruction is timed too, while BM_ReadUnits leaves
    // out that of its content.
    for (auto _ : state)
        benchmark::DoNotOptimize(Shell::Json::Parse(text));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_ParseDocument)->Unit(benchmark::kMillisecond);

void BM_ReadUnits(benchmark::State& state)
{
    const Shell::Json::Document document = Shell::Json::Parse(DocumentText());
    const Shell::Json::Node units = Shell::Json::GetArray(document, "Units");
    bool whole = true;
    for (auto _ : state) {
        // Each pass needs new content holding just the units made from "Objects", and making it is
        // not part of the reading measured.
        state.PauseTiming();
        Game::ScenarioContent content = ObjectsOf(document);
        state.ResumeTiming();
        const auto reading = Game::File::Referee::LoadUnits(units, content);
        // One short or partial reading keeps this false for the rest of the run.
        whole = whole && reading.IsWhole() && reading.EntriesRead == std::size_t(UnitCount);
        // Without this pause and the clearing, the content would be destroyed at the end of the
        // loop body, with the timing running again.
        state.PauseTiming();
        content = {}; // the units go outside the timing
        state.ResumeTiming();
    }
    if (!whole)
        state.SkipWithError("the document did not read whole");
}
BENCHMARK(BM_ReadUnits)->Unit(benchmark::kMillisecond);

} // namespace
