// The convoy builder: a grid of new merchant ships of side Blue, columns abreast and rows astern, with the
// commodore's ship at the head of the middle column where the user placed the map cursor. The ships are plain
// units at the end of the unit list; nothing ties them together afterwards.
#pragma once

#include "model/Unit.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Game::Convoy {

using ShipGrid = std::vector<std::vector<std::weak_ptr<Unit::CSurfaceUnit>>>;

class cConvoy {
public:
    std::int64_t NumColumns = 1;
    std::int64_t NumRows = 1;
    std::int64_t DistBetweenCols = 500; // yards
    std::int64_t DistBetweenRows = 500; // yards
    std::int64_t CommodoreColumn = 1;   // set by the builder
    std::int64_t CommodoreRow = 1;      // not read: the commodore heads row 1
    // The ships built, [column][row] from 1; index 0 stays empty. The unit list owns them.
    ShipGrid ShipArray = ShipGrid(2, ShipGrid::value_type(2));
    std::int64_t Course = 0; // whole degrees
    std::int64_t Speed = 0;  // whole knots

    // The ship at (column, row), or nullptr.
    std::shared_ptr<Unit::CSurfaceUnit> Ship(std::int64_t column, std::int64_t row) const;
};

using ConvoyPtr = std::shared_ptr<cConvoy>;

// Yards to the nautical mile in the convoy's spacing.
inline constexpr double YardsPerMile = 2025;
// The most units a scenario holds: ten times what the program is made to move and draw smoothly.
inline constexpr std::int64_t MostUnitsInScenario = 10000;

// Why the record cannot make a convoy: no column or row, a spacing of 0 or less between columns or rows where
// there are several, or more ships than the scenario can still hold. Nothing when it can.
std::optional<QString> RefuseConvoy(const cConvoy& convoy);

// Builds the ships of the record, appends them to the unit list and announces them. A record that cannot make
// a convoy is refused with a message before anything is built, and so is a convoy with a ship that a save could
// not write (a speed or place too large), the value named; returns whether the convoy was built.
bool BuildConvoy(cConvoy& convoy);

} // namespace Game::Convoy

namespace Game {
// Every convoy record made with the convoy dialog, in order. Nothing reads, clears or saves it.
inline std::vector<Convoy::ConvoyPtr> ConvoyArray;
} // namespace Game
