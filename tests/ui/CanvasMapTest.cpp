// The real main window, offscreen, driven as a user drives it: clicks, the wheel, keys, the toolbar, a live resize
// and closing with unsaved work; what the canvas shows is read from a grab of it.
#include "Builders.h"
#include "FakeWindowMain.h"
#include "ImageProbe.h"
#include "WindowMainFixture.h"
#include "files/ScenarioSaving.h"
#include "maps/Map.h"
#include "shell/GameFolders.h"
#include "maps/MercatorPolygon.h"
#include "maps/NewMap.h"
#include "model/Status.h"
#include "shell/Changes.h"
#include "shell/SaveFile.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/MainToolBar.h"
#include "ui/main/WindowMain.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/Measurement.h"
#include "view/ScreenTransform.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

namespace D = Game::Display;
using Testing::InkBox;
using Testing::PaintedBox;

// Drives the window and canvas that the base fixture opens. Tests put units and settings straight
// into the model's globals, announce them through LoadScenario or a change signal, then send input
// events and read the outcome from the model or from the pixels of a grab.
class CanvasMapTest : public Testing::WindowMainOpenTest {
protected:
    // The saving hook and the saved flag are globals that outlive a test. The flag is put back
    // before the base class tears down, since a window closed with unsaved work asks the user a
    // question.
    void TearDown() override
    {
        Game::File::SetScenarioSaving(nullptr);
        Game::Status::IsScenarioSaved = true;
        WindowMainOpenTest::TearDown();
    }

    // A referee scenario as a load leaves it, with the units given.
    void LoadScenario()
    {
        Game::Status::IsScenarioLoaded = true;
        Game::Status::IsScenarioSaved = true;
        Game::Status::ScenarioName = QStringLiteral("Narrow Seas");
        // The flags and the name must be set before this signal, because the window takes its
        // title and the toolbar's state from them when it hears of the load. The events are then
        // run so that the test goes on with a window that has caught up.
        emit Shell::Changes::Get().ScenarioLoaded();
        QApplication::processEvents();
    }
    // Each call paints the canvas afresh. The fixed format lets the result be compared directly
    // with an image made in the test.
    QImage Shown() const { return canvas->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    // The item of that text in the menu, or nullptr.
    static QAction* MenuItem(const QMenu& menu, const QString& text)
    {
        for (QAction* item : menu.actions())
            if (item->text() == text)
                return item;
        return nullptr;
    }
    // Holds only for the zoom and offset of the moment; a point worked out before the map is moved
    // or zoomed is stale afterwards.
    static QPoint ScreenOf(QPointF world) { return QPoint(D::GetScreenX(world.x()), D::GetScreenY(world.y())); }
    QColor Background() const { return D::Colors::BackgroundColor.ToQColor(); }
};

TEST_F(CanvasMapTest, BeforeAScenarioTheCanvasIsBackgroundAndTheToolbarDisabled)
{
    // A unit in the middle of the world gives the canvas something to draw, so the empty picture
    // shows that it holds back until a scenario is loaded.
    Testing::AddUnit<Game::Unit::CSurfaceUnit>({.At = QPointF(0, 0)});
    const QImage shown = Shown();
    EXPECT_TRUE(PaintedBox(shown, Background(), shown.rect()).isEmpty());
    EXPECT_TRUE(Game::Map::MapPicture.isNull() && NewMap::MapPicture.isNull()) << "no map, no map picture";
    EXPECT_FALSE(window->ToolBar()->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvane 2.3 Beta - Build 21"));
    LoadScenario();
    EXPECT_TRUE(window->ToolBar()->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvane 2.3 Beta - Build 21 | Narrow Seas"));
}

TEST_F(CanvasMapTest, AClickSelectsTheUnitAndEscapeDropsIt)
{
    const auto unit = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.At = QPointF(10, 10)});
    LoadScenario();
    const QPoint at = ScreenOf(unit->Location);
    // Five pixels off the centre each way, so the click has to find the unit by nearness and not
    // by its exact point.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at + QPoint(5, 5));
    EXPECT_EQ(Game::Status::SelectedUnit, unit);
    const QColor selection = D::Colors::SelectionRectColor.ToQColor();
    // The search area reaches 40 pixels to each side, well past the expected square, so a
    // selection drawn too large or out of place is caught as well as a missing one. The square
    // runs 32 pixels from 16 left of and above the unit.
    EXPECT_EQ(InkBox(Shown(), selection, QRect(at - QPoint(40, 40), QSize(80, 80))),
              QRect(at - QPoint(16, 16), QSize(32, 32)));

    QTest::keyClick(canvas, Qt::Key_Escape);
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
    EXPECT_TRUE(InkBox(Shown(), selection, canvas->rect()).isEmpty());
}

TEST_F(CanvasMapTest, RelocateUnitFromTheContextMenuThenDragTheUnit)
{
    const auto unit = Testing::AddUnit<Game::Unit::CInstallation>({.At = QPointF(10, 10)});
    LoadScenario();
    const QPoint at = ScreenOf(unit->Location);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
    ASSERT_EQ(Game::Status::SelectedUnit, unit);
    // The menu is handed over to the caller, who must delete it.
    std::unique_ptr<QMenu> menu(canvas->ContextMenu());
    ASSERT_NE(menu, nullptr);
    QAction* relocate = MenuItem(*menu, QStringLiteral("Relocate Unit"));
    ASSERT_NE(relocate, nullptr);
    relocate->trigger();

    // The press lands (2, 1) off the unit's centre and the release at (52, 41), so the unit must
    // move by the difference, (50, 40), and not jump to the cursor.
    QTest::mousePress(canvas, Qt::LeftButton, {}, at + QPoint(2, 1));
    QTest::mouseMove(canvas, at + QPoint(52, 41));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at + QPoint(52, 41));
    EXPECT_EQ(ScreenOf(unit->Location), at + QPoint(50, 40));
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    EXPECT_FALSE(Game::Status::IsRelocateMode);
    // Dropping the unit ends the mode and the selection together. The check that the old place is
    // blank relies on this, as a selection square left behind there would count as paint.
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
    const QImage shown = Shown();
    EXPECT_FALSE(PaintedBox(shown, Background(), QRect(at + QPoint(40, 30), QSize(20, 20))).isEmpty());
    EXPECT_TRUE(PaintedBox(shown, Background(), QRect(at - QPoint(8, 8), QSize(16, 16))).isEmpty());
}

