// CWS symbols: the sheet, row and column chosen for each unit and viewer, the cell as drawn on the map, dots,
// sunk units, a missing sheet, and symbol sizes from a damaged settings file.
#include "SymbologyFixture.h"

#include "model/UnitKinds.h"
#include "scenario/GameReset.h"
#include "symbology/CwsSymbols.h"
#include "symbology/SymbolGenerator.h"

#include <QDir>
#include <cmath>

using namespace Testing;
namespace Cws = Game::SymbolGenerator::CwsSymbols;
namespace Display = Game::Display;

namespace {

class CwsSymbols : public SymbologyTest {
protected:
    // Calls the CWS drawing directly for one unit, so neither the unit list nor the generator that
    // walks it takes part. The two tests that need the whole layer call SymbolGenerator::Draw
    // instead.
    QImage DrawUnit(const Game::Unit::UnitPtr& unit) const
    {
        return Paint([&](QPainter& g) { Cws::Draw(g, unit); });
    }
};

} // namespace

TEST_F(CwsSymbols, CellForKindTypeSideAndPerception)
{
    using Sheet = const QImage* (*)();
    // One row gives the viewer, the real unit and what the viewer's record says of it, then the
    // expected cell. The sheet is held as a function, so it is called when the row is compared and
    // not while the table is built.
    struct Case {
        const char* name;
        const char* player;
        const char* shown;
        bool friendSymbols;
        Game::Unit::Kind kind;
        const char* side;
        const char* type;
        const char* seenAs; // record of the side shown: side, or nullptr for no record
        const char* seenType;
        Sheet sheet;        // nullptr: not drawn
        // Cells are 65 pixels square, so top is a row and left a column times 65. The row follows
        // the real kind: a destroyer perceived as a submarine stays in the surface row at 65.
        int top;
        // The column comes from the type the viewer perceives, looked up among the types of the
        // unit's real kind. A type not found there gives -65, one cell left of the sheet, as
        // "Submarine" does for a surface unit; an unlisted sonobuoy type gives column 12 instead.
        int left;           // as GetUnitType gives it
    };
    using K = Game::Unit::Kind;
    const Case cases[] = {
        {"referee sees a red attack helicopter", "Referee", "All", false, K::Air, "Red", "Helo Attack", nullptr, "",
         Pictures::red_color_filled, 0, 65 * 16},
        {"blue player sees a submarine as an unknown torpedo", "Blue", "Blue", false, K::Subsurface, "Red",
         "Submarine", "Unknown", "Torpedo", Pictures::unknown_color_filled, 130, 65 * 11},
        {"installation of a type not in its list", "Referee", "All", false, K::Installation, "Blue", "Datum",
         nullptr, "", Pictures::blue_color_filled, 195, -65},
        {"surface unit perceived as a submarine", "Referee", "Blue", false, K::Surface, "Red", "Destroyer", "Red",
         "Submarine", Pictures::red_color_filled, 65, -65},
        {"neutral reference point without a record", "Blue", "Blue", false, K::ReferencePoint, "Neutral", "Datum",
         nullptr, "", Pictures::neutral_color_filled, 390, 65},
        {"red player, friend symbols: own unit", "Red", "Red", true, K::Surface, "Red", "Carrier", nullptr, "",
         Pictures::blue_color_filled, 65, 65},
        {"red player, friend symbols: blue seen as blue", "Red", "Red", true, K::Surface, "Blue", "Carrier", "Blue",
         "Carrier", Pictures::red_color_filled, 65, 65},
        {"red player, friend symbols: blue seen as unknown", "Red", "Red", true, K::Surface, "Blue", "Carrier",
         "Unknown", "Carrier", Pictures::unknown_color_filled, 65, 65},
        {"red player without friend symbols", "Red", "Red", false, K::Surface, "Blue", "Carrier", "Blue", "Carrier",
         Pictures::blue_color_filled, 65, 65},
        {"referee showing red with friend symbols: red unit", "Referee", "Red", true, K::Surface, "Red", "Frigate",
         nullptr, "", Pictures::red_color_filled, 65, 65 * 5},
        {"referee showing red with friend symbols: blue seen as blue", "Referee", "Red", true, K::Surface, "Blue",
         "Frigate", "Blue", "Frigate", Pictures::red_color_filled, 65, 65 * 5},
        {"no record in force", "Referee", "Blue", false, K::Surface, "Red", "Frigate", nullptr, "", nullptr, 65, 0},
        // A record read with a side outside the four is drawn as its panel shows it: unknown.
        {"blue player sees red through a record of no known side", "Blue", "Blue", false, K::Surface, "Red",
         "Frigate", "Hostile", "Frigate", Pictures::unknown_color_filled, 65, 65 * 5},
        {"a record of no side at all", "Referee", "Red", false, K::Surface, "Blue", "Frigate", "", "Frigate",
         Pictures::unknown_color_filled, 65, 65 * 5},
        {"red player, friend symbols: a record of no known side", "Red", "Red", true, K::Surface, "Blue", "Frigate",
         "Hostile", "Frigate", Pictures::unknown_color_filled, 65, 65 * 5},
        {"a record's side in lower case", "Blue", "Blue", false, K::Surface, "Red", "Frigate", "red", "Frigate",
         Pictures::red_color_filled, 65, 65 * 5},
        {"sonobuoy", "Referee", "All", false, K::Sonobuoy, "Blue", "LOFAR", nullptr, "", Pictures::blue_color_filled,
         130, 65 * 15},
        {"sonobuoy of no listed type", "Referee", "All", false, K::Sonobuoy, "Blue", "Gadget", nullptr, "",
         Pictures::blue_color_filled, 130, 65 * 12},
        {"type in another letter case", "Referee", "All", false, K::Vehicle, "Blue", "sam", nullptr, "",
         Pictures::blue_color_filled, 325, 65 * 3},
        {"land formation", "Referee", "All", false, K::LandFormation, "Unknown", "Armor", nullptr, "",
         Pictures::unknown_color_filled, 260, 65 * 2},
    };
    for (const Case& c : cases) {
        // Each row starts from a cleared scenario, so a unit or record of the row before cannot
        // answer for this one. The viewer settings are assigned after the clearing and hold
        // whatever it resets.
        Game::ClearScenario();
        Game::Status::PlayerSide = QString::fromLatin1(c.player);
        Display::ShowSide = QString::fromLatin1(c.shown);
        Display::UseFriendSymbols = c.friendSymbols;
        const Game::Unit::UnitPtr unit = Game::Unit::MakeUnit(c.kind);
        unit->Side = QString::fromLatin1(c.side);
        unit->UnitType = QString::fromLatin1(c.type);
        // An empty string is not a null pointer: the row with seenAs "" still gets a record, one
        // with an empty side, and expects the unknown sheet, while nullptr leaves the unit without
        // a record.
        if (c.seenAs)
            See(*unit, c.shown, c.seenAs, c.seenType);
        // Compares pointers, not pixels, so the picture function has to hand out the same image
        // object on each call.
        EXPECT_EQ(Cws::GetSymbolSet(unit), c.sheet ? c.sheet() : nullptr) << c.name;
        // The row is checked even where no sheet is expected, because it depends on the kind and
        // not on the viewer's record.
        EXPECT_EQ(Cws::GetDomain(*unit), c.top) << c.name;
        // Without a sheet there is no cell to cut, and the 0 given as left in such a row is a
        // filler.
        if (c.sheet) {
            EXPECT_EQ(Cws::GetUnitType(unit), c.left) << c.name;
        }
    }
    // Unlisted types and unknown sides are ordinary input here: they must choose their cell
    // without writing to the log.
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();

    // The other two sets cut from their own sheets.
    auto ship = Add<Game::Unit::CSurfaceUnit>("Neutral");
    // Set again so that the checks below do not lean on whichever row happens to stand last in the
    // table.
    Game::Status::PlayerSide = QStringLiteral("Referee");
    Display::ShowSide = QStringLiteral("All");
    Game::CurrentSymbolSet = 1;
    EXPECT_EQ(Cws::GetSymbolSet(ship), Pictures::neutral_color_unfilled());
    Game::CurrentSymbolSet = 2;
    EXPECT_EQ(Cws::GetSymbolSet(ship), Pictures::neutral_mono_filled());
}

