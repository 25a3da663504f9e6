// Pictures are drawn whole, scaled to the symbol size and turned by course - 90 degrees about their centre, so
// the ship drawn heading east points along its course.
#include "symbology/WW2Symbols.h"

#include "model/RangeBearing.h"
#include "shell/Pictures.h"
#include "shell/RepeatingFailures.h"
#include "symbology/PaintContext.h"
#include "symbology/SymbolCells.h"
#include "symbology/SymbolSheetCache.h"
#include "view/PixelBatch.h"
#include "view/PixelTarget.h"
#include "view/Sprite.h"

#include <cmath>
#include <map>
#include <utility>

namespace Game::SymbolGenerator::WW2Symbols {
namespace {

// The picture turned as the painter turns it about a whole-pixel point, kept per picture, size and angle: every
// ship on the same course is then a copy of the same pixels. The picture is drawn into a clear square about its
// centre by the same transform less a whole-pixel shift, so each pixel samples the picture where the ship's
// would; the square's top left lies at -half from the ship's point.
const Sprite& TurnedPicture(const QImage& scaled, double degrees, int* half)
{
    const QSizeF drawn = scaled.deviceIndependentSize();
    *half = int(std::ceil(std::hypot(drawn.width(), drawn.height()) / 2)) + 2;
    using Key = std::pair<qint64, double>;
    static std::map<Key, Sprite> turned;
    const Key key(scaled.cacheKey(), degrees);
    const auto found = turned.find(key);
    if (found != turned.end())
        return found->second;
    if (turned.size() >= 4096)
        turned.clear();
    QImage square(2 * *half, 2 * *half, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter g(&square);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.translate(*half, *half);
    g.rotate(degrees);
    g.drawImage(QPointF(-drawn.width() / 2, -drawn.height() / 2), scaled);
    g.end();
    return turned.emplace(key, Sprite(square)).first->second;
}

} // namespace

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
        const double degrees = RadiansToDegrees(DegreesToRadians(ship->Course - 90));
        if (!IsSunkGhost(view) && std::isfinite(degrees) && scaled.devicePixelRatio() == 1.0) {
            if (const std::optional<PixelTarget> target = PixelTarget::Of(g); target && g.opacity() == 1.0) {
                int half = 0;
                const Sprite& sprite = TurnedPicture(scaled, degrees, &half);
                sprite.Draw(g, point - QPoint(half, half), target);
                return;
            }
        }
        g.save();
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.translate(point);
        g.rotate(degrees);
        if (IsSunkGhost(view))
            g.setOpacity(g.opacity() * 0.5);
        const QSizeF drawn = scaled.deviceIndependentSize();
        PixelBatch::FlushOpen();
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