// The referee's menu holds every item the state gives, "Export Relative Positions" among them, and that item
// writes the export into the game folder.
TEST_F(CanvasMapTest, TheContextMenuOffersTheRelativePositionExport)
{
    const auto unit = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.At = QPointF(10, 10)});
    // The export's file name starts with the selected unit's track number, which is how the file
    // is found below.
    unit->TrackNumber = 4321;
    Testing::AddUnit<Game::Unit::CSurfaceUnit>({.At = QPointF(40, 10)});
    // Points the export at the test's own folder. The setting is global, so it is cleared at the
    // end.
    Game::File::GameFolder = home.Path();
    LoadScenario();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, ScreenOf(unit->Location));
    ASSERT_EQ(Game::Status::SelectedUnit, unit);
    std::unique_ptr<QMenu> menu(canvas->ContextMenu());
    ASSERT_NE(menu, nullptr);
    QAction* exportItem = MenuItem(*menu, QStringLiteral("Export Relative Positions"));
    ASSERT_NE(exportItem, nullptr);
    exportItem->trigger();
    const QStringList written = QDir(home.Path()).entryList({QStringLiteral("TN4321_*.csv")}, QDir::Files);
    EXPECT_EQ(written.size(), 1) << QDir(home.Path()).entryList().join(u' ').toStdString();
    Game::File::GameFolder.clear();
}

TEST_F(CanvasMapTest, ARightClickOnEmptyMapCentresThereWithTheCursorPoint)
{
    LoadScenario();
    const QPoint middle(canvas->width() / 2, canvas->height() / 2);
    // Worked out before the click, which changes the transform. Afterwards the same world point
    // must fall in the middle of the canvas, give or take a pixel for rounding.
    const QPointF world = D::CalcWorldPoint(QPointF(100, 80));
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(100, 80));
    EXPECT_NEAR(D::CalcScreenPoint(world).x(), middle.x(), 1);
    EXPECT_NEAR(D::CalcScreenPoint(world).y(), middle.y(), 1);
    EXPECT_FALSE(InkBox(Shown(), D::Colors::CursorColor.ToQColor(), QRect(middle - QPoint(12, 12), QSize(25, 25)))
                     .isEmpty());
}

