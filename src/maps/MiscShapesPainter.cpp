// Painting the overlay shapes of a layered map for the side whose view is shown, in their named colours.
// Raw values from the file are clamped here to what can be drawn: a fill's transparency to 0..100, dashes and
// gaps to whole pixels up to 10000, sizes and text to what a screen can hold.
#include "maps/MapPaint.h"
#include "maps/MiscShapes.h"
#include "maps/NewMap.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "shell/SameText.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/MapText.h"
#include "view/ScreenTransform.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace MiscShapes {
namespace {

namespace C = Game::Display::Colors;

constexpr double MostPixels = 1e6;

// "All" is every view's; another side is shown in its own view and in the referee's view of all sides.
bool MayShow(const QString& side)
{
    if (Shell::SameText(side, QStringLiteral("All")))
        return true;
    if (Game::Status::IsRefereeMode && Shell::SameText(Game::Display::ShowSide, QStringLiteral("All")))
        return true;
    return Shell::SameText(side, Game::Display::ShowSide);
}

QColor ShapeColor(const QString& name)
{
    static const std::pair<const char*, const C::Color*> table[] = {
        {"Blue", &C::BlueForColor},         {"Red", &C::RedForColor},           {"Neutral", &C::NeutralForColor},
        {"Overlay1", &C::Overlay1Color},    {"Overlay2", &C::Overlay2Color},    {"Overlay3", &C::Overlay3Color},
        {"Overlay4", &C::Overlay4Color}};
    for (const auto& [word, color] : table)
        if (Shell::SameText(name, QLatin1StringView(word)))
            return color->ToQColor();
    return QColor(0, 0, 0);
}

QColor FillColor(const QColor& color, std::int64_t transparency)
{
    QColor fill = color;
    fill.setAlphaF(float(fill.alphaF() * (100 - std::clamp<std::int64_t>(transparency, 0, 100)) / 100.0));
    return fill;
}

double Degrees(std::int64_t rotation)
{
    return double(rotation % 360);
}

// The outline pen: solid unless a gap is asked for; dash and gap in screen pixels whatever the pen width.
QPen OutlinePen(const QColor& color, double dash, double spacing)
{
    QPen pen(color, Maps::LineWidth());
    const auto pixels = [](double v) { return std::isfinite(v) ? std::clamp(v, 1.0, 10000.0) : 1.0; };
    const bool dashed = (dash > 0 || spacing > 0) && std::isfinite(spacing) && spacing > 0;
    if (dashed) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({pixels(dash) / pen.widthF(), pixels(spacing) / pen.widthF()});
    }
    return pen;
}

template <class Records, class Paint>
void PaintShapes(QPainter& g, const char* where, const Records& records, Paint&& paint)
{
    Shell::PaintFailures().Guard(where, [&] {
        Game::Display::SavedPainter saved(g);
        for (std::size_t i = 0; i < records.size(); ++i)
            if (MayShow(records[i].Side))
                paint(records[i], ShapeColor(records[i].ColorName));
    });
}

// Ovals and boxes: centred on their point, sized in map units by the map scale, turned about the centre.
template <class Record, class Shape>
void PaintSized(QPainter& g, const Record& r, const QColor& color, Shape&& shape)
{
    const double scale = NewMap::MapScale, z = Game::Display::EffectiveZoom();
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    const double w = std::min(double(r.Width) * z / scale, MostPixels);
    const double h = std::min(double(r.Height) * z / scale, MostPixels);
    if (!(w > 0 && h > 0))
        return;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.translate(Game::Display::GetScreenX(r.Location.x()), Game::Display::GetScreenY(r.Location.y()));
    g.rotate(Degrees(r.Rotation));
    g.setPen(QPen(color, Maps::LineWidth()));
    g.setBrush(r.IsFilled ? QBrush(FillColor(color, r.Transparency)) : QBrush(Qt::NoBrush));
    shape(QRectF(-w / 2, -h / 2, w, h));
    g.restore();
}

} // namespace
} // namespace MiscShapes

namespace MiscOval {
void Draw(QPainter& g)
{
    MiscShapes::PaintShapes(g, "MiscOval.Draw", Ovals, [&](const cMiscOval& r, const QColor& color) {
        MiscShapes::PaintSized(g, r, color, [&](const QRectF& box) { g.drawEllipse(box); });
    });
}
} // namespace MiscOval

namespace MiscBox {
void Draw(QPainter& g)
{
    MiscShapes::PaintShapes(g, "MiscBox.Draw", Boxes, [&](const cMiscBox& r, const QColor& color) {
        MiscShapes::PaintSized(g, r, color, [&](const QRectF& box) { g.drawRect(box); });
    });
}
} // namespace MiscBox

namespace MiscLabel {
void Draw(QPainter& g)
{
    MiscShapes::PaintShapes(g, "MiscLabel.Draw", Labels, [&](const cMiscLabel& r, const QColor& color) {
        const double size = double(r.FontSize) * Maps::NameScale();
        if (!(size > 0) || r.Name.isEmpty())
            return;
        const QFont font = Maps::NameFont(g, std::min(size, 500.0), r.IsBold, r.IsItalic);
        Maps::DrawName(g, r.Name, font, color, Game::Display::GetScreenX(r.Location.x()),
                       Game::Display::GetScreenY(r.Location.y()), MiscShapes::Degrees(r.Rotation));
    });
}
} // namespace MiscLabel

namespace MiscLine {
void Draw(QPainter& g)
{
    MiscShapes::PaintShapes(g, "MiscLine.Draw", Lines, [&](const cMiscLine& r, const QColor& color) {
        const QPolygon& path = Maps::ScreenPolygon(r.Locations);
        g.setBrush(Qt::NoBrush);
        g.setPen(MiscShapes::OutlinePen(color, r.Dash, r.Spacing));
        g.drawPolyline(path);
    });
}
} // namespace MiscLine

namespace MiscPolygon {
void Draw(QPainter& g)
{
    MiscShapes::PaintShapes(g, "MiscPolygon.Draw", Polygons, [&](const cMiscPolygon& r, const QColor& color) {
        const QPolygon& path = Maps::ScreenPolygon(r.Locations);
        if (r.IsFilled) {
            g.setPen(Qt::NoPen);
            g.setBrush(MiscShapes::FillColor(color, r.Transparency));
            g.drawPolygon(path);
        }
        g.setBrush(Qt::NoBrush);
        g.setPen(MiscShapes::OutlinePen(color, r.Dash, r.Spacing));
        g.drawPolygon(path);
    });
}
} // namespace MiscPolygon
