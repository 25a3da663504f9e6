// The drawing pass: which units get a symbol, a tag, a formation name and emitter marks at the movement clock and
// for the side shown, and the layer order.
#include "SymbologyFixture.h"

#include "maps/Map.h"
#include "scenario/GameReset.h"
#include "symbology/SymbolGenerator.h"

using namespace Testing;
namespace Display = Game::Display;

namespace {

class DrawingPass : public SymbologyTest {
protected:
    QImage PaintPass() const
    {
        return Paint([](QPainter& g) { Game::SymbolGenerator::Draw(g); });
    }
    // A symbol covers the unit's point (the generic types' cells are filled in the middle).
    static bool HasSymbolAt(const QImage& image, QPointF world)
    {
        return !IsBackground(image, Display::GetScreenX(world.x()), Display::GetScreenY(world.y()));
    }
    // Tag lines start 18 pixels right of the unit's point at the default size.
    static bool HasTagAt(const QImage& image, QPointF world)
    {
        const int x = Display::GetScreenX(world.x()), y = Display::GetScreenY(world.y());
        return !Ink(image, QRect(x + 16, y - 12, 60, 24)).isNull();
    }
};

} // namespace

TEST_F(DrawingPass, ExistenceAtTheMovementClock)
{
    struct Case {
        const char* name;
        int createdAfter;  // seconds from the clock
        int deletedAfter;
        bool sunk;
        bool replay;
        bool symbol;
        bool tag;
    };
    const Case cases[] = {
        {"created at the clock", 0, 60, false, false, true, true},
        {"created a second later", 1, 60, false, false, false, false},
        {"deleted a second later", -60, 1, false, false, true, true},
        {"deleted at the clock", -60, 0, false, false, false, false},
        {"deleted at the clock, shown as sunk", -60, 0, true, false, false, true},
        {"deleted at the clock, during a replay", -60, 0, false, true, true, false},
        {"deleted before, shown as sunk", -60, -1, true, false, true, true},
        {"deleted before", -60, -1, false, false, false, false},
    };
    for (const Case& c : cases) {
        Game::ClearScenario();
        Game::Status::CurrentPositionTime = clock;
        Game::Status::IsReplayMode = c.replay;
        auto ship = Add<Game::Unit::CSurfaceUnit>("Blue");
        ship->TextTags.TrackNum = true;
        ship->PositionTimeCreated = clock.AddSeconds(c.createdAfter);
        ship->PositionTimeDeleted = clock.AddSeconds(c.deletedAfter);
        ship->ShowSunk = c.sunk;
        const QImage image = PaintPass();
        EXPECT_EQ(HasSymbolAt(image, {0, 0}), c.symbol) << c.name;
        EXPECT_EQ(HasTagAt(image, {0, 0}), c.tag) << c.name;
    }
}

TEST_F(DrawingPass, AnotherSidesUnitsOnlyThroughTheirRecords)
{
    Display::ShowSide = QStringLiteral("Blue");
    auto seen = Add<Game::Unit::CSurfaceUnit>("Red", {-10, 5});
    See(*seen, "Blue", "Red");
    auto unseen = Add<Game::Unit::CSurfaceUnit>("Red", {10, 5});
    auto neutralPoint = Add<Game::Unit::CReferencePoint>("Neutral", {-10, -5});
    auto redPoint = Add<Game::Unit::CReferencePoint>("Red", {10, -5});
    See(*redPoint, "Blue", "Red");
    for (const auto& unit : Game::UnitArray)
        unit->TextTags.TrackNum = true;

    const QImage image = PaintPass();
    EXPECT_TRUE(HasSymbolAt(image, {-10, 5}));
    EXPECT_TRUE(HasTagAt(image, {-10, 5}));
    EXPECT_FALSE(HasSymbolAt(image, {10, 5}));
    EXPECT_FALSE(HasTagAt(image, {10, 5}));
    EXPECT_TRUE(HasSymbolAt(image, {-10, -5}));
    EXPECT_TRUE(HasTagAt(image, {-10, -5}));
    // Another side's reference point never gets a symbol, but its tag through a record.
    EXPECT_FALSE(HasSymbolAt(image, {10, -5}));
    EXPECT_TRUE(HasTagAt(image, {10, -5}));

    Display::ShowSide = QStringLiteral("All");
    const QImage all = PaintPass();
    for (QPointF p : {QPointF(-10, 5), QPointF(10, 5), QPointF(-10, -5), QPointF(10, -5)})
        EXPECT_TRUE(HasSymbolAt(all, p));
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();
}

