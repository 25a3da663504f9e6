// Reading and writing config.json: the control options, the colours and the window positions.
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/Json.h"
#include "shell/SaveFile.h"
#include "shell/WindowSettings.h"
#include "view/Colors.h"

#include <QFile>
#include <algorithm>

namespace App {
namespace {
using Shell::Json::Value;
namespace Json = Shell::Json;
namespace WS = Game::WindowSettings;

const QString SettingsFile = QStringLiteral("config.json");
constexpr qint64 LongestLine = 16 * 1024 * 1024;
// Screen coordinates and sizes beyond these cannot be a real window position.
constexpr double MostCoordinate = 1e6;
constexpr double MostSize = 1e5;

double Coordinate(const Value& value)
{
    const double v = Json::ToDouble(value);
    if (std::abs(v) > MostCoordinate)
        throw Json::Error("coordinate out of range");
    return v;
}

double Size(const Value& value)
{
    const double v = Json::ToDouble(value);
    if (v <= 0 || v > MostSize)
        throw Json::Error("size out of range");
    return v;
}

// The fallback stands in for a missing key only; a coordinate that is there but beyond 1e6 still
// throws.
double CoordinateOr(const Value& object, std::string_view key, double fallback)
{
    const Value* v = Json::Find(object, key);
    return v ? Coordinate(*v) : fallback;
}

QByteArray FirstLine(QFile& file)
{
    Shell::OpenRegularFile(file);
    // Only the first line counts, cut off at 16 MiB; SaveControlOptions ends its document with a
    // line break.
    return file.readLine(LongestLine).trimmed();
}

void ReadMainWindow(const Value& settings)
{
    Json::ToObject(settings);
    QRectF bounds(10, 10, 1125, 850);
    // moveLeft and moveTop shift the rectangle without resizing it, and the width and height are
    // then measured from that corner: Left 100 and Width 800 give a right edge of 900. A missing
    // size leaves 1125 by 850.
    bounds.moveLeft(CoordinateOr(settings, "Left", 10));
    bounds.moveTop(CoordinateOr(settings, "Top", 10));
    if (const Value* w = Json::Find(settings, "Width"))
        bounds.setWidth(Size(*w));
    if (const Value* h = Json::Find(settings, "Height"))
        bounds.setHeight(Size(*h));
    const Value* maximized = Json::Find(settings, "IsMaximized");
    const bool isMaximized = maximized ? Json::ToBool(*maximized) : false;
    // The globals are set last, when every field has been read, so a bad value throws with the old
    // window rectangle and state untouched.
    WS::MainWindowBounds = bounds;
    WS::IsMaximized = isMaximized;
}

// A panel keeps its size; only its place is stored.
void ReadPanelPosition(const Value& panel, QRectF& bounds)
{
    Json::ToObject(panel);
    const double left = CoordinateOr(panel, "Left", 25);
    // Both are read before the move, so a bad Top does not leave the panel half moved.
    const double top = CoordinateOr(panel, "Top", 25);
    bounds.moveTo(left, top);
}

Value Position(const QRectF& bounds)
{
    Value position = Value::object();
    position["Left"] = bounds.left();
    position["Top"] = bounds.top();
    return position;
}
} // namespace

// Settings are applied one by one in the order below, and a missing key or file leaves the current
// value. The first bad value ends the load through Guarded: with a Scale Bar coordinate out of
// range, the options, colours and main window already read stay in force and the Depth Key keeps
// its place.
void LoadControlOptions()
{
    Shell::Guarded("App.LoadControlOptions()", [] {
        QFile file(SettingsFile);
        if (!file.exists())
            return;
        const Value doc = Json::Parse(FirstLine(file));
        Json::ToObject(doc);
        if (const Value* v = Json::Find(doc, "Auto_Save"))
            IsAutoSave = Json::ToBool(*v);
        if (const Value* v = Json::Find(doc, "Scroll_Wheel_Active"))
            IsScrollWheelActive = Json::ToBool(*v);
        // Out-of-range values are pulled in, not refused: 0 becomes 1 and 20000 becomes 10000.
        if (const Value* v = Json::Find(doc, "Map_Scroll_Value"))
            MapScrollValue = std::clamp<std::int64_t>(Json::ToInt(*v), 1, 10000);
        if (const Value* v = Json::Find(doc, "Colors"))
            Game::Display::Colors::LoadColors(*v);
        if (const Value* v = Json::Find(doc, "Window Settings"))
            ReadMainWindow(*v);
        if (const Value* v = Json::Find(doc, "Scale Bar"))
            ReadPanelPosition(*v, WS::ScaleBarBounds);
        if (const Value* v = Json::Find(doc, "Depth Key"))
            ReadPanelPosition(*v, WS::DepthKeyBounds);
    });
}

void SaveControlOptions()
{
    Shell::Guarded("App.SaveControlOptions()", [] {
        // Built from an empty object, so the document holds just the keys set here; they must
        // match the names LoadControlOptions looks up.
        Value doc = Value::object();
        doc["Auto_Save"] = IsAutoSave;
        doc["Scroll_Wheel_Active"] = IsScrollWheelActive;
        doc["Map_Scroll_Value"] = MapScrollValue;
        doc["Colors"] = Game::Display::Colors::SaveColors();
        Value window = Value::object();
        window["Left"] = WS::MainWindowBounds.left();
        window["Top"] = WS::MainWindowBounds.top();
        window["Width"] = WS::MainWindowBounds.width();
        window["Height"] = WS::MainWindowBounds.height();
        window["IsMaximized"] = WS::IsMaximized;
        doc["Window Settings"] = window;
        doc["Scale Bar"] = Position(WS::ScaleBarBounds);
        doc["Depth Key"] = Position(WS::DepthKeyBounds);
        QString error;
        if (!Shell::WriteWholeFile(SettingsFile, Json::Dump(doc) + '\n', &error))
            throw std::runtime_error(error.toStdString());
    });
}

} // namespace App
