// NTDS cells by shown side and own type; WW2 ship pictures turned to their course, the commodore's two pictures,
// and dots for the kinds that have no picture.
#include "SymbologyFixture.h"

#include "model/UnitKinds.h"
#include "scenario/GameReset.h"
#include "symbology/PaintContext.h"
#include "symbology/Symbols.h"
#include "symbology/WW2Symbols.h"

using namespace Testing;
namespace Display = Game::Display;
namespace Symbols = Game::SymbolGenerator::Symbols;
namespace WW2 = Game::SymbolGenerator::WW2Symbols;
using K = Game::Unit::Kind;

TEST_F(SymbologyTest, NtdsCellBySideShownAndOwnType)
{
    struct Case {
        const char* shown;
        K kind;
        const char* side;
        const char* idNum;
        const char* type;
        const char* seenAs;
        int row; // -1: nothing drawn
        int column;
    };
    const Case cases[] = {
        {"All", K::Surface, "Red", "S001", "Destroyer", nullptr, 2, 1},
        {"All", K::Surface, "Red", "S001x", "Destroyer", nullptr, 3, 1},
        {"All", K::Surface, "Red", "S001X", "Carrier", nullptr, 3, 0},
        {"All", K::Air, "Blue", "A002", "Helo ASW", nullptr, 0, 2},
        {"All", K::Air, "Blue", "A002", "Helicopter", nullptr, 0, 3},
        {"All", K::Air, "Blue", "A002", "Missile SAM", nullptr, 0, 4},
        {"All", K::Subsurface, "Neutral", "U003", "Mine", nullptr, 4, 5},
        {"All", K::Subsurface, "Neutral", "U003", "Fish", nullptr, 4, 5},
        {"All", K::Subsurface, "Neutral", "U003", "Torpedo", nullptr, 4, 6},
        {"All", K::Sonobuoy, "Blue", "B004", "RO", nullptr, 0, 0},
        {"All", K::Sonobuoy, "Blue", "B004", "DIFAR", nullptr, 0, 9},
        {"All", K::Sonobuoy, "Blue", "B004", "DICASS", nullptr, 0, 10},
        {"All", K::LandFormation, "Blue", "L005", "Armor", nullptr, 0, 0},
        {"All", K::Vehicle, "Blue", "V006", "SAM", nullptr, 0, 0},
        {"All", K::Installation, "Unknown", "I007", "Airfield", nullptr, 6, 8},
        {"All", K::Installation, "Unknown", "I007", "Port", nullptr, 6, 7},
        {"All", K::Surface, "Green", "S008", "Frigate", nullptr, 0, 1},
        // The side follows the record, the category the unit's own type.
        {"Blue", K::Subsurface, "Red", "U009", "Torpedo", "Unknown", 6, 6},
        {"Blue", K::Subsurface, "Red", "U009", "Torpedo", nullptr, -1, 6},
        {"Blue", K::Subsurface, "Red", "U009", "Torpedo", "Hostile", 6, 6}, // a record of no known side: unknown
        {"Blue", K::ReferencePoint, "Neutral", "R010", "Datum", nullptr, 4, 11},
        {"Red", K::ReferencePoint, "Neutral", "R010", "Datum", nullptr, 4, 11},
        {"Blue", K::Surface, "Blue", "S011", "Frigate", nullptr, 0, 1},
    };
    for (const Case& c : cases) {
        Game::ClearScenario();
        Display::ShowSide = QString::fromLatin1(c.shown);
        const Game::Unit::UnitPtr unit = Game::Unit::MakeUnit(c.kind);
        unit->Side = QString::fromLatin1(c.side);
        unit->IdNum = QString::fromLatin1(c.idNum);
        unit->UnitType = QString::fromLatin1(c.type);
        if (c.seenAs)
            See(*unit, c.shown, c.seenAs, "Submarine");
        const auto context = Game::SymbolGenerator::PaintContext::Current();
        const Game::SymbolGenerator::UnitView view(unit, context);
        EXPECT_EQ(Symbols::NtdsRow(view), c.row) << c.idNum << " " << c.type;
        EXPECT_EQ(Symbols::NtdsColumn(*unit), c.column) << c.idNum << " " << c.type;
    }
}

