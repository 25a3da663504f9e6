/*
 * Works out and draws the selection square and the copy banner from the frame snapshot. The layer
 * table calls both drawing functions, so a failed check here ends in the guard round that layer.
 */
#include "canvas/CanvasMarks.h"

#include "canvas/FrameSnapshot.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "view/MapText.h"
#include "view/ScreenTransform.h"

#include <QPainter>

namespace Game::Display {

QRectF SelectionSquare(const FrameSnapshot& frame)
{
    Shell::Check(frame.SelectedUnit != nullptr, "no selected unit");
    // The scaled symbol size is cut to whole pixels: 32 at scale 1.3 gives 41. With a pen of 2 the
    // left edge lies 25.5 pixels left of the unit and the side is 51.
    const double n = int(frame.SymbolSize * frame.SymbolScale), t = frame.SymbolThickness;
    const QPointF at = frame.SelectedUnit->Location;
    const double sx = GetScreenX(at.x()), sy = GetScreenY(at.y());
    return QRectF(sx - t - n / 2 - 3, sy - t - n / 2 - 3, n + 2 * t + 6, n + 2 * t + 6);
}

void DrawSelectionSquare(QPainter& g, const FrameSnapshot& frame)
{
    const QRectF square = SelectionSquare(frame);
    const double t = frame.SymbolThickness;
    const SavedPainter saved(g);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(frame.SelectionRectColor.ToQColor(), t, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A framed rectangle: the pen runs inside the square's edges.
    g.drawRect(square.adjusted(t / 2, t / 2, -t / 2, -t / 2));
}

QString CopyBannerText(const Unit::CUnit& unit)
{
    return QStringLiteral("Copying unit TN ") + Unit::ShortUnitLine(Unit::PartsOf(unit));
}

void DrawCopyBanner(QPainter& g, const FrameSnapshot& frame)
{
    Shell::Check(frame.CopiedUnit != nullptr, "copy mode without a copied unit");
    const QString text = CopyBannerText(*frame.CopiedUnit);
    const SavedPainter saved(g);
    const double size = 12 * frame.SymbolScale;
    const QFont font = MapFont(g, size);
    g.setFont(font);
    const double h = TextHeight(font, text);
    // Text is drawn from its baseline, so the box starts one font size above it: at scale 1 with a
    // text height of 15, y is 25 and the box runs from 13 to 28.
    const int y = int(h + 10);
    QColor box = frame.BackgroundColor.ToQColor();
    // Halves the background's own alpha, so 0.8 becomes 0.4.
    box.setAlphaF(box.alphaF() * 0.5);
    g.fillRect(QRectF(10, y - size, TextWidth(font, text), h), box);
    g.setPen(frame.TextTagColor.Opaque().ToQColor());
    g.drawText(QPointF(10, y), text);
}

} // namespace Game::Display
