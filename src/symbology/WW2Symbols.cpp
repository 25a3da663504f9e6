// Pictures are drawn whole, scaled to the symbol size and turned by course - 90 degrees about their centre, so
// the ship drawn heading east points along its course.
#include "symbology/WW2Symbols.h"

#include "model/RangeBearing.h"
#include "shell/Pictures.h"
#include "shell/RepeatingFailures.h"
#include "symbology/PaintContext.h"
#include "symbology/SymbolCells.h"
#include "symbology/SymbolSheetCache.h"

namespace Game::SymbolGenerator::WW2Symbols {

void DrawDots(QPainter& g, const UnitView& view)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.WW2Symbols.DrawDots", [&] { PaintDot(g, view, DotStyle{}); });
}

void DrawDots(QPainter& g, const Unit::UnitPtr& unit)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.WW2Symbols.DrawDots", [&] {
        const PaintContext context = PaintContext::Current();
        DrawDots(g, UnitView(unit, context));
    });
}

void Draw(QPainter& g, const UnitView& view)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.WW2Symbols.Draw", [&] {
        const auto* ship = dynamic_cast<const Unit::CSurfaceUnit*>(&view.unit);
        if (view.Context().metrics.IsDots()) {
            DrawDots(g, view);
            return;
        }
        if (!ship) {
            // No picture for other kinds: the dot of the smallest symbol size marks where the unit is.
            Shell::PaintFailures().Guard("Game.SymbolGenerator.WW2Symbols.DrawDots",
                                         [&] { PaintDot(g, view, DotStyle{true, true, 8}); });
            return;
        }
        const QImage* picture = view.Context().Picture(!ship->IsCommodore   ? Pictures::ww2
                                                       : ship->Course > 180 ? Pictures::commodore_starboard
                                                                            : Pictures::commodore_port);
        if (!picture)
            return; // reported once by the picture store
        const int size = view.Context().metrics.SymbolPixels();
        const QImage& scaled = ScaledSheet(*picture, size, PixelRatioOf(g));
        const QPoint point = ScreenPointOf(view.unit);
        g.save();
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.translate(point);
        g.rotate(RadiansToDegrees(DegreesToRadians(ship->Course - 90)));
        if (IsSunkGhost(view))
            g.setOpacity(g.opacity() * 0.5);
        const QSizeF drawn = scaled.deviceIndependentSize();
        g.drawImage(QPointF(-drawn.width() / 2, -drawn.height() / 2), scaled);
        g.restore();
    });
}

void Draw(QPainter& g, const Unit::UnitPtr& unit)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.WW2Symbols.Draw", [&] {
        const PaintContext context = PaintContext::Current();
        Draw(g, UnitView(unit, context));
    });
}

} // namespace Game::SymbolGenerator::WW2Symbols
