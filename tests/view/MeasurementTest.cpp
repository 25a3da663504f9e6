/*
 * Drives the ruler through its cursor calls and checks the stored range and bearing as well as the
 * drawn line, end circle and labels. StartMeasurement adds an entry to MeasurementArray and keeps
 * it in NewMeasurement, and UpdateMeasurement then moves the end of that entry to the cursor.
 * Entries hold map coordinates, so Draw converts them with the view in force at that moment. Tests
 * that build an entry by hand have to call CalcBearing and CalcRange before drawing.
 */
#include "ImageProbe.h"
#include "ViewFixture.h"
#include "TestMainCommon.h"
#include "shell/Failure.h"
#include "view/MapText.h"
#include "view/Measurement.h"
#include "view/ScreenTransform.h"

#include <QPainter>

namespace D = Game::Display;
namespace M = Measurement;

namespace {

class Ruler : public Testing::ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        M::MeasurementArray.clear();
        M::NewMeasurement.reset();
        M::IsAddMode = M::IsMeasuring = false;
    }
    // The array outlives the test, so entries left in it could be drawn by a later one.
    void TearDown() override { M::MeasurementArray.clear(); }

    // A press at one canvas point and a drag to another, as the canvas events drive the ruler.
    void Measure(QPoint from, QPoint to)
    {
        M::IsAddMode = true;
        D::Cursor::SetPoints(from.x(), from.y());
        // StartMeasurement takes its point from the cursor, so the cursor has to be set first, and
        // again before the update.
        M::StartMeasurement();
        D::Cursor::SetPoints(to.x(), to.y());
        M::UpdateMeasurement();
        // Stands in for the release of the button: the drag lets go of the entry, while the array
        // still shares it and keeps it alive.
        M::NewMeasurement.reset();
        M::IsMeasuring = false;
    }
    QImage Draw()
    {
        QImage image = Testing::Canvas();
        QPainter painter(&image);
        M::Draw(painter);
        return image;
    }
};

TEST_F(Ruler, StartsAtTheCursorAndFollowsTheDrag)
{
    M::IsAddMode = true;
    D::Cursor::SetPoints(463, 336);
    M::StartMeasurement();
    EXPECT_FALSE(M::IsAddMode);
    EXPECT_TRUE(M::IsMeasuring);
    ASSERT_EQ(M::MeasurementArray.size(), 1u);
    // Compares the shared pointers, so both have to name the same object; otherwise a drag would
    // change a copy that is never drawn.
    EXPECT_EQ(M::NewMeasurement, M::MeasurementArray.front());
    EXPECT_EQ(M::NewMeasurement->Range, 0);
    EXPECT_EQ(M::NewMeasurement->Bearing, 0);

    // Canvas rows grow downwards, so 332 is 4 miles north of 336. That makes a 3-4-5 triangle,
    // with the bearing counted clockwise from north: atan(3 / 4) = 36.87 degrees.
    D::Cursor::SetPoints(466, 332); // 3 east, 4 north at zoom 1
    M::UpdateMeasurement();
    EXPECT_EQ(M::NewMeasurement->Start, QPointF(0, 0));
    EXPECT_DOUBLE_EQ(M::NewMeasurement->Range, 5);
    EXPECT_NEAR(M::NewMeasurement->Bearing, 36.8699, 1e-4);
}

TEST_F(Ruler, BearingsRoundTheCompass)
{
    struct Case {
        QPointF finish;
        double bearing;
    };
    // The last case is a hair west of north: its angle is a tiny negative number, and adding 360
    // to it rounds to exactly 360, which has to come out as 0. A measurement without length also
    // has bearing 0.
    for (const Case c : {Case{{0, 0}, 0}, {{0, 5}, 0}, {{5, 0}, 90}, {{0, -5}, 180}, {{-5, 0}, 270},
                         {{-1, 1}, 315}, {{-1e-300, 1}, 0}}) {
        M::cMeasurement m{{0, 0}, c.finish};
        M::CalcBearing(&m);
        EXPECT_NEAR(m.Bearing, c.bearing, 1e-9) << c.finish.x() << "," << c.finish.y();
        EXPECT_LT(m.Bearing, 360);
    }
    const int before = Testing::LogSize();
    // A null measurement is logged and the call returns, unlike an update without a drag, which
    // throws.
    M::CalcBearing(nullptr);
    M::CalcRange(nullptr);
    EXPECT_EQ(Testing::LogMessagesSince(before), (QStringList{QStringLiteral("Exception at Measurement.CalcBearing"),
                                                              QStringLiteral("Exception at Measurement.CalcRange")}));
}

TEST_F(Ruler, UpdateWithoutADragFails)
{
    // SetUp left NewMeasurement empty, so there is no entry whose end could be moved.
    EXPECT_THROW(M::UpdateMeasurement(), Shell::CheckFailed);
}

