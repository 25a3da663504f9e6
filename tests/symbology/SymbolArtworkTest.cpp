// The symbol pictures the program ships: sizes, transparency around the frames, frames that tell side and domain,
// and cells that stay apart at the size they are drawn on the map.
#include "model/UnitTypes.h"
#include "shell/Pictures.h"
#include "../../tools/artwork/SymbolTypeMarks.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int Cell = 65;

const QStringList Sides = {"blue", "red", "neutral", "unknown"};
const QStringList Sets = {"color_filled", "color_unfilled", "mono_filled"};

const QImage& Picture(const QString& name)
{
    const QImage* image = Pictures::Get(name);
    if (!image) {
        static const QImage none;
        ADD_FAILURE() << "no picture " << name.toStdString();
        return none;
    }
    return *image;
}

QImage CellOf(const QImage& sheet, int row, int column)
{
    return sheet.copy(column * Cell, row * Cell, Cell, Cell).convertToFormat(QImage::Format_ARGB32);
}

bool IsBlank(const QImage& cell)
{
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (qAlpha(cell.pixel(x, y)) != 0)
                return false;
    return true;
}

// The cell as the map shows it at the default size: 24 pixels on the map background.
QImage OnMap(const QImage& cell, int size = 24)
{
    QImage map(size, size, QImage::Format_ARGB32);
    map.fill(QColor(0x46, 0x46, 0x46));
    QPainter painter(&map);
    painter.drawImage(0, 0, cell.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return map;
}

// Pixels that a viewer sees as different: any channel apart by more than a quarter of its range.
int VisibleDifference(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64 ||
                std::abs(qBlue(p) - qBlue(q)) > 64)
                ++count;
        }
    return count;
}

// Types per sheet row, as many as the game's type lists hold (sonobuoys from column 13 of row 2).
const int TypesInRow[7] = {24, 17, 13 + 10, 10, 3, 5, 2};

} // namespace

TEST(SymbolArtwork, SheetsHaveTheirCellGrids)
{
    for (const QString& set : Sets)
        for (const QString& side : Sides) {
            const QImage& sheet = Picture(side + u'_' + set + QStringLiteral(".png"));
            EXPECT_GE(sheet.width(), 24 * Cell) << side.toStdString() << set.toStdString();
            EXPECT_GE(sheet.height(), 7 * Cell) << side.toStdString() << set.toStdString();
            EXPECT_TRUE(sheet.hasAlphaChannel());
        }
    const QImage& ntds = Picture("modern_ntds_symbols.png");
    EXPECT_EQ(ntds.size(), QSize(780, 520));
    for (const char* name : {"ww2.png", "commodore_port.png", "commodore_starboard.png"})
        EXPECT_EQ(Picture(name).size(), QSize(Cell, Cell)) << name;
}

TEST(SymbolArtwork, EveryTypeHasACellAndTheRestIsTransparent)
{
    for (const QString& set : Sets)
        for (const QString& side : Sides) {
            const QImage& sheet = Picture(side + u'_' + set + QStringLiteral(".png"));
            for (int row = 0; row < 7; ++row)
                for (int column = 0; column < 24; ++column) {
                    const QImage cell = CellOf(sheet, row, column);
                    const bool used = column < TypesInRow[row];
                    EXPECT_EQ(!IsBlank(cell), used) << side.toStdString() << " " << set.toStdString() << " row "
                                                    << row << " column " << column;
                    // The map shows through around the frame.
                    for (const QPoint corner : {QPoint(0, 0), QPoint(64, 0), QPoint(0, 64), QPoint(64, 64)})
                        EXPECT_EQ(qAlpha(cell.pixel(corner)), 0);
                }
        }
}

TEST(SymbolArtwork, TypesOfAKindAreToldApartAtMapSize)
{
    // Carrier, destroyer and submarine first: the pair a player must never confuse.
    const QImage& sheet = Picture("blue_color_filled.png");
    const QImage carrier = OnMap(CellOf(sheet, 1, 1));
    const QImage destroyer = OnMap(CellOf(sheet, 1, 4));
    const QImage submarine = OnMap(CellOf(sheet, 2, 1));
    EXPECT_GE(VisibleDifference(carrier, destroyer), 12);
    EXPECT_GE(VisibleDifference(carrier, submarine), 12);
    EXPECT_GE(VisibleDifference(destroyer, submarine), 12);

    for (const QString& set : Sets)
        for (const QString& side : Sides) {
            const QImage& each = Picture(side + u'_' + set + QStringLiteral(".png"));
            for (int row = 0; row < 7; ++row)
                for (int a = 0; a < TypesInRow[row]; ++a)
                    for (int b = a + 1; b < TypesInRow[row]; ++b) {
                        EXPECT_GE(VisibleDifference(OnMap(CellOf(each, row, a)), OnMap(CellOf(each, row, b))), 4)
                            << side.toStdString() << " " << set.toStdString() << " row " << row << " columns " << a
                            << " and " << b;
                    }
        }
}

