// The raster map's base image, drawn onto the canvas at the map's scale and the view's zoom.
#include "maps/Map.h"
#include "maps/MapPaint.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "view/ScreenTransform.h"

#include <QPainter>
#include <cmath>

namespace Game::Map {

void DrawBasemap(QPainter& g)
{
    Shell::PaintFailures().Guard("Game.Map.DrawBasemap", [&] {
        const QImage& image = BaseMapPicture;
        Shell::Check(!image.isNull() && MapScale > 0 && std::isfinite(MapScale), "no drawable base image");
        const double z = Game::Display::EffectiveZoom();
        // The corner sits on a whole mile.
        const double x0 = std::trunc(image.width() / MapScale / 2);
        const double y0 = std::trunc(image.height() / MapScale / 2);
        const QRectF target(Game::Display::GetScreenX(-x0), Game::Display::GetScreenY(y0),
                            image.width() / MapScale * z, image.height() / MapScale * z);
        Maps::DrawScaledPicture(g, image, target);
    });
}

} // namespace Game::Map