TEST_F(DrawingPass, FormationsShownAsSuchDrawTheCentreAlone)
{
    auto formation = std::make_shared<Formations::cFormation>();
    formation->Name = QStringLiteral("Screen");
    formation->PositionTimeDeleted = clock.AddSeconds(3600);
    const QPointF places[] = {{-10, 0}, {0, 0}, {10, 0}};
    for (int i = 0; i < 3; ++i) {
        auto ship = Add<Game::Unit::CSurfaceUnit>("Blue", places[i]);
        ship->TextTags.TrackNum = true;
        auto member = std::make_shared<Formations::cFormationMember>();
        member->Unit = ship;
        member->PositionTimeRemoved = clock.AddSeconds(3600);
        auto station = std::make_shared<Formations::cFormationPosition>();
        station->IsCenterPosition = i == 1;
        member->Positions.push_back(station);
        formation->Members.push_back(member);
    }
    Formations::FormationArray.push_back(formation);
    // The name stands above the symbol, a centre mark before it.
    const auto nameAbove = [](const QImage& image, QPointF world) {
        const int x = Display::GetScreenX(world.x()), y = Display::GetScreenY(world.y());
        return Ink(image, QRect(x - 40, y - 40, 80, 26));
    };

    Display::ShowFormations = true;
    const QImage asSuch = PaintPass();
    EXPECT_FALSE(HasSymbolAt(asSuch, places[0]));
    EXPECT_TRUE(HasSymbolAt(asSuch, places[1]));
    EXPECT_FALSE(HasSymbolAt(asSuch, places[2]));
    EXPECT_FALSE(HasTagAt(asSuch, places[0]));
    EXPECT_TRUE(HasTagAt(asSuch, places[1]));
    EXPECT_FALSE(nameAbove(asSuch, places[1]).isNull());
    EXPECT_TRUE(nameAbove(asSuch, places[0]).isNull());

    Display::ShowFormations = false;
    const QImage apart = PaintPass();
    for (QPointF p : places) {
        EXPECT_TRUE(HasSymbolAt(apart, p));
        EXPECT_TRUE(HasTagAt(apart, p));
        EXPECT_FALSE(nameAbove(apart, p).isNull());
    }
    // "* Screen" is wider than "Screen".
    EXPECT_GT(nameAbove(apart, places[1]).width(), nameAbove(apart, places[0]).width());

    // A membership ended at the clock no longer hides its unit; a formation ended at the clock draws no name.
    formation->Members[0]->PositionTimeRemoved = clock;
    Display::ShowFormations = true;
    EXPECT_TRUE(HasSymbolAt(PaintPass(), places[0]));
    formation->PositionTimeDeleted = clock;
    const QImage ended = PaintPass();
    EXPECT_TRUE(HasSymbolAt(ended, places[2]));
    EXPECT_TRUE(nameAbove(ended, places[1]).isNull());

    // A replay of a time before the formation was made, or before a unit joined it, shows the units as they were.
    formation->PositionTimeDeleted = clock.AddSeconds(3600);
    formation->Members[0]->PositionTimeRemoved = clock.AddSeconds(3600);
    formation->Members[2]->PositionTimeAdded = clock.AddSeconds(1);
    const QImage beforeJoining = PaintPass();
    EXPECT_FALSE(HasSymbolAt(beforeJoining, places[0]));
    EXPECT_TRUE(HasSymbolAt(beforeJoining, places[2])) << "joins a second later";
    formation->PositionTimeCreated = clock.AddSeconds(1);
    const QImage beforeMade = PaintPass();
    for (QPointF p : places)
        EXPECT_TRUE(HasSymbolAt(beforeMade, p));
    EXPECT_TRUE(nameAbove(beforeMade, places[1]).isNull()) << "no name before it was made";
    formation->PositionTimeCreated = clock;
    EXPECT_FALSE(nameAbove(PaintPass(), places[1]).isNull()) << "made at the clock";
}