TEST_F(CwsSymbols, CellDrawnAtSymbolSizeCentredOnTheUnit)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue", {0, 0}, "Destroyer");
    const QImage image = DrawUnit(ship);
    // What the player should see: the sheet's destroyer cell, 24 pixels across, centred on (200, 150).
    QImage expected(Width, Height, QImage::Format_ARGB32);
    expected.fill(Background());
    {
        QPainter p(&expected);
        // The destroyer is column 4 of the surface row, so its cell starts at x = 260, y = 65.
        const QImage cell = Pictures::blue_color_filled()->copy(65 * 4, 65, 65, 65);
        // Half of 24 is 12, which puts the top left corner at (200 - 12, 150 - 12) = (188, 138).
        p.drawImage(188, 138, cell.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    int off = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const QColor a = Color(image, x, y), b = Color(expected, x, y);
            // The comparison binds looser than the sums, so a pixel adds 1 when its three channel
            // differences total more than 30, and 0 otherwise.
            off += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 30;
        }
    EXPECT_LE(off, 6);
    // The ink grown by one pixel must cover 22 by 22, so it reaches to within two pixels of each
    // edge of the 24 pixel cell. The next check sets the outer limit.
    EXPECT_TRUE(Ink(image).adjusted(-1, -1, 1, 1).contains(QRect(189, 139, 22, 22)));
    EXPECT_TRUE(QRect(188, 138, 24, 24).contains(Ink(image)));

    // Twice the size at the enlarged size and scale 1.5: 48 pixels.
    Display::SymbolSize = 32;
    Display::SymbolScale = 1.5;
    // 32 * 1.5 = 48, and half of that is 24, so the box starts at (176, 126). The width check
    // after it rules out a symbol left at 32 or 24, which would also fit inside this box.
    EXPECT_TRUE(QRect(176, 126, 48, 48).contains(Ink(DrawUnit(ship))));
    EXPECT_GT(Ink(DrawUnit(ship)).width(), 40);
}

