// A map full of routes, rendered whole as the canvas paints them (every route, then the selected one on top), holds
// to the pictures kept in data/: short and long legs, legs back over themselves, legs of no length, legs across
// and beyond the canvas's edges, every side's colour, each symbol scale, thick lines, a repaint cut to a rectangle.
#include "ImageProbe.h"
#include "MovementFixture.h"
#include "ReferencePictures.h"

#include "shell/RepeatingFailures.h"
#include "symbology/RoutePainter.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"

#include <QPainter>
#include <functional>
#include <random>

using namespace Game;

namespace {

const QSize Canvas(640, 400);
const QColor MapGrey(0x46, 0x46, 0x46);

class RouteScene : public Testing::MovementTest {
protected:
    void SetUp() override
    {
        MovementTest::SetUp();
        Display::Reset();
        Display::Colors::Reset();
        // One pixel per mile with the origin at the top left: world (x, -y) is canvas pixel (x, y).
        Display::ZoomScale = 1;
        Display::OffsetX = 0;
        Display::OffsetY = 0;
        Build();
    }

    // 160 units of four sides, each with up to nine legs drawn from a seeded source (its raw numbers, the same on
    // every library): mostly steps of a few pixels, some of no length, some back along the last one, some far.
    void Build()
    {
        std::mt19937 random(5);
        const auto pick = [&](int low, int high) { return low + int(random() % unsigned(high - low + 1)); };
        // Its y drawn before its x, in two statements: the order of a call's arguments is the compiler's own, and
        // the pictures in data/ were drawn from this one.
        const auto point = [&](int lowX, int highX, int lowY, int highY) {
            const int y = pick(lowY, highY);
            return QPoint(pick(lowX, highX), y);
        };
        const char* sides[] = {"Blue", "Red", "Neutral", "Pirate"};
        for (int i = 0; i < 160; ++i) {
            QPoint at = point(-40, Canvas.width() + 40, -40, Canvas.height() + 40);
            std::vector<WayPoint::WayPointPtr> route;
            QPoint step = point(-40, 40, -40, 40);
            for (int leg = pick(i == 7 ? 3 : 0, 9); leg > 0; --leg) {
                switch (pick(0, 9)) {
                case 0: step = QPoint(0, 0); break;
                case 1: step = -step; break;
                case 2: step = point(-400, 400, -400, 400); break;
                case 3: step = point(-3, 3, -3, 3); break;
                default: step = point(-40, 40, -40, 40); break;
                }
                at += step;
                route.push_back(Point(60 * leg, QPointF(at.x(), -at.y())));
            }
            auto ship = Ship(10, 0, QPointF(at.x(), -at.y()), std::move(route));
            ship->Side = QString::fromLatin1(sides[i % 4]);
            if (!ship->FutureWaypoints.empty())
                ship->Location = ship->FutureWaypoints.front()->Location - QPointF(point(-20, 20, -20, 20));
            if (i == 7) {
                Status::SelectedUnit = ship;
                Status::SelectedWaypoint = ship->FutureWaypoints.at(1);
            }
        }
    }

    static QImage Render(const std::function<void(QPainter&)>& prepare = {})
    {
        QImage image = Testing::Render(Canvas, MapGrey, [&](QPainter& g) { Paint(g, prepare); });
        Shell::PaintFailures().EndPass();
        return image;
    }

    // The same painted by the painter alone: it is given a picture whose pixels are not set straight.
    static QImage RenderByThePainter(const std::function<void(QPainter&)>& prepare = {})
    {
        QImage image(Canvas, QImage::Format_ARGB32);
        image.fill(MapGrey);
        QPainter g(&image);
        Paint(g, prepare);
        g.end();
        Shell::PaintFailures().EndPass();
        return image;
    }

    static void Paint(QPainter& g, const std::function<void(QPainter&)>& prepare)
    {
        if (prepare)
            prepare(g);
        WayPoint::DrawAll(g);
        WayPoint::DrawSelectedUnitWp(g);
    }
};

} // namespace

TEST_F(RouteScene, PaintsAsTheReference)
{
    const struct {
        const char* reference;
        double scale;
        int thickness;
        bool referee;
        QRect clip;
    } cases[] = {
        {"route_scene", 1.0, 1, true, {}},
        {"route_scene_large_clipped", 1.5, 1, true, QRect(57, 33, 421, 250)},
        {"route_scene_double_player", 2.0, 1, false, {}},
        {"route_scene_thick", 1.0, 2, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        Display::SymbolScale = c.scale;
        Display::SymbolThickness = c.thickness;
        Status::IsRefereeMode = c.referee;
        Display::UseFriendSymbols = !c.referee;
        const QImage render = Render([&](QPainter& g) {
            if (!c.clip.isNull())
                g.setClipRect(c.clip);
        });
        Testing::ExpectReference(render, __FILE__, c.reference);
    }
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// What is set straight into the picture is what the painter itself paints: at symbol scales that put squares on
// whole and on half pixels, moved across every edge of the canvas and of a clip.
TEST_F(RouteScene, PaintsAsThePainterItselfDoesAtAnyScaleAndPlace)
{
    const double scales[] = {1.0, 1.25, 1.35, 1.5, 2.0};
    const QRect clips[] = {QRect(), QRect(57, 33, 421, 250), QRect(-5, 300, 200, 200)};
    for (const double scale : scales)
        for (const QRect& clip : clips)
            for (const QPoint offset : {QPoint(0, 0), QPoint(3, -7), QPoint(-9, 5)}) {
                Display::SymbolScale = scale;
                Display::OffsetX = offset.x();
                Display::OffsetY = offset.y();
                const auto prepare = [&](QPainter& g) {
                    if (!clip.isNull())
                        g.setClipRect(clip);
                };
                int count = 0;
                const QStringList listed = Testing::Differences(Render(prepare), RenderByThePainter(prepare), &count);
                EXPECT_EQ(count, 0) << scale << " " << clip.x() << "," << clip.y() << " " << offset.x() << ","
                                    << offset.y() << ": " << listed.join(QStringLiteral("; ")).toStdString();
            }
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}
