// The six feature lists of a map module: land, borders, depth areas, countries, cities and waters. The own maps
// (Game::Map) and the layered map (NewMap) hold theirs in this one type, so both are emptied and installed by
// the same code; a reading fills a holder of its own off the module state and is moved in whole.
#pragma once

#include <QStringList>
#include <utility>
#include <vector>

namespace Maps {

template <class Land, class Border, class Depth, class Country, class City, class Water>
struct FeatureLists {
    std::vector<Land> LandPolygons;
    std::vector<Border> BorderPolylines;
    std::vector<Depth> DepthPolygons;
    std::vector<Country> Countries;
    std::vector<City> Cities;
    std::vector<Water> Waters;

    // Empties every list, in the order of the map resets; the records go with their lists.
    void Clear()
    {
        LandPolygons.clear();
        Cities.clear();
        Countries.clear();
        Waters.clear();
        BorderPolylines.clear();
        DepthPolygons.clear();
    }

    // Puts a reading's lists in place of these (the rest of the reading is left to its caller).
    void Install(FeatureLists&& reading) { *this = std::move(reading); }
};

} // namespace Maps
