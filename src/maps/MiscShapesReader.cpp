// Reading the five overlay arrays of a layered map: one engine, one small reader per kind. Values are stored
// as read; the painters clamp them to what can be drawn.
#include "maps/MapJson.h"
#include "maps/MiscShapes.h"

namespace MiscShapes {
namespace {

using Shell::Json::Node;
using namespace Maps::Json;

// The keys every kind has.
template <class Record> void ReadCommon(Node e, Record& r, const QString& name)
{
    r.Name = Shell::Json::GetString(e, "Name", name);
    r.Side = Shell::Json::GetString(e, "Side", QStringLiteral("All"));
    r.ColorName = Shell::Json::GetString(e, "ColorName", QStringLiteral("Overlay1"));
}

// Ovals and boxes: a filled or outlined shape of a size, turned about its centre.
template <class Record> void ReadSized(Node e, Record& r, const QString& name)
{
    ReadCommon(e, r, name);
    r.Transparency = Shell::Json::GetInt(e, "Transparency", 0);
    r.IsFilled = Shell::Json::GetBool(e, "IsFilled", false);
    r.Rotation = Shell::Json::GetInt(e, "Rotation", 0);
    r.Width = Shell::Json::GetInt(e, "Width", 25);
    r.Height = Shell::Json::GetInt(e, "Height", 25);
    r.Location = QPointF(Fixed(e, "X"), Fixed(e, "Y"));
}

// Lines and polygons: a path, dashed or solid.
template <class Record> void ReadPath(Node e, Record& r, const QString& name)
{
    ReadCommon(e, r, name);
    r.Dash = Shell::Json::GetDouble(e, "Dash", 0);
    r.Spacing = Shell::Json::GetDouble(e, "Spacing", 0);
    r.Locations = FixedNumbers(Shell::Json::At(e, "Path"));
}

} // namespace

void ReadOvals(Node array, std::vector<MiscOval::cMiscOval>& into)
{
    ReadElements(array, "MiscOval.CreateFromJson", into,
                 [](Node e, MiscOval::cMiscOval& r) { ReadSized(e, r, QStringLiteral("NewMiscOval")); });
}

void ReadBoxes(Node array, std::vector<MiscBox::cMiscBox>& into)
{
    ReadElements(array, "MiscBox.CreateFromJson", into,
                 [](Node e, MiscBox::cMiscBox& r) { ReadSized(e, r, QStringLiteral("NewMiscBox")); });
}

void ReadLabels(Node array, std::vector<MiscLabel::cMiscLabel>& into)
{
    ReadElements(array, "MiscLabel.CreateFromJson", into, [](Node e, MiscLabel::cMiscLabel& r) {
        ReadCommon(e, r, QStringLiteral("Misc Label"));
        r.Rotation = Shell::Json::GetInt(e, "Rotation", 0);
        r.FontSize = Shell::Json::GetInt(e, "FontSize", 12);
        r.IsBold = Shell::Json::GetBool(e, "IsBold", false);
        r.IsItalic = Shell::Json::GetBool(e, "IsItalic", false);
        r.Location = QPointF(Fixed(e, "X"), Fixed(e, "Y"));
    });
}

void ReadLines(Node array, std::vector<MiscLine::cMiscLine>& into)
{
    ReadElements(array, "MiscLine.CreateFromJson", into,
                 [](Node e, MiscLine::cMiscLine& r) { ReadPath(e, r, QStringLiteral("line")); });
}

void ReadPolygons(Node array, std::vector<MiscPolygon::cMiscPolygon>& into)
{
    ReadElements(array, "MiscPolygon.CreateFromJson", into, [](Node e, MiscPolygon::cMiscPolygon& r) {
        ReadPath(e, r, QStringLiteral("poly"));
        // The file's own fill flag is kept: an outline-only polygon stays unfilled.
        r.IsFilled = Shell::Json::GetBool(e, "IsFilled", false);
        r.Transparency = Shell::Json::GetInt(e, "Transparency", 0);
    });
}

void Clear()
{
    MiscPolygon::Polygons.clear();
    MiscLine::Lines.clear();
    MiscLabel::Labels.clear();
    MiscBox::Boxes.clear();
    MiscOval::Ovals.clear();
}

} // namespace MiscShapes

namespace MiscOval {
void CreateFromJson(Shell::Json::Node array) { MiscShapes::ReadOvals(array, Ovals); }
} // namespace MiscOval
namespace MiscBox {
void CreateFromJson(Shell::Json::Node array) { MiscShapes::ReadBoxes(array, Boxes); }
} // namespace MiscBox
namespace MiscLabel {
void CreateFromJson(Shell::Json::Node array) { MiscShapes::ReadLabels(array, Labels); }
} // namespace MiscLabel
namespace MiscLine {
void CreateFromJson(Shell::Json::Node array) { MiscShapes::ReadLines(array, Lines); }
} // namespace MiscLine
namespace MiscPolygon {
void CreateFromJson(Shell::Json::Node array) { MiscShapes::ReadPolygons(array, Polygons); }
} // namespace MiscPolygon
