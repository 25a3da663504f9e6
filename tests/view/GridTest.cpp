/*
 * Draws the grid onto an in-memory canvas and reads its lines and labels back as pixels.
 * Grid::Draw runs one repaint and closes its failure pass; Rows and Testing::ColumnsOf then find
 * the grid colour along one column or row, and Testing::PaintedBox bounds the black label text.
 * The view comes from shared state in Game::Display, so offsets, zoom, grid row and symbol scale
 * have to be set before Draw is called.
 */
#include "ImageProbe.h"
#include "ViewFixture.h"
#include "TestMainCommon.h"
#include "shell/RepeatingFailures.h"
#include "view/ScreenTransform.h"

#include <QPainter>

namespace D = Game::Display;
using Testing::Canvas;

namespace {

class Grid : public Testing::ViewTest {
protected:
    QImage Draw(QSize size = QSize(926, 672))
    {
        QImage image = Canvas(size);
        QPainter painter(&image);
        D::DrawGrid(painter, size);
        painter.end();
        // Marks the end of one repaint, so that failures in successive calls of Draw count as
        // repeats of each other.
        Shell::PaintFailures().EndPass();
        return image;
    }
    QColor grid = D::Colors::GridColor.ToQColor();
};

// The column has to miss the vertical lines, which would match at every row; 30 lies left of the
// first one, at 63.
QList<int> Rows(const QImage& image, QColor color, int column)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(column, y).rgb() == color.rgb())
            rows << y;
    return rows;
}

TEST_F(Grid, TablesHaveNineRows)
{
    EXPECT_EQ(D::GridLines, (QList<int>{100, 50, 25, 15, 10, 5, 3, 2, 1}));
    EXPECT_EQ(D::ScaleBarSegments, (QList<double>{50, 25, 15, 10, 5, 2, 1, 0.5, 0.25}));
    D::GridLineIndex = 4;
    // Filling the tables also puts the row in force back to 0, which the 4 set before makes
    // visible.
    D::SetGridLines();
    EXPECT_EQ(D::GridLineIndex, 0);
}

TEST_F(Grid, LinesAndLabelsAtZoomOne)
{
    ASSERT_EQ(D::OffsetX, 463);
    ASSERT_EQ(D::OffsetY, 336);
    const QImage image = Draw();
    image.save(Testing::PictureFile(QStringLiteral("korvane-grid.png")));
    // At zoom 1 a mile is a pixel and row 0 spaces the lines by 100, so x = -400 falls at 463 -
    // 400 = 63 and x = -500 is off the canvas. Pixel row 300 lies between the horizontal lines at
    // 236 and 336.
    EXPECT_EQ(Testing::ColumnsOf(image, grid, 300), (QList<int>{63, 163, 263, 363, 463, 563, 663, 763, 863}));
    EXPECT_EQ(Rows(image, grid, 30), (QList<int>{36, 136, 236, 336, 436, 536, 636}));

    // The label "-400" starts 5 pixels right of its line, with its baseline 15 pixels from the top and again
    // 5 pixels above the bottom.
    const QRect top = Testing::PaintedBox(image, Qt::black, QRect(64, 0, 60, 30));
    const QRect bottom = Testing::PaintedBox(image, Qt::black, QRect(64, 640, 60, 32));
    for (const QRect label : {top, bottom}) {
        ASSERT_FALSE(label.isEmpty());
        EXPECT_NEAR(label.left(), 68, 1);
        EXPECT_GE(label.width(), 20);
    }
    EXPECT_NEAR(top.bottom(), 14, 1);
    EXPECT_NEAR(bottom.bottom(), 666, 1);
}

