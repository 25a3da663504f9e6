// The units scene of the benchmark, rendered whole, holds to the pictures kept in data/: faster painting must not
// change what a user sees. After a change meant to be seen, KORVANE_UPDATE_RENDERS=1 writes the pictures anew.
#include "ReferencePictures.h"
#include "SymbologyFixture.h"
#include "UnitsScene.h"

#include "scenario/GameReset.h"
#include "symbology/SymbolGenerator.h"

using namespace Testing;

namespace {

const QColor MapGrey(0x46, 0x46, 0x46);

class UnitsScene_ : public SymbologyTest {
protected:
    // One repaint of the unit layers on a map-grey canvas of the scene's size, through `prepare`'s painter.
    static QImage Render(const std::function<void(QPainter&)>& prepare = {})
    {
        return Testing::Render(UnitsScene::Canvas, MapGrey, [&](QPainter& painter) {
            if (prepare)
                prepare(painter);
            Game::SymbolGenerator::Draw(painter);
        });
    }
};

} // namespace

TEST_F(UnitsScene_, EachSymbolSetPaintsAsTheReference)
{
    const struct {
        std::int64_t set;
        const char* reference;
    } sets[] = {{0, "units_scene_cws"}, {3, "units_scene_ntds"}, {4, "units_scene_ww2"}};
    for (const auto& [set, reference] : sets) {
        SCOPED_TRACE(reference);
        Game::ClearScenario();
        UnitsScene::Build(set);
        ExpectReference(Render(), __FILE__, reference);
    }
}

TEST_F(UnitsScene_, DressedScenePaintsAsTheReference)
{
    UnitsScene::Build(0);
    UnitsScene::Dress();
    ExpectReference(Render(), __FILE__, "units_scene_dressed");
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// A repaint cut to the exposed rectangle, or moved by whole pixels, paints there what the whole repaint does: in
// the colour set with its direct paths, and in the WW2 set with its turned ships.
TEST_F(UnitsScene_, ClippedAndMovedRepaintsMatchTheWholeOne)
{
    for (const std::int64_t set : {0, 4}) {
        SCOPED_TRACE(set);
        Game::ClearScenario();
        UnitsScene::Build(set);
        UnitsScene::Dress();
        const QImage whole = Render();

        const QRect exposed(613, 207, 555, 389);
        const QImage clipped = Render([&](QPainter& g) { g.setClipRect(exposed); });
        const QImage expected = ExposedPart(whole, exposed, MapGrey);
        int count = 0;
        EXPECT_EQ((Differences(clipped, expected, &count), count), 0);

        const QImage moved = Render([](QPainter& g) { g.translate(-7, 3); });
        const QRect inside = whole.rect().adjusted(7, 0, 0, -3);
        EXPECT_TRUE(
            SamePixels(moved.copy(inside.translated(-7, 3)), whole.copy(inside), QRect(QPoint(), inside.size())));
    }
}
