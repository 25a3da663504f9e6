// The map cursor's point and its painters.
#include "view/Cursor.h"

#include "model/RangeBearing.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "shell/NumberFormat.h"
#include "shell/RepeatingFailures.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/MapText.h"
#include "view/ScreenTransform.h"

#include <QPainter>

namespace Game::Display::Cursor {

// The world point and the pixel point below describe one place and must be changed together.
// SetPoints derives the world point from the pixels, Update the pixels from the world point.
double MapX = 0, MapY = 0;
int ScreenX = 0, ScreenY = 0;

namespace {

// The source start-up installs (the map models' own state), and the one a test put in its place.
DepthMapSource& InstalledSource()
{
    // A function-local static is made at the first call, so a source can be installed whatever the
    // order in which the program's globals are set up.
    static DepthMapSource source;
    return source;
}

DepthMapSource& Source()
{
    // Kept apart from the installed source, so that emptying this one uncovers the other again.
    static DepthMapSource source;
    return source;
}

std::optional<DepthMap> DepthMapInUse(bool useNewMap)
{
    // The replacement wins when it holds a function. Both choices are lvalues of one type, so the
    // reference binds to the stored function and no copy is made per paint.
    const DepthMapSource& source = Source() ? Source() : InstalledSource();
    return source ? source(useNewMap) : std::nullopt;
}

QString CoordinateText(double miles)
{
    return Shell::FormatNumber(miles, QStringLiteral("00.00"));
}

// World y grows northward while top is the larger value, so the rectangle runs down from top to
// top - height, edges included. With top 100 and height 100, y = 40 is inside and y = 120 is not;
// QRectF::contains would take top as the smallest y.
bool Inside(const QRectF& world, double x, double y)
{
    const double left = world.left(), top = world.top();
    return !(x < left || x > left + world.width() || y > top || y < top - world.height());
}

// The label of the depth band whose colour the map picture shows under the cursor; nothing outside the map. The
// areas answer rather than the picture's pixels, which the names cover.
std::optional<QString> DepthLabelUnderCursor()
{
    const std::optional<DepthMap> map = DepthMapInUse(Game::Status::UseNewMap);
    if (!map)
        return std::nullopt; // no map loaded: nothing to read, nothing wrong
    Shell::Check(bool(map->ColorAt), "no map picture");
    if (!Inside(map->Boundary, MapX, MapY))
        return std::nullopt;
    // Nothing off the canvas after a pan or zoom, nor before the canvas has sized the picture.
    const std::optional<QColor> color = map->ColorAt(QPoint(ScreenX, ScreenY));
    if (!color)
        return std::nullopt;
    const Colors::Color pixel = Colors::Color::FromQColor(*color);
    // The match is exact, and the lowest band wins when two share a colour: with bands 2 and 4
    // alike the readout names band 2.
    for (int band = 1; band <= 5; ++band)
        if (pixel == *Colors::DepthColor(band)) {
            // DepthLabels may hold fewer than five names, and QList::at needs a valid index: band
            // 5 needs at least five entries.
            Shell::Check(band <= DepthLabels.size(), "no name for the depth band");
            return DepthLabels.at(band - 1);
        }
    // Inside the map but on no band's colour. This is an empty text and not nothing, so
    // DrawDepthReadout goes on to its box and text calls instead of returning.
    return QString();
}

void DrawDepthReadout(QPainter& painter, double f)
{
    std::optional<QString> label;
    if (!Shell::PaintFailures().Guard("Game.Display.Cursor.Draw", [&] { label = DepthLabelUnderCursor(); }))
        return;
    if (!label)
        return;
    const QFont& font = painter.font();
    const double w = TextWidth(font, *label), h = TextHeight(font, *label);
    // Placed left of the cross with 5 pixels of margin around the text. With thickness 1 and w =
    // 40 the box runs from ScreenX - 63 to ScreenX - 13 and the text from - 58 to - 18, clear of
    // the arm that ends at - 10.
    FillLabelBox(painter, QRectF(ScreenX - 22 - SymbolThickness - w, ScreenY - 2 - f / 2, w + 10, h));
    painter.drawText(QPointF(ScreenX - 17 - SymbolThickness - w, ScreenY + h / 3 - 1), *label);
}

void DrawCoordinates(QPainter& painter, double f)
{
    const QFont& font = painter.font();
    const QString x = CoordinateText(MapX), y = CoordinateText(MapY);
    const double wx = TextWidth(font, x), hx = TextHeight(font, x);
    // Centred above the cross: with wx = 30 the box spans ScreenX - 20 to ScreenX + 20 and the
    // text ScreenX - 15 to ScreenX + 15.
    FillLabelBox(painter, QRectF(ScreenX - wx / 2 - 5, ScreenY - 20 - f, wx + 10, hx));
    painter.drawText(QPointF(ScreenX - wx / 2, ScreenY - 20), x);
    const double wy = TextWidth(font, y), hy = TextHeight(font, y);
    FillLabelBox(painter, QRectF(ScreenX + 15 + SymbolThickness, ScreenY - 2 - f / 2, wy + 10, hy));
    painter.drawText(QPointF(ScreenX + 20 + SymbolThickness, ScreenY + hy / 3 - 1), y);
}

} // namespace

void SetPoints(int x, int y)
{
    Shell::Guarded("Game.Display.Cursor.SetPoints", [&] {
        ScreenX = x;
        ScreenY = y;
        const QPointF world = CalcWorldPoint(QPointF(x, y));
        MapX = world.x();
        MapY = world.y();
    });
}

// Starts from the world point and leaves it untouched. Deriving it anew from whole pixels would
// make the cursor drift: at zoom 1 a pixel is a mile, so 10.4 miles would lose its fraction.
void Update()
{
    Shell::Guarded("Game.Display.Cursor.Update", [] {
        ScreenX = GetScreenX(MapX);
        ScreenY = GetScreenY(MapY);
    });
}

void Draw(QPainter& painter)
{
    Shell::PaintFailures().Guard("Game.Display.Cursor.Draw", [&] {
        const SavedPainter saved(painter);
        painter.setPen(QPen(Colors::CursorColor.ToQColor(), SymbolThickness));
        painter.drawLine(QPointF(ScreenX - 10, ScreenY), QPointF(ScreenX + 10, ScreenY));
        painter.drawLine(QPointF(ScreenX, ScreenY - 10), QPointF(ScreenX, ScreenY + 10));
        const bool selected = Game::Status::SelectedUnit != nullptr;
        if (selected)
            DrawPairingLine(painter);
        const double f = 12 * SymbolScale;
        // Must precede the readouts, since DrawCoordinates and DrawDepthReadout measure with the
        // painter's current font. DrawBearingRange sets its own font but restores the painter, so
        // the depth readout still finds this one.
        painter.setFont(MapFont(painter, f));
        painter.setPen(QPen(Colors::CursorColor.Opaque().ToQColor(), 1)); // readouts stay readable
        DrawCoordinates(painter, f);
        if (selected)
            DrawBearingRange(painter);
        if (ShowDepths)
            DrawDepthReadout(painter, f);
    });
}

void DrawPairingLine(QPainter& painter)
{
    Shell::PaintFailures().Guard("Game.Display.Cursor.DrawPairingLine", [&] {
        const auto unit = Game::Status::SelectedUnit;
        Shell::Check(unit != nullptr, "no selected unit");
        const SavedPainter saved(painter);
        painter.setPen(QPen(QColor(255, 255, 255), SymbolThickness));
        painter.drawLine(QPointF(GetScreenX(unit->Location.x()), GetScreenY(unit->Location.y())),
                         QPointF(ScreenX, ScreenY));
    });
}

void DrawBearingRange(QPainter& painter)
{
    Shell::PaintFailures().Guard("Game.Display.Cursor.DrawBearingRange", [&] {
        const auto unit = Game::Status::SelectedUnit;
        Shell::Check(unit != nullptr, "no selected unit");
        const SavedPainter saved(painter);
        painter.setFont(MapFont(painter, 12 * SymbolScale));
        const QString bearing = BearingText(Game::CalcBearing(unit, MapX, MapY));
        const QString range = RangeText(Game::CalcRange(unit, MapX, MapY), CurrentUnitOfDistance);
        DrawBearingRangeLines(painter, QPointF(ScreenX, ScreenY), 15, bearing, range);
    });
}

void InstallDepthMapSource(DepthMapSource source)
{
    InstalledSource() = std::move(source);
}

void SetDepthMapSource(DepthMapSource source)
{
    Source() = std::move(source);
}

std::optional<QPointF> TakeForNewUnit()
{
    if (!ShowCursor)
        return std::nullopt;
    // Cleared on the way out, so the point serves one new unit: a second command gets nothing
    // until the cursor is shown again.
    ShowCursor = false;
    return QPointF(MapX, MapY);
}

} // namespace Game::Display::Cursor
