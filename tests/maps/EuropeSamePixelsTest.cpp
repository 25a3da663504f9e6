// The Europe map at the views of the painting benchmark holds to the pictures kept in data/: faster painting must
// not change what a user sees. After a change meant to be seen, KORVANE_UPDATE_RENDERS=1 writes the pictures anew.
#include "MapsFixture.h"
#include "ReferencePictures.h"
#include "TestMainCommon.h"
#include "maps/MercatorPolygon.h"
#include "shell/SaveFile.h"

namespace M = Game::Map;
namespace D = Game::Display;

namespace {

// One view of the map on the benchmark's canvas: the world point at the canvas centre, the zoom and what is shown.
struct View {
    const char* name;
    QPointF centre;
    int zoom;
    bool depths = true;
    int thickness = 1;
};

class EuropeSamePixels : public Testing::MapsTest {
protected:
    void SetUp() override
    {
        MapsTest::SetUp();
        SetCanvasSize(QSize(1920, 1080));
        SizePictures();
        const QByteArray text = Shell::ReadWholeFile(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"));
        ASSERT_TRUE(M::MercatorPolygon::LoadMapData(Shell::Json::Parse(text.left(text.indexOf('\n')))).Loaded);
        M::TypeOfMap = M::PolygonMap;
    }

    // The frame as the canvas paints it, on a canvas filled with the background colour.
    QImage Frame(const View& view)
    {
        D::ZoomScale = view.zoom;
        D::OffsetX = int(960 - view.centre.x() * view.zoom);
        D::OffsetY = int(540 + view.centre.y() * view.zoom);
        D::ShowDepths = view.depths;
        D::SymbolThickness = view.thickness;
        return Render([](QPainter& g) { M::Draw(g); });
    }
};

const View Views[] = {
    {"europe_zoom1", QPointF(0, 0), 1},
    {"europe_zoom4_denmark", QPointF(70, 380), 4},
    {"europe_zoom8_scotland", QPointF(-420, 320), 8},
    {"europe_zoom4_thick_no_depths", QPointF(300, 150), 4, false, 3},
};

TEST_F(EuropeSamePixels, EachViewPaintsAsTheReference)
{
    for (const View& view : Views) {
        SCOPED_TRACE(view.name);
        const QImage render = Frame(view);
        render.save(Testing::PictureFile(QStringLiteral("maps-%1.png").arg(view.name)));
        Testing::ExpectReference(render, __FILE__, view.name);
    }
}

// A second paint of the same view lays down what the first did, and so does a paint after another view.
TEST_F(EuropeSamePixels, RepaintsAndViewsInTurnPaintAsTheReference)
{
    const View& view = Views[1];
    Frame(Views[2]);
    const QImage first = Frame(view);
    Testing::ExpectReference(first, __FILE__, view.name);
    Testing::ExpectReference(Frame(view), __FILE__, view.name);
}

} // namespace
