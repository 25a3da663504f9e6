// The canvas's painting order as a user sees it in a rendered frame: nothing but the background before a scenario
// is loaded, the selection square and the copy banner, the label list of each frame, the layers' switches, the
// cached pictures and the failures that repeat on every paint.
#include "ImageProbe.h"
#include "ViewFixture.h"
#include "canvas/CanvasLayers.h"
#include "canvas/CanvasMarks.h"
#include "canvas/FrameSnapshot.h"
#include "maps/Map.h"
#include "movement/WayPoint.h"
#include "sensing/Arc.h"
#include "shell/RepeatingFailures.h"
#include "view/Cursor.h"
#include "view/Measurement.h"

#include <QPainter>
#include <QRegion>
#include <cstring>

namespace {

namespace D = Game::Display;
using Testing::InkBox;
using Testing::PaintedBox;

const QSize Size(926, 672);

class CanvasLayersTest : public Testing::ViewModelTest {
protected:
    void SetUp() override
    {
        ViewModelTest::SetUp();
        Game::Status::IsScenarioLoaded = true;
        Game::Map::TypeOfMap = Game::Map::NoMap;
        D::ShowTextTags = false;
        Shell::PaintFailures().Forget();
    }
    void TearDown() override
    {
        Game::Status::IsScenarioLoaded = false;
        Measurement::MeasurementArray.clear();
        ViewModelTest::TearDown();
    }

    // One paint of a canvas of that size with those caches, as the canvas widget runs it.
    QImage Frame(D::CanvasCaches& with, QSize size = Size)
    {
        QImage image = Testing::Canvas(size, Qt::black);
        {
            QPainter painter(&image);
            D::PaintFrame(painter, D::FrameSnapshot::Take(size), with);
        }
        Shell::PaintFailures().EndPass();
        return image;
    }
    QImage Frame() { return Frame(caches); }
    // Two frames of the same state: the second keeps the pictures, so the frames after it start from them.
    QImage Settled(D::CanvasCaches& with, QSize size = Size)
    {
        Frame(with, size);
        return Frame(with, size);
    }
    QImage Settled() { return Settled(caches); }

    QColor Background() const { return D::Colors::BackgroundColor.ToQColor(); }
    const D::CanvasLayer& Row(const char* name) const
    {
        for (const D::CanvasLayer& layer : D::CanvasLayers())
            if (std::strcmp(layer.Name, name) == 0)
                return layer;
        throw std::logic_error(name);
    }

    D::CanvasCaches caches;
};

TEST_F(CanvasLayersTest, NothingButTheBackgroundUntilAScenarioIsLoaded)
{
    Game::Status::IsScenarioLoaded = false;
    D::ShowGrid = D::ShowCursor = true;
    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    const QImage image = Frame();
    EXPECT_TRUE(PaintedBox(image, Background(), image.rect()).isEmpty());
}

TEST_F(CanvasLayersTest, WithoutAMapTheGridAndTheUnitsLieOnTheBackground)
{
    D::OffsetX = 463;
    D::OffsetY = 336;
    D::ZoomScale = 4;
    D::GridLineIndex = 4; // lines every 10 miles
    D::ShowGrid = true;
    Add(QPointF(0, 0));
    const QImage image = Frame();
    EXPECT_FALSE(InkBox(image, D::Colors::GridColor.ToQColor(), QRect(0, 0, 926, 10)).isEmpty());
    EXPECT_FALSE(PaintedBox(image, Background(), QRect(450, 320, 26, 30)).isEmpty()) << "the unit's symbol";
}

TEST_F(CanvasLayersTest, SelectionSquareSurroundsTheSymbolBoxByThePenAndThreePixels)
{
    struct Case {
        int size;
        double scale;
        int thickness;
        QRect square;
    } cases[] = {
        {24, 1.0, 1, QRect(84, 184, 32, 32)},
        {16, 1.5, 2, QRect(100 - 17, 200 - 17, 34, 34)},
        {24, 1.5, 3, QRect(100 - 24, 200 - 24, 48, 48)},
    };
    D::OffsetX = D::OffsetY = 0;
    // Created after the movement clock: the square is drawn all the same.
    auto unit = Add(QPointF(100, -200));
    unit->PositionTimeCreated = Clock().AddSeconds(60);
    Game::Status::SelectedUnit = unit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size * c.scale);
        D::SymbolSize = c.size;
        D::SymbolScale = c.scale;
        D::SymbolThickness = c.thickness;
        const QImage image = Frame();
        EXPECT_TRUE(NewLog().isEmpty()) << NewLog().join(' ').toStdString();
        EXPECT_EQ(InkBox(image, D::Colors::SelectionRectColor.ToQColor(), QRect(50, 150, 100, 100)), c.square);
    }
}