TEST_F(CanvasMapTest, TheWheelZoomsAwayFromTheUserInAndTowardOut)
{
    LoadScenario();
    D::ZoomScale = 8;
    // Sends one wheel event straight to the canvas. In Qt a notch is 120, positive when turned
    // away from the user, so the zoom goes from 8 to 9, then back through 8 to 7.
    const auto turn = [&](int qtDelta) {
        const QPointF at(200, 200);
        QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, qtDelta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    };
    turn(120);
    EXPECT_EQ(D::ZoomScale, 9);
    turn(-120);
    turn(-120);
    EXPECT_EQ(D::ZoomScale, 7);
}

TEST_F(CanvasMapTest, ToolbarTogglesAndMenusTurnTheirSwitchesOverAndShowThem)
{
    LoadScenario();
    MainToolBar* tools = window->ToolBar();
    EXPECT_TRUE(tools->Tool(QStringLiteral("ToolTags"))->isChecked()) << "the reset's switches are shown";
    EXPECT_FALSE(tools->Tool(QStringLiteral("ToolSensors"))->isChecked());

    tools->Tool(QStringLiteral("ToolSensors"))->trigger();
    EXPECT_TRUE(D::ShowSensors);
    EXPECT_TRUE(tools->Tool(QStringLiteral("ToolSensors"))->isChecked());
    tools->Tool(QStringLiteral("ToolSensors"))->trigger();
    EXPECT_FALSE(D::ShowSensors);

    const QColor grid = D::Colors::GridColor.ToQColor();
    // The grid's colour must be absent first, or finding it after the switch would prove nothing.
    EXPECT_TRUE(InkBox(Shown(), grid, canvas->rect()).isEmpty());
    QAction* showGrid = tools->Menu(QStringLiteral("ToolMapInfo"))->actions().at(0);
    ASSERT_EQ(showGrid->text(), QStringLiteral("Show Grid"));
    showGrid->trigger();
    EXPECT_TRUE(D::ShowGrid);
    EXPECT_TRUE(showGrid->isChecked());
    EXPECT_FALSE(InkBox(Shown(), grid, canvas->rect()).isEmpty());

    // The items are picked by position: 1 shows the measurements, 2 adds one and 3 clears them. An
    // item put in above these shifts the numbers.
    const QList<QAction*> measure = tools->Menu(QStringLiteral("ToolMeasure"))->actions();
    D::ShowMeasurements = false;
    // The switch was set behind the toolbar's back, so the toolbar has to be told to read it
    // again. Starting from off shows that adding a measurement turns the display on by itself.
    tools->UpdateToolBar();
    measure.at(2)->trigger(); // "Add New Measurement"
    EXPECT_TRUE(measure.at(1)->isChecked()) << "the measurements are shown";
    EXPECT_FALSE(measure.at(2)->isChecked());
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(canvas, QPoint(300, 100));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_EQ(Measurement::MeasurementArray.size(), 1u);
    measure.at(3)->trigger(); // "Clear Measurements"
    EXPECT_TRUE(Measurement::MeasurementArray.empty());
}

TEST_F(CanvasMapTest, TheMapPictureFollowsTheSizeOnceItHasSettled)
{
    Game::Map::TypeOfMap = Game::Map::PolygonMap;
    Game::Map::MercatorPolygon::LoadMapData(Shell::Json::Parse(R"({"Scale": 1, "Width": 100, "Height": 80})"));
    LoadScenario();
    // This first paint makes the map picture whose key is noted next; a picture that is made again
    // gets another key.
    Shown();
    const qint64 before = Game::Map::MapPicture.cacheKey();
    // The three steps have to follow one another faster than the settling time, or the picture
    // would rightly be made again between them.
    for (int width : {900, 960, 1020}) {
        window->resize(width, 700);
        QApplication::processEvents();
        Shown();
    }
    EXPECT_EQ(Game::Map::MapPicture.cacheKey(), before) << "not made again on every step";
    // The extra 100 milliseconds give the timer and the redraw room to finish.
    QTest::qWait(CanvasMap::SettleMilliseconds + 100);
    EXPECT_EQ(Game::Map::MapPicture.size(), canvas->size());
    EXPECT_EQ(canvas->SettledSize(), canvas->size());
}

