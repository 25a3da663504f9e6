// The scale bar and the depth key floating over a canvas, dragged with the mouse: the point pressed stays under
// the pointer, the place is stored at every step, and no drag, stored place or smaller canvas leaves a panel
// partly outside. On the main window they follow the toolbar's switches and keep their place in config.json.
#include "ImageProbe.h"
#include "WindowMainFixture.h"
#include "app/StartUp.h"
#include "model/Status.h"
#include "scenario/GameReset.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/Json.h"
#include "shell/WindowSettings.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerDepthLevels.h"
#include "ui/main/ContainerScalebar.h"
#include "ui/main/WindowMain.h"
#include "view/Colors.h"
#include "view/DepthKey.h"
#include "view/DisplaySettings.h"
#include "view/Grid.h"
#include "view/ScaleBar.h"
#include "view/ScreenTransform.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace WS = Game::WindowSettings;
namespace D = Game::Display;

// Puts panels on a plain 800 by 600 canvas, so a test can work out every edge by hand. Panels are
// locals of a test body and are destroyed before the fixture's canvas, so the parent never deletes
// a child that lives on the stack.
class FloatingPanelsUiTest : public Testing::WindowMainTest {
protected:
    void SetUp() override
    {
        // The base set-up and the reset come before any panel is made: the first test expects the
        // bar at (25, 25) without setting a place itself. The canvas is shown because Qt holds
        // back resize events from a hidden widget.
        WindowMainTest::SetUp();
        Game::Reset();
        canvas.resize(800, 600);
        canvas.show();
    }

    // Both points are in the panel's own coordinates. By the release the panel has already moved,
    // so the same local point lies farther off on the screen; the expected places hold only if the
    // release itself moves nothing.
    static void Drag(QWidget* panel, QPoint from, QPoint to)
    {
        QTest::mousePress(panel, Qt::LeftButton, {}, from);
        QTest::mouseMove(panel, to);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, to);
    }

    QWidget canvas;
};

TEST_F(FloatingPanelsUiTest, ADraggedScaleBarStaysUnderThePointerAndInsideTheCanvas)
{
    ContainerScalebar bar(&canvas);
    bar.UpdateScalebar();
    bar.show();
    ASSERT_EQ(bar.geometry(), QRect(25, 25, 232, 65));

    // The pointer goes 15 right and 6 up, so the corner goes from (25, 25) to (40, 19).
    Drag(&bar, QPoint(30, 10), QPoint(45, 4));
    EXPECT_EQ(bar.geometry(), QRect(40, 19, 232, 65));
    EXPECT_EQ(WS::ScaleBarBounds, QRectF(40, 19, 232, 65)) << "stored at once";
    bar.UpdateScalebar();
    EXPECT_EQ(bar.pos(), QPoint(40, 19)) << "the next update leaves it there";

    // Unbounded, this would put the corner at (1040, 719); it stops at (568, 535), and that
    // bounded place is the one stored.
    Drag(&bar, QPoint(30, 10), QPoint(1030, 710));
    EXPECT_EQ(bar.geometry(), QRect(800 - 232, 600 - 65, 232, 65));
    EXPECT_EQ(WS::ScaleBarBounds, QRectF(bar.geometry()));
    // Each axis is bounded by itself: x would be 568 - 2030 and stops at 0, while y still follows
    // the pointer 5 up, from 535 to 530.
    Drag(&bar, QPoint(30, 10), QPoint(-2000, 5));
    EXPECT_EQ(bar.pos(), QPoint(0, 600 - 65 - 5));
}

TEST_F(FloatingPanelsUiTest, AStoredPlacePastTheCanvasAndASmallerCanvasShowThePanelInside)
{
    // Only the stored corner counts: 5000 is pulled back to the right edge, -40 to 0, and the 10
    // by 10 size is ignored.
    WS::DepthKeyBounds = QRectF(5000, -40, 10, 10); // from a larger screen, with a size of old
    ContainerDepthLevels key(&canvas);
    key.UpdateDepthKey();
    key.show();
    const QSize size = D::DepthKeyNow().Size;
    EXPECT_EQ(key.geometry(), QRect(QPoint(800 - size.width(), 0), size)) << "its size from the display scale";

    WS::DepthKeyBounds = QRectF(600, 400, 165, 127);
    key.UpdateDepthKey();
    EXPECT_EQ(key.pos(), QPoint(600, 400));
    // Fitting into a smaller canvas must move only the widget, not DepthKeyBounds; otherwise (600,
    // 400) would be lost when the canvas grows again.
    canvas.resize(500, 300);
    QApplication::processEvents();
    EXPECT_EQ(key.geometry(), QRect(QPoint(500 - size.width(), 300 - size.height()), size));
    canvas.resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(key.pos(), QPoint(600, 400)) << "back where the user put it";
}

