/*
 * Puts units on a map, paints the range and bearing labels from the selected unit to the others,
 * and looks for them in the picture. The scene lives in globals (the selected unit, the display
 * settings, the formation list) that the tests change between paints, so each picture shows the
 * state at that moment. Some tests compare exact pixels or measure boxes, while the rest only ask
 * whether anything was painted below a unit. Units and formations are shared objects, so changing
 * a time on one takes effect at the next paint.
 */
#include "ImageProbe.h"
#include "ViewFixture.h"
#include "TestMainCommon.h"
#include "model/Perception.h"
#include "shell/RepeatingFailures.h"
#include "view/MapText.h"
#include "view/RangeBearingLabels.h"
#include "view/ScreenTransform.h"

#include <QPainter>

namespace D = Game::Display;
using Testing::PaintedBox;

namespace {

class RangeBearingLabels : public Testing::ViewModelTest {
protected:
    // Each call stands for one whole repaint: EndPass closes it after the labels are drawn, so two
    // calls in a row count as two repaints for the failure log.
    QImage Draw()
    {
        QImage image = Testing::Canvas();
        QPainter painter(&image);
        D::DrawRangeBearing(painter);
        Shell::PaintFailures().EndPass();
        return image;
    }
    // Whether labels are written under the unit's position.
    bool Labelled(const QImage& image, const Game::UnitPtr& unit) const
    {
        // Black is the canvas ground, so any other colour in the box counts as a label. The box is
        // 100 pixels wide, so units 100 pixels apart have boxes that touch but do not overlap: x
        // from 413 to 512 for the centre, from 513 for its neighbour.
        const QPointF p = D::CalcScreenPoint(unit->Location);
        return !PaintedBox(image, Qt::black, QRect(int(p.x()) - 50, int(p.y()) + 10, 100, 40)).isEmpty();
    }
    // Read once when the fixture is built; a test that sets CursorColor afterwards does not change
    // this copy.
    QColor cursor = D::Colors::CursorColor.ToQColor();
};

TEST_F(RangeBearingLabels, TwoLinesCentredUnderTheOtherUnit)
{
    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    // A 3-4-5 triangle: the range is 5 nautical miles, which is 9,260 m or 10,127 yards, and the
    // bearing from north is atan(3/4), or 36.9 degrees.
    const auto other = Add(QPointF(3, 4), QStringLiteral("Red"));
    D::ZoomScale = 20;
    for (int unit : {D::UnitNauticalMiles, D::UnitYards, D::UnitMeters}) {
        D::CurrentUnitOfDistance = unit;
        const QImage image = Draw();
        if (unit == D::UnitYards)
            image.save(Testing::PictureFile(QStringLiteral("korvane-rangebearing.png")));
        const QString bearing = QStringLiteral("036.9 deg");
        // The list is indexed by the unit constant itself, so its order must follow their values:
        // nautical miles 0, yards 1, meters 2.
        const QString range = QStringList{QStringLiteral("5.0 nmi"), QStringLiteral("10,127 yds"),
                                          QStringLiteral("9,260 m")}[unit];
        const QFont font = Testing::MapTextFont(12);
        // At 20 pixels a mile the unit lies 60 right of the centre and 80 above it; screen y grows
        // downwards, so north is subtracted.
        const QPointF p(463 + 60, 336 - 80);
        const double hb = D::TextHeight(font, bearing);
        // Each text is centred by its own width. The first baseline lies 15 pixels of gap plus the
        // font size of 12 below the unit, the second one text height lower.
        const QImage expected = Testing::TextImage(
            {{bearing, QPointF(p.x() - D::TextWidth(font, bearing) / 2, p.y() + 15 + 12)},
             {range, QPointF(p.x() - D::TextWidth(font, range) / 2, p.y() + 15 + 12 + hb)}},
            12, cursor);
        // The whole picture is compared, so a stray mark anywhere fails too.
        EXPECT_TRUE(Testing::SamePixels(image, expected, image.rect())) << range.toStdString();
        EXPECT_FALSE(Labelled(image, Game::Status::SelectedUnit)); // the selected unit itself gets none
    }
    // The unit of distance is a global that outlives this test. The checks in the loop do not
    // abort, so this line is reached even when one fails.
    D::CurrentUnitOfDistance = D::UnitNauticalMiles;
}

TEST_F(RangeBearingLabels, OnlyUnitsThatExistAtTheClock)
{
    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    EXPECT_TRUE(PaintedBox(Draw(), Qt::black, QRect(0, 0, 926, 672)).isEmpty());

    const auto later = Add(QPointF(-100, 0));
    later->PositionTimeCreated = Clock().AddSeconds(1);
    const auto gone = Add(QPointF(100, 0));
    // A deletion time equal to the clock already counts as gone: the end of a unit's life is
    // exclusive.
    gone->PositionTimeDeleted = Clock();
    const auto present = Add(QPointF(0, -100));
    const QImage image = Draw();
    EXPECT_FALSE(Labelled(image, later));
    EXPECT_FALSE(Labelled(image, gone));
    EXPECT_TRUE(Labelled(image, present));
}

TEST_F(RangeBearingLabels, SideShownSeesOthersOnlyThroughPerceptions)
{
    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    const auto red = Add(QPointF(100, 0), QStringLiteral("Red"));
    const auto blue = Add(QPointF(-100, 0), QStringLiteral("Blue"));
    D::ShowSide = QStringLiteral("Blue");
    QImage image = Draw();
    EXPECT_FALSE(Labelled(image, red));
    EXPECT_TRUE(Labelled(image, blue));

    auto seen = std::make_shared<Game::Perception::CPerception>(QStringLiteral("Blue"));
    // The start may equal the clock and still count, while an end equal to the clock does not: a
    // perception holds from its start up to, but not including, its end.
    seen->PositionTimeStart = Clock();
    seen->PositionTimeEnd = Clock().AddSeconds(60);
    red->PerceptionArray.push_back(seen);
    EXPECT_TRUE(Labelled(Draw(), red));
    seen->PositionTimeEnd = Clock(); // no longer in force
    EXPECT_FALSE(Labelled(Draw(), red));
}

TEST_F(RangeBearingLabels, FormationsAreLabelledAtTheirCentreOnly)
{
    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    const auto centre = Add(QPointF(100, 0));
    const auto escort = Add(QPointF(100, -100));
    auto formation = std::make_shared<Formations::cFormation>();
    formation->PositionTimeDeleted = Clock().AddSeconds(600);
    // The escort goes in last, and the steps below rely on that when they reach it through
    // Members.back().
    for (const auto& [unit, isCentre] : {std::pair{centre, true}, std::pair{escort, false}}) {
        auto member = std::make_shared<Formations::cFormationMember>();
        member->Unit = unit;
        member->PositionTimeRemoved = Clock().AddSeconds(600);
        auto station = std::make_shared<Formations::cFormationPosition>();
        station->IsCenterPosition = isCentre;
        member->Positions.push_back(station);
        formation->Members.push_back(member);
    }
    Formations::FormationArray.push_back(formation);

    QImage image = Draw();
    // The formation is in force already, but it hides nobody until ShowFormations is on.
    EXPECT_TRUE(Labelled(image, centre));
    EXPECT_TRUE(Labelled(image, escort));
    D::ShowFormations = true;
    image = Draw();
    EXPECT_TRUE(Labelled(image, centre));
    EXPECT_FALSE(Labelled(image, escort));

    // From here one time is moved out of force per step and put back before the next, so a label
    // on the escort has a single cause each time.
    formation->Members.back()->PositionTimeRemoved = Clock(); // no longer a member
    EXPECT_TRUE(Labelled(Draw(), escort));
    formation->Members.back()->PositionTimeRemoved = Clock().AddSeconds(600);
    formation->PositionTimeDeleted = Clock(); // the formation is gone
    EXPECT_TRUE(Labelled(Draw(), escort));
    formation->PositionTimeDeleted = Clock().AddSeconds(600);
    formation->Members.back()->PositionTimeAdded = Clock().AddSeconds(1); // a replay before it joined
    EXPECT_TRUE(Labelled(Draw(), escort));
    formation->Members.back()->PositionTimeAdded = Clock();
    formation->PositionTimeCreated = Clock().AddSeconds(1); // before the formation was made
    EXPECT_TRUE(Labelled(Draw(), escort));
    formation->PositionTimeCreated = Clock();
    // With everything back in force the escort is hidden again, which also shows that a joining or
    // creation time equal to the clock counts as begun.
    EXPECT_FALSE(Labelled(Draw(), escort));
}

TEST_F(RangeBearingLabels, MemberWithoutStationsStopsThePaintAndLogs)
{
    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    // The order of adding matters: the unit before the broken one keeps its label, the one after
    // it is not reached.
    const auto first = Add(QPointF(100, 0));
    const auto broken = Add(QPointF(0, 100));
    const auto after = Add(QPointF(-100, 0));
    auto formation = std::make_shared<Formations::cFormation>();
    formation->PositionTimeDeleted = Clock().AddSeconds(600);
    auto member = std::make_shared<Formations::cFormationMember>();
    member->Unit = broken;
    member->PositionTimeRemoved = Clock().AddSeconds(600);
    formation->Members.push_back(member);
    Formations::FormationArray.push_back(formation);
    Draw(); // a repaint that goes through
    D::ShowFormations = true;
    const QImage image = Draw();
    EXPECT_TRUE(Labelled(image, first));
    EXPECT_FALSE(Labelled(image, after));
    Draw(); // the same failure on the next repaint is not logged again
    // The whole log is compared: three repaints, two of them failing, leave exactly one entry.
    EXPECT_EQ(NewLog(), QStringList{QStringLiteral("Exception at Game.Display.DrawRangeBearing")});
}

TEST_F(RangeBearingLabels, BackgroundBoxesAndScale)
{
    D::Colors::BackgroundColor = D::Colors::Color::Rgb(0, 0, 200);
    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    Add(QPointF(0, -100)); // due south: "180 deg" and "100.0 nmi"
    const QPointF p(463, 436);
    const QFont font = Testing::MapTextFont(12);
    EXPECT_TRUE(PaintedBox(Draw(), QColor(0, 0, 0), QRect(380, 451, 166, 1)).isEmpty()); // no box: nothing above the text

    D::ShowLabelBackground = true;
    QImage image = Draw();
    const double wB = D::TextWidth(font, QStringLiteral("180 deg"));
    const double wR = D::TextWidth(font, QStringLiteral("100.0 nmi"));
    const double hB = D::TextHeight(font, QStringLiteral("180 deg"));
    // Three rows around the top edge of the box, 15 below the unit at 436. The width found there
    // is that of the box: the text and 5 pixels on each side.
    const QRect bearingBox = PaintedBox(image, Qt::black, QRect(380, int(p.y()) + 14, 166, 3));
    // The second box starts one text height below the first, so this strip lies just inside its
    // top.
    const QRect rangeBox = PaintedBox(image, Qt::black, QRect(380, int(p.y() + 15 + hB) + 1, 166, 2));
    EXPECT_NEAR(bearingBox.width(), wB + 10, 1.5);
    EXPECT_NEAR(bearingBox.left(), p.x() - wB / 2 - 5, 1);
    EXPECT_NEAR(rangeBox.width(), wR + 10, 1.5);
    EXPECT_EQ(PaintedBox(image, Qt::black, QRect(380, int(p.y()), 166, 40)).top(), int(p.y()) + 15);

    D::SymbolScale = 2.0;
    image = Draw();
    // At scale 2 the gap doubles to 30 and the font to 24, but the margin stays at 5 a side, so
    // the width below is again the text plus 10.
    EXPECT_EQ(PaintedBox(image, Qt::black, QRect(380, int(p.y()), 166, 80)).top(), int(p.y()) + 30);
    const QRect bigBox = PaintedBox(image, Qt::black, QRect(300, int(p.y()) + 31, 326, 2));
    EXPECT_NEAR(bigBox.width(), D::TextWidth(Testing::MapTextFont(24), QStringLiteral("180 deg")) + 10, 1.5);
}

TEST_F(RangeBearingLabels, TextsAreOpaqueWhateverTheCursorColoursTransparency)
{
    D::Colors::CursorColor = D::Colors::Color{0xC0FFFFFF}; // white, mostly transparent
    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    Add(QPointF(0, -100));
    const QImage image = Draw();
    // Blended over the black ground the texts would come out dark grey, so finding white ink shows
    // the transparency was dropped.
    EXPECT_FALSE(Testing::InkBox(image, Qt::white, QRect(380, 436, 166, 40)).isEmpty());
}

TEST_F(RangeBearingLabels, NoSelectionDrawsNothing)
{
    Add(QPointF(0, 0));
    Add(QPointF(10, 0));
    EXPECT_TRUE(PaintedBox(Draw(), Qt::black, QRect(0, 0, 926, 672)).isEmpty());
    // Having no selection is an ordinary state, so it must not be logged as a failure either.
    EXPECT_TRUE(NewLog().isEmpty());
}

} // namespace
