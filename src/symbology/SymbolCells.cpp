#include "symbology/SymbolCells.h"

#include "symbology/PaintContext.h"
#include "symbology/SymbolSheetCache.h"
#include "symbology/UnitColor.h"
#include "view/ScreenTransform.h"

namespace Game::SymbolGenerator {

QPoint ScreenPointOf(const Unit::CUnit& unit)
{
    return QPoint(Display::GetScreenX(unit.Location.x()), Display::GetScreenY(unit.Location.y()));
}

void PaintSheetCell(QPainter& g, const UnitView& view, const QImage& sheet, int left, int top)
{
    const int cell = view.Context().metrics.SymbolPixels();
    const qreal ratio = PixelRatioOf(g);
    const int deviceCell = DeviceCell(cell, ratio);
    const QImage& scaled = ScaledSheet(sheet, cell, ratio);
    const QRect source(left / CellPixels * deviceCell, top / CellPixels * deviceCell, deviceCell, deviceCell);
    const QPoint point = ScreenPointOf(view.unit);
    const double opacity = g.opacity();
    if (IsSunkGhost(view))
        g.setOpacity(opacity * 0.5);
    g.drawImage(QPointF(point.x() - cell / 2, point.y() - cell / 2), scaled, source);
    g.setOpacity(opacity);
}

void PaintDot(QPainter& g, const UnitView& view, const DotStyle& style)
{
    const QPoint point = ScreenPointOf(view.unit);
    const SymbolMetrics& metrics = view.Context().metrics;
    const int diameter = style.size > 0 ? int(style.size * metrics.scale) : metrics.SymbolPixels();
    const QColor color = style.whiteReferencePoints && view.kind == Unit::Kind::ReferencePoint
                             ? QColor(255, 255, 255)
                             : view.Color();
    if (style.dimSunk && IsSunkGhost(view))
        g.setOpacity(0.5);
    g.setPen(Qt::NoPen);
    g.setBrush(color);
    g.drawEllipse(QRectF(point.x() - diameter / 2.0, point.y() - diameter / 2.0, diameter, diameter));
    g.setBrush(Qt::NoBrush);
    if (style.dimSunk)
        g.setOpacity(1.0);
}

} // namespace Game::SymbolGenerator
