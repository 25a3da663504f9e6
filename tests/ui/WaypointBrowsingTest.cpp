// Looking at a route changes nothing: the real main window offscreen loads a scenario from its file, the waypoint
// editor is opened from the Units menu on every movable unit in turn, its cells are clicked, opened and left as
// they were, and OK closes it. The scenario stays saved, and a save made afterwards writes the same bytes as a
// save made before.
#include "Builders.h"
#include "ModalAnswers.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "editors/WaypointColumns.h"
#include "files/ScenarioFiles.h"
#include "model/Status.h"
#include "movement/WayPointTiming.h"
#include "scenario/GameReset.h"
#include "scenario/ScenarioContent.h"
#include "shell/Changes.h"
#include "shell/WorkerThread.h"
#include "ui/dialogs/WaypointListView.h"
#include "ui/dialogs/WindowWaypoints.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Game;
namespace E = Editors;

const QStringList ScenarioFiles{"Referee.json", "Blue.KvScn", "Red.KvScn", "player_settings.json"};

class WaypointBrowsingTest : public Testing::WindowMainTest {
protected:
    void SetUp() override
    {
        CopySampleGame();
        WindowMainTest::SetUp();
        window = &WindowMain::Get();
        window->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Status::IsScenarioSaved = true;
        WindowMainTest::TearDown();
    }

    QAction* Item(const QString& name) const { return MainMenuBar::Item(window->menuBar(), name); }

    // File > Load Scenario with the referee file, run to its end.
    void Load(const QString& path)
    {
        window->EnableMenuItems();
        ASSERT_TRUE(Item(MainMenuBar::FileLoadScenario)->isEnabled());
        Testing::AnswerFileDialog(path);
        Item(MainMenuBar::FileLoadScenario)->trigger();
        ASSERT_TRUE(Testing::RunUntil([&] { return !window->FileThread().IsBusy(); }));
        ASSERT_TRUE(Status::IsScenarioLoaded);
        ASSERT_TRUE(Status::IsScenarioSaved);
        QApplication::processEvents();
    }

    void Save(const QString& folder)
    {
        ASSERT_TRUE(QDir(home.Path()).mkpath(folder));
        ASSERT_TRUE(File::SaveFile(home.File(folder + "/Referee.json")));
    }

