// The bearings and arcs scene of the benchmark, painted whole with its labels, holds to the pictures kept in
// data/ at each zoom the benchmark times: faster painting must not change what a user sees.
#include "ReferencePictures.h"
#include "SensingFixture.h"
#include "SensingRows.h"
#include "SensingScene.h"
#include "scenario/GameReset.h"

using namespace Testing;

namespace {

const QColor MapGrey(0x46, 0x46, 0x46);

class SensingScene_ : public SensingTest {
protected:
    // One repaint of the bearing and arc rows of the canvas and then their labels on a map-grey canvas, through `prepare`'s
    // painter.
    static QImage Render(const std::function<void(QPainter&)>& prepare = {})
    {
        const QImage image = Testing::Render(SensingScene::Canvas, MapGrey, [&](QPainter& painter) {
            if (prepare)
                prepare(painter);
            SensingRows::Paint(painter, SensingRows::Rows::BearingsAndArcs);
            SensingRows::Paint(painter, SensingRows::Rows::Labels);
        });
        Shell::PaintFailures().EndPass();
        return image;
    }
};

TEST_F(SensingScene_, EachZoomPaintsAsTheReference)
{
    const struct {
        int zoom;
        const char* reference;
    } zooms[] = {{1, "sensing_scene_zoom1"}, {2, "sensing_scene_zoom2"}, {4, "sensing_scene_zoom4"}};
    for (const auto& [zoom, reference] : zooms) {
        SCOPED_TRACE(reference);
        Game::ClearScenario();
        SensingScene::Build(zoom);
        ExpectReference(Render(), __FILE__, reference);
        // A second paint finds every size and text kept and paints the same.
        ExpectReference(Render(), __FILE__, reference);
    }
    EXPECT_TRUE(NewLog().isEmpty()) << NewLog().join(u'\n').toStdString();
}

// A repaint cut to the exposed rectangle paints there what the whole repaint does, fills cut to it included.
TEST_F(SensingScene_, ClippedRepaintMatchesTheWholeOne)
{
    for (const int zoom : {1, 4}) {
        SCOPED_TRACE(zoom);
        Game::ClearScenario();
        SensingScene::Build(zoom);
        const QImage whole = Render();
        const QRect exposed(613, 207, 555, 389);
        const QImage clipped = Render([&](QPainter& g) { g.setClipRect(exposed); });
        const QImage expected = ExposedPart(whole, exposed, MapGrey);
        int count = 0;
        const QStringList listed = Differences(clipped, expected, &count);
        EXPECT_EQ(count, 0) << listed.join(QStringLiteral("; ")).toStdString();
    }
}

} // namespace
