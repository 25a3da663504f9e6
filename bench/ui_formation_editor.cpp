// The formation editor open over the real main window: what one click on the map costs among 100 formations of
// 20 ships (the search of every formation, the editor's refresh and the window's), and what one station typed into
// the list of a formation of 200 costs (the record, all 200 members set on their stations, the map told). Each is
// timed as the handling alone and with the canvas frame that shows it, and must fit one 16 ms frame.
#include "formations/Formation.h"
#include "formations/FormationEditor.h"
#include "model/Game.h"
#include "model/RangeBearing.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "scenario/GameReset.h"
#include "scenario/ScenarioContent.h"
#include "shell/Changes.h"
#include "ui/dialogs/WindowFormation.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/WindowMain.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace Formations;

const Shell::GameTime Clock = Shell::GameTime::FromFields(2024, 5, 6, 12, 0, 0).value();

// Formations side by side, 20 miles apart, each a block of ships five abreast 3.5 miles apart with its centre at
// the corner: at the view's 8 pixels to the mile no two symbols overlap, so each click picks the ship under it.
void InstallFormations(int formations, int members)
{
    Game::ScenarioContent content;
    content.CurrentTurnTime = content.CurrentPositionTime = content.MovementEndTime = Clock;
    content.Turns.push_back(Game::Turn::CTurn{Clock, Game::DateInterval{3, 0}});
    content.ScenarioName = QStringLiteral("Convoys");
    Game::Status::CurrentPositionTime = Clock;
    const int across = int(std::ceil(std::sqrt(double(formations))));
    for (int f = 0; f < formations; ++f) {
        const QPointF centreAt(20.0 * (f % across), -20.0 * (f / across));
        auto formation = NewFormation();
        formation->Name = QStringLiteral("TF %1").arg(f);
        for (int m = 0; m < members; ++m) {
            auto ship = std::make_shared<Game::Unit::CSurfaceUnit>();
            ship->Side = QStringLiteral("Blue");
            ship->Location = centreAt + QPointF(3.5 * (m % 5), -3.5 * (m / 5));
            auto member = NewMember(ship);
            member->Positions.push_back(NewStation(Game::CalcBearing(centreAt, ship->Location),
                                                   std::hypot(ship->Location.x() - centreAt.x(),
                                                              ship->Location.y() - centreAt.y()),
                                                   m == 0));
            formation->Members.push_back(member);
            content.Units.push_back(ship);
        }
        content.Formations.push_back(formation);
    }
    Game::InstallScenario(std::move(content));
    namespace D = Game::Display;
    D::ZoomScale = 8;
    D::OffsetX = 40;
    D::OffsetY = 40;
    emit Shell::Changes::Get().DisplayChanged();
    QApplication::processEvents();
}

WindowMain& ShownWindow()
{
    WindowMain& window = WindowMain::Get();
    window.show();
    window.Canvas()->Settle();
    QApplication::processEvents();
    return window;
}

// The editor open on the formation of the unit, as a click and Ctrl+F leave it.
WindowFormation& OpenEditorOn(const Game::UnitPtr& unit)
{
    Game::Status::SelectedUnit = unit;
    SearchForFormation(unit);
    WindowFormation& editor = WindowFormation::Get();
    QApplication::processEvents();
    return editor;
}

void Click(CanvasMap& canvas, const Game::UnitPtr& unit)
{
    const QPointF at(Game::Display::GetScreenX(unit->Location.x()), Game::Display::GetScreenY(unit->Location.y()));
    QMouseEvent press(QEvent::MouseButtonPress, at, canvas.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, canvas.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&canvas, &press);
    QApplication::sendEvent(&canvas, &release);
}

void Finish()
{
    if (WindowFormation* editor = WindowFormation::Instance())
        editor->close();
    Game::Status::IsScenarioSaved = true;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Game::Reset();
}

// A click on a ship of the shown formation and then on one of another, in turn: each moves the selection.
void BM_MapClickWithTheEditorOpen(benchmark::State& state)
{
    WindowMain& window = ShownWindow();
    InstallFormations(100, 20);
    WindowFormation& editor = OpenEditorOn(FormationArray[11]->Members[0]->Unit.lock());
    const Game::UnitPtr targets[] = {FormationArray[11]->Members[7]->Unit.lock(),
                                     FormationArray[12]->Members[13]->Unit.lock()};
    const bool withFrame = state.range(0) != 0;
    std::size_t i = 0, selected = 0;
    for (auto _ : state) {
        Click(*window.Canvas(), targets[i++ % 2]);
        if (withFrame)
            window.Canvas()->repaint();
        selected += Game::Status::SelectedUnit == targets[(i - 1) % 2];
    }
    state.counters["clicks that selected"] = double(selected) / double(i);
    state.counters["rows shown"] = editor.ListboxUnits()->rowCount();
    Finish();
}
BENCHMARK(BM_MapClickWithTheEditorOpen)->ArgName("frame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A bearing typed into the list and committed, alternating, so every edit records a change and places all 200.
void BM_StationEditPlacing200Members(benchmark::State& state)
{
    WindowMain& window = ShownWindow();
    InstallFormations(1, 201);
    const FormationPtr formation = FormationArray[0];
    WindowFormation& editor = OpenEditorOn(formation->Members[0]->Unit.lock());
    QTableWidgetItem* bearing = editor.ListboxUnits()->item(1, 3);
    const bool withFrame = state.range(0) != 0;
    int edits = 0;
    for (auto _ : state) {
        bearing->setText(edits++ % 2 ? QStringLiteral("10") : QStringLiteral("20"));
        if (withFrame)
            window.Canvas()->repaint();
    }
    state.counters["members placed"] = double(Editor::ListedMembers(*formation).size() - 1);
    state.counters["stations recorded"] = double(formation->Members[1]->Positions.size());
    Finish();
}
BENCHMARK(BM_StationEditPlacing200Members)->ArgName("frame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
