// Grid lines are computed directly from the world extent of the canvas, never by testing multiples.
#include "view/Grid.h"

#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "shell/WindowMainLink.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/MapText.h"
#include "view/ScreenTransform.h"

#include <QPainter>
#include <cmath>

namespace Game::Display {
namespace {

// More lines than pixels across any canvas cannot be meant: a damaged view, refused before the loops.
constexpr double MostLines = 10000;

struct LineRange {
    double first, last;
    // A range with first above last means no multiple falls in view. A NaN fails both comparisons,
    // so it is refused as well.
    bool Drawable(double spacing) const { return first <= last && (last - first) / spacing <= MostLines; }
};

LineRange Lines(double low, double high, double spacing)
{
    return {spacing * std::ceil(std::round(low) / spacing), spacing * std::floor(std::round(high) / spacing)};
}

} // namespace

void SetGridLines()
{
    Shell::Guarded("Game.Display.SetGridLines", [] {
        // Both tables are read with the same index, so their rows must keep equal number and
        // matching order.
        GridLines = {100, 50, 25, 15, 10, 5, 3, 2, 1};
        ScaleBarSegments = {50, 25, 15, 10, 5, 2, 1, 0.5, 0.25};
        GridLineIndex = 0;
    });
}

std::optional<double> ScaleBarSegmentInForce()
{
    return Shell::Guarded("Game.Display.ScaleBarSegmentInForce", []() -> std::optional<double> {
        Shell::Check(GridLineIndex >= 0 && GridLineIndex < ScaleBarSegments.size(), "scale-bar row out of range");
        return ScaleBarSegments.at(GridLineIndex);
    });
}

void DrawGrid(QPainter& painter)
{
    DrawGrid(painter, Shell::WindowMain().CanvasSize());
}

void DrawGrid(QPainter& painter, QSize canvas)
{
    Shell::PaintFailures().Guard("Game.Display.DrawGrid", [&] {
        Shell::Check(GridLineIndex >= 0 && GridLineIndex < GridLines.size(), "grid row out of range");
        const double s = GridLines.at(GridLineIndex);
        // Labels are cut to whole miles below, so a spacing under one would repeat the same number
        // on neighbouring lines.
        Shell::Check(s >= 1, "grid spacing");
        const double z = EffectiveZoom(), w = canvas.width(), h = canvas.height();
        const double ox = OffsetX, oy = OffsetY;
        // Turns the canvas edges back into miles. Offset 200, zoom 10 and width 800 give -20 to
        // 60, so spacing 25 draws 0, 25 and 50.
        const LineRange xs = Lines(-ox / z, (w - ox) / z, s);
        // World y grows upward and pixels downward, so the canvas bottom gives the low end.
        const LineRange ys = Lines((oy - h) / z, oy / z, s);

        const SavedPainter saved(painter);
        painter.setFont(MapFont(painter, 12 * SymbolScale));
        painter.setPen(QPen(Colors::GridColor.ToQColor(), SymbolThickness));
        const QFont font = painter.font();
        if (xs.Drawable(s))
            for (double x = xs.first; x <= xs.last; x += s) {
                const int sx = GetScreenX(x);
                painter.drawLine(QPointF(sx, 0), QPointF(sx, h));
                const QString label = QString::number(qint64(x));
                painter.drawText(QPointF(sx + 5, 15 * SymbolScale), label);
                painter.drawText(QPointF(sx + 5, h - 5), label);
            }
        if (ys.Drawable(s))
            for (double y = ys.first; y <= ys.last; y += s) {
                const int sy = GetScreenY(y);
                painter.drawLine(QPointF(0, sy), QPointF(w, sy));
                const QString label = QString::number(qint64(y));
                painter.drawText(QPointF(5, sy - 5), label);
                painter.drawText(QPointF(w - TextWidth(font, label) - 5, sy - 5), label);
            }
    });
}

} // namespace Game::Display
