// Moves as the move timer runs them, through its own tick: an instant move of a 3:00 turn for 1,000 units on
// routes with 50 formations and 200 bearings; the longest turn the interval allows (480:59) for 200 units; and
// one "60x" tick of a smooth move, its step and the repaint of the routes and units into a 1920 x 1080 canvas.
#include "support/Movers.h"

#include "formations/Formation.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitTypes.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "movement/WayPoint.h"
#include "scenario/GameReset.h"
#include "sensing/Bearing.h"
#include "shell/App.h"
#include "shell/WindowMainLink.h"
#include "symbology/RoutePainter.h"
#include "symbology/SymbolGenerator.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace Game;

using Bench::MoveStart;

// A window that keeps the timer's mode, so the ticks take the smooth or the instant road as in the program.
class TimerWindow : public Shell::IWindowMain {
public:
    Shell::TimerMode MoveTimerMode() const override { return mode; }
    void SetMoveTimerMode(Shell::TimerMode m) override { mode = m; }
    Shell::TimerMode mode = Shell::TimerMode::Off;
};

Unit::MovableUnitPtr MakeMover(int index, int legSeconds)
{
    static const char* const types[] = {"Destroyer", "AC Fighter", "Submarine"};
    auto unit = Bench::NewMover(index, QPointF(-220 + (index % 40) * 11.0, -120 + (index / 40) * 10.0));
    unit->UnitType = QString::fromLatin1(types[index % 3]);
    unit->Side = index % 2 ? QStringLiteral("Red") : QStringLiteral("Blue");
    unit->TrackNumber = 2001 + index;
    unit->Range = index % 2 ? -1 : 1e6;
    // The last leg lies beyond the move, so the route lasts and nobody is asked.
    Bench::AddRoute(*unit, index, legSeconds, QPointF(0.6, 0.3));
    return unit;
}

// Formations of four: a centre and three members on stations, all in force over the move.
void MakeFormations(int count)
{
    const auto end = MoveStart.AddYears(1);
    for (int f = 0; f < count && 4 * f + 3 < int(UnitArray.size()); ++f) {
        auto formation = std::make_shared<Formations::cFormation>();
        formation->PositionTimeCreated = MoveStart;
        formation->PositionTimeDeleted = end;
        for (int m = 0; m < 4; ++m) {
            auto member = std::make_shared<Formations::cFormationMember>();
            member->Unit = UnitArray[std::size_t(4 * f + m)];
            member->PositionTimeAdded = MoveStart;
            member->PositionTimeRemoved = end;
            auto station = std::make_shared<Formations::cFormationPosition>();
            station->IsCenterPosition = m == 0;
            station->Bearing = 90 * m;
            station->Distance = m == 0 ? 0 : 0.5;
            station->PositionTimeStart = MoveStart;
            station->PositionTimeStop = end;
            member->Positions.push_back(station);
            formation->Members.push_back(member);
        }
        Formations::FormationArray.push_back(formation);
    }
}

void MakeBearings(int count)
{
    const std::size_t units = UnitArray.size();
    for (int b = 0; b < count; ++b) {
        auto bearing = std::make_shared<PassiveBearings::CBearing>();
        const auto& observer = UnitArray[std::size_t(b * 7) % units];
        bearing->Observer = observer;
        bearing->Emitter = UnitArray[std::size_t(b * 13 + 1) % units];
        bearing->PositionTimeStart = MoveStart;
        bearing->PositionTimeEnd = MoveStart.AddYears(1);
        bearing->Type = QStringLiteral("ES");
        observer->BearingArray.push_back(bearing);
    }
}

// A fresh scenario at the start of a turn of that many seconds, the move started as the do-move button does.
void PrepareMove(int units, int formations, int bearings, std::int64_t seconds, int speedRow)
{
    ClearScenario();
    Status::CurrentTurnTime = Status::CurrentPositionTime = MoveStart;
    Status::CurrentTurnInterval = DateInterval{seconds / 60, seconds % 60};
    const int legSeconds = int(std::max<std::int64_t>(45, seconds / 7));
    for (int i = 0; i < units; ++i)
        UnitArray.push_back(MakeMover(i, legSeconds));
    MakeFormations(formations);
    MakeBearings(bearings);
    Movement::ChooseMoveSpeed(speedRow);
    Movement::StartMove();
}

void ReportFailures(benchmark::State& state)
{
    const QStringList logged = App::ErrorLog();
    if (!logged.isEmpty())
        state.SkipWithError(("the move logged a failure: " + logged.first()).toStdString().c_str());
}

void BM_InstantMove(benchmark::State& state)
{
    TimerWindow window;
    Shell::SetWindowMain(&window);
    const int units = int(state.range(0));
    const std::int64_t seconds = state.range(1);
    for (auto _ : state) {
        state.PauseTiming();
        PrepareMove(units, units / 20, units / 5, seconds, 0);
        window.mode = Shell::TimerMode::Off; // the single timer has fired
        state.ResumeTiming();
        Movement::OnMoveTimer();
        benchmark::ClobberMemory();
    }
    if (Status::Phase != Status::PostMovementPhase)
        state.SkipWithError("the move did not end");
    ReportFailures(state);
    state.counters["unit_seconds"] = benchmark::Counter(double(units) * double(seconds),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    ClearScenario();
    Shell::SetWindowMain(nullptr);
}

// 3:00 for 1,000 units (50 formations, 200 bearings); 480:59 for 200 units (10 formations, 40 bearings).
BENCHMARK(BM_InstantMove)->Args({1000, 180})->Args({200, 480 * 60 + 59})->ArgNames({"units", "seconds"})
    ->Unit(benchmark::kMillisecond);

void BM_SmoothTick60x(benchmark::State& state)
{
    TimerWindow window;
    Shell::SetWindowMain(&window);
    if (Unit::AirTypes.isEmpty())
        Unit::InitAllTypes();
    Display::Reset();
    Display::Colors::Reset();
    Display::ShowWaypoints = true;
    Display::ZoomScale = 4;
    Display::OffsetX = 960;
    Display::OffsetY = 540;
    const auto restart = [] {
        PrepareMove(1000, 50, 200, 480 * 60, 5);
        Status::SelectedUnit = UnitArray[500];
    };
    restart();
    QImage canvas(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    const auto part = state.range(0);
    int ticks = 0;
    for (auto _ : state) {
        // Each tick moves the scene on a second; long before the first waypoint is reached (after 68 minutes) the
        // move starts again, so every tick paints the same scene however many run.
        if (++ticks == 600) {
            state.PauseTiming();
            restart();
            ticks = 0;
            state.ResumeTiming();
        }
        if (part & 1)
            Movement::OnMoveTimer();
        canvas.fill(QColor(0x46, 0x46, 0x46));
        QPainter painter(&canvas);
        if (part & 2)
            WayPoint::DrawAll(painter);
        if (part & 4)
            SymbolGenerator::Draw(painter);
        if (part & 2)
            WayPoint::DrawSelectedUnitWp(painter);
    }
    if (window.mode != Shell::TimerMode::Repeating)
        state.SkipWithError("the move stopped");
    ReportFailures(state);
    ClearScenario();
    Shell::SetWindowMain(nullptr);
}

BENCHMARK(BM_SmoothTick60x)->Arg(7)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
