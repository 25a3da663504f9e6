// The five overlay shape kinds of a layered map (ovals, boxes, labels, lines, polygons): records, their lists,
// the readers of their arrays in the map file and their painters. Only the layered map reset empties the lists.
#pragma once

#include "shell/Json.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

namespace MiscOval {
struct cMiscOval {
    QString ColorName = QStringLiteral("Overlay1");
    std::int64_t Height = 25;
    bool IsFilled = false;
    bool IsVisible = true;
    QPointF Location;
    QString Name = QStringLiteral("NewMiscOval");
    std::int64_t Rotation = 0;
    QString Side = QStringLiteral("All");
    std::int64_t Transparency = 0; // percent of the fill
    std::int64_t Width = 25;
};
inline std::vector<cMiscOval> Ovals;
void CreateFromJson(Shell::Json::Node array);
void Draw(QPainter& g);
} // namespace MiscOval

namespace MiscBox {
struct cMiscBox {
    QString Name = QStringLiteral("NewMiscBox");
    QPointF Location;
    std::int64_t Rotation = 0;
    std::int64_t Width = 25;
    std::int64_t Height = 25;
    QString Side = QStringLiteral("All");
    QString ColorName = QStringLiteral("Overlay1");
    bool IsVisible = true;
    bool IsFilled = false;
    std::int64_t Transparency = 0;
};
inline std::vector<cMiscBox> Boxes;
void CreateFromJson(Shell::Json::Node array);
void Draw(QPainter& g);
} // namespace MiscBox

namespace MiscLabel {
struct cMiscLabel {
    QString ColorName = QStringLiteral("Overlay1");
    bool IsVisible = true;
    QString Name = QStringLiteral("Misc Label");
    QPointF Location;
    std::int64_t Rotation = 0;
    std::int64_t FontSize = 12;
    bool IsBold = false;
    bool IsItalic = false;
    QString Side = QStringLiteral("All");
};
inline std::vector<cMiscLabel> Labels;
void CreateFromJson(Shell::Json::Node array);
void Draw(QPainter& g);
} // namespace MiscLabel

namespace MiscLine {
struct cMiscLine {
    QString ColorName = QStringLiteral("Overlay1");
    double Dash = 0; // screen pixels; solid while neither Dash nor Spacing is above 0
    bool IsVisible = true;
    std::vector<double> Locations;
    QString Name = QStringLiteral("Misc Line");
    QString Side = QStringLiteral("All");
    double Spacing = 0;
};
inline std::vector<cMiscLine> Lines;
void CreateFromJson(Shell::Json::Node array);
void Draw(QPainter& g);
} // namespace MiscLine

namespace MiscPolygon {
struct cMiscPolygon {
    bool IsFilled = false;
    bool IsVisible = true;
    std::vector<double> Locations;
    QString Name = QStringLiteral("Misc Poly");
    double Dash = 0;
    double Spacing = 0;
    QString Side = QStringLiteral("All");
    QString ColorName = QStringLiteral("Overlay1");
    std::int64_t Transparency = 0;
};
inline std::vector<cMiscPolygon> Polygons;
void CreateFromJson(Shell::Json::Node array);
void Draw(QPainter& g);
} // namespace MiscPolygon

namespace MiscShapes {
// The five arrays of one layered map file, read off the module lists (any thread).
struct Content {
    std::vector<MiscOval::cMiscOval> Ovals;
    std::vector<MiscBox::cMiscBox> Boxes;
    std::vector<MiscLabel::cMiscLabel> Labels;
    std::vector<MiscLine::cMiscLine> Lines;
    std::vector<MiscPolygon::cMiscPolygon> Polygons;
};
// Reads one array of a kind into `into`; bad elements are skipped with the kind's log line.
void ReadOvals(Shell::Json::Node array, std::vector<MiscOval::cMiscOval>& into);
void ReadBoxes(Shell::Json::Node array, std::vector<MiscBox::cMiscBox>& into);
void ReadLabels(Shell::Json::Node array, std::vector<MiscLabel::cMiscLabel>& into);
void ReadLines(Shell::Json::Node array, std::vector<MiscLine::cMiscLine>& into);
void ReadPolygons(Shell::Json::Node array, std::vector<MiscPolygon::cMiscPolygon>& into);
// Empties the five lists, in the reset's order.
void Clear();
} // namespace MiscShapes
