// The pass views every unit once (its record in force, its membership), then walks the units once per layer.
// A failure of the pass's own steps ends it for this repaint, logged once while it lasts; a failing painter costs
// only its own drawing.
#include "symbology/SymbolGenerator.h"

#include "formations/Formation.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "shell/SameText.h"
#include "symbology/ActiveSensors.h"
#include "symbology/CwsSymbols.h"
#include "symbology/PaintContext.h"
#include "symbology/SpeedLeaders.h"
#include "symbology/Symbols.h"
#include "symbology/TextTags.h"
#include "symbology/TrackHistory.h"
#include "symbology/WW2Symbols.h"
#include "view/DisplaySettings.h"
#include "view/PixelBatch.h"

namespace Game::SymbolGenerator {
namespace {

void DrawSymbols(QPainter& g, const PaintContext& context)
{
    for (const UnitView& view : context.Views()) {
        if (!ShownAtClock(view.unit, context) || !SideMaySeeSymbol(view) || !context.IsNearView(view.unit))
            continue;
        if (context.showFormations && !context.PassesMemberTest(view.unit))
            continue;
        DrawSymbol(g, view);
    }
}

// Drawn again over every symbol and leader, only where the side shown may see it: a player never learns where
// a unit he cannot see is by selecting it.
void DrawSelected(QPainter& g, const PaintContext& context)
{
    const Unit::UnitPtr selected = Status::SelectedUnit;
    if (!selected)
        return;
    const UnitView view(selected, context);
    if (SideMaySeeSymbol(view) && context.IsNearView(view.unit))
        DrawSymbol(g, view);
}

void DrawTags(QPainter& g, const PaintContext& context)
{
    for (const UnitView& view : context.Views()) {
        if ((!view.active && !view.unit.ShowSunk) || !context.IsNearView(view.unit))
            continue;
        if (context.showFormations && !context.PassesMemberTest(view.unit))
            continue;
        if (SideMaySeeUnit(view))
            TextTags::CreateTextTags(g, view);
    }
}

void DrawFormationNames(QPainter& g, const PaintContext& context)
{
    context.ForEachMemberInForce([&](const Formations::cFormation& formation,
                                     const Formations::cFormationMember& member, const Unit::UnitPtr& unit) {
        // A player is never told how the other side groups its units, whatever he sees of them; the referee
        // showing a side sees the names over the guides that side sees.
        if (!context.showAll && !Shell::SameText(context.showSide, unit->Side) &&
            (!context.referee || !unit->GetCurrentPerception(context.showSide, false)))
            return;
        if (!context.IsNearView(*unit))
            return;
        if (Formations::HoldsCentreStation(member, context.clock))
            TextTags::DrawFormationName(g, *unit, true, formation.Name);
        else if (!context.showFormations)
            TextTags::DrawFormationName(g, *unit, false, formation.Name);
    });
}

void DrawEmitterMarks(QPainter& g, const PaintContext& context)
{
    for (const UnitView& view : context.Views())
        if (view.active && (view.unit.IsActiveRadar || view.unit.IsActiveSonar) && !view.otherSide &&
            context.IsNearView(view.unit))
            ActiveSensors::Draw(g, view);
}

} // namespace

void DrawSymbol(QPainter& g, const UnitView& view)
{
    switch (view.Context().symbolSet) {
    case 0:
    case 1:
    case 2: CwsSymbols::Draw(g, view); break;
    case 3: Symbols::DrawUnitNtds(g, view); break;
    case 4: WW2Symbols::Draw(g, view); break;
    default: break;
    }
}

void Draw(QPainter& g)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.Draw", [&] {
        PaintContext context = PaintContext::Current();
        context.SetVisibleArea(g);
        // What the layers set straight into the picture is set at the end, in bands side by side.
        const PixelBatch batch(PixelTarget::Of(g));
        if (Display::ShowTracks)
            TrackHistory::Draw(g, context);
        DrawSymbols(g, context);
        if (Display::ShowSpeedLeaders)
            SpeedLeaders::Draw(g, context);
        DrawSelected(g, context);
        if (Display::ShowTextTags) {
            DrawTags(g, context);
            DrawFormationNames(g, context);
        }
        DrawEmitterMarks(g, context);
    });
}

} // namespace Game::SymbolGenerator
