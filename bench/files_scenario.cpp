// Saving and loading a scenario of 1,000 units of every kind with ten turns of tracks on the Europe map: each
// movable unit has a past waypoint per turn and a route ahead, every unit perceptions of both sides and an arc.
// The save builds the referee document once and the side files from its text; the load reads, parses and
// installs it with the map it names. Beside each, in the same run, what the machine can do at best: simdjson's
// parse of the same bytes for a load, a write, fdatasync and rename of the same bytes for a save.
#include "files/JsonFileText.h"
#include "files/ScenarioFiles.h"
#include "files/MapFileLookup.h"
#include "files/ScenarioWriter.h"
#include "maps/MercatorPolygon.h"
#include "model/UnitTypes.h"
#include "shell/SaveFile.h"
#include "PlayedScenario.h"
#include "support/PlainWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace Game;

constexpr int UnitCount = 1000;
using Testing::Played::MapName;

class Scenario {
public:
    explicit Scenario(int units = UnitCount)
    {
        QDir::setCurrent(folder_.path());
        Game::Unit::InitAllTypes();
        File::CheckGameFolders();
        QDir(folder_.path()).mkpath(QStringLiteral("Game"));
        QFile::copy(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"), MapPath());
        Testing::Played::BuildScenario(units);
    }
    QString Path() const { return QDir(folder_.path()).filePath(QStringLiteral("Game/Referee.json")); }
    QString MapPath() const { return QDir(folder_.path()).filePath(QStringLiteral("Game/") + MapName); }

private:
    QTemporaryDir folder_;
};

void BM_BuildDocumentTexts(benchmark::State& state)
{
    Scenario scenario;
    for (auto _ : state) {
        const QByteArray referee = File::Referee::RefereeText(File::Referee::BuildDocument());
        benchmark::DoNotOptimize(File::Referee::SideText(referee, QStringLiteral("Blue")));
        benchmark::DoNotOptimize(File::Referee::SideText(referee, QStringLiteral("Red")));
    }
}
BENCHMARK(BM_BuildDocumentTexts)->Unit(benchmark::kMillisecond);

using Bench::Clock;
using Bench::MillisecondsSince;

// The whole save (building every text, writing the set) against writing the same bytes plainly, in turn.
void BM_SaveScenario(benchmark::State& state)
{
    Scenario scenario;
    double save = 0, write = 0, texts = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        std::optional<File::SavePlan> plan = File::PlanSave(scenario.Path());
        texts += MillisecondsSince(start);
        if (!plan || !File::WriteSave(*plan))
            state.SkipWithError("the save failed");
        File::FinishSave(true);
        save += MillisecondsSince(start);
        state.PauseTiming();
        write += Bench::PlainWriteMilliseconds(plan->Files);
        state.ResumeTiming();
    }
    state.counters["save_ms"] = benchmark::Counter(save, benchmark::Counter::kAvgIterations);
    state.counters["texts_ms"] = benchmark::Counter(texts, benchmark::Counter::kAvgIterations);
    state.counters["write_ms"] = benchmark::Counter(write, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = save / write;
    state.counters["file_bytes"] = double(QFileInfo(scenario.Path()).size());
}
BENCHMARK(BM_SaveScenario)->Unit(benchmark::kMillisecond);

// simdjson's parse of the bytes with a parser kept from one parse to the next: the best the machine does.
double ParseMilliseconds(simdjson::dom::parser& parser, const QByteArray& bytes)
{
    const Clock::time_point start = Clock::now();
    simdjson::dom::element root;
    if (parser.parse(bytes.constData(), std::size_t(bytes.size())).get(root) != simdjson::SUCCESS)
        return -1;
    benchmark::DoNotOptimize(root);
    return MillisecondsSince(start);
}

// Each iteration times the whole load (reading both files, parsing, the records, the map, the install) and the
// parse of the same two files; the counters give both, each summed over the run, and their ratio.
void BM_LoadScenario(benchmark::State& state)
{
    Scenario scenario;
    File::SaveFile(scenario.Path());
    const QByteArray scenarioBytes = File::ReadFirstLine(scenario.Path()).Text;
    const QByteArray mapBytes = File::ReadFirstLine(scenario.MapPath()).Text;
    simdjson::dom::parser parser;
    double load = 0, parse = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game::Reset();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(File::LoadFile(scenario.Path()));
        load += MillisecondsSince(start);
        state.PauseTiming();
        parse += ParseMilliseconds(parser, scenarioBytes) + ParseMilliseconds(parser, mapBytes);
        state.ResumeTiming();
    }
    if (UnitArray.size() != std::size_t(UnitCount) || Map::TypeOfMap != Map::PolygonMap)
        state.SkipWithError("the scenario or its map did not load whole");
    state.counters["load_ms"] = benchmark::Counter(load, benchmark::Counter::kAvgIterations);
    state.counters["parse_ms"] = benchmark::Counter(parse, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = load / parse;
    state.counters["file_bytes"] = double(scenarioBytes.size() + mapBytes.size());
}
BENCHMARK(BM_LoadScenario)->Unit(benchmark::kMillisecond);

// The map alone: its file read and its records, against the parse of its bytes.
void BM_ReadMap(benchmark::State& state)
{
    Scenario scenario;
    const QByteArray bytes = File::ReadFirstLine(scenario.MapPath()).Text;
    simdjson::dom::parser parser;
    double read = 0, parse = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const Map::OwnMapContent map = Map::MercatorPolygon::ReadMapData(File::ReadJsonObject(scenario.MapPath()));
        read += MillisecondsSince(start);
        if (!map.Result.Loaded)
            state.SkipWithError("the map did not load");
        state.PauseTiming();
        parse += ParseMilliseconds(parser, bytes);
        state.ResumeTiming();
    }
    state.counters["read_ms"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
    state.counters["parse_ms"] = benchmark::Counter(parse, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = read / parse;
}
BENCHMARK(BM_ReadMap)->Unit(benchmark::kMillisecond);

// A scenario of 10,000 units loaded as the window loads it: read on a thread of its own while the user-interface
// thread waits (and would paint), then installed on it. The counters give the two shares.
void BM_LoadTenThousandUnits(benchmark::State& state)
{
    Scenario scenario(10000);
    File::SaveFile(scenario.Path());
    double read = 0, install = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game::Reset();
        state.ResumeTiming();
        const File::LoadRequest request = File::PrepareLoad(scenario.Path());
        std::optional<File::LoadedScenario> loaded;
        Clock::time_point start = Clock::now();
        std::thread worker([&] { loaded = File::ReadScenarioFile(request); });
        worker.join();
        read += MillisecondsSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(File::InstallLoadedScenario(std::move(loaded), request));
        install += MillisecondsSince(start);
    }
    if (UnitArray.size() != 10000u)
        state.SkipWithError("the scenario did not load whole");
    state.counters["read_ms"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
    state.counters["install_ms"] = benchmark::Counter(install, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadTenThousandUnits)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the load and save thread leave on the user-interface thread, which stops painting meanwhile: building the
// documents of a save, and installing what a load read.
void BM_UiThreadShareOfSave(benchmark::State& state)
{
    Scenario scenario;
    for (auto _ : state) {
        std::optional<File::SavePlan> plan = File::PlanSave(scenario.Path());
        // The save thread lets the plan go once it has written it.
        state.PauseTiming();
        plan.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UiThreadShareOfSave)->Unit(benchmark::kMillisecond);

void BM_UiThreadShareOfLoad(benchmark::State& state)
{
    Scenario scenario;
    File::SaveFile(scenario.Path());
    const File::LoadRequest request = File::PrepareLoad(scenario.Path());
    for (auto _ : state) {
        state.PauseTiming();
        Game::Reset();
        std::optional<File::LoadedScenario> read = File::ReadScenarioFile(request);
        state.ResumeTiming();
        benchmark::DoNotOptimize(File::InstallLoadedScenario(std::move(read), request));
    }
    if (UnitArray.size() != std::size_t(UnitCount))
        state.SkipWithError("the scenario did not load whole");
}
BENCHMARK(BM_UiThreadShareOfLoad)->Unit(benchmark::kMillisecond);

} // namespace