TEST(SymbolArtwork, FrameTellsSideAndDomain)
{
    // Down the middle of an unlabelled cell: an air frame has no line below its centre, a subsurface frame none
    // above it, a surface frame both.
    const auto firstInk = [](const QImage& cell, bool fromBottom) {
        for (int i = 0; i < Cell; ++i) {
            const int y = fromBottom ? Cell - 1 - i : i;
            if (qAlpha(cell.pixel(Cell / 2, y)) > 128)
                return y;
        }
        return -1;
    };
    for (const QString& side : Sides) {
        const QImage& sheet = Picture(side + QStringLiteral("_color_unfilled.png"));
        const QImage air = CellOf(sheet, 0, 0), surface = CellOf(sheet, 1, 0), subsurface = CellOf(sheet, 2, 0);
        EXPECT_LT(firstInk(air, true), Cell / 2) << side.toStdString();
        EXPECT_GT(firstInk(surface, true), Cell / 2) << side.toStdString();
        EXPECT_LT(firstInk(surface, false), Cell / 2) << side.toStdString();
        EXPECT_GT(firstInk(subsurface, false), Cell / 2) << side.toStdString();
    }
    // The same type in the four sides' frames looks different, also in the one-colour set.
    for (const QString& set : Sets)
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                const QImage one = OnMap(CellOf(Picture(Sides[a] + u'_' + set + ".png"), 1, 4));
                const QImage other = OnMap(CellOf(Picture(Sides[b] + u'_' + set + ".png"), 1, 4));
                EXPECT_GE(VisibleDifference(one, other), 12) << set.toStdString();
            }
}

TEST(SymbolArtwork, NtdsSheetHasAShapeInEveryCell)
{
    const QImage& ntds = Picture("modern_ntds_symbols.png");
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 12; ++column) {
            const QImage cell = CellOf(ntds, row, column);
            EXPECT_FALSE(IsBlank(cell)) << row << " " << column;
            EXPECT_EQ(qAlpha(cell.pixel(0, 0)), 0);
            if (row % 2 == 1) { // the "X" row of a side differs from its plain row
                EXPECT_GE(VisibleDifference(OnMap(cell), OnMap(CellOf(ntds, row - 1, column))), 4);
            }
        }
}

TEST(SymbolArtwork, Ww2VesselsHeadEastAndTheCommodoreFliesHisMark)
{
    const auto inkRows = [](const QImage& picture, int from, int to) {
        int count = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += qAlpha(picture.pixel(x, y)) > 128;
        return count;
    };
    const QImage ship = Picture("ww2.png").convertToFormat(QImage::Format_ARGB32);
    // A long hull lying left to right through the middle, with the pointed bow on the right.
    EXPECT_EQ(inkRows(ship, 0, 20), 0);
    EXPECT_EQ(inkRows(ship, 45, 65), 0);
    EXPECT_GT(qAlpha(ship.pixel(60, 32)), 128);
    EXPECT_EQ(qAlpha(ship.pixel(62, 27)), 0);
    EXPECT_GT(qAlpha(ship.pixel(5, 27)), 0);

    const QImage port = Picture("commodore_port.png").convertToFormat(QImage::Format_ARGB32);
    const QImage starboard = Picture("commodore_starboard.png").convertToFormat(QImage::Format_ARGB32);
    EXPECT_GT(inkRows(port, 0, 20), 50);
    EXPECT_EQ(inkRows(port, 45, 65), 0);
    EXPECT_EQ(inkRows(starboard, 0, 20), 0);
    EXPECT_GT(inkRows(starboard, 45, 65), 50);
}

// The sheets' columns follow the game's type lists: each kind has exactly as many cells as types.
TEST(SymbolArtwork, SheetRowsHoldOneCellPerTypeOfTheGame)
{
    if (Game::Unit::AirTypes.isEmpty())
        Game::Unit::InitAllTypes();
    const std::pair<int, int> rows[] = {
        {0, int(Game::Unit::AirTypes.size())},
        {1, int(Game::Unit::SurfaceTypes.size())},
        {2, 13 + int(Game::Unit::SonobuoyTypes.size())},
        {3, int(Game::Unit::InstallationTypes.size())},
        {4, int(Game::Unit::LandFormationTypes.size())},
        {5, int(Game::Unit::VehicleTypes.size())},
        {6, int(Game::Unit::ReferencePointTypes.size())},
    };
    EXPECT_EQ(Game::Unit::SubsurfaceTypes.size(), 13);
    const QImage& sheet = Picture("red_color_filled.png");
    for (const auto& [row, types] : rows) {
        int cells = 0;
        for (int column = 0; column < 24; ++column)
            cells += !IsBlank(CellOf(sheet, row, column));
        EXPECT_EQ(cells, types) << "row " << row;
    }
}

// The artwork tool draws its cells in the order of its own copy of the type names; that copy must be the game's.
TEST(SymbolArtwork, ArtworkTypeNamesAreTheGamesInTheirOrder)
{
    if (Game::Unit::AirTypes.isEmpty())
        Game::Unit::InitAllTypes();
    const QStringList* lists[] = {&Game::Unit::AirTypes,          &Game::Unit::SurfaceTypes,
                                  &Game::Unit::SubsurfaceTypes,   &Game::Unit::SonobuoyTypes,
                                  &Game::Unit::InstallationTypes, &Game::Unit::LandFormationTypes,
                                  &Game::Unit::VehicleTypes,      &Game::Unit::ReferencePointTypes};
    const auto& kinds = Artwork::CwsTypeMarks();
    ASSERT_EQ(kinds.size(), std::size(lists));
    for (size_t k = 0; k < kinds.size(); ++k) {
        QStringList names;
        for (const Artwork::TypeMark& type : kinds[k].types)
            names << QString::fromLatin1(type.name);
        EXPECT_EQ(names, *lists[k]) << "kind " << k;
    }
}
