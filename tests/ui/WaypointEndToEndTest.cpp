// A route planned as a user plans one: the real main window offscreen, a unit picked on the map, Ctrl+W, two
// waypoints placed on the map, a speed typed, a row dragged, OK, and File > Save Scenario; the saved file holds the
// route with its times, and the turn's move follows it.
#include "Builders.h"
#include "ModalAnswers.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "editors/WaypointColumns.h"
#include "model/Status.h"
#include "scenario/ScenarioContent.h"
#include "shell/Json.h"
#include "shell/Changes.h"
#include "shell/SaveFile.h"
#include "shell/WorkerThread.h"
#include "ui/dialogs/WaypointListView.h"
#include "ui/dialogs/WindowWaypoints.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"
#include "JsonReading.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Game;
namespace E = Editors;

class WaypointEndToEndTest : public Testing::WindowMainTest {
protected:
    WaypointEndToEndTest() : WindowMainTest(QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0))) {}
    void TearDown() override
    {
        Status::IsScenarioSaved = true;
        WindowMainTest::TearDown();
    }
    static QPoint ScreenOf(QPointF world) { return Game::Display::CalcScreenPoint(world).toPoint(); }
    static QPoint CellPoint(WindowWaypoints* editor, int row, int column)
    {
        WaypointListView* list = editor->ListboxWaypoints();
        return list->visualRect(list->model()->index(row, column)).center();
    }
};

TEST_F(WaypointEndToEndTest, PlanARouteSaveItAndMoveAlongIt)
{
    WindowMain* window = &WindowMain::Get();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Testing::ScenarioBuilder builder;
    builder.Named(QStringLiteral("Planning")).Turn(Testing::At(Testing::FreshClock), DateInterval{3, 0});
    auto ship = builder.Unit<Unit::CSurfaceUnit>({.At = QPointF(0, 0), .Name = "Avon", .Speed = 10});
    ASSERT_TRUE(InstallScenario(builder.Take()));
    Game::Display::ZoomScale = 20;
    emit Shell::Changes::Get().DisplayChanged();
    QApplication::processEvents();
    CanvasMap* canvas = window->Canvas();

    // Pick the unit on the map and open its waypoints with Ctrl+W.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, ScreenOf(ship->Location));
    ASSERT_EQ(Status::SelectedUnit, ship);
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    WindowWaypoints* editor = WindowWaypoints::Instance();
    ASSERT_NE(editor, nullptr);

    // Two waypoints placed on the map, each after "Add Waypoint".
    for (const QPointF at : {QPointF(0, 5), QPointF(5, 5)}) {
        QTest::mouseClick(editor->PushAddWP(), Qt::LeftButton);
        QTest::mouseMove(canvas, ScreenOf(at));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, ScreenOf(at));
    }
    ASSERT_EQ(ship->FutureWaypoints.size(), 2u);

    // The second leg at 20 knots, then that waypoint dragged by its Arrive Time cell to the top.
    WaypointListView* list = editor->ListboxWaypoints();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellPoint(editor, 1, E::SpeedColumn));
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("20"));
    QTest::keyClick(cell, Qt::Key_Return);
    const QPoint from = CellPoint(editor, 1, E::ArriveColumn);
    const QPoint top = CellPoint(editor, 0, E::ArriveColumn) - QPoint(0, list->rowHeight(0) / 4);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(list->viewport(), (from + top) / 2);
    QTest::mouseMove(list->viewport(), top);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, top);
    ASSERT_EQ(ship->FutureWaypoints[0]->Location, QPointF(5, 5));
    editor->grab().save(Testing::PictureFile(QStringLiteral("waypoint_route_planned.png")));
    window->grab().save(Testing::PictureFile(QStringLiteral("waypoint_route_on_the_map.png")));
    QTest::mouseClick(editor->PushOK(), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(WindowWaypoints::Instance(), nullptr);
    EXPECT_FALSE(Status::IsScenarioSaved);

    // File > Save Scenario into a folder of its own.
    QDir().mkpath(home.File("Saved"));
    window->EnableMenuItems();
    QAction* save = MainMenuBar::Item(window->menuBar(), MainMenuBar::FileSaveScenario);
    ASSERT_TRUE(save->isEnabled());
    Testing::AnswerFileDialog(home.File("Saved/Planning.json"));
    save->trigger();
    ASSERT_TRUE(Testing::RunUntil([&] { return !window->FileThread().IsBusy(); }));
    ASSERT_TRUE(Status::IsScenarioSaved);
    QByteArray text = Shell::ReadWholeFile(home.File("Saved/Planning.json"));
    text.truncate(text.indexOf('\n'));
    const Shell::Json::Value document = Testing::Tree(text);
    const Shell::Json::Value* saved = nullptr;
    for (const Shell::Json::Value& entry : document.at("Units"))
        if (entry.at("IdNum") == ship->IdNum.toStdString())
            saved = &entry;
    ASSERT_NE(saved, nullptr);
    const Shell::Json::Value& route = saved->at("FutureWaypointArray1");
    ASSERT_EQ(route.size(), 2u);
    // Name, X and Y times 100000, speed and course times 1000, ..., the arrival last.
    EXPECT_EQ(route[0][1], 500000);
    EXPECT_EQ(route[0][2], 500000);
    EXPECT_EQ(route[0][3], 20000);
    EXPECT_EQ(route[0][4], 45000);
    EXPECT_EQ(route[0].back(), "2024-05-06 12:21:12") << "7.07 miles at 20 knots";
    EXPECT_EQ(route[1][1], 0);
    EXPECT_EQ(route[1][3], 10000);
    EXPECT_EQ(route[1].back(), "2024-05-06 12:51:12") << "then 5 miles at 10 knots";
    EXPECT_EQ(saved->at("Speed"), 20000) << "the unit takes the first leg";
    EXPECT_EQ(saved->at("Course"), 45000);

    // The turn's move (3:00) heads along the first leg: a mile at 20 knots.
    QTest::mouseClick(window->ContainerMove1()->PushDoMove(), Qt::LeftButton);
    ASSERT_TRUE(Testing::RunUntil([] { return Status::Phase == Status::PostMovementPhase; }));
    EXPECT_NEAR(ship->Location.x(), std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(ship->Location.y(), std::sqrt(0.5), 1e-3);
}

} // namespace