TEST_F(DrawingPass, FirstFormationInListOrderDecides)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue");
    for (bool centre : {false, true}) {
        auto formation = std::make_shared<Formations::cFormation>();
        formation->PositionTimeDeleted = clock.AddSeconds(60);
        auto member = std::make_shared<Formations::cFormationMember>();
        member->Unit = ship;
        member->PositionTimeRemoved = clock.AddSeconds(60);
        member->Positions.push_back(std::make_shared<Formations::cFormationPosition>());
        member->Positions.back()->IsCenterPosition = centre;
        formation->Members.push_back(member);
        Formations::FormationArray.push_back(formation);
    }
    Display::ShowFormations = true;
    EXPECT_FALSE(HasSymbolAt(PaintPass(), {0, 0}));
    std::swap(Formations::FormationArray[0], Formations::FormationArray[1]);
    EXPECT_TRUE(HasSymbolAt(PaintPass(), {0, 0}));
}

TEST_F(DrawingPass, SelectedUnitOnTopOnlyWhereTheSideShownMaySeeIt)
{
    // Two units on one spot: the later one in the list lies on top, unless the earlier one is selected.
    auto under = Add<Game::Unit::CSurfaceUnit>("Blue");
    auto over = Add<Game::Unit::CSurfaceUnit>("Red");
    const QPoint point(200, 150);
    const QColor blueCell = Color(PaintPass(), point.x(), point.y());
    Game::UnitArray.pop_back();
    const QColor blueAlone = Color(PaintPass(), point.x(), point.y());
    Game::UnitArray.push_back(over);
    EXPECT_NE(blueCell, blueAlone);
    Game::Status::SelectedUnit = under;
    EXPECT_EQ(Color(PaintPass(), point.x(), point.y()), blueAlone);

    // A selected unit the side shown has no record of is not drawn: its place stays hidden.
    Display::ShowSide = QStringLiteral("Blue");
    Game::UnitArray = {over};
    Game::Status::SelectedUnit = over;
    EXPECT_FALSE(HasSymbolAt(PaintPass(), {0, 0}));
    // A selected unit not yet created is still drawn on top.
    Display::ShowSide = QStringLiteral("All");
    over->PositionTimeCreated = clock.AddSeconds(10);
    EXPECT_TRUE(HasSymbolAt(PaintPass(), {0, 0}));
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();
}

TEST_F(DrawingPass, LayersLieInTheirOrder)
{
    // A leader crosses the neighbouring symbol; the selected unit's symbol lies over the leaders.
    Display::ShowSpeedLeaders = true;
    auto mover = Add<Game::Unit::CSurfaceUnit>("Blue", {-2, 0});
    mover->Course = 90;
    mover->Speed = 0; // course leader only: 24 pixels to the right
    auto neighbour = Add<Game::Unit::CSurfaceUnit>("Red", {0, 0});
    const QColor leader = Game::Display::Colors::BlueForColor.ToQColor();
    const QImage leadersOver = PaintPass();
    EXPECT_EQ(Color(leadersOver, 196, 150), leader);
    Game::Status::SelectedUnit = neighbour;
    EXPECT_NE(Color(PaintPass(), 196, 150), leader);
}

TEST_F(DrawingPass, SymbolSetWithoutPainterDrawsTheOtherLayers)
{
    Game::CurrentSymbolSet = 5;
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue");
    ship->TextTags.TrackNum = true;
    ship->IsActiveRadar = true;
    const QImage image = PaintPass();
    EXPECT_FALSE(HasSymbolAt(image, {0, 0}));
    EXPECT_TRUE(HasTagAt(image, {0, 0}));
    EXPECT_FALSE(Ink(image, QRect(160, 140, 22, 20)).isNull()); // the "R" left of the unit
}

TEST_F(DrawingPass, EmitterMarksForTheSideShownAlone)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Red");
    See(*ship, "Blue", "Red");
    ship->IsActiveRadar = true;
    const QRect markArea(160, 135, 22, 30);
    Display::ShowTextTags = false; // marks are drawn whatever the tag switch says
    for (const char* side : {"All", "Red"}) {
        Display::ShowSide = QString::fromLatin1(side);
        EXPECT_FALSE(Ink(PaintPass(), markArea).isNull()) << side;
    }
    Display::ShowSide = QStringLiteral("Blue");
    EXPECT_TRUE(Ink(PaintPass(), markArea).isNull());
    // A unit that no longer exists shows no mark.
    Display::ShowSide = QStringLiteral("All");
    ship->PositionTimeDeleted = clock;
    EXPECT_TRUE(Ink(PaintPass(), markArea).isNull());
}