// On a screen of twice the density the pictures are made at its pixels, so what they show stays sharp and in place.
TEST_F(CanvasLayersTest, PicturesFollowTheScreensPixelDensity)
{
    D::OffsetX = D::OffsetY = 0;
    D::ShowGrid = true;
    D::GridLineIndex = 0; // lines every 100 miles
    Game::Status::SelectedUnit = Add(QPointF(100, -200));
    for (int frame = 0; frame < 3; ++frame) { // straight onto the canvas, then kept, then laid down
        QImage image = Testing::Canvas(Size * 2, Qt::black);
        image.setDevicePixelRatio(2);
        {
            QPainter painter(&image);
            D::PaintFrame(painter, D::FrameSnapshot::Take(Size, QRect(QPoint(0, 0), Size), 2), caches);
        }
        EXPECT_EQ(InkBox(image, D::Colors::SelectionRectColor.ToQColor(), QRect(100, 300, 200, 200)),
                  QRect(168, 368, 64, 64)) << frame;
        const QColor grid = D::Colors::GridColor.ToQColor();
        EXPECT_EQ(Testing::ColumnsOf(image, grid, 100).count(400), 1) << "the line at x 200";
        EXPECT_EQ(InkBox(image, grid, QRect(390, 100, 20, 1)).width(), 2) << "drawn at the screen's pixels";
    }
}

TEST_F(CanvasLayersTest, CopyBannerNamesTheKeptUnit)
{
    struct Case {
        const char* name;
        const char* unitClass;
        std::int64_t number;
        const char* text;
    } cases[] = {
        {"", "", 1, "Copying unit TN 4021"},
        {"Alpha", "Frigate", 3, "Copying unit TN 4021  Alpha  (3x Frigate)"},
        {"Alpha", "Frigate", 1, "Copying unit TN 4021  Alpha  (Frigate)"},
        {"", "Frigate", 2, "Copying unit TN 4021  (2x Frigate)"},
        {"Alpha", "", 5, "Copying unit TN 4021  Alpha"},
        {"", "Frigate", 0, "Copying unit TN 4021  (Frigate)"},
    };
    Game::Unit::CSurfaceUnit unit;
    unit.TrackNumber = 4021;
    for (const Case& c : cases) {
        unit.Name = QString::fromLatin1(c.name);
        unit.UnitClass = QString::fromLatin1(c.unitClass);
        unit.Number = c.number;
        EXPECT_EQ(D::CopyBannerText(unit), QString::fromLatin1(c.text));
    }
}

TEST_F(CanvasLayersTest, CopyBannerIsWrittenInTheTopLeftCornerOverTheMap)
{
    auto kept = Add(QPointF(0, 0));
    kept->TrackNumber = 4021;
    Game::CopiedUnit = kept;
    Game::Status::IsCopyMode = true;
    D::Colors::TextTagColor = D::Colors::Color::Rgb(0, 255, 0);
    const QRect text = InkBox(Frame(), QColor(0, 255, 0), QRect(0, 0, 926, 60));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GE(text.left(), 10);
    EXPECT_LE(text.left(), 12);
    EXPECT_LT(text.bottom(), 30);
    EXPECT_GT(text.width(), 100);
}

// Copy mode with no kept unit cannot be written: a failure that would come back on every paint.
TEST_F(CanvasLayersTest, AFailureOfEveryPaintIsLoggedOnceUntilAPaintGoesThroughWithoutIt)
{
    Game::Status::IsCopyMode = true;
    Game::CopiedUnit = nullptr;
    Measurement::MeasurementArray.push_back(std::make_shared<Measurement::cMeasurement>());
    D::ShowMeasurements = true;
    for (int i = 0; i < 3; ++i)
        Frame();
    const QStringList once{QStringLiteral("Exception at WindowMain.CanvasMap.Paint")};
    EXPECT_EQ(NewLog(), once);

    Game::Status::IsCopyMode = false;
    Frame();
    Game::Status::IsCopyMode = true;
    Frame();
    EXPECT_EQ(NewLog(), once + once) << "back after a paint without it";
}

TEST_F(CanvasLayersTest, LabelListIsEmptiedInEachFrameThatShowsLabels)
{
    const QRectF earlier(10, 10, 30, 10);
    D::LabelRects.CheckAndPlace(earlier);
    D::ShowLabels = false;
    Frame();
    EXPECT_EQ(D::LabelRects.size(), 1) << "no labels shown: the list is left alone";
    D::ShowLabels = true;
    D::ShowEs = D::ShowSonar = D::ShowSensors = D::ShowWeapons = false;
    Frame();
    EXPECT_TRUE(D::LabelRects.isEmpty());
}