TEST_F(CwsSymbols, SymbolSizeAndScaleFromADamagedFileTakeTheNearestValue)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue");
    // The bounds of the ink stand for the drawn size. Both settings are global and keep their
    // values after the call, so each call sets the pair.
    const auto inkWith = [&](int size, double scale) {
        Display::SymbolSize = size;
        Display::SymbolScale = scale;
        return Ink(DrawUnit(ship));
    };
    EXPECT_EQ(inkWith(20, 1.0), inkWith(24, 1.0));
    EXPECT_EQ(inkWith(1000, 1.0), inkWith(32, 1.0));
    // Sizes beyond either end stop at the end: -5 draws as 8 and 1000 as 32.
    EXPECT_EQ(inkWith(-5, 1.0), inkWith(8, 1.0));
    EXPECT_EQ(inkWith(24, 1.3), inkWith(24, 1.5));
    EXPECT_EQ(inkWith(24, 9.0), inkWith(24, 2.0));
    // NaN compares false with every number, so no scale is nearest to it; the expected result is
    // scale 1.
    EXPECT_EQ(inkWith(24, std::nan("")), inkWith(24, 1.0));
    // Two empty rectangles would also be equal, so this makes sure that the first comparison was
    // between real symbols.
    EXPECT_FALSE(inkWith(20, 1.0).isNull());
}

TEST_F(CwsSymbols, DotsAtTheSmallestSize)
{
    Display::SymbolSize = 8;
    Display::SymbolScale = 1.5;
    auto point = Add<Game::Unit::CReferencePoint>("Blue");
    const QImage image = DrawUnit(point);
    EXPECT_EQ(Color(image, 200, 150), QColor(Qt::white));
    const QRect ink = Ink(image);
    // 8 * 1.5 = 12 pixels across, centred on (200, 150). The two checks below allow one pixel to
    // be lost to the soft edge of the dot.
    EXPECT_TRUE(QRect(194, 144, 12, 12).contains(ink));
    EXPECT_GE(ink.width(), 11);
    EXPECT_GE(ink.height(), 11);

    // Other kinds take their unit colour; a unit shown as sunk after its deletion is drawn at half strength.
    Game::UnitArray.clear();
    auto ship = Add<Game::Unit::CSurfaceUnit>("Red");
    EXPECT_EQ(Color(DrawUnit(ship), 200, 150), Game::Display::Colors::RedForColor.ToQColor());
    ship->PositionTimeDeleted = clock.AddSeconds(-10);
    ship->ShowSunk = true;
    const QColor half = Color(DrawUnit(ship), 200, 150);
    const QColor red = Game::Display::Colors::RedForColor.ToQColor();
    // Half strength is the mean of the unit colour and the background, channel by channel; the 3
    // allows for rounding in the blend.
    EXPECT_NEAR(half.red(), (red.red() + Background().red()) / 2, 3);
    EXPECT_NEAR(half.blue(), (red.blue() + Background().blue()) / 2, 3);
}

