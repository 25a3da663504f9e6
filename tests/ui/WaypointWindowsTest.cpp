// The waypoint editor and the import dialog as a user meets them: the real main window offscreen, the editor opened
// from the Units menu and the map, cells clicked and typed into, rows dragged by their Arrive Time cell, waypoints
// placed and dragged on the real canvas, and another unit's route borrowed; what they show is grabbed to pictures.
#include "Builders.h"
#include "SignalRecorder.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "editors/WaypointEditor.h"
#include "maps/Map.h"
#include "model/Edits.h"
#include "model/Status.h"
#include "scenario/ScenarioContent.h"
#include "shell/Changes.h"
#include "ui/dialogs/WaypointListView.h"
#include "ui/dialogs/WindowImportWaypoints.h"
#include "ui/dialogs/WindowWaypoints.h"
#include "ui/editors/FieldMessage.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/ContainerTurn.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"
#include "shell/NumberFormat.h"
#include "view/ScreenTransform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Game;
using WayPoint::WayPointPtr;
using Testing::Waypoint;
namespace E = Editors;


// The tests share a course: build units with a ScenarioBuilder, install them with Load, open the
// editor with OpenEditor, then drive it with mouse and key events and compare three things: the
// cells' texts, the stored waypoints and the Status flags. Status is global, so a test that leaves
// a window open or a mode switched on would reach into the next one; TearDown checks for that.
class WaypointWindowsTest : public Testing::WindowMainTest {
protected:
    // The game clock starts at noon on 6 May 2024. Each expected arrival is counted from it, so 5
    // miles at 10 knots must read 12:30:00; another start here changes those texts.
    WaypointWindowsTest() : WindowMainTest(QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0))) {}
    void SetUp() override
    {
        WindowMainTest::SetUp();
        // Fetched only after the base SetUp has run. The window is activated because TypeInto
        // finds the cell's editor through the application's focus widget, which needs an active
        // window.
        window = &WindowMain::Get();
        window->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Status::IsScenarioSaved = true; // closing asks nothing
        WindowMainTest::TearDown();
        // Checked after the base has torn down, so a test may end with its editor still open, but
        // neither window nor any of the three modes may outlive the main window.
        EXPECT_EQ(WindowWaypoints::Instance(), nullptr);
        EXPECT_EQ(WindowImportWaypoints::Instance(), nullptr);
        EXPECT_FALSE(Status::IsWaypointWindowOpen || Status::IsImportWaypointsOpen || Status::IsAddingWaypoint);
    }

    // A referee scenario of the builder's units, installed as a load installs it.
    void Load(Testing::ScenarioBuilder& builder)
    {
        // An ASSERT in a helper leaves only the helper, not the test that called it: after a
        // failure here the test runs on and its later checks fail too.
        ASSERT_TRUE(InstallScenario(builder.Take()));
        // Cleared to "saved" so that a test which later finds false knows its own edit did it.
        Status::IsScenarioSaved = true;
        QApplication::processEvents();
    }
    // Selects the unit and chooses Units > Waypoints.
    WindowWaypoints* OpenEditor(const UnitPtr& unit)
    {
        // The selection is written straight into Status, which announces nothing, so the signal
        // has to be emitted by hand before the menu item is triggered.
        Status::SelectedUnit = unit;
        emit Shell::Changes::Get().SelectionChanged();
        QApplication::processEvents();
        Item("UnitsWaypoints")->trigger();
        QApplication::processEvents();
        // Null when no editor opened, as for an installation; callers check before they use the
        // pointer.
        return WindowWaypoints::Instance();
    }
    QAction* Item(const char* name) const { return MainMenuBar::Item(window->menuBar(), QString::fromLatin1(name)); }
    CanvasMap* Canvas() const { return window->Canvas(); }
    static QPoint ScreenOf(QPointF world) { return Game::Display::CalcScreenPoint(world).toPoint(); }

    // The point is in the viewport's coordinates, as visualRect gives it, so events aimed with it
    // must go to the list's viewport and not to the list, whose header would shift them. It is
    // worked out anew at each call and so follows columns that have changed width.
    static QPoint CellPoint(WindowWaypoints* editor, int row, int column)
    {
        WaypointListView* list = editor->ListboxWaypoints();
        return list->visualRect(list->model()->index(row, column)).center();
    }
    static void ClickCell(WindowWaypoints* editor, int row, int column)
    {
        QTest::mouseClick(editor->ListboxWaypoints()->viewport(), Qt::LeftButton, {}, CellPoint(editor, row, column));
    }
    // Clicks the cell, types the text into the editor it opens and presses Enter.
    static void TypeInto(WindowWaypoints* editor, int row, int column, const QString& text)
    {
        ClickCell(editor, row, column);
        // The cell's editor is not reached through the list: the click gives it the focus, and
        // whatever line edit has the focus is taken to be it.
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(line, nullptr) << "no cell editor opened at " << row << "," << column;
        // Selected first so that the typed text replaces the old one instead of being added to it.
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Reads the display text, rounded and grouped as the user sees it, not the stored value; 9000
    // comes back as "9,000".
    static QString Cell(WindowWaypoints* editor, int row, int column)
    {
        return editor->ListboxWaypoints()->model()->index(row, column).data().toString();
    }

    WindowMain* window = nullptr;
};

