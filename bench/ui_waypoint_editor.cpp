// The waypoint editor at work over the real main window: one drag step of a waypoint in the middle of a
// 1,000-waypoint route (the canvas's move, the route recomputed, the list's cells written and the list painted)
// must fit one 16 ms frame; and while a waypoint is being placed, a burst of mouse moves within one frame is
// painted once, the canvas repainting when the event loop comes round, not at each move.
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "scenario/GameReset.h"
#include "shell/Changes.h"
#include "ui/dialogs/WaypointListView.h"
#include "ui/dialogs/WindowWaypoints.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/WindowMain.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// A loaded scenario with one ship whose route has the given number of waypoints, selected, and its editor open.
WindowWaypoints* OpenOnRoute(int waypoints)
{
    WindowMain& window = WindowMain::Get();
    window.resize(1400, 900);
    auto ship = std::make_shared<Game::Unit::CSurfaceUnit>();
    ship->Speed = 12;
    for (int k = 0; k < waypoints; ++k) {
        auto point = std::make_shared<Game::WayPoint::CWayPoint>();
        point->Location = QPointF(k % 40, k / 40);
        point->Speed = 12;
        point->Name = QStringLiteral("WP %1").arg(k);
        ship->FutureWaypoints.push_back(point);
    }
    Game::UnitArray.push_back(ship);
    Game::Status::IsScenarioLoaded = true;
    Game::Status::SelectedUnit = ship;
    Game::Display::ZoomScale = 16;
    emit Shell::Changes::Get().ScenarioLoaded();
    WindowWaypoints* editor = WindowWaypoints::Get();
    QApplication::processEvents();
    return editor;
}

// The editor closes with the scenario; the main window stays for the next benchmark (closing it would save).
void CloseAll()
{
    Game::Reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const QPointF local(at);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QPoint ScreenOf(QPointF world)
{
    return Game::Display::CalcScreenPoint(world).toPoint();
}

void BM_DragStepOfALongRoute(benchmark::State& state)
{
    const int waypoints = int(state.range(0));
    WindowWaypoints* editor = OpenOnRoute(waypoints);
    CanvasMap* canvas = WindowMain::Get().Canvas();
    const auto ship = editor->MoveUnit();
    const QPointF middle = ship->FutureWaypoints[waypoints / 2]->Location;
    const QPoint grab = ScreenOf(middle);
    Send(canvas, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    QWidget* rows = editor->ListboxWaypoints()->viewport();
    int step = 0;
    for (auto _ : state) {
        Send(canvas, QEvent::MouseMove, grab + QPoint(1 + step % 7, step % 5), Qt::LeftButton);
        rows->repaint();
        ++step;
    }
    Send(canvas, QEvent::MouseButtonRelease, grab, Qt::NoButton);
    if (ship->FutureWaypoints[waypoints / 2]->Location == middle)
        state.SkipWithError("the drag moved no waypoint");
    state.counters["waypoints"] = waypoints;
    CloseAll();
}
BENCHMARK(BM_DragStepOfALongRoute)->Arg(1000)->Unit(benchmark::kMillisecond);

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void BM_MouseMovesWhileAdding(benchmark::State& state)
{
    const int movesPerFrame = int(state.range(0));
    WindowWaypoints* editor = OpenOnRoute(100);
    CanvasMap* canvas = WindowMain::Get().Canvas();
    editor->PushAddWP()->click();
    QApplication::processEvents();
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    int frames = 0, step = 0;
    for (auto _ : state) {
        for (int k = 0; k < movesPerFrame; ++k, ++step)
            Send(canvas, QEvent::MouseMove, QPoint(300 + step % 200, 300 + step % 150), Qt::NoButton);
        QApplication::processEvents(); // the frame
        ++frames;
    }
    canvas->removeEventFilter(&counter);
    state.counters["moves per frame"] = movesPerFrame;
    state.counters["canvas paints per frame"] = double(counter.paints) / std::max(1, frames);
    CloseAll();
}
BENCHMARK(BM_MouseMovesWhileAdding)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
