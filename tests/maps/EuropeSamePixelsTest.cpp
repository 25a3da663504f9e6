// The Europe map at the views of the painting benchmark holds to the pictures kept in data/: faster painting must
// not change what a user sees. After a change meant to be seen, KORVANE_UPDATE_RENDERS=1 writes the pictures anew.
#include "MapsFixture.h"
#include "TestMainCommon.h"
#include "maps/MercatorPolygon.h"
#include "shell/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace M = Game::Map;
namespace D = Game::Display;

namespace {

// Beside this file; a relative __FILE__ is relative to the build folder, the parent of the programs' folder.
QString ReferencePath(const QString& name)
{
    const QString source =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).filePath(QStringLiteral(__FILE__));
    return QFileInfo(source).dir().filePath(QStringLiteral("data/%1.png").arg(name));
}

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

    static void ExpectReference(const QImage& render, const View& view)
    {
        const QString path = ReferencePath(QString::fromLatin1(view.name));
        if (qEnvironmentVariableIsSet("KORVANE_UPDATE_RENDERS")) {
            ASSERT_TRUE(render.save(path, "PNG", 0)) << path.toStdString();
            return;
        }
        const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(expected.size(), render.size()) << path.toStdString();
        int count = 0;
        const QStringList listed = Testing::Differences(render, expected, &count);
        EXPECT_EQ(count, 0) << view.name << ": " << listed.join(QStringLiteral("; ")).toStdString();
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
        ExpectReference(render, view);
    }
}

// A second paint of the same view lays down what the first did, and so does a paint after another view.
TEST_F(EuropeSamePixels, RepaintsAndViewsInTurnPaintAsTheReference)
{
    const View& view = Views[1];
    Frame(Views[2]);
    const QImage first = Frame(view);
    ExpectReference(first, view);
    ExpectReference(Frame(view), view);
}

} // namespace