// Checks the layout twice, at the opening size and after a resize, to show which controls follow
// which edge of the window.
TEST_F(WaypointWindowsTest, TheEditorAsDesignedAndAsItGrows)
{
    Testing::ScenarioBuilder builder;
    auto air = builder.Unit<Unit::CAirUnit>({.At = QPointF(0, 0), .Name = "Hawk", .Speed = 420});
    for (const auto& [at, name] : {std::pair{QPointF(0, 60), "Alpha"}, {QPointF(40, 90), "Bravo"}})
        air->FutureWaypoints.push_back(Waypoint(at, 420, name));
    air->FutureWaypoints[0]->AssignedAltitudeDepth = 9000;
    Load(builder);
    WindowWaypoints* editor = OpenEditor(air);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Waypoints"));
    // At least as designed; wider where the columns need it in this machine's font, the list and the controls
    // anchored at the right following the window's right edge.
    const int wider = editor->width() - 974;
    ASSERT_GE(wider, 0);
    EXPECT_EQ(editor->height(), 254);
    EXPECT_FALSE(editor->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(editor->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(editor->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar)) << "nor one a window manager adds";
    QHeaderView* header = editor->ListboxWaypoints()->horizontalHeader();
    QStringList headings;
    for (int column = 0; column < E::WaypointColumnCount; ++column)
        headings << header->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"Name", "X", "Y", "Distance", "Course (deg)", "Speed (kts)", "Assign Alt (m)",
                                      "Ascent (m)", "Descent (m)", "Arrive Time"}));
    EXPECT_EQ(Cell(editor, 0, E::AssignedColumn), QStringLiteral("9,000"));
    // From Alpha (0, 60) to Bravo (40, 90) is 40 east and 30 north: 50 miles, on a course of
    // atan(40/30) = 53.13 degrees clockwise from north, written with three digits before the
    // point.
    EXPECT_EQ(Cell(editor, 1, E::DistanceColumn), QStringLiteral("50"));
    EXPECT_EQ(Cell(editor, 1, E::CourseColumn), QStringLiteral("053.13"));
    EXPECT_EQ(editor->ListboxWaypoints()->toolTip(),
              QStringLiteral("Reorder the waypoints by dragging the Arrive Time cell"));
    EXPECT_TRUE(editor->RadioNmi()->isChecked());
    editor->grab().save(Testing::PictureFile(QStringLiteral("waypoint_editor.png")));

    // Each rectangle is x, y, width, height. The list and OK end at the same right edge, 20 + 934
    // = 874 + 80 = 954, which leaves 20 of the 974; only these two take the extra width.
    const std::map<QWidget*, QRect> designed = {
        {editor->ListboxWaypoints(), {20, 20, 934 + wider, 171}}, {editor->PushOK(), {874 + wider, 212, 80, 22}},
        {editor->PushAddWP(), {20, 212, 120, 22}},        {editor->PushDeleteWP(), {152, 212, 120, 22}},
        {editor->PushDeleteAllWP(), {284, 212, 120, 22}}, {editor->GroupDistance(), {416, 195, 254, 46}},
        {editor->PushImport(), {682, 212, 128, 20}},
    };
    for (const auto& [control, rect] : designed)
        EXPECT_EQ(control->geometry(), rect) << control->objectName().toStdString();
    // Kept from before the resize, since its width depends on the font and can only be compared
    // with itself.
    const int columnX = header->sectionSize(E::XColumn);
    // The radio's geometry is relative to its group box, which stands at 416, 195; adding 92, 16
    // gives the place in the window.
    EXPECT_EQ(editor->RadioYards()->geometry(), QRect(92, 16, 60, 20)) << "508, 211 in the window";

    // 200 wider and 100 taller. The list gains the width but keeps its height of 171, OK moves
    // right and down, Add and Delete move down only, and the rest stay where they were.
    editor->resize(1174 + wider, 354);
    QApplication::processEvents();
    const std::map<QWidget*, QRect> grown = {
        {editor->ListboxWaypoints(), {20, 20, 1134 + wider, 171}}, {editor->PushOK(), {1074 + wider, 312, 80, 22}},
        {editor->PushAddWP(), {20, 312, 120, 22}},         {editor->PushDeleteWP(), {152, 312, 120, 22}},
        {editor->PushDeleteAllWP(), {284, 212, 120, 22}},  {editor->GroupDistance(), {416, 195, 254, 46}},
        {editor->PushImport(), {682, 212, 128, 20}},
    };
    for (const auto& [control, rect] : grown)
        EXPECT_EQ(control->geometry(), rect) << control->objectName().toStdString();
    EXPECT_EQ(header->sectionSize(0), 150) << "only the last column widens";
    EXPECT_EQ(header->sectionSize(E::XColumn), columnX);
    editor->grab().save(Testing::PictureFile(QStringLiteral("waypoint_editor_grown.png")));
}

