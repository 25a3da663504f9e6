// Sheet side by the first rule that applies: the referee's view shows true sides; a player's own units are his
// side (or Blue with friend symbols); neutral reference points are Neutral; any other unit takes the side its
// record shows, which friend symbols fold into Red unless Neutral or Unknown.
#include "symbology/CwsSymbols.h"

#include "model/UnitKinds.h"
#include "shell/Failure.h"
#include "shell/Pictures.h"
#include "shell/RepeatingFailures.h"
#include "shell/SameText.h"
#include "symbology/PaintContext.h"
#include "symbology/SymbolCells.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace Game::SymbolGenerator::CwsSymbols {
namespace {

using Sheet = const QImage* (*)();

// Sheets by set (0 to 2) and side: Blue, Red, Neutral, Unknown.
constexpr std::array<std::array<Sheet, 4>, 3> Sheets = {{
    {Pictures::blue_color_filled, Pictures::red_color_filled, Pictures::neutral_color_filled,
     Pictures::unknown_color_filled},
    {Pictures::blue_color_unfilled, Pictures::red_color_unfilled, Pictures::neutral_color_unfilled,
     Pictures::unknown_color_unfilled},
    {Pictures::blue_mono_filled, Pictures::red_mono_filled, Pictures::neutral_mono_filled,
     Pictures::unknown_mono_filled},
}};

// The side whose sheet the unit is cut from; empty when it is not to be drawn.
QString SheetSide(const UnitView& view, const PaintContext& context)
{
    const Unit::CUnit& unit = view.unit;
    const bool referee = context.referee;
    if (referee && (context.showAll || SameSide(unit.Side, context.showSide)))
        return unit.Side;
    if (!referee && SameSide(unit.Side, context.playerSide))
        return context.friendSymbols ? QStringLiteral("Blue") : context.playerSide;
    if (view.neutralReference)
        return QStringLiteral("Neutral");
    const Perception::CPerception* record = view.Record();
    if (!record)
        return {};
    const QString shownAs = ShownAsSide(*record);
    if (!context.friendSymbols)
        return shownAs;
    if (const int seen = SideIndex(shownAs); seen == 2 || seen == 3)
        return shownAs;
    return QStringLiteral("Red");
}

// The place of a type in its kind's list, or -1. Looked up once per type name while the list is unchanged: a
// thousand units of a few types would otherwise each be compared against a whole list on every repaint.
int TypeIndex(Unit::Kind kind, const QString& type)
{
    struct Places {
        QStringList list; // a shallow copy: equal to the list in one comparison while the list is unchanged
        QHash<QString, int> places;
    };
    static std::array<Places, 8> kept;
    const QStringList& types = Unit::TypeList(kind);
    Places& known = kept.at(size_t(kind));
    if (known.list != types)
        known = {types, {}};
    const auto found = known.places.constFind(type);
    if (found != known.places.constEnd())
        return *found;
    const auto place =
        std::find_if(types.begin(), types.end(), [&](const QString& name) { return Shell::SameText(name, type); });
    const int index = place == types.end() ? -1 : int(place - types.begin());
    if (known.places.size() >= 4096)
        known.places.clear();
    known.places.insert(type, index);
    return index;
}

// The type the side shown takes the unit for.
const QString& ShownType(const UnitView& view)
{
    if (!view.otherSide || view.neutralReference)
        return view.unit.UnitType;
    return view.RequiredRecord().ShowAsType;
}

} // namespace

const QImage* GetSymbolSet(const UnitView& view)
{
    try {
        const PaintContext& context = view.Context();
        const int side = SideIndex(SheetSide(view, context));
        if (side < 0 || context.symbolSet < 0 || context.symbolSet > 2)
            return nullptr;
        return context.Picture(Sheets[size_t(context.symbolSet)][size_t(side)]);
    } catch (...) {
        Shell::PaintFailures().Failed("Game.SymbolGenerator.CwsSymbols.GetSymbolSet");
    }
    return Pictures::unknown_color_filled();
}

const QImage* GetSymbolSet(const Unit::UnitPtr& unit)
{
    try {
        const PaintContext context = PaintContext::Current();
        return GetSymbolSet(UnitView(unit, context));
    } catch (...) {
        Shell::PaintFailures().Failed("Game.SymbolGenerator.CwsSymbols.GetSymbolSet");
    }
    return Pictures::unknown_color_filled();
}

int GetDomain(const Unit::CUnit& unit)
{
    return Shell::PaintFailures().Guard("Game.SymbolGenerator.CwsSymbols.GetDomain", [&] {
        switch (unit.GetKind()) {
        case Unit::Kind::Air: return 0;
        case Unit::Kind::Surface: return 65;
        case Unit::Kind::Subsurface:
        case Unit::Kind::Sonobuoy: return 130;
        case Unit::Kind::Installation: return 195;
        case Unit::Kind::LandFormation: return 260;
        case Unit::Kind::Vehicle: return 325;
        case Unit::Kind::ReferencePoint: return 390;
        }
        return 0;
    });
}

int GetUnitType(const UnitView& view)
{
    return Shell::PaintFailures().Guard("Game.SymbolGenerator.CwsSymbols.GetUnitType", [&] {
        const int index = TypeIndex(view.kind, ShownType(view));
        return view.kind == Unit::Kind::Sonobuoy ? 65 * (index + 13) : 65 * index;
    });
}

int GetUnitType(const Unit::UnitPtr& unit)
{
    const PaintContext context = PaintContext::Current();
    return Shell::PaintFailures().Guard("Game.SymbolGenerator.CwsSymbols.GetUnitType",
                                        [&] { return GetUnitType(UnitView(unit, context)); });
}

void DrawDots(QPainter& g, const UnitView& view)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.CwsSymbols.DrawDots", [&] { PaintDot(g, view, DotStyle{}); });
}

void DrawDots(QPainter& g, const Unit::UnitPtr& unit)
{
    const PaintContext context = PaintContext::Current();
    Shell::PaintFailures().Guard("Game.SymbolGenerator.CwsSymbols.DrawDots",
                                 [&] { DrawDots(g, UnitView(unit, context)); });
}

void Draw(QPainter& g, const UnitView& view)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.CwsSymbols.Draw", [&] {
        if (view.Context().metrics.IsDots()) {
            DrawDots(g, view);
            return;
        }
        const QImage* sheet = GetSymbolSet(view);
        if (!sheet)
            return;
        const int top = GetDomain(view.unit);
        const int left = std::max(0, GetUnitType(view));
        PaintSheetCell(g, view, *sheet, left, top);
    });
}

void Draw(QPainter& g, const Unit::UnitPtr& unit)
{
    const PaintContext context = PaintContext::Current();
    Shell::PaintFailures().Guard("Game.SymbolGenerator.CwsSymbols.Draw", [&] { Draw(g, UnitView(unit, context)); });
}

} // namespace Game::SymbolGenerator::CwsSymbols
