// The mark's right end keeps (half the symbol size + 6) x scale pixels left of the unit's point; its lines sit
// evenly about the unit's height.
#include "symbology/ActiveSensors.h"

#include "shell/RepeatingFailures.h"
#include "symbology/PaintContext.h"
#include "symbology/SymbolCells.h"
#include "symbology/TextBlock.h"
#include "view/Colors.h"

namespace Game::SymbolGenerator::ActiveSensors {

void Draw(QPainter& g, const UnitView& view)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.ActiveSensors.Draw", [&] {
        const bool radar = view.unit.IsActiveRadar, sonar = view.unit.IsActiveSonar;
        const QString text = radar && sonar ? QStringLiteral("R\nS") : radar ? QStringLiteral("R") : QStringLiteral("S");
        const PaintContext& context = view.Context();
        // The font must be set first: the text metrics and the pixel size below are read back from
        // the painter's current font.
        TextBlock::UseFont(g, context.metrics.FontPixels(12));
        const TextBlock::Fonts& metrics = TextBlock::FontsOf(g.font());
        const QPoint point = ScreenPointOf(view.unit);
        const double height = TextBlock::Height(metrics, TextBlock::LineCount(text));
        const double width = TextBlock::Width(metrics, text);
        // Half the block's height above the point is its top, and one font size further down is
        // the first baseline. With size 12, height 30 and point y 100 that gives 97.
        const int y = int(g.font().pixelSize() - height / 2 + point.y());
        const int x = int(point.x() - width - context.metrics.TextGap());
        // Nothing here restores the painter's font, opacity or pen, so they stay changed for
        // whatever is drawn next.
        g.setOpacity(1.0);
        g.setPen(Display::Colors::TextTagColor.ToQColor());
        TextBlock::Draw(g, QPointF(x, y), text, metrics);
    });
}

void Draw(QPainter& g, const Unit::UnitPtr& unit)
{
    // Covers reading the current context and building the view, which happen before the inner
    // overload's own guard begins.
    Shell::PaintFailures().Guard("Game.SymbolGenerator.ActiveSensors.Draw", [&] {
        const PaintContext context = PaintContext::Current();
        Draw(g, UnitView(unit, context));
    });
}

} // namespace Game::SymbolGenerator::ActiveSensors
