// The convoy builder: the ships are made row by row, then laid out from the commodore's ship.
#include "movement/Convoy.h"

#include "model/Edits.h"
#include "model/Game.h"
#include "model/RangeBearing.h"
#include "model/UnitPlacement.h"
#include "model/WritableValues.h"
#include "shell/Failure.h"
#include "shell/WindowMainLink.h"

#include <cmath>

namespace Game::Convoy {
namespace {

// Whole degrees within 0 to 360, as the layout counts them.
std::int64_t Port(std::int64_t course)
{
    const std::int64_t p = course - 90;
    return p < 0 ? p + 360 : p;
}
std::int64_t Starboard(std::int64_t course)
{
    const std::int64_t s = course + 90;
    return s > 360 ? s - 360 : s;
}
std::int64_t Astern(std::int64_t course)
{
    const std::int64_t a = course - 180;
    return a < 0 ? a + 360 : a;
}

QPointF AtBearing(QPointF from, double degrees, double miles)
{
    const double angle = DegreesToRadians(degrees);
    return QPointF(from.x() + std::sin(angle) * miles, from.y() + std::cos(angle) * miles);
}

std::shared_ptr<Unit::CSurfaceUnit> MakeShip(const cConvoy& convoy, std::int64_t column, std::int64_t row,
                                              bool commodore)
{
    auto ship = std::make_shared<Unit::CSurfaceUnit>();
    ship->Side = QStringLiteral("Blue");
    ship->IsInConvoy = true;
    ship->ConvoyColumn = column;
    ship->ConvoyRow = row;
    ship->UnitType = QStringLiteral("Merchant");
    ship->TextTags.TrackNum = false;
    ship->Course = double(convoy.Course);
    ship->Speed = double(convoy.Speed);
    if (commodore) {
        ship->IsCommodore = true;
        ship->TextTags.AdditionalText = QStringLiteral("COMMODORE");
    }
    return ship;
}

// Why a ship of the convoy could not be saved, naming its place and value; nothing when every one can.
std::optional<QString> RefuseShips(const std::vector<std::shared_ptr<Unit::CSurfaceUnit>>& ships)
{
    for (const auto& ship : ships)
        if (const std::optional<Unit::UnwritableValue> value = Unit::FirstUnwritable(*ship))
            return QStringLiteral("The convoy cannot be made: for the ship of column %1, row %2, %3.")
                .arg(ship->ConvoyColumn)
                .arg(ship->ConvoyRow)
                .arg(Unit::Describe(*value));
    return std::nullopt;
}

} // namespace

std::shared_ptr<Unit::CSurfaceUnit> cConvoy::Ship(std::int64_t column, std::int64_t row) const
{
    if (column < 0 || row < 0 || column >= std::int64_t(ShipArray.size()))
        return nullptr;
    const auto& cells = ShipArray[std::size_t(column)];
    if (row >= std::int64_t(cells.size()))
        return nullptr;
    return cells[std::size_t(row)].lock();
}

std::optional<QString> RefuseConvoy(const cConvoy& convoy)
{
    if (convoy.NumColumns < 1 || convoy.NumRows < 1)
        return QStringLiteral("A convoy needs at least one column and one row.");
    if (convoy.NumColumns > 1 && convoy.DistBetweenCols < 1)
        return QStringLiteral("The space between columns must be at least 1 yard.");
    if (convoy.NumRows > 1 && convoy.DistBetweenRows < 1)
        return QStringLiteral("The space between rows must be at least 1 yard.");
    // Columns and rows are each below the limit first, so their product cannot overflow.
    const std::int64_t room = MostUnitsInScenario - std::int64_t(UnitArray.size());
    if (convoy.NumColumns > room || convoy.NumRows > room || convoy.NumColumns * convoy.NumRows > room)
        return QStringLiteral("A convoy of that size is more than the scenario can hold: at most %1 more ships.")
            .arg(std::max<std::int64_t>(room, 0));
    return std::nullopt;
}

bool BuildConvoy(cConvoy& convoy)
{
    if (const auto refusal = RefuseConvoy(convoy)) {
        Shell::WindowMain().ShowMessage(*refusal);
        return false;
    }
    return Shell::Guarded("Game.Convoy.BuildConvoy", [&] {
        const std::int64_t columns = convoy.NumColumns, rows = convoy.NumRows;
        // Half of the columns, a half rounded away from zero: 1 or 2 give 1, 3 or 4 give 2.
        const std::int64_t centre = std::llround(double(columns) / 2);
        convoy.CommodoreColumn = centre;
        // Taken once, before any ship is made: the commodore stands where the user placed the cursor.
        const std::optional<QPointF> cursor = Unit::TakeCursorPoint();

        convoy.ShipArray.assign(std::size_t(columns + 1), ShipGrid::value_type(std::size_t(rows + 1)));
        std::vector<std::shared_ptr<Unit::CSurfaceUnit>> ships;
        ships.reserve(std::size_t(columns * rows));
        std::shared_ptr<Unit::CSurfaceUnit> commodore;
        for (std::int64_t r = 1; r <= rows; ++r) {
            for (std::int64_t c = 1; c <= columns; ++c) {
                auto ship = MakeShip(convoy, c, r, c == centre && r == 1);
                if (ship->IsCommodore)
                    commodore = ship;
                convoy.ShipArray[std::size_t(c)][std::size_t(r)] = ship;
                ships.push_back(std::move(ship));
            }
        }
        Unit::PlaceNewUnit(*commodore, cursor);

        const double columnSpace = double(convoy.DistBetweenCols) / YardsPerMile;
        const double rowSpace = double(convoy.DistBetweenRows) / YardsPerMile;
        const auto port = double(Port(convoy.Course)), starboard = double(Starboard(convoy.Course));
        const auto astern = double(Astern(convoy.Course));
        for (std::int64_t r = 1; r <= rows; ++r) {
            for (std::int64_t c = 1; c <= columns; ++c) {
                auto ship = convoy.Ship(c, r);
                if (ship == commodore)
                    continue;
                if (r == 1)
                    ship->Location = AtBearing(commodore->Location, c < centre ? port : starboard,
                                               std::fabs(double(c - centre) * columnSpace));
                else
                    ship->Location = AtBearing(convoy.Ship(c, 1)->Location, astern, double(r - 1) * rowSpace);
            }
        }
        // Listed only when all stand in place and could be saved, so a failure leaves no half-built convoy in the
        // scenario.
        if (const std::optional<QString> refusal = RefuseShips(ships)) {
            Shell::ShowAndLog(*refusal);
            return false;
        }
        UnitArray.insert(UnitArray.end(), ships.begin(), ships.end());
        MarkEdited(nullptr);
        return true;
    }, false);
}

} // namespace Game::Convoy