// The routes' rows decide from the frame alone, whichever painter fills them.
TEST_F(CanvasLayersTest, RoutesFollowTheSwitchTheReplayAndTheSelection)
{
    const auto& all = Row("Game.WayPoint.DrawAll");
    const auto& selected = Row("Game.WayPoint.DrawSelectedUnitWp");
    const auto shown = [](const D::CanvasLayer& row) { return row.Shown(D::FrameSnapshot::Take(Size)); };

    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    D::ShowWaypoints = false;
    EXPECT_FALSE(shown(all));
    EXPECT_TRUE(shown(selected)) << "the selected unit's route shows with the others hidden";

    D::ShowWaypoints = true;
    Game::Status::IsReplayMode = true;
    EXPECT_FALSE(shown(all));
    EXPECT_FALSE(shown(selected));
    Game::Status::IsReplayMode = false;

    Game::Status::SelectedUnit = Add<Game::Unit::CInstallation>(QPointF(0, 0));
    EXPECT_TRUE(shown(all));
    EXPECT_FALSE(shown(selected)) << "an installation has no route";
}

// With the routes switched off the selected unit's route still shows, and none shows during a replay.
TEST_F(CanvasLayersTest, TheSelectedUnitsRouteShowsWhateverTheRoutesSwitchSays)
{
    D::OffsetX = D::OffsetY = 0;
    const auto route = [&](int y) {
        auto unit = Add(QPointF(100, -y));
        auto waypoint = std::make_shared<Game::WayPoint::CWayPoint>();
        waypoint->Location = QPointF(400, -y);
        unit->FutureWaypoints.push_back(waypoint);
        return unit;
    };
    const auto selected = route(100);
    route(300);
    Game::Status::SelectedUnit = selected;
    const QColor blue = D::Colors::BlueWaypointColor.ToQColor();
    const auto routeAt = [&](const QImage& image, int y) { return !InkBox(image, blue, QRect(380, y - 10, 40, 20)).isEmpty(); };

    D::ShowWaypoints = false;
    QImage image = Frame();
    EXPECT_TRUE(routeAt(image, 100));
    EXPECT_FALSE(routeAt(image, 300));
    D::ShowWaypoints = true;
    image = Frame();
    EXPECT_TRUE(routeAt(image, 300));
    Game::Status::IsReplayMode = true;
    image = Frame();
    Game::Status::IsReplayMode = false;
    EXPECT_FALSE(routeAt(image, 100));
    EXPECT_FALSE(routeAt(image, 300));
}

// The arcs lie under the units and follow their switch; their labels are placed in every frame.
TEST_F(CanvasLayersTest, SensorArcsAndTheirLabelsFollowTheirSwitches)
{
    D::OffsetX = 463;
    D::OffsetY = 336;
    D::ZoomScale = 2;
    auto unit = Add(QPointF(0, 0));
    auto arc = std::make_shared<Game::RangeGraphics::CArc>();
    arc->IsVisible = true;
    arc->MaxRange = 100;
    arc->ArcColor = D::Colors::Color::Rgb(0, 255, 255);
    arc->Label = QStringLiteral("Radar");
    unit->SensorArray.push_back(arc);
    const QColor cyan(0, 255, 255);
    EXPECT_TRUE(InkBox(Frame(), cyan, QRect(QPoint(0, 0), Size)).isEmpty());
    D::ShowSensors = true;
    const QImage ring = Frame();
    EXPECT_NEAR(InkBox(ring, cyan, QRect(QPoint(0, 0), Size)).width(), 400, 4) << "100 miles at 2 pixels a mile";
    D::ShowLabels = true;
    const auto cyanPixels = [&](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += int(Testing::ColumnsOf(image, cyan, y).size());
        return n;
    };
    EXPECT_GT(cyanPixels(Frame()), cyanPixels(ring)) << "the label is written in the arc's colour";
}

TEST_F(CanvasLayersTest, MovingUnitsRedrawTheUnitsButNotTheMap)
{
    D::OffsetX = 463;
    D::OffsetY = 336;
    auto unit = Add(QPointF(0, 0));
    Settled();
    const int maps = caches.MapRenders(), units = caches.UnitRenders();

    unit->Location = QPointF(200, 0);
    caches.UnitsChanged();
    const QImage moved = Frame();
    EXPECT_EQ(caches.MapRenders(), maps);
    EXPECT_EQ(caches.UnitRenders(), units + 1);
    EXPECT_TRUE(PaintedBox(moved, Background(), QRect(452, 340, 22, 20)).isEmpty()) << "gone from the old place";
    EXPECT_FALSE(PaintedBox(moved, Background(), QRect(652, 326, 22, 20)).isEmpty()) << "shown at the new place";
}

