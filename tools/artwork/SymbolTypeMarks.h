// The unit types the CWS sheets draw, kind by kind in the order of the game's type lists, each with the label or
// glyph that names it in its cell. Plain data in a header, so the tests can hold it against the game's lists.
#pragma once

#include "SymbolGlyphs.h"

#include <vector>

namespace Artwork {

struct TypeMark {
    const char* name; // the type's name in its kind's list: the column follows this order
    const char* label;
    Glyph glyph = Glyph::None;
};

struct KindMarks {
    int row;
    int firstColumn;
    std::vector<TypeMark> types;
};

// Aircraft, surface units, subsurface units, sonobuoys (after the 13 subsurface types in the same row),
// installations, land formations, vehicles, reference points.
inline const std::vector<KindMarks>& CwsTypeMarks()
{
    static const std::vector<KindMarks> kinds = {
        {0, 0,
         {{"Aircraft", ""},           {"AC Attack", "A"},     {"AC Bomber", "B"},     {"AC Transport", "C"},
          {"AC Command Post", "CP"},  {"AC Fighter", "F"},    {"AC SAR", "SAR"},      {"AC EW", "J"},
          {"AC Tanker", "K"},         {"AC Patrol", "P"},     {"AC Recon", "R"},      {"AC ASW", "S"},
          {"AC AEW", "W"},            {"AC Drone", "UAV"},    {"Helicopter", "H"},    {"Helo ASW", "HS"},
          {"Helo Attack", "HA"},      {"Helo Transport", "HC"}, {"ComAir", "CIV"},    {"Missile", "M"},
          {"Missile AAM", "AA"},     {"Missile ASM", "AS"}, {"Missile SAM", "SA"}, {"Missile SSM", "SS"}}},
        {1, 0,
         {{"Surface Ship", ""},  {"Carrier", "CV"},      {"Battleship", "BB"}, {"Cruiser", "CG"},
          {"Destroyer", "DD"},   {"Frigate", "FF"},      {"Patrol", "PG"},     {"LHD", "LHD"},
          {"Landing Craft", "LC"}, {"Troop Ship", "AP"}, {"Tanker/Oiler", "AO"}, {"Support", "SUP"},
          {"Auxiliary", "AUX"},  {"MCM", "MCM"},         {"Hospital", "", Glyph::Cross}, {"Merchant", "M"},
          {"Fishing", "FV"}}},
        {2, 0,
         {{"Subsurface", ""},
          {"Submarine", "SS"},
          {"Sub Diesel", "D"},
          {"Sub Diesel Attack", "DA"},
          {"Sub Diesel Missile", "DG"},
          {"Sub Diesel Ballistic Missile", "DB"},
          {"Sub Nuclear", "N"},
          {"Sub Nuclear Attack", "NA"},
          {"Sub Nuclear Missile", "NG"},
          {"Sub Nuclear Ballistic Missile", "NB"},
          {"Mine", "", Glyph::Mine},
          {"Torpedo", "", Glyph::Torpedo},
          {"Fish", "", Glyph::Fish}}},
        {2, 13,
         {{"Sonobuoy", "SB"}, {"BT", "BT"},   {"LOFAR", "LF"},         {"RO", "RO"},   {"DIFAR", "DF"},
          {"VLAD", "VL"},     {"DICASS", "DC"}, {"Ambient Noise", "AN"}, {"CASS", "CS"}, {"ADAR", "AD"}}},
        {3, 0,
         {{"Installation", ""}, {"Military", "MIL"}, {"Civilian", "CIV"}, {"Airfield", "AF"}, {"Port", "PT"},
          {"Radar", "RAD"}, {"Communications", "COM"}, {"SSM", "SS"}, {"SAM", "SA"}, {"EW", "EW"}}},
        {4, 0,
         {{"Formation", ""}, {"Infantry", "", Glyph::Infantry}, {"Armor", "", Glyph::Armor}}},
        {5, 0,
         {{"Vehicle", ""}, {"Radar", "RAD"}, {"SSM", "SS"}, {"SAM", "SA"}, {"AAA", "AA"}}},
        {6, 0,
         {{"Reference Point", "", Glyph::Crosshair}, {"Datum", "D"}}},
    };
    return kinds;
}

} // namespace Artwork