// Labels go above the end when it lies north of the start, below it otherwise; the bearing is the upper line.
TEST_F(Ruler, LabelsAboveOrBelowTheEnd)
{
    const QPoint end(463, 336);
    struct Case {
        QPoint start;
        bool above;
    };
    // The end stays put and the start moves around it. Due east and due west count as below, and a
    // measurement without length, with bearing 0, counts as above.
    for (const Case c : {Case{{463, 436}, true}, {{363, 336}, false}, {{563, 336}, false}, {{463, 236}, false},
                         {{463, 336}, true}}) {
        M::MeasurementArray.clear();
        Measure(c.start, end);
        const QImage image = Draw();
        // The two boxes leave out rows 332 to 340, where the end circle and a level line are
        // painted, so what they hold is label text or a steep line.
        const QRect aboveBox = Testing::PaintedBox(image, Qt::black, QRect(380, 280, 166, 52));
        const QRect belowBox = Testing::PaintedBox(image, Qt::black, QRect(380, 341, 166, 60));
        // The line itself runs through the box on the side of the start, so that box can be
        // expected empty only when the start is level with the end.
        const bool lineAbove = c.start.y() < end.y(), lineBelow = c.start.y() > end.y();
        if (c.above) {
            EXPECT_FALSE(aboveBox.isEmpty());
            if (!lineBelow) {
                EXPECT_TRUE(belowBox.isEmpty());
            }
        } else {
            EXPECT_FALSE(belowBox.isEmpty());
            if (!lineAbove) {
                EXPECT_TRUE(aboveBox.isEmpty());
            }
        }
    }
}

TEST_F(Ruler, BearingJustPastWestPutsLabelsAbove)
{
    M::MeasurementArray.push_back(std::make_shared<M::cMeasurement>());
    M::cMeasurement& m = *M::MeasurementArray.back();
    // The end is 100 miles west and only 0.087 miles north, less than a pixel at zoom 1, so the
    // side is decided by the bearing and not by canvas rows.
    m.Finish = QPointF(-100, 100 * std::tan(0.05 * 0.01745329251994));
    M::CalcBearing(&m);
    M::CalcRange(&m);
    ASSERT_NEAR(m.Bearing, 270.05, 1e-9);
    const QImage image = Draw();
    const QPointF f = D::CalcScreenPoint(m.Finish);
    EXPECT_FALSE(Testing::PaintedBox(image, Qt::black, QRect(f.x() - 50, f.y() - 45, 100, 40)).isEmpty());
    EXPECT_TRUE(Testing::PaintedBox(image, Qt::black, QRect(f.x() - 50, f.y() + 5, 100, 40)).isEmpty());
}

TEST_F(Ruler, LabelTextsAndPlaces)
{
    auto m = std::make_shared<M::cMeasurement>(M::cMeasurement{{0, -1234.5}, {0, 0}, 0, 0}); // due north
    M::CalcBearing(m.get());
    M::CalcRange(m.get());
    M::MeasurementArray.push_back(m);
    const QImage image = Draw();
    image.save(Testing::PictureFile(QStringLiteral("korvane-ruler.png")));
    const QPointF f(463, 336);
    const QFont font = Testing::MapTextFont(12);
    const QString range = QStringLiteral("1,234.5 nmi"), bearing = QStringLiteral("0 deg");
    const double hr = D::TextHeight(font, range);
    const QPointF rangeAt(f.x() - D::TextWidth(font, range) / 2, f.y() - 12);
    const QPointF bearingAt(f.x() - D::TextWidth(font, bearing) / 2, f.y() - 12 - hr);
    // The start lies south, so the line leaves the end downwards and stays out of these rows.
    // Baselines are 12 pixels above the end for the range and one text height more for the
    // bearing.
    const QRect labelRows(0, int(f.y() - 12 - 2 * hr) - 2, 926, int(2 * hr) + 4); // down to above the circle
    EXPECT_TRUE(Testing::SamePixels(image, Testing::TextImage({{range, rangeAt}, {bearing, bearingAt}}, 12, D::Colors::CursorColor.ToQColor()), labelRows));
    // Two blank images would also be the same, so this makes sure that there was text to compare.
    EXPECT_FALSE(Testing::PaintedBox(image, Qt::black, labelRows).isEmpty());
}

TEST_F(Ruler, MeasurementsFollowTheView)
{
    Measure(QPoint(463, 336), QPoint(473, 336)); // (0, 0) to (10, 0)
    D::ChangeZoom(4, 926, 672);
    D::UpdateOffsetX(-50);
    const QImage image = Draw();
    const QPointF f = D::CalcScreenPoint(QPointF(10, 0));
    // The box takes the upper right part of the circle only: the line arrives from the west, and
    // the labels of a bearing of 90 go below.
    const QRect endCircle = Testing::PaintedBox(image, Qt::black, QRect(f.x() + 1, f.y() - 6, 6, 5));
    ASSERT_FALSE(endCircle.isEmpty());
    // The circle still reaches 3 pixels at zoom 4, so its size is in pixels and does not grow with
    // the zoom.
    EXPECT_NEAR(endCircle.right(), f.x() + 3, 1);
    EXPECT_DOUBLE_EQ(M::MeasurementArray.front()->Range, 10);
    EXPECT_NEAR(M::MeasurementArray.front()->Bearing, 90, 1e-9);
}

} // namespace
