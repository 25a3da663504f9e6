// A change of zoom from the zoom panel: applied once, with the cursor point brought to the canvas's centre and
// its canvas point following it there, so a second change zooms about the same map point.
#include "SignalRecorder.h"
#include "ViewFixture.h"

#include "canvas/ZoomControl.h"
#include "view/ScreenTransform.h"

namespace {

namespace D = Game::Display;

class ZoomControlTest : public Testing::ViewTest {};

TEST_F(ZoomControlTest, TheCursorPointStaysAtTheCentreAcrossChangesOfZoom)
{
    D::Cursor::SetPoints(600, 200);
    D::ShowCursor = true;
    const QPointF cursor(D::Cursor::MapX, D::Cursor::MapY);
    Testing::SignalRecorder changes;

    for (const int zoom : {2, 3, 40, 39}) {
        SCOPED_TRACE(zoom);
        D::ZoomFromPanel(zoom);
        EXPECT_EQ(D::ZoomScale, zoom);
        EXPECT_EQ(D::Cursor::ScreenX, D::GetScreenX(cursor.x())) << "the cursor's canvas point follows";
        EXPECT_EQ(D::Cursor::ScreenY, D::GetScreenY(cursor.y()));
        EXPECT_NEAR(D::Cursor::ScreenX, 463, 1) << "at the centre of the canvas";
        EXPECT_NEAR(D::Cursor::ScreenY, 336, 1);
    }
    EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), 4);
    EXPECT_TRUE(NewLog().isEmpty());
}

} // namespace
