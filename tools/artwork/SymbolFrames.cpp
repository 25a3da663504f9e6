// Frame outlines built around the origin: one whole shape per side, cut to its upper half with straight legs for
// air and mirrored for subsurface, then shifted so that the drawn frame sits centred on the symbol's point.
#include "SymbolFrames.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

namespace Artwork::Frames {
namespace {

// Legs of an open frame reach this far past the middle line.
constexpr double Leg = 9;

QPainterPath WholeShape(Side side, Domain domain)
{
    QPainterPath path;
    // The unknown side's lobes overlap, and odd-even filling would leave holes there.
    path.setFillRule(Qt::WindingFill);
    switch (side) {
    case Side::Friend:
        if (domain == Domain::Land)
            path.addRect(QRectF(-29, -20, 58, 40));
        else
            path.addEllipse(QPointF(0, 0), 26, 26);
        break;
    case Side::Hostile:
        path.moveTo(0, -29);
        path.lineTo(29, 0);
        path.lineTo(0, 29);
        path.lineTo(-29, 0);
        path.closeSubpath();
        break;
    case Side::Neutral:
        path.addRect(QRectF(-24, -24, 48, 48));
        break;
    case Side::Unknown:
        for (const QPointF& lobe : {QPointF(-14, 0), QPointF(0, -14), QPointF(14, 0), QPointF(0, 14)})
            path.addEllipse(lobe, 14, 14);
        // Merges the four lobes into one outline, so that stroking it draws no arcs inside the
        // frame.
        path = path.simplified();
        break;
    }
    return path;
}

// Room for a label inside the air (upper) form of each side's frame; surface and land boxes are below.
QRectF AirBox(Side side)
{
    switch (side) {
    case Side::Friend: return {-19, -16, 38, 22};
    case Side::Hostile: return {-18, -11, 36, 19};
    case Side::Neutral: return {-20, -18, 40, 24};
    case Side::Unknown: return {-17, -11, 34, 20};
    }
    return {};
}

// Boxes are in the frame's own units, before shift and scale, with their corners inside the
// outline: the hostile corner (16, 10) has 16 + 10 = 26 against the diamond's 29.
QRectF WholeBox(Side side, Domain domain)
{
    switch (side) {
    case Side::Friend: return domain == Domain::Land ? QRectF(-24, -15, 48, 30) : QRectF(-18, -12, 36, 24);
    case Side::Hostile: return {-16, -10, 32, 20};
    case Side::Neutral: return {-20, -14, 40, 28};
    case Side::Unknown: return {-18, -12, 36, 24};
    }
    return {};
}

} // namespace

QColor SideColor(Side side)
{
    switch (side) {
    case Side::Friend: return QColor(0x00, 0xA8, 0xDC);
    case Side::Hostile: return QColor(0xFF, 0x30, 0x31);
    case Side::Neutral: return QColor(0x00, 0xE2, 0x00);
    case Side::Unknown: return QColor(0xFF, 0xFF, 0x00);
    }
    return Qt::black;
}

QPen Pen(const QColor& color, double width, Qt::PenStyle style)
{
    // Flat caps end a frame's leg exactly at its end point and keep the gaps between dashes open.
    // The dash pattern counts in pen widths: at width 4, dashes of 10.4 and gaps of 6.4.
    QPen pen(color, width, style, Qt::FlatCap, Qt::RoundJoin);
    if (style == Qt::DashLine)
        pen.setDashPattern({2.6, 1.6});
    return pen;
}

Placed PaintFrame(QPainter& painter, Side side, Domain domain, const Ink& ink, double scale)
{
    const QPainterPath whole = WholeShape(side, domain);
    const QRectF bounds = whole.boundingRect();
    const bool open = domain == Domain::Air || domain == Domain::Subsurface;
    // Air frames keep the upper half and stand on legs; a subsurface frame is the same turned upside down.
    const double top = bounds.top();
    const double bottom = open ? Leg : bounds.bottom();
    // For an open friend frame top is -26 and bottom 9, so the shift is 8.5 and the frame runs
    // from -17.5 to 17.5.
    const double shift = -(top + bottom) / 2; // centres the frame's height on the origin
    const double flip = domain == Domain::Subsurface ? -1 : 1;

    painter.save();
    // The later call acts on points first: they are shifted, then scaled and mirrored, so the
    // shift is in unscaled units. The scale also thins the pen: width 4 at 0.85 paints 3.4.
    painter.scale(scale, scale * flip);
    painter.translate(0, shift);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink.fill);
    const QPen pen = Pen(ink.line, ink.width, ink.style);
    if (open) {
        QPainterPath upper;
        // Ends at y = 0, the middle line; the 10 to spare on the other sides keeps the outer half
        // of the stroke when this rectangle becomes the clip.
        upper.addRect(QRectF(bounds.left() - 10, bounds.top() - 10, bounds.width() + 20, -bounds.top() + 10));
        QPainterPath legs;
        legs.addRect(QRectF(bounds.left(), 0, bounds.width(), Leg));
        painter.drawPath(whole.intersected(upper).united(legs));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        painter.save();
        painter.setClipRect(upper.boundingRect());
        painter.drawPath(whole);
        // Lifts the clip before the legs are drawn, since they lie below the middle line. The open
        // shapes reach their full width at that line, so the legs join them there.
        painter.restore();
        painter.drawLine(QPointF(bounds.left(), 0), QPointF(bounds.left(), Leg));
        painter.drawLine(QPointF(bounds.right(), 0), QPointF(bounds.right(), Leg));
    } else {
        painter.drawPath(whole);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        painter.drawPath(whole);
    }
    painter.restore();