TEST_F(CwsSymbols, UnitShownAsSunkIsDrawnAtHalfStrength)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue");
    // The live colour under the centre is the reference for both later checks, so no colour of the
    // sheet has to be written into the test.
    const QColor live = Color(DrawUnit(ship), 200, 150);
    ship->ShowSunk = true; // a live unit stays opaque
    EXPECT_EQ(Color(DrawUnit(ship), 200, 150), live);
    // Only now are both conditions met, the flag and a deletion time already past. The position
    // and the picture are unchanged, so the difference in colour comes from the fading alone.
    ship->PositionTimeDeleted = clock.AddSeconds(-1);
    const QColor sunk = Color(DrawUnit(ship), 200, 150);
    EXPECT_NEAR(sunk.red(), (live.red() + Background().red()) / 2, 3);
    EXPECT_NEAR(sunk.green(), (live.green() + Background().green()) / 2, 3);
}

TEST_F(CwsSymbols, MissingSheetIsReportedOnceAndNotLookedForAgain)
{
    const std::pair<int, const char*> sets[] = {
        {0, "blue_color_filled.png"}, {3, "modern_ntds_symbols.png"}, {4, "ww2.png"}};
    // Fifty units on a grid of ten by five, with i / 10 as a whole division: unit 23 stands at (3,
    // 2). A report per unit would show up as fifty messages.
    for (int i = 0; i < 50; ++i)
        Add<Game::Unit::CSurfaceUnit>("Blue", {double(i % 10), double(i / 10)});
    for (const auto& [set, file] : sets) {
        Testing::TempHome empty;
        // The empty folder must be in place before the set is first drawn, since that is when the
        // sheet is looked for.
        Pictures::SetFolder(empty.Path());
        Game::CurrentSymbolSet = set;
        const int before = LogSize();
        const QImage first = Paint([](QPainter& g) { Game::SymbolGenerator::Draw(g); });
        QDir(empty.Path()).removeRecursively(); // were it looked for again, the folder is gone
        Paint([](QPainter& g) { Game::SymbolGenerator::Draw(g); });
        // The real folder is put back in each round, so that later tests find their sheets.
        Pictures::SetFolder(QStringLiteral(KORVANE_PICTURE_DIR));
        EXPECT_TRUE(Ink(first).isNull()) << set;
        // The whole list is compared, so two paints of fifty units may leave this one message and
        // no other.
        EXPECT_EQ(LogMessagesSince(before), QStringList{QStringLiteral("Could not open the picture ") + file}) << set;
    }
}

TEST_F(CwsSymbols, SharpOnAHighDensityScreen)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue", {0, 0}, "Destroyer");
    ship->TextTags.TrackNum = true;
    // Paints the layer on a canvas with ratio device pixels to each logical one, then returns it
    // with the ratio set back to 1, so that the checks can address device pixels directly.
    const auto paint = [&](qreal ratio) {
        QImage image(int(Width * ratio), int(Height * ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Background());
        QPainter g(&image);
        Game::SymbolGenerator::Draw(g);
        // The painter has to let go of the image before it is converted.
        g.end();
        QImage plain = image.convertToFormat(QImage::Format_ARGB32);
        plain.setDevicePixelRatio(1);
        return plain;
    };
    const QImage dense = paint(2);
    // The destroyer cell at 48 device pixels, as sharp as the sheet scaled straight to that size.
    const QImage cell = Pictures::blue_color_filled()->copy(65 * 4, 65, 65, 65).scaled(
        48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int off = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // The logical corner (188, 138) lies at (376, 276) when the ratio is 2.
            const QColor drawn = Color(dense, 376 + x, 276 + y);
            const QColor sheet = QColor::fromRgba(cell.pixel(x, y));
            // Partly transparent pixels are mixed with the background on the canvas and would
            // differ from the sheet, so just the opaque ones are compared.
            if (sheet.alpha() == 255)
                off += std::abs(drawn.red() - sheet.red()) + std::abs(drawn.blue() - sheet.blue()) > 40;
        }
    EXPECT_LE(off, 12);
    // The tag's letters are twice as tall in device pixels.
    const QRect tag = Ink(dense, QRect(430, 250, 200, 100));
    // The same logical area, right of the symbol, as in the dense image: each number is half of
    // the one above.
    const QRect plainTag = Ink(paint(1), QRect(215, 125, 100, 50));
    EXPECT_NEAR(tag.height(), 2 * plainTag.height(), 2);
}
