// The thirteen toolbar icons: plain pictograms of what each button shows or hides, on a transparent ground.
#include "Artwork.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace Artwork {
namespace {

constexpr int Size = 48;
const QColor Ink(34, 44, 64);
const QColor Sea(40, 110, 190);
const QColor Hot(200, 50, 40);

QPen Pen(const QColor& color, double width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Map information: a grid over a bit of sea.
void Grid(QPainter& p)
{
    p.fillRect(QRectF(6, 6, 36, 36), QColor(190, 215, 240));
    p.setPen(Pen(Ink, 2));
    for (int i = 0; i <= 3; ++i) {
        p.drawLine(QPointF(6 + 12 * i, 6), QPointF(6 + 12 * i, 42));
        p.drawLine(QPointF(6, 6 + 12 * i), QPointF(42, 6 + 12 * i));
    }
}

// Map texts: a place dot with a line of lettering beside it.
void MapText(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(10, 34), 4, 4);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Sea);
    p.drawText(QRectF(14, 4, 34, 30), Qt::AlignCenter, QStringLiteral("Aa"));
}

// Sensors: concentric range rings around a unit.
void Circles(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(Sea, 2.5));
    p.drawEllipse(QPointF(24, 24), 19, 19);
    p.drawEllipse(QPointF(24, 24), 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(24, 24), 3.5, 3.5);
}

// Weapons: a filled arc sector.
void Arcs(QPainter& p)
{
    QPainterPath sector;
    sector.moveTo(10, 38);
    sector.arcTo(QRectF(-22, 6, 64, 64), 90, -75);
    sector.closeSubpath();
    p.setPen(Pen(Hot, 2.5));
    p.setBrush(QColor(200, 50, 40, 90));
    p.drawPath(sector);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(10, 38), 3.5, 3.5);
}

// ES bearings: a lightning bolt beside a bearing line.
void Es(QPainter& p)
{
    p.setPen(Pen(Ink, 2.5));
    p.drawLine(QPointF(6, 42), QPointF(42, 6));
    QPolygonF bolt;
    bolt << QPointF(26, 6) << QPointF(14, 24) << QPointF(22, 24) << QPointF(16, 42) << QPointF(34, 18)
         << QPointF(25, 18) << QPointF(32, 6);
    p.setPen(Pen(QColor(160, 110, 0), 1.5));
    p.setBrush(QColor(250, 200, 40));
    p.drawPolygon(bolt);
}

// Sonar bearings: sound waves spreading from a point.
void Sonar(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(Sea, 3));
    for (int r = 10; r <= 34; r += 12)
        p.drawArc(QRectF(8 - r, 24 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(8, 24), 4, 4);
}

// Labels: a luggage tag.
void Labels(QPainter& p)
{
    QPolygonF tag;
    tag << QPointF(6, 24) << QPointF(16, 12) << QPointF(42, 12) << QPointF(42, 36) << QPointF(16, 36);
    p.setPen(Pen(Ink, 2.5));
    p.setBrush(QColor(250, 230, 150));
    p.drawPolygon(tag);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(16, 24), 2.5, 2.5);
    p.drawLine(QPointF(24, 20), QPointF(37, 20));
    p.drawLine(QPointF(24, 28), QPointF(34, 28));
}

// Formations: a centre ship with its screen in station around it.
void Formations(QPainter& p)
{
    p.setPen(Pen(Ink, 1.5));
    p.drawEllipse(QPointF(24, 24), 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(Sea);
    p.drawEllipse(QPointF(24, 24), 5, 5);
    p.setBrush(Ink);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        p.drawEllipse(QPointF(24 + 15 * std::sin(a), 24 - 15 * std::cos(a)), 3.5, 3.5);
    }
}

// Text tags: a unit symbol with lines of text beside it.
void Tags(QPainter& p)
{
    p.setPen(Pen(Sea, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(13, 24), 8, 8);
    p.setPen(Pen(Ink, 3));
    p.drawLine(QPointF(26, 15), QPointF(43, 15));
    p.drawLine(QPointF(26, 24), QPointF(40, 24));
    p.drawLine(QPointF(26, 33), QPointF(43, 33));
}

// Speed leaders: a symbol with a long line ahead of it.
void Leaders(QPainter& p)
{
    p.setPen(Pen(Ink, 3));
    p.drawLine(QPointF(18, 30), QPointF(42, 6));
    p.setPen(Pen(Sea, 2.5));
    p.setBrush(QColor(190, 215, 240));
    p.drawEllipse(QPointF(14, 34), 9, 9);
}

// Movement tracks: a trail of past positions ending at the unit.
void Tracks(QPainter& p)
{
    QPainterPath trail;
    trail.moveTo(6, 40);
    trail.cubicTo(18, 40, 16, 12, 38, 10);
    p.setPen(QPen(Ink, 2, Qt::DashLine, Qt::RoundCap));
    p.drawPath(trail);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (double t : {0.0, 0.35, 0.7})
        p.drawEllipse(trail.pointAtPercent(t), 2.5, 2.5);
    p.setBrush(Sea);
    p.drawEllipse(QPointF(38, 10), 5, 5);
}

// Measurements: a ruler laid across the map.
void BrgRng(QPainter& p)
{
    p.translate(24, 24);
    p.rotate(-35);
    p.setPen(Pen(Ink, 2));
    p.setBrush(QColor(240, 210, 120));
    p.drawRect(QRectF(-20, -6, 40, 12));
    for (int i = -16; i <= 16; i += 4)
        p.drawLine(QPointF(i, -6), QPointF(i, i % 8 == 0 ? 1 : -2));
}

// Waypoints: a route of legs through numbered points.
void Waypoints(QPainter& p)
{
    const std::vector<QPointF> route = {{6, 40}, {18, 22}, {32, 30}, {42, 8}};
    p.setPen(Pen(Ink, 2.5));
    for (size_t i = 1; i < route.size(); ++i)
        p.drawLine(route[i - 1], route[i]);
    p.setPen(Pen(Ink, 1.5));
    p.setBrush(QColor(250, 250, 250));
    for (const QPointF& point : route)
        p.drawRect(QRectF(point.x() - 3.5, point.y() - 3.5, 7, 7));
}

bool Write(const QString& folder, const QString& name, const std::function<void(QPainter&)>& draw)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    return image.save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace

bool DrawToolbarIcons(const QString& folder)
{
    const std::vector<std::pair<QString, std::function<void(QPainter&)>>> icons = {
        {QStringLiteral("PicGrid"), Grid},         {QStringLiteral("PicMapText1"), MapText},
        {QStringLiteral("PicCircles"), Circles},   {QStringLiteral("PicArcs"), Arcs},
        {QStringLiteral("PicES"), Es},             {QStringLiteral("PicSonar"), Sonar},
        {QStringLiteral("PicLabels1"), Labels},    {QStringLiteral("Formations1"), Formations},
        {QStringLiteral("PicTags1"), Tags},        {QStringLiteral("PicLeaders1"), Leaders},
        {QStringLiteral("PicTracks1"), Tracks},    {QStringLiteral("PicBrgRng1"), BrgRng},
        {QStringLiteral("Waypoints1"), Waypoints},
    };
    bool ok = true;
    for (const auto& [name, draw] : icons)
        ok = Write(folder, name, draw) && ok;
    return ok;
}

} // namespace Artwork
