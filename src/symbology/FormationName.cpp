// The formation name label: centred above a member's symbol, (half the symbol size + 6) x scale pixels over the
// unit's point, in the cursor colour; the centre member's label starts with "* ". A name too long to show is cut
// with an ellipsis, as a unit's tag is.
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "symbology/PaintContext.h"
#include "symbology/TextBlock.h"
#include "symbology/TextTags.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

namespace Game::SymbolGenerator::TextTags {

void DrawFormationName(QPainter& g, const Unit::CUnit& unit, bool isCenter, const QString& name)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.TextTags.DrawFormationName", [&] {
        const SymbolMetrics metrics = SymbolMetrics::Current();
        TextBlock::UseFont(g, metrics.FontPixels(12));
        const TextBlock::Fonts& fonts = TextBlock::FontsOf(g.font());
        const QString text = isCenter ? QStringLiteral("* ") + name : name;
        const QPointF point = Display::CalcScreenPoint(unit.Location);
        // A name too long to show is cut as a tag is, and the cut label is what is centred.
        const double width = TextBlock::Width(fonts, text);
        const int x = int(point.x() - width / 2);
        const int y = int(point.y() - metrics.TextGap());
        if (Display::ShowLabelBackground)
            TextBlock::FillBackground(g, QRectF(x, y - g.font().pixelSize(), width, TextBlock::Height(fonts, 1)));
        g.setOpacity(1.0);
        g.setPen(Display::Colors::CursorColor.ToQColor());
        TextBlock::Draw(g, QPointF(x, y), text, fonts);
    });
}

void DrawFormationName(QPainter& g, const Unit::UnitPtr& unit, bool isCenter, const QString& name)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.TextTags.DrawFormationName", [&] {
        Shell::Check(unit != nullptr, "missing unit");
        DrawFormationName(g, *unit, isCenter, name);
    });
}

} // namespace Game::SymbolGenerator::TextTags