// The columns keep their design widths at the least and grow, in this machine's font and style, to show their
// headings and any position or leg on the map: every heading and every cell of the route shows whole, and so
// would a position at the map's far corner with all its decimals; the list shows every column without scrolling.
TEST_F(WaypointWindowsTest, EveryHeadingAndEveryCellOfARouteOnTheMapShowsWhole)
{
    // Design widths of the first nine columns. Arrive Time, the tenth, has none because it takes
    // up whatever width is left.
    constexpr int Designed[] = {150, 60, 60, 90, 85, 75, 90, 75, 75};
    // Repeated for each kind because the headings depend on the unit: a plane has "Assign Alt (m)"
    // where a ship shows no heading, so the widths needed differ.
    for (const Unit::Kind kind : {Unit::Kind::Air, Unit::Kind::Subsurface, Unit::Kind::Surface}) {
        Testing::ScenarioBuilder builder;
        Unit::MovableUnitPtr mover;
        // Signs, decimals and grouped thousands here and in the route make the cell texts long, so
        // that a column left too narrow is noticed.
        const Testing::WantedUnit wanted{.At = QPointF(12.3456, -7.891), .Speed = 8};
        if (kind == Unit::Kind::Air)
            mover = builder.Unit<Unit::CAirUnit>(wanted);
        else if (kind == Unit::Kind::Subsurface)
            mover = builder.Unit<Unit::CSubsurfaceUnit>(wanted);
        else
            mover = builder.Unit<Unit::CSurfaceUnit>(wanted);
        mover->FutureWaypoints = {Waypoint({-273.3333, 48.12345}, 8, "Far West"), Waypoint({1.5, -2.25}, 1234.5)};
        mover->FutureWaypoints[0]->AssignedAltitudeDepth = 12000;
        Load(builder);
        Game::Map::TypeOfMap = Game::Map::PolygonMap;
        // Set before the editor opens, so the columns can be sized for this map. Its corner at
        // -3000, -2000 is what the two position checks after the loop come close to.
        Game::Map::MapBoundary = {-3000, -2000, 6000, 4000};
        WindowWaypoints* editor = OpenEditor(mover);
        ASSERT_NE(editor, nullptr);
        WaypointListView* list = editor->ListboxWaypoints();
        QHeaderView* header = list->horizontalHeader();
        const QFontMetricsF cells(list->font()), headings(header->font());
        // The style's item views leave the focus frame margin plus one pixel on either side of a
        // cell's text. Without this allowance a text could seem to fit and still be drawn with an
        // ellipsis.
        const int cellMargins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const int headingMargins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // Font and margin are passed in because the header and the cells may use different ones;
        // the same column width has to satisfy both.
        const auto fits = [&](const QFontMetricsF& metrics, const QString& text, int margins, int column) {
            return metrics.horizontalAdvance(text) + margins <= header->sectionSize(column);
        };
        for (int column = 0; column < E::WaypointColumnCount; ++column) {
            const QString heading = header->model()->headerData(column, Qt::Horizontal).toString();
            SCOPED_TRACE(heading.toStdString());
            // Guards the array: the last column has no design width, and reading one would run
            // past the end.
            if (column < int(std::size(Designed))) {
                EXPECT_GE(header->sectionSize(column), Designed[column]);
            }
            EXPECT_TRUE(fits(headings, heading, headingMargins, column));
            for (int row = 0; row < list->model()->rowCount(); ++row)
                EXPECT_TRUE(fits(cells, Cell(editor, row, column), cellMargins, column)) << Cell(editor, row, column).toStdString();
        }
        // No waypoint of the route lies this far out, so the text is formatted directly with the
        // pattern of the position cells: sign, grouping and four decimals just inside the map's
        // corner.
        EXPECT_TRUE(fits(cells, Shell::FormatNumber(-2999.8765, E::PositionPattern), cellMargins, E::XColumn));
        EXPECT_TRUE(fits(cells, Shell::FormatNumber(-1999.8765, E::PositionPattern), cellMargins, E::YColumn));
        // The header's length is the sum of all its sections, so if it is no longer than the
        // viewport is wide there is nothing to scroll sideways.
        EXPECT_LE(header->length(), list->viewport()->width()) << "every column in sight";
        // The kind's number goes into the name, or each turn of the loop would overwrite the
        // picture before it.
        editor->grab().save(Testing::PictureFile(QStringLiteral("waypoint_columns_%1.png").arg(int(kind))));
        QTest::mouseClick(editor->PushOK(), Qt::LeftButton);
        // A closed window is deleted through a posted DeferredDelete event, which processEvents
        // alone does not deliver outside a running event loop. Sending it here makes sure the next
        // turn opens an editor of its own.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Follows the mode from both sides: what the open editor blocks in the menus, the side panels and
// the map, and that each of these comes back once OK has closed it.
TEST_F(WaypointWindowsTest, OpeningPutsTheProgramInWaypointModeAndOkTakesItOut)
{
    Testing::ScenarioBuilder builder;
    auto ship = builder.Unit<Unit::CSurfaceUnit>({.At = QPointF(0, 0), .Name = "Avon"});
    // Set to something other than nautical miles, so the radio found checked must have been chosen
    // from the unit and not by default.
    ship->WaypointDistance = Unit::CMovableUnit::WaypointDistances::Yards;
    auto depot = builder.Unit<Unit::CInstallation>({.At = QPointF(20, 0)});
    Load(builder);
    EXPECT_EQ(OpenEditor(depot), nullptr) << "an installation has no route";

    WindowWaypoints* editor = OpenEditor(ship);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(Status::IsWaypointWindowOpen);
    EXPECT_TRUE(editor->RadioYards()->isChecked());
    EXPECT_TRUE(Status::IsScenarioSaved) << "the radio the opening selects is no edit";
    // The enabled states are worked out by this call, so it is repeated whenever the mode has
    // changed and before the items are read.
    window->EnableMenuItems();
    EXPECT_FALSE(Item("UnitsWaypoints")->isEnabled());
    EXPECT_FALSE(Item("FileSaveScenario")->isEnabled());
    EXPECT_TRUE(Item("HelpShowErrorLog")->isEnabled());
    EXPECT_FALSE(window->ContainerMove1()->isEnabled());
    EXPECT_FALSE(window->ContainerTurn1()->isEnabled());
    // The caller owns the menu it is given; the unique_ptr deletes it should the check fail and a
    // menu be there after all.
    EXPECT_EQ(std::unique_ptr<QMenu>(Canvas()->ContextMenu()), nullptr) << "the map offers no command meanwhile";

    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(WindowWaypoints::Instance(), editor) << "Escape does nothing";
    // Sent to the list and not to the OK button: with no cell open, Enter must find its way from
    // there to OK.
    QTest::keyClick(editor->ListboxWaypoints(), Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(WindowWaypoints::Instance(), nullptr) << "Enter pressed OK";
    EXPECT_FALSE(Status::IsWaypointWindowOpen);
    EXPECT_EQ(Status::SelectedUnit, nullptr);
    EXPECT_TRUE(window->ContainerMove1()->isEnabled());
    window->EnableMenuItems();
    EXPECT_TRUE(Item("FileSaveScenario")->isEnabled());

    // Opened again before the closed one is deleted: a new editor, in waypoint mode again.
    WindowWaypoints* first = OpenEditor(ship);
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first->PushOK(), Qt::LeftButton);
    WindowWaypoints* second = OpenEditor(ship);
    ASSERT_NE(second, nullptr);
    // The comparison of addresses means something only while the first editor has not been freed,
    // because a new one could otherwise be placed at the same address. That is why no
    // DeferredDelete is sent between the two.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isVisible() && Status::IsWaypointWindowOpen);
    QTest::mouseClick(second->PushOK(), Qt::LeftButton);
}

// The window asks for no close box, but a window manager may offer one, or Alt+F4: a close through the frame is
// "OK", and leaves the route with no unit and no waypoint selected and the program out of waypoint mode.
TEST_F(WaypointWindowsTest, AClosethroughTheFrameIsOk)
{
    Testing::ScenarioBuilder builder;
    auto ship = builder.Unit<Unit::CSurfaceUnit>({.At = QPointF(0, 0), .Name = "Avon"});
    ship->FutureWaypoints = {Waypoint({0, 5}, 10, "first")};
    Load(builder);
    WindowWaypoints* editor = OpenEditor(ship);
    ASSERT_NE(editor, nullptr);
    // The arrival cell is clicked because it selects the row's waypoint without opening an editor,
    // which gives the close a selected waypoint to clear.
    ClickCell(editor, 0, E::ArriveColumn);
    ASSERT_EQ(Status::SelectedWaypoint, ship->FutureWaypoints[0]);
    // With the import dialog up the editor is hidden, so the close has to work on a hidden window
    // and take the dialog down with it.
    QTest::mouseClick(editor->PushImport(), Qt::LeftButton);
    ASSERT_NE(WindowImportWaypoints::Instance(), nullptr);
    editor->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(WindowWaypoints::Instance(), nullptr);
    EXPECT_EQ(WindowImportWaypoints::Instance(), nullptr);
    EXPECT_FALSE(Status::IsWaypointWindowOpen);
    EXPECT_EQ(Status::SelectedUnit, nullptr);
    EXPECT_EQ(Status::SelectedWaypoint, nullptr);
    EXPECT_TRUE(window->ContainerMove1()->isEnabled());
}

// Each refusal and each accepted text is checked in the waypoint itself as well as in the cell,
// since the two could disagree.
TEST_F(WaypointWindowsTest, AClickOpensOneCellAndItsCommitGoesIntoTheWaypoint)
{
    Testing::ScenarioBuilder builder;
    auto ship = builder.Unit<Unit::CSurfaceUnit>({.At = QPointF(0, 0)});
    ship->FutureWaypoints = {Waypoint({0, 10}, 10, "A"), Waypoint({0, 20}, 10, "B")};
    Load(builder);
    WindowWaypoints* editor = OpenEditor(ship);
    ASSERT_NE(editor, nullptr);
    Status::IsScenarioSaved = true;

    TypeInto(editor, 0, E::NameColumn, QStringLiteral("Home"));
    EXPECT_EQ(ship->FutureWaypoints[0]->Name, QStringLiteral("Home"));
    EXPECT_FALSE(Status::IsScenarioSaved);
    TypeInto(editor, 1, E::SpeedColumn, QStringLiteral("1,234.5"));
    EXPECT_EQ(ship->FutureWaypoints[1]->Speed, 1234.5);
    // A is 10 miles out at 10 knots, reached at 13:00:00. B is 10 miles further at 1,234.5 knots:
    // 10 / 1234.5 of an hour is 29 seconds. The speed typed with its grouping comma is therefore
    // read whole.
    EXPECT_EQ(Cell(editor, 1, E::ArriveColumn), QStringLiteral("2024-05-06 13:00:29"));
    TypeInto(editor, 0, E::AssignedColumn, QStringLiteral("12,000"));
    EXPECT_EQ(ship->FutureWaypoints[0]->AssignedAltitudeDepth, 12000) << "stored though the ship shows no heading";
    TypeInto(editor, 0, E::XColumn, QStringLiteral("abc"));
    EXPECT_EQ(ship->FutureWaypoints[0]->Location, QPointF(0, 10)) << "no number: never moved to 0";
    EXPECT_EQ(Cell(editor, 0, E::XColumn), QStringLiteral("0"));
    // A refusal stands beside its cell, naming the column, until the list is typed into again.
    TypeInto(editor, 1, E::SpeedColumn, QStringLiteral("1e300"));
    EXPECT_EQ(ship->FutureWaypoints[1]->Speed, 1234.5);
    ASSERT_NE(editor->Message(), nullptr);
    EXPECT_TRUE(editor->Message()->isVisible());
    EXPECT_EQ(editor->Message()->text(), QStringLiteral("Speed (kts): Type a number from 0 to 1,000,000 knots."));
    const QRect cell = editor->ListboxWaypoints()->visualRect(editor->ListboxWaypoints()->model()->index(1, E::SpeedColumn));
    // The cell's rectangle is in viewport coordinates and the message's position in the editor's,
    // so the corner is mapped before the two are compared. The message must start less than 10
    // pixels beneath the cell.
    const QPoint cellBottom = editor->ListboxWaypoints()->viewport()->mapTo(editor, cell.bottomLeft());
    EXPECT_GT(editor->Message()->y(), cellBottom.y()) << "below the cell";
    EXPECT_LT(editor->Message()->y(), cellBottom.y() + 10);
    editor->grab().save(Testing::PictureFile(QStringLiteral("waypoint_editor_refused.png")));
    TypeInto(editor, 1, E::SpeedColumn, QStringLiteral("20"));
    EXPECT_FALSE(editor->Message()->isVisible());
    EXPECT_EQ(ship->FutureWaypoints[1]->Speed, 20);

    ClickCell(editor, 1, E::ArriveColumn);
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "the arrival is never typed";
    EXPECT_EQ(Status::SelectedWaypoint, ship->FutureWaypoints[1]);
    EXPECT_TRUE(editor->ListboxWaypoints()->selectionModel()->isRowSelected(1, {}));
    // 60 pixels under the last row is empty list. A press there must clear both the program's
    // selected waypoint and the list's own selection.
    const QPoint below = CellPoint(editor, 1, E::NameColumn) + QPoint(0, 60);
    QTest::mouseClick(editor->ListboxWaypoints()->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(Status::SelectedWaypoint, nullptr);
    EXPECT_FALSE(editor->ListboxWaypoints()->selectionModel()->hasSelection());
    QTest::mouseClick(editor->PushOK(), Qt::LeftButton);
}

// A cell committed with the text it showed when its editing began changes nothing and marks nothing, whether it
// was left as it opened or typed over with that same text: its rounded Distance, Course or X read back would move
// the waypoint (-200, 660 to -199.9995, 660.0003) and cut -179.9999 to -179.
TEST_F(WaypointWindowsTest, ACellCommittedWithTheTextItShowedChangesNothing)
{
    Testing::ScenarioBuilder builder;
    // The unit stands a hair off the origin so that the first leg, too, has a distance and a
    // course that their rounded texts do not give exactly.
    auto plane = builder.Unit<Unit::CAirUnit>({.At = QPointF(0.00004, 0)});
    plane->FutureWaypoints = {Waypoint({-200, 660}, 321.2345, "A"), Waypoint({-179.99994, 712.34567}, 250.06, "B")};
    plane->FutureWaypoints[0]->AssignedAltitudeDepth = 1270;
    plane->FutureWaypoints[1]->Ascent = 1234;
    Load(builder);
    WindowWaypoints* editor = OpenEditor(plane);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(Cell(editor, 1, E::XColumn), QStringLiteral("-179.9999"));
    // The stored values at full precision. They are copied out because the route holds pointers: a
    // copy of the route would share the waypoints, and every comparison would find them equal to
    // themselves.
    struct Kept {
        QPointF at;
        double course, speed;
        std::optional<Shell::GameTime> time;
        std::int64_t assigned, ascent, descent;
        QString name;
    };
    const auto kept = [&] {
        std::vector<Kept> route;
        for (const WayPointPtr& w : plane->FutureWaypoints)
            route.push_back({w->Location, w->Course, w->Speed, w->PositionTime, w->AssignedAltitudeDepth, w->Ascent,
                             w->Descent, w->Name});
        return route;
    };
    // Taken after the editor has opened, so that whatever the opening works out belongs to the
    // state that must be kept.
    const std::vector<Kept> before = kept();
    const double course = plane->Course, speed = plane->Speed;
    Status::IsScenarioSaved = true;
    // Starts only now, so the signals of loading and opening are not counted. It is never emptied,
    // and its count grows over the whole loop.
    Testing::SignalRecorder recorder;

    // Two passes over two rows of nine columns, 36 commits in all, each checked against the same
    // first snapshot, so even a small drift that adds up would show.
    for (const bool retyped : {false, true})
        for (int row = 0; row < 2; ++row)
            for (int column = E::NameColumn; column < E::ArriveColumn; ++column) {
                SCOPED_TRACE((retyped ? "retyped, row " : "left as it opened, row ") + std::to_string(row) +
                             ", column " + std::to_string(column));
                const QString shown = Cell(editor, row, column);
                ClickCell(editor, row, column);
                auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(line, nullptr);
                EXPECT_EQ(line->text(), shown);
                if (retyped) {
                    line->selectAll();
                    // A different text is typed in between so that the line has really been
                    // edited. The commit must go by the final text being the one shown, not by
                    // whether a key was pressed.
                    QTest::keyClicks(line, QStringLiteral("9"));
                    line->selectAll();
                    QTest::keyClicks(line, shown);
                }
                QTest::keyClick(line, Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_EQ(Cell(editor, row, column), shown);
                const std::vector<Kept> after = kept();
                for (std::size_t r = 0; r < after.size(); ++r) {
                    // Exact: a re-read of a rounded text is the fault looked for.
                    EXPECT_TRUE(after[r].at.x() == before[r].at.x() && after[r].at.y() == before[r].at.y()) << r;
                    EXPECT_EQ(after[r].course, before[r].course) << r;
                    EXPECT_EQ(after[r].speed, before[r].speed) << r;
                    EXPECT_EQ(after[r].time, before[r].time) << r;
                    EXPECT_EQ(after[r].assigned, before[r].assigned) << r;
                    EXPECT_EQ(after[r].ascent, before[r].ascent) << r;
                    EXPECT_EQ(after[r].descent, before[r].descent) << r;
                    EXPECT_EQ(after[r].name, before[r].name) << r;
                }
                // The unit takes over the course and speed of its first leg, so a needless
                // recalculation could show here even with the waypoints untouched.
                EXPECT_EQ(plane->Course, course);
                EXPECT_EQ(plane->Speed, speed);
                EXPECT_TRUE(Status::IsScenarioSaved);
                // A click selects the row's waypoint, which is all it announces.
                EXPECT_EQ(recorder.Count("SelectionChanged"), int(recorder.changes.size()))
                    << recorder.Names().join(u' ').toStdString();
            }

    // A text other than the one shown is still taken: X is cut to a whole number as ever.
    TypeInto(editor, 1, E::XColumn, QStringLiteral("-179.99990"));
    EXPECT_EQ(plane->FutureWaypoints[1]->Location.x(), -179);
    EXPECT_FALSE(Status::IsScenarioSaved);
    QTest::mouseClick(editor->PushOK(), Qt::LeftButton);
}

// Three drags in turn: one that ends where no drop is possible, one that moves a row, and one
// begun on a cell that does not drag.
TEST_F(WaypointWindowsTest, ARowIsDraggedByItsArriveTimeCell)
{
    Testing::ScenarioBuilder builder;
    auto ship = builder.Unit<Unit::CSurfaceUnit>({.At = QPointF(0, 0)});
    ship->FutureWaypoints = {Waypoint({0, 1}, 10, "A"), Waypoint({0, 3}, 10, "B"), Waypoint({0, 6}, 10, "C")};
    Load(builder);
    WindowWaypoints* editor = OpenEditor(ship);
    ASSERT_NE(editor, nullptr);
    Status::IsScenarioSaved = true;
    WaypointListView* list = editor->ListboxWaypoints();
    QWidget* rows = list->viewport();
    const auto names = [&] {
        QStringList out;
        for (const WayPointPtr& point : ship->FutureWaypoints)
            out << point->Name;
        return out.join(u' ');
    };
    // Leaves the button down, so that the drop gap and the drop line can be looked at in the
    // middle of the drag; each caller sends the release itself.
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(rows, Qt::LeftButton, {}, from);
        QTest::mouseMove(rows, (from + to) / 2);
        QTest::mouseMove(rows, to);
    };

    // Below the rows: no drop, the order stays.
    drag(CellPoint(editor, 0, E::ArriveColumn), CellPoint(editor, 2, E::ArriveColumn) + QPoint(0, 80));
    EXPECT_EQ(list->DropGap(), -1);
    QTest::mouseRelease(rows, Qt::LeftButton, {}, CellPoint(editor, 2, E::ArriveColumn) + QPoint(0, 80));
    EXPECT_EQ(names(), QStringLiteral("A B C"));
    EXPECT_TRUE(Status::IsScenarioSaved);

    // Onto the lower half of the last row: the first of three goes to the end.
    const QPoint lowHalf = CellPoint(editor, 2, E::ArriveColumn) + QPoint(0, list->rowHeight(2) / 4);
    drag(CellPoint(editor, 0, E::ArriveColumn), lowHalf);
    EXPECT_EQ(list->DropGap(), 3);
    const QImage shown = list->grab().toImage();
    // The boundary just beneath row 2. It is mapped from the viewport to the list because the
    // grabbed picture includes the header.
    const QPoint line = rows->mapTo(list, QPoint(rows->width() / 2, list->rowViewportPosition(2) + list->rowHeight(2)));
    EXPECT_EQ(shown.pixelColor(line), list->palette().color(QPalette::Highlight)) << "the drop line under the last row";
    list->grab().save(Testing::PictureFile(QStringLiteral("waypoint_editor_drag.png")));
    QTest::mouseRelease(rows, Qt::LeftButton, {}, lowHalf);
    // Taking A out of place 0 moves B and C up by one, so gap 3 becomes place 2, the row found
    // selected next.
    EXPECT_EQ(names(), QStringLiteral("B C A"));
    EXPECT_TRUE(list->selectionModel()->isRowSelected(2, {})) << "the moved row is the selected row";
    EXPECT_EQ(Cell(editor, 0, E::DistanceColumn), QStringLiteral("3")) << "the new first leg runs from the unit";
    EXPECT_FALSE(Status::IsScenarioSaved);

    // A press on any other cell opens that cell instead: nothing is dragged.
    drag(CellPoint(editor, 0, E::NameColumn), CellPoint(editor, 2, E::NameColumn));
    QTest::mouseRelease(rows, Qt::LeftButton, {}, CellPoint(editor, 2, E::NameColumn));
    EXPECT_EQ(names(), QStringLiteral("B C A"));
    QTest::mouseClick(editor->PushOK(), Qt::LeftButton);
}

// The new waypoint follows the pointer until a press on the map commits it; afterwards the same
// waypoint is picked up and dragged.
TEST_F(WaypointWindowsTest, AWaypointIsAddedOnTheMapAndDraggedThere)
{
    Testing::ScenarioBuilder builder;
    auto ship = builder.Unit<Unit::CSurfaceUnit>({.At = QPointF(0, 0), .Speed = 10});
    Load(builder);
    WindowWaypoints* editor = OpenEditor(ship);
    ASSERT_NE(editor, nullptr);
    Status::IsScenarioSaved = true;

    QTest::mouseClick(editor->PushAddWP(), Qt::LeftButton);
    EXPECT_TRUE(Status::IsAddingWaypoint);
    EXPECT_EQ(Canvas()->cursor().shape(), Qt::SizeAllCursor);
    for (QPushButton* button : {editor->PushAddWP(), editor->PushDeleteWP(), editor->PushDeleteAllWP(),
                                editor->PushImport()})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    const QPoint pointer = ScreenOf(QPointF(0, 5));
    QTest::mouseMove(Canvas(), pointer);
    // The row is already filled while the waypoint is still being placed: 5 miles due north at the
    // ship's 10 knots takes half an hour from noon.
    EXPECT_EQ(Cell(editor, 0, E::YColumn), QStringLiteral("5"));
    EXPECT_EQ(Cell(editor, 0, E::CourseColumn), QStringLiteral("000"));
    EXPECT_EQ(Cell(editor, 0, E::ArriveColumn), QStringLiteral("2024-05-06 12:30:00"));
    window->grab().save(Testing::PictureFile(QStringLiteral("waypoint_adding_on_the_map.png")));

    // The phase is set directly, without running a turn. It has to be put back to plotting before
    // the next click, or that one would be ignored as well.
    Status::Phase = Status::MovementPhase;
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, pointer);
    EXPECT_TRUE(Status::IsAddingWaypoint) << "a press in the movement phase commits nothing";
    Status::Phase = Status::PlottingPhase;
    // Pressed 30 pixels beside the last move, to show that the position comes from the move and
    // not from the press.
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, pointer + QPoint(30, 0));
    ASSERT_EQ(ship->FutureWaypoints.size(), 1u);
    EXPECT_EQ(ship->FutureWaypoints[0]->Location, QPointF(0, 5)) << "the press does not move it";
    EXPECT_FALSE(Status::IsAddingWaypoint);
    EXPECT_FALSE(Status::IsScenarioSaved);
    EXPECT_EQ(Canvas()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(editor->PushAddWP()->isEnabled() && editor->PushDeleteAllWP()->isEnabled());
    EXPECT_FALSE(editor->PushImport()->isEnabled());

    // Dragged on the map: the row follows the waypoint, and the map shows it where it went.
    Status::IsScenarioSaved = true;
    const QPoint target = ScreenOf(QPointF(4, 3));
    QTest::mousePress(Canvas(), Qt::LeftButton, {}, pointer);
    EXPECT_TRUE(editor->ListboxWaypoints()->selectionModel()->isRowSelected(0, {}));
    QTest::mouseMove(Canvas(), target);
    QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, target);
    // Compared as screen points, since a mouse can only place a waypoint to the nearest pixel. The
    // cells then show the 3-4-5 triangle: 4 east and 3 north is 5 miles on 053.13.
    EXPECT_EQ(ScreenOf(ship->FutureWaypoints[0]->Location), target);
    EXPECT_EQ(Cell(editor, 0, E::CourseColumn), QStringLiteral("053.13"));
    EXPECT_EQ(Cell(editor, 0, E::DistanceColumn), QStringLiteral("5"));
    EXPECT_FALSE(Status::IsScenarioSaved);
    QTest::mouseClick(editor->PushOK(), Qt::LeftButton);
}

// One pass for each copy method, with the same units, so the resulting location is all that tells
// them apart.
TEST_F(WaypointWindowsTest, ImportingAnotherUnitsRouteExactlyOrOffset)
{
    for (const bool offset : {false, true}) {
        Testing::ScenarioBuilder builder;
        auto edited = builder.Unit<Unit::CSurfaceUnit>({.Side = "Blue", .At = QPointF(10, 5), .Name = "Edited"});
        edited->FutureWaypoints = {Waypoint({50, 50}, 10, "old")};
        auto lender = builder.Unit<Unit::CSurfaceUnit>({.Side = "Blue", .At = QPointF(2, 1), .Name = "Lender"});
        lender->TrackNumber = 12345; // read back by its first four characters it would be another unit
        lender->UnitClass = QStringLiteral("Castle");
        lender->Number = 3;
        lender->FutureWaypoints = {Waypoint({4, 4}, 10, "borrowed")};
        // Its track number is the first four digits of the lender's 12345: a choice read back from
        // a cut text would find this unit, and the check of CopyUnit would fail.
        auto other = builder.Unit<Unit::CSurfaceUnit>({.Side = "Blue", .Name = "Other"});
        other->TrackNumber = 1234;
        builder.Unit<Unit::CSurfaceUnit>({.Side = "Red"});
        Load(builder);
        WindowWaypoints* editor = OpenEditor(edited);
        ASSERT_NE(editor, nullptr);
        Status::IsScenarioSaved = true;

        QTest::mouseClick(editor->PushImport(), Qt::LeftButton);
        WindowImportWaypoints* dialog = WindowImportWaypoints::Instance();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(editor->isVisible());
        EXPECT_TRUE(Status::IsImportWaypointsOpen && Status::IsWaypointWindowOpen);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import Waypoints"));
        EXPECT_EQ(dialog->size(), QSize(390, 270));
        QComboBox* popup = dialog->PopupMenu1();
        // An empty row and two units: of the four in the scenario, the list leaves two out.
        ASSERT_EQ(popup->count(), 3);
        EXPECT_EQ(popup->itemText(0), QString());
        EXPECT_EQ(popup->itemText(1), QStringLiteral("12345  Lender  (3x Castle)"));
        // The dialog is unlocked step by step: choosing a unit enables the copy methods, and
        // choosing a method enables OK.
        EXPECT_FALSE(dialog->GroupCopyMethod()->isEnabled());
        EXPECT_FALSE(dialog->PushOk()->isEnabled());
        if (!offset)
            dialog->grab().save(Testing::PictureFile(QStringLiteral("import_waypoints.png")));

        QTest::mouseClick(Canvas(), Qt::LeftButton, {}, ScreenOf(edited->FutureWaypoints[0]->Location));
        EXPECT_EQ(Status::SelectedWaypoint, nullptr) << "the map takes no press while the dialog is up";

        popup->setCurrentIndex(1);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the test emits it to stand in for that choice.
        emit popup->activated(1);
        EXPECT_EQ(dialog->CopyUnit(), lender) << "carried by reference, all five digits";
        emit popup->activated(0);
        EXPECT_EQ(dialog->CopyUnit(), lender) << "the empty row changes nothing";
        EXPECT_TRUE(dialog->GroupCopyMethod()->isEnabled());
        QTest::mouseClick(offset ? dialog->RadioButton2() : dialog->RadioButton1(), Qt::LeftButton);
        ASSERT_TRUE(dialog->PushOk()->isEnabled());
        QTest::keyClick(dialog, Qt::Key_Return);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(WindowImportWaypoints::Instance(), nullptr);
        EXPECT_FALSE(Status::IsImportWaypointsOpen);
        EXPECT_TRUE(editor->isVisible()) << "the editor comes back";
        // The borrowed route replaces the old one instead of being added to it, or there would be
        // two waypoints.
        ASSERT_EQ(edited->FutureWaypoints.size(), 1u);
        EXPECT_EQ(edited->FutureWaypoints[0]->Name, QStringLiteral("borrowed"));
        // The lender at (2, 1) has its waypoint at (4, 4), an offset of (2, 3). Added to the
        // edited unit at (10, 5) this gives (12, 8); the exact copy keeps (4, 4).
        EXPECT_EQ(edited->FutureWaypoints[0]->Location, offset ? QPointF(12, 8) : QPointF(4, 4));
        EXPECT_EQ(Cell(editor, 0, E::NameColumn), QStringLiteral("borrowed"));
        EXPECT_FALSE(Status::IsScenarioSaved) << "the import is an edit";
        QTest::mouseClick(editor->PushOK(), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Status::IsScenarioSaved = true;
        // The second pass builds its units anew, so the first pass's scenario is cleared away here
        // and not left for TearDown.
        Game::Reset();
    }
}

// The import dialog ends in two ways here. Escape brings the hidden editor back, while closing the
// main window must take both windows down without the editor showing again.
TEST_F(WaypointWindowsTest, CancellingTheImportOrClosingTheProgramCopiesNothingAndMakesNoEditor)
{
    Testing::ScenarioBuilder builder;
    auto edited = builder.Unit<Unit::CSurfaceUnit>({.At = QPointF(0, 0)});
    edited->FutureWaypoints = {Waypoint({0, 5}, 10, "mine")};
    // Gives the scenario a second route, so that there is something a cancelled import could have
    // copied by mistake.
    builder.Unit<Unit::CSurfaceUnit>({.At = QPointF(3, 3)})->FutureWaypoints = {Waypoint({9, 9}, 10, "theirs")};
    Load(builder);
    WindowWaypoints* editor = OpenEditor(edited);
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(editor->PushImport(), Qt::LeftButton);
    // Escape cancels this dialog, whereas in the editor itself the same key does nothing.
    QTest::keyClick(WindowImportWaypoints::Instance(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowImportWaypoints::Instance(), nullptr);
    EXPECT_FALSE(Status::IsImportWaypointsOpen);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(edited->FutureWaypoints[0]->Name, QStringLiteral("mine"));

    QTest::mouseClick(editor->PushImport(), Qt::LeftButton);
    ASSERT_FALSE(editor->isVisible());
    // Marked saved so that the main window closes at once, without a question about unsaved
    // changes.
    Status::IsScenarioSaved = true;
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(WindowWaypoints::Instance(), nullptr) << "closed with the program, not shown again nor made anew";
    EXPECT_EQ(WindowImportWaypoints::Instance(), nullptr);
    EXPECT_FALSE(Status::IsWaypointWindowOpen || Status::IsImportWaypointsOpen);
}

// The unit is deleted while a second waypoint is being added, the worst moment: the editor has to
// end the adding and restore the cursor as well as close.
TEST_F(WaypointWindowsTest, TheEditorClosesWhenItsUnitIsDeletedAndKeepsWhatWasWritten)
{
    Testing::ScenarioBuilder builder;
    auto ship = builder.Unit<Unit::CSurfaceUnit>({.At = QPointF(0, 0), .Speed = 10});
    Load(builder);
    WindowWaypoints* editor = OpenEditor(ship);
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(editor->PushAddWP(), Qt::LeftButton);
    QTest::mouseMove(Canvas(), ScreenOf(QPointF(0, 5)));
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, ScreenOf(QPointF(0, 5)));
    QTest::mouseClick(editor->PushAddWP(), Qt::LeftButton);
    ASSERT_TRUE(Status::IsAddingWaypoint);
    // The test's own shared pointer keeps the ship alive past this, so its route can still be read
    // below.
    MarkDeleted(ship);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowWaypoints::Instance(), nullptr);
    EXPECT_FALSE(Status::IsAddingWaypoint);
    EXPECT_EQ(Status::SelectedWaypoint, nullptr);
    // The waypoint committed on the map stays in the route; the second, never placed, leaves
    // nothing behind.
    EXPECT_EQ(ship->FutureWaypoints.size(), 1u);
    EXPECT_EQ(Canvas()->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