TEST_F(FloatingPanelsUiTest, ThePanelsShowTheirFaces)
{
    // The scale is set before the update, which takes the panel's size from it.
    D::SymbolScale = 1.5;
    ContainerDepthLevels key(&canvas);
    key.UpdateDepthKey();
    key.show();
    EXPECT_EQ(key.size(), D::DepthKeyNow().Size);
    EXPECT_EQ(key.height(), 190);
    const QImage face = key.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Two points in one column, 114 pixels apart, catch both a wrong colour and rows that do not
    // grow with the scale.
    EXPECT_EQ(face.pixelColor(7 + 37, 37 + 15), D::Colors::Depth1Color.ToQColor());
    EXPECT_EQ(face.pixelColor(7 + 37, 151 + 15), D::Colors::Depth5Color.ToQColor());

    D::ChangeZoom(256, 800, 600);
    ContainerScalebar bar(&canvas);
    bar.UpdateScalebar();
    bar.show();
    EXPECT_EQ(bar.size(), D::ScaleBarNow()->Size);
    EXPECT_EQ(bar.width(), 288);
    const QImage shown = bar.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The points lie 64 pixels apart, a quarter of the 256 zoom, at x = 108 and x = 172, so they
    // fall on neighbouring black and white parts of the bar.
    EXPECT_EQ(shown.pixelColor(12 + 64 + 32, 32), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(12 + 128 + 32, 32), QColor(Qt::white));
}

// On the main window: shown with a scenario while their switches are on, and their places, kept inside the canvas,
// written to config.json when the window closes and read back at the next start.
TEST_F(FloatingPanelsUiTest, OnTheMainWindowThePanelsFollowTheirSwitchesAndKeepTheirPlaces)
{
    // Written before EventOpen so that the start finds it. Left 4000 lies past the canvas, and the
    // depth key has no Top, so one entry tests the bounding and the other the default.
    home.Write(QStringLiteral("config.json"), R"({"Scale Bar":{"Left":4000,"Top":30},"Depth Key":{"Left":60}})");
    App::EventOpen();
    WindowMain& window = WindowMain::Get();
    QApplication::processEvents();
    ContainerScalebar* bar = window.ContainerScalebar1();
    ContainerDepthLevels* key = window.ContainerDepthLevels1();
    EXPECT_EQ(bar->parentWidget(), window.Canvas());
    // Assigning the switches tells nobody; the panels learn of them through DisplayChanged.
    D::ShowScaleBar = D::ShowDepthKey = true;
    emit Shell::Changes::Get().DisplayChanged();
    EXPECT_FALSE(bar->isVisible()) << "no scenario";

    Game::Status::IsScenarioLoaded = true;
    Game::Status::IsScenarioSaved = true;
    emit Shell::Changes::Get().ScenarioLoaded();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_TRUE(key->isVisible());
    // Taken from the live window, whose canvas size the test does not set, and kept for the checks
    // made after the window has closed.
    const QSize canvasSize = window.Canvas()->size();
    EXPECT_EQ(bar->geometry(), QRect(canvasSize.width() - 232, 30, 232, 65));
    EXPECT_EQ(key->pos(), QPoint(60, 130)) << "the stored left, and the first top under the scale bar";

    D::ShowDepthKey = false;
    emit Shell::Changes::Get().DisplayChanged();
    EXPECT_FALSE(key->isVisible());
    window.close();
    QApplication::processEvents();

    const auto settings = Shell::Json::Parse(home.Read(QStringLiteral("config.json")));
    // The bounded left is written, not the 4000 read at the start. The depth key was hidden before
    // the close, yet its place is written too.
    EXPECT_EQ(Shell::Json::GetDouble(Shell::Json::At(settings, "Scale Bar"), "Left"), canvasSize.width() - 232);
    EXPECT_EQ(Shell::Json::GetDouble(Shell::Json::At(settings, "Scale Bar"), "Top"), 30);
    EXPECT_EQ(Shell::Json::GetDouble(Shell::Json::At(settings, "Depth Key"), "Left"), 60);
}

} // namespace
