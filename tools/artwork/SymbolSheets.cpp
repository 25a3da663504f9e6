// The twelve CWS sheets: four sides in three inks (colour filled, colour unfilled, mono filled). A row is a unit
// kind, a column one of its types in the order of the game's type lists; each cell is the side's frame for the
// kind with a short label or glyph naming the type. Cells of no type stay transparent.
#include "Artwork.h"
#include "SymbolFrames.h"
#include "SymbolTypeMarks.h"

#include <vector>

namespace Artwork {
namespace {

using namespace Frames;

// Wide enough for the longest type list (aircraft, 24 types); one row per unit kind, sonobuoys sharing one.
constexpr int SheetColumns = 24;
constexpr int SheetRows = 7;

// How each kind of CwsTypeMarks is framed, in the same order: installations carry a bar on top, vehicles
// wheels below, and sonobuoys and reference points a smaller frame.
struct KindFrame {
    Domain domain;
    double scale;
    Decoration decoration;
};

const std::vector<KindFrame> KindFrames = {
    {Domain::Air, 1.0, Decoration::None},        {Domain::Surface, 1.0, Decoration::None},
    {Domain::Subsurface, 1.0, Decoration::None}, {Domain::Subsurface, 0.9, Decoration::None},
    {Domain::Land, 0.85, Decoration::InstallationBar}, {Domain::Land, 1.0, Decoration::None},
    {Domain::Land, 0.86, Decoration::Wheels},    {Domain::Surface, 0.8, Decoration::None},
};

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
    const std::vector<KindMarks>& kinds = CwsTypeMarks();
    for (size_t k = 0; k < kinds.size() && k < KindFrames.size(); ++k) {
        const KindMarks& kind = kinds[k];
        const KindFrame& frame = KindFrames[k];
        for (size_t i = 0; i < kind.types.size(); ++i) {
            painter.save();
            painter.translate(Cell * (kind.firstColumn + int(i)), Cell * kind.row);
            const TypeMark& type = kind.types[i];
            PaintSymbolCell(painter, side,
                            {frame.domain, frame.scale, frame.decoration, type.glyph, QString::fromLatin1(type.label)},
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
            // Copied into plain names: clang before 16 cannot capture structured bindings.
            ok = WritePicture(folder, file, SheetColumns * Cell, SheetRows * Cell,
                              [set = set, side = side](QPainter& painter) { PaintSheet(painter, set, side); }) &&
                 ok;
        }
    }
    return ok;
}

} // namespace Artwork