    QRectF box = open ? AirBox(side) : WholeBox(side, domain);
    box.translate(0, shift);
    // The painter mirrored the frame, but this box is plain numbers and has to be turned over by
    // hand: a friend's -7.5..14.5 becomes -14.5..7.5.
    if (flip < 0)
        box = QRectF(box.left(), -box.bottom(), box.width(), box.height());
    Placed placed;
    placed.labelBox = QRectF(box.left() * scale, box.top() * scale, box.width() * scale, box.height() * scale);
    placed.top = (flip > 0 ? top + shift : -(bottom + shift)) * scale;
    placed.bottom = (flip > 0 ? bottom + shift : -(top + shift)) * scale;
    placed.halfWidth = bounds.right() * scale;
    return placed;
}

double DecorationShift(Decoration decoration)
{
    switch (decoration) {
    // Half the bar's height of 6: a friend land frame at scale 0.85 spans -17 to 17, its bar
    // reaches -23, and 3 down makes the whole -20 to 20.
    case Decoration::InstallationBar: return 3;
    case Decoration::Wheels: return -4;
    case Decoration::None: return 0;
    }
    return 0;
}

void PaintDecoration(QPainter& painter, Decoration decoration, const Placed& placed, const Ink& ink)
{
    painter.save();
    painter.setPen(Pen(ink.line, ink.width * 0.8));
    // An unfilled symbol still gets a solid bar, in the line colour. The sign's own outline stays
    // unbroken even when the frame is dashed.
    painter.setBrush(ink.fill.style() == Qt::NoBrush ? QBrush(ink.line) : ink.fill);
    if (decoration == Decoration::InstallationBar) {
        const double w = placed.halfWidth * 0.8;
        painter.drawRect(QRectF(-w / 2, placed.top - 6, w, 6));
    } else if (decoration == Decoration::Wheels) {
        painter.setBrush(Qt::NoBrush);
        // Wheels do not shrink with the symbol's scale: they span 2 to 9 below the frame's bottom,
        // before their pen's width.
        for (double x : {-9.0, 9.0})
            painter.drawEllipse(QPointF(x, placed.bottom + 5.5), 3.5, 3.5);
    }
    painter.restore();
}

void PaintLabel(QPainter& painter, const QString& text, const QRectF& box, const QColor& color)
{
    if (text.isEmpty())
        return;
    QFont font(text.size() >= 3 ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The largest whole pixel size whose lettering fits the box; capitals fill about 3/4 of the pixel size.
    int size = int(box.height() / 0.75);
    // Stops at 6 even when the text is still too wide, so a long label can run past its box.
    for (; size > 6; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.capHeight() <= box.height())
            break;
    }
    // Needed after the loop too: when that runs down to 6 without a fit, the font was last set to
    // 7.
    font.setPixelSize(size);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    const QFontMetricsF metrics(font);
    const double x = box.center().x() - metrics.horizontalAdvance(text) / 2;
    // drawText takes the baseline, so it goes half a capital's height below the box's centre.
    const double y = box.center().y() + metrics.capHeight() / 2;
    painter.drawText(QPointF(x, y), text);
    painter.restore();
}

void PaintSymbolCell(QPainter& painter, Side side, const Symbol& symbol, const Ink& ink)
{
    painter.save();
    // Dividing by 2.0 keeps the half pixel, 32.5. The frame is painted first because sign, glyph
    // and label are placed by what it returns.
    painter.translate(Cell / 2.0, Cell / 2.0 + DecorationShift(symbol.decoration));
    const Placed placed = PaintFrame(painter, side, symbol.domain, ink, symbol.scale);
    PaintDecoration(painter, symbol.decoration, placed, ink);
    if (symbol.glyph != Glyph::None)
        PaintGlyph(painter, symbol.glyph, placed.labelBox, ink.mark, ink.width * 0.9);
    PaintLabel(painter, symbol.label, placed.labelBox, ink.mark);
    painter.restore();
}

bool WritePicture(const QString& folder, const QString& fileName, int width, int height,
                  const std::function<void(QPainter&)>& paint)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // save.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paint(painter);
    }
    // The file name's suffix picks the format. A folder that does not exist is not created, and
    // the result is false.
    return image.save(folder + u'/' + fileName);
}

} // namespace Artwork::Frames