// A frame draws the layers of a picture straight onto the canvas; the second frame that shows the same keeps
// them in the picture, and the frames after it lay the picture down and draw only what lies above it.
TEST_F(CanvasLayersTest, AFrameWithNothingChangedIsTheCachedPicture)
{
    D::ShowGrid = true;
    Add(QPointF(0, 0));
    const QImage direct = Frame();
    const QImage kept = Frame();
    const QImage blitted = Frame();
    EXPECT_EQ(caches.UnitRenders(), 2);
    EXPECT_EQ(caches.MapRenders(), 2);
    EXPECT_TRUE(Testing::SamePixels(direct, kept, QRect(QPoint(0, 0), Size)));
    EXPECT_TRUE(Testing::SamePixels(direct, blitted, QRect(QPoint(0, 0), Size)));

    D::ShowCursor = true; // one of the units' keys, and drawn over the pictures in every frame
    for (int x : {300, 310, 320, 330})
        D::Cursor::SetPoints(x, 300), Frame();
    EXPECT_EQ(caches.UnitRenders(), 4) << "one frame straight, one to keep, then none";
    EXPECT_EQ(caches.MapRenders(), 2);
}

TEST_F(CanvasLayersTest, AChangeOfViewPaintsTheMapAgain)
{
    D::ShowGrid = true;
    Frame();
    for (auto change : {+[] { D::ZoomScale = 8; }, +[] { D::OffsetX += 5; },
                        +[] { D::Colors::GridColor = D::Colors::Color::Rgb(1, 2, 3); }, +[] { Game::Map::DataChanged(); }}) {
        const int before = caches.MapRenders();
        change();
        Frame();
        EXPECT_EQ(caches.MapRenders(), before + 1);
    }
    caches.Forget();
    Frame();
    EXPECT_EQ(caches.MapRenders(), 6);
}

// A frame while units move lays the kept map picture down and sets the units over it together, band by band:
// it shows what the painter alone paints, also with the layers drawn between and over them (a route, the
// selection square, the cursor).
TEST_F(CanvasLayersTest, AFrameOverTheKeptMapShowsWhatThePainterAlonePaints)
{
    D::OffsetX = 463;
    D::OffsetY = 336;
    D::ShowGrid = D::ShowTextTags = D::ShowCursor = true;
    D::ShowSpeedLeaders = true;
    for (int i = 0; i < 40; ++i) {
        auto unit = Add(QPointF(-200 + (i % 8) * 50, -150 + (i / 8) * 60), i % 2 ? "Red" : "Blue");
        unit->Name = QStringLiteral("Unit %1").arg(i);
        unit->TextTags.Name = true;
        unit->Course = i * 29;
        unit->Speed = 10 + i;
    }
    Game::Status::SelectedUnit = Game::UnitArray.at(9);
    D::Cursor::SetPoints(470, 330);
    // The canvas the window paints on, where the layers may set their own pixels; under a clip of two rectangles
    // (all but a corner pixel no layer reaches) they may not, and the painter draws everything.
    const auto frame = [&](D::CanvasCaches& with, bool painterOnly) {
        QImage image(Size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            if (painterOnly)
                painter.setClipRegion(QRegion(QRect(QPoint(0, 0), Size)).subtracted(QRegion(0, 0, 1, 1)));
            D::PaintFrame(painter, D::FrameSnapshot::Take(Size), with);
        }
        Shell::PaintFailures().EndPass();
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    frame(caches, false);
    frame(caches, false);
    caches.UnitsChanged();
    const int maps = caches.MapRenders();
    const QImage batched = frame(caches, false);
    ASSERT_EQ(caches.MapRenders(), maps) << "the map came from its picture";

    D::CanvasCaches fresh;
    QImage painted = frame(fresh, true);
    painted.setPixel(0, 0, batched.pixel(0, 0));
    EXPECT_TRUE(Testing::SamePixels(batched, painted, QRect(QPoint(0, 0), Size)));
}

// Each canvas keeps its own pictures: two canvases of two sizes never make each other draw again.
TEST_F(CanvasLayersTest, TwoCanvasesKeepTheirOwnPictures)
{
    D::ShowGrid = true;
    D::CanvasCaches other;
    const QImage small = Settled(other, QSize(400, 300));
    const QImage large = Settled(caches, Size);
    Frame(other, QSize(400, 300));
    Frame(caches, Size);
    EXPECT_EQ(other.MapRenders(), 2);
    EXPECT_EQ(caches.MapRenders(), 2);
    EXPECT_EQ(small.size(), QSize(400, 300));
    EXPECT_TRUE(Testing::SamePixels(small, large, QRect(0, 0, 300, 200)));
}

} // namespace