    static void Click(WindowWaypoints* editor, int row, int column)
    {
        WaypointListView* list = editor->ListboxWaypoints();
        const QPoint at = list->visualRect(list->model()->index(row, column)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }

    // Opens the cell's editor with a click and leaves it with the key, the text untouched.
    static void OpenAndLeave(WindowWaypoints* editor, int row, int column, Qt::Key key)
    {
        Click(editor, row, column);
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(line, nullptr) << "no cell editor at " << row << "," << column;
        QTest::keyClick(line, key);
        QApplication::processEvents();
    }

    // Units > Waypoints on the unit, every row looked at, every cell but the arrival opened and left as it was,
    // a press below the rows, and OK. Enter commits the cells whose text is their stored value; the others, whose
    // texts are rounded or cut, are left with Escape.
    void Browse(const Unit::MovableUnitPtr& unit)
    {
        SCOPED_TRACE(unit->IdNum.toStdString());
        Status::SelectedUnit = unit;
        emit Shell::Changes::Get().SelectionChanged();
        window->EnableMenuItems();
        Item(QStringLiteral("UnitsWaypoints"))->trigger();
        QApplication::processEvents();
        WindowWaypoints* editor = WindowWaypoints::Instance();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(Status::IsScenarioSaved) << "opening is no edit";
        WaypointListView* list = editor->ListboxWaypoints();
        EXPECT_EQ(list->findChild<QLineEdit*>(), nullptr) << "no cell opens until one is clicked";
        EXPECT_FALSE(list->currentIndex().isValid()) << "nor is one made the current cell";

        const QList<int> exact{E::NameColumn, E::SpeedColumn, E::AscentColumn, E::DescentColumn};
        const int rows = int(unit->FutureWaypoints.size());
        for (int row = 0; row < rows; ++row) {
            Click(editor, row, E::ArriveColumn);
            for (int column = E::NameColumn; column < E::ArriveColumn; ++column)
                OpenAndLeave(editor, row, column, exact.contains(column) ? Qt::Key_Return : Qt::Key_Escape);
            EXPECT_TRUE(Status::IsScenarioSaved) << "row " << row;
        }
        const QRect last = list->visualRect(list->model()->index(std::max(rows - 1, 0), 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 40));
        QTest::mouseClick(editor->PushOK(), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        EXPECT_EQ(WindowWaypoints::Instance(), nullptr);
        EXPECT_TRUE(Status::IsScenarioSaved) << "closing is no edit";
    }

    // Saves, browses every movable unit, and saves again: the same files, byte for byte.
    void BrowseEveryMovableUnitAndCompare(std::set<Unit::Kind> kindsWithRoutes)
    {
        Save("Before");
        int browsed = 0;
        for (const UnitPtr& unit : std::vector<UnitPtr>(UnitArray))
            if (const auto movable = std::dynamic_pointer_cast<Unit::CMovableUnit>(unit)) {
                Browse(movable);
                ++browsed;
                if (!movable->FutureWaypoints.empty())
                    kindsWithRoutes.erase(movable->GetKind());
            }
        EXPECT_GT(browsed, 0);
        EXPECT_TRUE(kindsWithRoutes.empty()) << "a kind without a route to look at";
        EXPECT_TRUE(Status::IsScenarioSaved);
        Save("After");
        for (const QString& name : ScenarioFiles)
            EXPECT_TRUE(home.Read("After/" + name) == home.Read("Before/" + name)) << name.toStdString();
    }

    WindowMain* window = nullptr;
};

TEST_F(WaypointBrowsingTest, LookingAtEveryRouteOfTheSampleGameChangesNothing)
{
    Load(home.File("Scenarios/Sample Game/Referee.json"));
    BrowseEveryMovableUnitAndCompare({Unit::Kind::Air, Unit::Kind::Surface, Unit::Kind::Subsurface,
                                      Unit::Kind::LandFormation});
}

// A route of each movable kind, timed as the editor times it, with a unit course of its own that is not its first
// leg's, and legs whose bearings have more decimals than the file keeps.
TEST_F(WaypointBrowsingTest, LookingAtARouteOfEveryKindChangesNothing)
{
    Testing::ScenarioBuilder builder;
    builder.Named(QStringLiteral("Routes"));
    std::vector<Unit::MovableUnitPtr> movers = {
        builder.Unit<Unit::CAirUnit>({.At = {-28.25, 62}, .Course = 10, .Speed = 300}),
        builder.Unit<Unit::CSurfaceUnit>({.At = {-26, 56}, .Course = 30, .Speed = 16}),
        builder.Unit<Unit::CSubsurfaceUnit>({.At = {-19, 65}, .Course = 20, .Speed = 8}),
        builder.Unit<Unit::CLandFormation>({.At = {-7, 64}, .Course = 80, .Speed = 4}),
        builder.Unit<Unit::CVehicle>({.At = {3.5, 40.125}, .Course = 250, .Speed = 35}),
    };
    for (const auto& mover : movers) {
        const QPointF at = mover->Location;
        mover->FutureWaypoints = {Testing::Waypoint(at + QPointF(3, 5), mover->Speed, "First"),
                                  Testing::Waypoint(at + QPointF(-4.3, 11.7), mover->Speed / 2, "Second")};
        mover->FutureWaypoints[0]->AssignedAltitudeDepth = 1200;
        mover->FutureWaypoints[1]->Ascent = 15;
    }
    ASSERT_TRUE(InstallScenario(builder.Take()));
    for (const auto& mover : movers) {
        const double course = mover->Course;
        WayPoint::RecalcWaypoints(*mover);
        mover->Course = course;
    }
    Save("Built");
    Game::Reset();
    Load(home.File("Built/Referee.json"));
    BrowseEveryMovableUnitAndCompare({Unit::Kind::Air, Unit::Kind::Surface, Unit::Kind::Subsurface,
                                      Unit::Kind::LandFormation, Unit::Kind::Vehicle});
}

} // namespace