TEST_F(DrawingPass, TagSwitchOffDrawsNoTagsNorNames)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue");
    ship->TextTags.TrackNum = true;
    auto formation = std::make_shared<Formations::cFormation>();
    formation->PositionTimeDeleted = clock.AddSeconds(60);
    auto member = std::make_shared<Formations::cFormationMember>();
    member->Unit = ship;
    member->PositionTimeRemoved = clock.AddSeconds(60);
    member->Positions.push_back(std::make_shared<Formations::cFormationPosition>());
    formation->Members.push_back(member);
    Formations::FormationArray.push_back(formation);
    Display::ShowTextTags = false;
    const QImage image = PaintPass();
    EXPECT_FALSE(HasTagAt(image, {0, 0}));
    EXPECT_TRUE(Ink(image, QRect(150, 100, 100, 36)).isNull());
    EXPECT_TRUE(HasSymbolAt(image, {0, 0}));
}

TEST_F(DrawingPass, NoUnitsStillDrawsTheSelectedUnit)
{
    auto ship = std::make_shared<Game::Unit::CSurfaceUnit>();
    ship->Side = QStringLiteral("Blue");
    Game::Status::SelectedUnit = ship;
    EXPECT_TRUE(HasSymbolAt(PaintPass(), {0, 0}));
}

TEST_F(DrawingPass, AFaultThatRepeatsIsLoggedOnce)
{
    // A membership with no station fails the member test: the pass ends, logged once over many repaints.
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue");
    auto formation = std::make_shared<Formations::cFormation>();
    formation->PositionTimeDeleted = clock.AddSeconds(60);
    auto member = std::make_shared<Formations::cFormationMember>();
    member->Unit = ship;
    member->PositionTimeRemoved = clock.AddSeconds(60);
    formation->Members.push_back(member);
    Formations::FormationArray.push_back(formation);
    Display::ShowFormations = true;
    for (int i = 0; i < 5; ++i)
        PaintPass();
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.SymbolGenerator.Draw")});
    // Once it has gone away for a repaint, its return is logged again.
    Formations::FormationArray.clear();
    PaintPass();
    Formations::FormationArray.push_back(formation);
    PaintPass();
    EXPECT_EQ(Logged().size(), 2);
}

// The unit pass is one layer of the paint, not the paint: a layer under it that fails on every paint stays one
// log line.
TEST_F(DrawingPass, APaintIsOnePassWhicheverLayersFailInIt)
{
    Add<Game::Unit::CSurfaceUnit>("Blue");
    Game::Map::LandPolygons = {Game::Map::CLandPolygon{{1, 2, 3}}}; // an odd vertex list fails the land painter
    for (int i = 0; i < 3; ++i)
        Paint([](QPainter& g) {
            Game::Map::DrawLandPolys(g);
            Game::SymbolGenerator::Draw(g);
        });
    Game::Map::LandPolygons.clear();
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.Map.DrawLandPolys")});
}

TEST_F(DrawingPass, FormationNameOfAnotherSideOnlyThroughARecord)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Red");
    auto formation = std::make_shared<Formations::cFormation>();
    formation->Name = QStringLiteral("Enemy Group");
    formation->PositionTimeDeleted = clock.AddSeconds(60);
    auto member = std::make_shared<Formations::cFormationMember>();
    member->Unit = ship;
    member->PositionTimeRemoved = clock.AddSeconds(60);
    member->Positions.push_back(std::make_shared<Formations::cFormationPosition>());
    member->Positions.back()->IsCenterPosition = true;
    formation->Members.push_back(member);
    Formations::FormationArray.push_back(formation);
    const QRect nameArea(120, 110, 160, 26);
    Display::ShowSide = QStringLiteral("Blue");
    EXPECT_TRUE(Ink(PaintPass(), nameArea).isNull());
    See(*ship, "Blue", "Unknown");
    EXPECT_FALSE(Ink(PaintPass(), nameArea).isNull());
}

TEST_F(DrawingPass, UnitsJustOffTheMapStillReachIntoIt)
{
    // The unit's point lies 15 pixels left of the map: half its symbol and its whole tag show.
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue", {-21.5, 0});
    ship->TextTags.TrackNum = true;
    const QImage image = PaintPass();
    EXPECT_FALSE(Ink(image, QRect(0, 140, 8, 20)).isNull());
    EXPECT_FALSE(Ink(image, QRect(3, 140, 60, 20)).isNull());
    // Painting only an exposed strip of the map draws what falls in it.
    const QImage strip = Paint([](QPainter& g) {
        g.setClipRect(QRect(0, 145, 400, 10));
        Game::SymbolGenerator::Draw(g);
    });
    EXPECT_FALSE(Ink(strip, QRect(0, 145, 60, 10)).isNull());
}
