/*
 * Turns a painter into direct access to its image memory, testing the painter's state and refusing
 * at the first condition that plain pixel writes could not reproduce; the state is read at the
 * call, so later changes to the painter are not seen.
 */
#include "view/PixelTarget.h"

#include <QPaintEngine>
#include <QRegion>

namespace Game::SymbolGenerator {

std::optional<PixelTarget> PixelTarget::Of(const QPainter& g)
{
    QPaintDevice* device = g.device();
    if (!g.isActive() || !device || device->devType() != QInternal::Image || !g.paintEngine() ||
        g.paintEngine()->type() != QPaintEngine::Raster)
        return std::nullopt;
    if (g.deviceTransform().type() != QTransform::TxNone || g.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    // Valid because the device type was tested above to be an image.
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if ((format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) || !image->isDetached() ||
        image->width() > MostSide || image->height() > MostSide)
        return std::nullopt;
    QRect clip = image->rect();
    if (g.hasClipping()) {
        const QRegion region = g.clipRegion();
        // The region holds whole pixels, so a clip starting at x 0.5 differs from its real bounds
        // and is refused, as is an empty one.
        if (region.rectCount() != 1 || QRectF(region.boundingRect()) != g.clipBoundingRect())
            return std::nullopt;
        clip &= region.boundingRect();
    }
    // Written as the painter writes: into the buffer it paints on, without a detach (the picture is not shared).
    return PixelTarget(const_cast<uchar*>(image->constBits()), image->bytesPerLine(), image->rect(), clip,
                       format == QImage::Format_ARGB32_Premultiplied);
}

bool PixelTarget::IsPlainLine(const QPainter& g, const QColor& color, int width)
{
    return width == 1 && color.alpha() == 255 && g.opacity() == 1.0 && !g.testRenderHint(QPainter::Antialiasing);
}

} // namespace Game::SymbolGenerator