TEST_F(CanvasMapTest, ClosingWithUnsavedWorkKeepsTheWindowUnlessTheUserSaysOtherwise)
{
    LoadScenario();
    Game::Status::IsScenarioSaved = false;
    Testing::FakeWindowMain questions; // the close's questions are answered here
    // Cancel must stop the close after a single question and leave the window open.
    questions.answers = {Shell::Answer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(questions.questions.size(), 1u);

    D::ShowSide = QStringLiteral("Red");
    emit Shell::Changes::Get().DisplayChanged();
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" | Showing Red Side")))
        << "a window that stays open goes on following the changes";
    D::ShowSide = QStringLiteral("All");

    // The scenario is still unsaved here, so it is this answer alone that lets the window close.
    questions.answers = {Shell::Answer::Alternate}; // "Don't Save"
    EXPECT_TRUE(window->close());
}

// Another window that happens to bear the main window's title is still another window.
TEST_F(CanvasMapTest, ClosingClosesEveryOtherWindowWhateverItsTitle)
{
    // Lives on the stack, so closing it hides it without destroying it and its visibility can
    // still be asked for.
    QWidget twin;
    twin.setWindowTitle(window->windowTitle());
    twin.show();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(twin.isVisible());
}

// The picture a user sees: the Europe map, units with tags and a selection, the toolbar above.
TEST_F(CanvasMapTest, ShowsTheMapWithItsUnits)
{
    const QByteArray text = Shell::ReadWholeFile(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"));
    // Only the first line of the map file is parsed.
    ASSERT_TRUE(Game::Map::MercatorPolygon::LoadMapData(Shell::Json::Parse(text.left(text.indexOf('\n')))).Loaded);
    Game::Map::TypeOfMap = Game::Map::PolygonMap;
    D::ZoomScale = 1;
    D::ResetCenter(canvas->size());
    // The ships run from (-300, -150) to (250, 70), with the sides taking turns. Number 3,
    // selected below, is a Red one at (-150, -90).
    for (int i = 0; i < 12; ++i) {
        auto unit = Testing::AddUnit<Game::Unit::CSurfaceUnit>(
            {.Side = i % 2 ? QStringLiteral("Red") : QStringLiteral("Blue"), .At = QPointF(-300 + i * 50, -150 + i * 20),
             .Name = QStringLiteral("Ship %1").arg(i), .Course = double(i * 30), .Speed = 12});
        unit->TextTags.Name = true;
    }
    Game::Status::SelectedUnit = Game::UnitArray.at(3);
    D::ShowGrid = true;
    LoadScenario();
    // The map was put in place directly, so the window has to be told of it before the grab.
    emit Shell::Changes::Get().MapChanged();
    const QImage shown = Shown();
    // Kept for a person to look at; the checks ask only that the land and selection colours appear
    // somewhere.
    window->grab().save(QStringLiteral("/tmp/korvane-window.png"));
    EXPECT_FALSE(InkBox(shown, D::Colors::MapLandColor.ToQColor(), shown.rect()).isEmpty());
    EXPECT_FALSE(InkBox(shown, D::Colors::SelectionRectColor.ToQColor(), shown.rect()).isEmpty());
}

// A paint of part of the canvas, as the window asks for when something covered it moves away, lays that part of
// the frame where it belongs.
TEST_F(CanvasMapTest, APartRepaintedShowsWhatTheWholeCanvasShowsThere)
{
    D::ResetCenter(canvas->size());
    // Close steps around the origin, from (-20, -10) to (22, 11), bring ships and their tags into
    // the part cut from the middle of the canvas.
    for (int i = 0; i < 8; ++i) {
        auto unit = Testing::AddUnit<Game::Unit::CSurfaceUnit>(
            {.At = QPointF(-20 + i * 6, -10 + i * 3), .Name = QStringLiteral("Ship %1").arg(i), .Speed = 12});
        unit->TextTags.Name = true;
    }
    LoadScenario();
    const QImage whole = Shown();
    const QRect part(canvas->width() / 2 - 90, canvas->height() / 2 - 50, 180, 110);
    QImage again(part.size(), QImage::Format_ARGB32);
    // A colour to stand out: a pixel the partial paint leaves untouched stays magenta and fails
    // the comparison.
    again.fill(Qt::magenta);
    // The region's top left corner lands at the image's origin, so the result lines up with the
    // same rectangle copied from the whole.
    canvas->render(&again, QPoint(), QRegion(part));
    // Guards the comparison below, which two stretches of bare background would also pass.
    ASSERT_FALSE(InkBox(whole, D::Colors::TextTagColor.ToQColor(), part).isEmpty()) << "no tag in the part";
    EXPECT_EQ(again, whole.copy(part));
}

} // namespace
