// The twelve CWS sheets: four sides in three inks (colour filled, colour unfilled, mono filled). A row is a unit
// kind, a column one of its types in the order of the game's type lists; each cell is the side's frame for the
// kind with a short label or glyph naming the type. Cells of no type stay transparent.
#include "Artwork.h"
#include "SymbolFrames.h"

#include <vector>

namespace Artwork {
namespace {

using namespace Frames;

// Wide enough for the longest type list (aircraft, 24 types); one row per unit kind, sonobuoys sharing one.
constexpr int SheetColumns = 24;
constexpr int SheetRows = 7;

struct TypeMark {
    const char* name; // the type's name in its kind's list: the column follows this order
    const char* label;
    Glyph glyph = Glyph::None;
};

struct Row {
    int row;
    int firstColumn;
    Domain domain;
    double scale;
    Decoration decoration;
    std::vector<TypeMark> types;
};

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        {0, 0, Domain::Air, 1.0, Decoration::None,
         {{"Aircraft", ""},           {"AC Attack", "A"},     {"AC Bomber", "B"},     {"AC Transport", "C"},
          {"AC Command Post", "CP"},  {"AC Fighter", "F"},    {"AC SAR", "SAR"},      {"AC EW", "J"},
          {"AC Tanker", "K"},         {"AC Patrol", "P"},     {"AC Recon", "R"},      {"AC ASW", "S"},
          {"AC AEW", "W"},            {"AC Drone", "UAV"},    {"Helicopter", "H"},    {"Helo ASW", "HS"},
          {"Helo Attack", "HA"},      {"Helo Transport", "HC"}, {"ComAir", "CIV"},    {"Missile", "M"},
          {"Missile AAM", "AA"},     {"Missile ASM", "AS"}, {"Missile SAM", "SA"}, {"Missile SSM", "SS"}}},
        {1, 0, Domain::Surface, 1.0, Decoration::None,
         {{"Surface Ship", ""},  {"Carrier", "CV"},      {"Battleship", "BB"}, {"Cruiser", "CG"},
          {"Destroyer", "DD"},   {"Frigate", "FF"},      {"Patrol", "PG"},     {"LHD", "LHD"},
          {"Landing Craft", "LC"}, {"Troop Ship", "AP"}, {"Tanker/Oiler", "AO"}, {"Support", "SUP"},
          {"Auxiliary", "AUX"},  {"MCM", "MCM"},         {"Hospital", "", Glyph::Cross}, {"Merchant", "M"},
          {"Fishing", "FV"}}},
        {2, 0, Domain::Subsurface, 1.0, Decoration::None,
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
        // Sonobuoys follow the 13 subsurface types in the same row, in a smaller frame.
        {2, 13, Domain::Subsurface, 0.9, Decoration::None,
         {{"Sonobuoy", "SB"}, {"BT", "BT"},   {"LOFAR", "LF"},         {"RO", "RO"},   {"DIFAR", "DF"},
          {"VLAD", "VL"},     {"DICASS", "DC"}, {"Ambient Noise", "AN"}, {"CASS", "CS"}, {"ADAR", "AD"}}},
        {3, 0, Domain::Land, 0.85, Decoration::InstallationBar,
         {{"Installation", ""}, {"Military", "MIL"}, {"Civilian", "CIV"}, {"Airfield", "AF"}, {"Port", "PT"},
          {"Radar", "RAD"}, {"Communications", "COM"}, {"SSM", "SS"}, {"SAM", "SA"}, {"EW", "EW"}}},
        {4, 0, Domain::Land, 1.0, Decoration::None,
         {{"Formation", ""}, {"Infantry", "", Glyph::Infantry}, {"Armor", "", Glyph::Armor}}},
        {5, 0, Domain::Land, 0.86, Decoration::Wheels,
         {{"Vehicle", ""}, {"Radar", "RAD"}, {"SSM", "SS"}, {"SAM", "SA"}, {"AAA", "AA"}}},
        {6, 0, Domain::Surface, 0.8, Decoration::None,
         {{"Reference Point", "", Glyph::Crosshair}, {"Datum", "D"}}},
    };
    return rows;
}

enum class Set { ColorFilled, ColorUnfilled, MonoFilled };

Ink InkOf(Set set, Side side)
{
    Ink ink;
    switch (set) {
    case Set::ColorFilled:
        ink.fill = SideColor(side);
        ink.line = ink.mark = Qt::black;
        break;
    case Set::ColorUnfilled:
        ink.line = ink.mark = SideColor(side);
        ink.width = 4.5;
        break;
    case Set::MonoFilled:
        ink.fill = QColor(236, 236, 236);
        ink.line = ink.mark = Qt::black;
        break;
    }
    return ink;
}

void PaintSheet(QPainter& painter, Set set, Side side)
{
    const Ink ink = InkOf(set, side);
    for (const Row& row : Rows()) {
        for (size_t i = 0; i < row.types.size(); ++i) {
            painter.save();
            painter.translate(Cell * (row.firstColumn + int(i)), Cell * row.row);
            const TypeMark& type = row.types[i];
            PaintSymbolCell(painter, side,
                            {row.domain, row.scale, row.decoration, type.glyph, QString::fromLatin1(type.label)},
                            ink);
            painter.restore();
        }
    }
}

} // namespace

bool DrawSymbolSheets(const QString& folder)
{
    const std::pair<Side, const char*> sides[] = {
        {Side::Friend, "blue"}, {Side::Hostile, "red"}, {Side::Neutral, "neutral"}, {Side::Unknown, "unknown"}};
    const std::pair<Set, const char*> sets[] = {
        {Set::ColorFilled, "color_filled"}, {Set::ColorUnfilled, "color_unfilled"}, {Set::MonoFilled, "mono_filled"}};
    bool ok = true;
    for (const auto& [set, setName] : sets) {
        for (const auto& [side, sideName] : sides) {
            const QString file = QStringLiteral("%1_%2.png").arg(QLatin1String(sideName), QLatin1String(setName));
            ok = WritePicture(folder, file, SheetColumns * Cell, SheetRows * Cell,
                              [&](QPainter& painter) { PaintSheet(painter, set, side); }) &&
                 ok;
        }
    }
    return ok;
}

} // namespace Artwork