TEST_F(SymbologyTest, NtdsDrawsItsCellOrItsDot)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Red", {0, 0}, "Destroyer");
    const auto draw = [&] { return Paint([&](QPainter& g) { Symbols::DrawUnitNtds(g, ship); }); };
    const QImage cell = draw();
    EXPECT_TRUE(QRect(188, 138, 24, 24).contains(Ink(cell)));
    EXPECT_GT(CountColor(cell, Game::Display::Colors::RedForColor.ToQColor(), {}, 60), 20);

    // No record of another side's unit: nothing drawn, nothing logged.
    Display::ShowSide = QStringLiteral("Blue");
    EXPECT_TRUE(Ink(draw()).isNull());
    EXPECT_TRUE(Logged().isEmpty());

    // Dots: the unit colour for reference points too, always opaque.
    Display::ShowSide = QStringLiteral("All");
    Display::SymbolSize = 8;
    auto point = Add<Game::Unit::CReferencePoint>("Blue", {5, 0});
    point->PositionTimeDeleted = clock.AddSeconds(-1);
    point->ShowSunk = true;
    const QImage dots = Paint([&](QPainter& g) { Symbols::DrawUnitNtds(g, point); });
    EXPECT_EQ(Color(dots, 250, 150), Game::Display::Colors::BlueForColor.ToQColor());
}

TEST_F(SymbologyTest, Ww2ShipsTurnToTheirCourse)
{
    Game::CurrentSymbolSet = 4;
    Display::SymbolSize = 32;
    Display::SymbolScale = 2.0; // 64 pixels: the hull is easy to find
    auto ship = Add<Game::Unit::CSurfaceUnit>("Red", {0, 0}, "Merchant");
    const auto draw = [&](double course) {
        ship->Course = course;
        return Paint([&](QPainter& g) { WW2::Draw(g, ship); });
    };
    // Heading east the hull lies across the picture; on course 45 it points up and to the right.
    const QRect east = Ink(draw(90));
    EXPECT_GT(east.width(), 2 * east.height());
    const QImage northEast = draw(45);
    EXPECT_FALSE(IsBackground(northEast, 200 + 20, 150 - 20));
    EXPECT_TRUE(IsBackground(northEast, 200 + 20, 150 + 20));
    const QRect north = Ink(draw(0));
    EXPECT_GT(north.height(), 2 * north.width());

    // Red and Blue ships on one course look alike.
    const QImage red = draw(120);
    ship->Side = QStringLiteral("Blue");
    EXPECT_EQ(draw(120), red);
}

TEST_F(SymbologyTest, Ww2CommodoreFliesHisPennantOnTheUpperSide)
{
    Display::SymbolSize = 32;
    Display::SymbolScale = 2.0;
    auto commodore = Add<Game::Unit::CSurfaceUnit>("Blue");
    commodore->IsCommodore = true;
    const QColor pennant(200, 30, 30);
    const auto redPixels = [&](double course, QRect area) {
        commodore->Course = course;
        const QImage image = Paint([&](QPainter& g) { WW2::Draw(g, commodore); });
        return CountColor(image, pennant, area, 40);
    };
    const QRect left(168, 118, 32, 64), right(200, 118, 32, 64), above(168, 118, 64, 32);
    // Course 180: the port picture turned a quarter clockwise puts the pennant to the right (the ship's port).
    EXPECT_GT(redPixels(180, right), 10);
    EXPECT_EQ(redPixels(180, left), 0);
    // Course 180.5: the starboard picture, pennant to the left.
    EXPECT_GT(redPixels(180.5, left), 10);
    EXPECT_EQ(redPixels(180.5, right), 0);
    // Course 270: the starboard picture turned half round, pennant above.
    EXPECT_GT(redPixels(270, above), 10);
    EXPECT_GT(redPixels(90, above), 10);
}

TEST_F(SymbologyTest, Ww2UnitsWithoutAPictureAreDotsWithoutALogLine)
{
    Game::CurrentSymbolSet = 4;
    auto aircraft = Add<Game::Unit::CAirUnit>("Red", {-5, 0});
    auto point = Add<Game::Unit::CReferencePoint>("Blue", {5, 0});
    for (int i = 0; i < 3; ++i) {
        const QImage image = Paint([&](QPainter& g) {
            WW2::Draw(g, aircraft);
            WW2::Draw(g, point);
        });
        EXPECT_EQ(Color(image, 150, 150), Game::Display::Colors::RedForColor.ToQColor());
        EXPECT_EQ(Color(image, 250, 150), QColor(Qt::white));
        EXPECT_LE(Ink(image, QRect(100, 100, 100, 100)).width(), 8);
    }
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();

    // At the size "Dots" every kind is a dot, a ship too, in its unit colour.
    Display::SymbolSize = 8;
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue", {0, 5});
    const QImage dots = Paint([&](QPainter& g) { WW2::Draw(g, ship); });
    EXPECT_EQ(Color(dots, 200, 100), Game::Display::Colors::BlueForColor.ToQColor());
}