TEST_F(Grid, HorizontalLabelsEndFiveFromTheRightEdge)
{
    const QRect rightEnd(864, 336 - 18, 62, 17); // right of the last vertical line, above the row-336 line
    D::OffsetY = 336 - 1000;                      // y = -1000 at row 336
    const QRect longLabel = Testing::PaintedBox(Draw(), Qt::black, rightEnd);
    D::OffsetY = 336 + 100;                       // y = 100 at row 336
    const QRect shortLabel = Testing::PaintedBox(Draw(), Qt::black, rightEnd);
    ASSERT_FALSE(longLabel.isEmpty());
    ASSERT_FALSE(shortLabel.isEmpty());
    EXPECT_NEAR(longLabel.right(), 926 - 5 - 1, 2);
    EXPECT_NEAR(shortLabel.right(), 926 - 5 - 1, 2);
    // Both labels end at the same column and the longer one starts further left, so the text is
    // aligned by its right end.
    EXPECT_LT(longLabel.left(), shortLabel.left() - 10);
    EXPECT_NEAR(longLabel.bottom(), 336 - 5 - 1, 1); // baseline 5 above the line
}

TEST_F(Grid, ZoomEightUsesTheFifteenMileRow)
{
    D::ChangeZoom(8, 926, 672);
    ASSERT_EQ(D::GridLineIndex, 3);
    const QImage image = Draw();
    const QList<int> columns = Testing::ColumnsOf(image, grid, 300);
    // Half the canvas is 463 / 8 = 57.9 miles, so 45 is the last multiple of 15 that fits and 60
    // falls outside.
    ASSERT_EQ(columns.size(), 7); // x = -45 to 45
    EXPECT_EQ(columns.front(), D::GetScreenX(-45));
    EXPECT_EQ(columns.back(), D::GetScreenX(45));
}

TEST_F(Grid, CanvasBetweenTwoMultiplesDrawsNoLine)
{
    D::OffsetX = -120; // x from 120 to 146 miles on a canvas 26 wide: no multiple of 100
    const QImage image = Draw(QSize(26, 672));
    EXPECT_TRUE(Testing::ColumnsOf(image, grid, 300).isEmpty());
}

TEST_F(Grid, ScaleTwoDoublesTheLabelSize)
{
    D::SymbolScale = 2.0;
    const QImage big = Draw();
    D::SymbolScale = 1.0;
    const QImage small = Draw();
    // The box ends before the next lines, at column 163 and row 36, and so holds this one label at
    // either size.
    const QRect bigLabel = Testing::PaintedBox(big, Qt::black, QRect(64, 0, 98, 34));
    const QRect smallLabel = Testing::PaintedBox(small, Qt::black, QRect(64, 0, 98, 34));
    EXPECT_NEAR(bigLabel.bottom(), 29, 1); // baseline at 30
    EXPECT_NEAR(double(bigLabel.height()) / smallLabel.height(), 2.0, 0.25);
}

// A bad row fails every repaint alike: logged once, and again only after a repaint went through.
TEST_F(Grid, BadRowDrawsNothingAndLogsOnce)
{
    // A repaint that goes through comes first, so the failure below counts as new.
    Draw();
    for (int row : {-1, 9, 1000}) {
        D::GridLineIndex = row;
        const QImage image = Draw();
        EXPECT_TRUE(Testing::PaintedBox(image, Qt::black, image.rect()).isEmpty());
    }
    EXPECT_EQ(NewLog(), QStringList{QStringLiteral("Exception at Game.Display.DrawGrid")});
    D::GridLineIndex = 0;
    Draw();
    D::GridLineIndex = 9;
    Draw();
    // NewLog still holds the first entry, so 2 means that one more was added.
    EXPECT_EQ(NewLog().size(), 2);
}

TEST_F(Grid, ScaleBarSegmentFollowsTheRow)
{
    D::ChangeZoom(40, 926, 672);
    // Zoom 40 lies between 32 and 64 and takes row 6, whose segment is 1.
    EXPECT_EQ(D::ScaleBarSegmentInForce(), 1.0);
    D::GridLineIndex = 9;
    EXPECT_FALSE(D::ScaleBarSegmentInForce().has_value());
    EXPECT_EQ(NewLog(), QStringList{QStringLiteral("Exception at Game.Display.ScaleBarSegmentInForce")});
}

TEST_F(Grid, ZeroZoomFromAFileNeverDivides)
{
    D::ZoomScale = 0;
    const QImage image = Draw();
    // Nine columns are what zoom 1 draws, so a zoom of 0 is drawn like 1.
    EXPECT_EQ(Testing::ColumnsOf(image, grid, 300).size(), 9);
    EXPECT_TRUE(NewLog().isEmpty());
}

} // namespace
