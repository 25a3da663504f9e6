// Reading and writing config.json: the control options, the colours and the window positions.
#include "app/ControlOptions.h"

#include "files/FailureMessages.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/HomeFolder.h"
#include "shell/Json.h"
#include "shell/NumberFormat.h"
#include "shell/SaveFile.h"
#include "shell/WindowMainLink.h"
#include "shell/WindowSettings.h"
#include "view/Colors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace App {
namespace {
using Shell::Json::Node;
using Shell::Json::Value;
namespace Json = Shell::Json;
namespace WS = Game::WindowSettings;

// Used both as the path to open and as the start of a name filter for QDir(), so it has to stay a
// bare file name, found in the current directory.
const QString& SettingsFile = Shell::HomeFolder::SettingsFile;
// Caps what one read takes into memory: readLine stops at this many bytes, so a longer first line
// comes back cut short.
constexpr qint64 LongestLine = 16 * 1024 * 1024;
// Screen coordinates and sizes beyond these cannot be a real window position.
constexpr double MostCoordinate = 1e6;
constexpr double MostSize = 1e5;

// Negative values pass, since a window may stand left of or above the main screen: -1920 is kept,
// while 2000000 throws and the caller's value stays as it was.
double Coordinate(Node value)
{
    const double v = Json::ToDouble(value);
    if (std::abs(v) > MostCoordinate)
        throw Json::Error("coordinate out of range");
    return v;
}

// Zero and negative sizes are refused along with huge ones, so a stored window can't come back
// with no area.
double Size(Node value)
{
    const double v = Json::ToDouble(value);
    if (v <= 0 || v > MostSize)
        throw Json::Error("size out of range");
    return v;
}

// Unlike Coordinate and Size, a number out of range is pulled to the nearest limit instead of
// refused: 0 gives 1 and 20000 gives 10000.
std::int64_t ScrollValue(Node value)
{
    return std::clamp(Json::ToInt(value), LeastMapScroll, MostMapScroll);
}

// SaveControlOptions ends its document with a newline, which trimmed() takes off again. Anything
// after the first line is ignored.
QByteArray FirstLine(QFile& file)
{
    Shell::OpenRegularFile(file);
    return file.readLine(LongestLine).trimmed();
}

// A save writes "config.json.XXXXXX" and renames it; one killed in between leaves it. A temporary younger than
// this may be another running copy's save under way, and is left to it.
constexpr qint64 StaleSeconds = 60;

void RemoveStaleTemporaries()
{
    // The name filter below also lets through names such as "config.json.old". This pattern keeps
    // deletion to names with exactly six letters or digits after the last dot.
    static const QRegularExpression temporary(QStringLiteral("^config\\.json\\.[A-Za-z0-9]{6}$"));
    // Both times are compared in UTC, so a change of the local clock for summer time can't make a
    // fresh temporary look an hour old.
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-StaleSeconds);
    const QFileInfoList files = QDir().entryInfoList({SettingsFile + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files)
        if (temporary.match(file.fileName()).hasMatch() && file.lastModified().toUTC() < stale)
            QFile::remove(file.filePath());
}

// A value that cannot be read is skipped with its log line, and the rest of the file is read.
template <class Read> bool ReadValue(const char* name, Read&& read)
{
    // Only Json::Error is handled here; any other exception leaves for the Guarded call around the
    // whole load. The callers assign after the conversion has succeeded, so a refused value leaves
    // its variable untouched.
    try {
        read();
        return true;
    } catch (const Json::Error&) {
        LogSkipped(QStringLiteral("%1 in config.json could not be read and is skipped.").arg(QLatin1String(name)));
    }
    return false;
}

void ReadMainWindow(Node settings)
{
    Json::ToObject(settings);
    // A value skipped keeps the one in force.
    const QRectF inForce = WS::MainWindowBounds;
    // These are the values for keys that are absent, as against keys that are refused. With
    // {"Left":50,"Width":-3} and a width of 900 in force, the result is left 50, top 10, width 900
    // and height 850.
    QRectF bounds(10, 10, 1125, 850);
    bool isMaximized = WS::IsMaximized;
    if (!ReadValue("\"Window Settings\" \"Left\"",
                   [&] { bounds.moveLeft(Json::Get(settings, "Left", 10.0, Coordinate)); }))
        bounds.moveLeft(inForce.left());
    if (!ReadValue("\"Window Settings\" \"Top\"", [&] { bounds.moveTop(Json::Get(settings, "Top", 10.0, Coordinate)); }))
        bounds.moveTop(inForce.top());
    if (!ReadValue("\"Window Settings\" \"Width\"",
                   [&] { bounds.setWidth(Json::Get(settings, "Width", bounds.width(), Size)); }))
        bounds.setWidth(inForce.width());
    if (!ReadValue("\"Window Settings\" \"Height\"",
                   [&] { bounds.setHeight(Json::Get(settings, "Height", bounds.height(), Size)); }))
        bounds.setHeight(inForce.height());
    ReadValue("\"Window Settings\" \"IsMaximized\"",
              [&] { isMaximized = Json::GetBool(settings, "IsMaximized", false); });
    // Published only once each field has been settled, so the shared bounds never hold a half-read
    // mixture.
    WS::MainWindowBounds = bounds;
    WS::IsMaximized = isMaximized;
}

// A panel keeps its size; only its place is stored. A coordinate not stored keeps the panel's first one.
void ReadPanelPosition(Node panel, QRectF& bounds)
{
    Json::ToObject(panel);
    // Both coordinates are read before the panel moves: if "Top" is refused, a good "Left" is
    // dropped too and the panel stays where it was.
    const double left = Json::Get(panel, "Left", bounds.left(), Coordinate);
    const double top = Json::Get(panel, "Top", bounds.top(), Coordinate);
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

void LoadControlOptions()
{
    Shell::Guarded("App.LoadControlOptions()", [] {
        // Runs before the check that the file exists, because a first save that was killed leaves
        // a temporary and no config.json.
        RemoveStaleTemporaries();
        QFile file(SettingsFile);
        if (!file.exists())
            return;
        // A document that can't be parsed throws before any option is assigned, so the options in
        // force all stay.
        const Shell::Json::Document doc = Json::Parse(FirstLine(file));
        Json::ToObject(doc);
        ReadValue("\"Auto_Save\"", [&] { IsAutoSave = Json::GetBool(doc, "Auto_Save", IsAutoSave); });
        ReadValue("\"Scroll_Wheel_Active\"", [&] {
            IsScrollWheelActive = Json::GetBool(doc, "Scroll_Wheel_Active", IsScrollWheelActive);
        });
        ReadValue("\"Map_Scroll_Value\"",
                  [&] { MapScrollValue = Json::Get(doc, "Map_Scroll_Value", MapScrollValue, ScrollValue); });
        if (const std::optional<Node> v = Json::Find(doc, "Colors"))
            Game::Display::Colors::LoadColors(*v);
        if (const std::optional<Node> v = Json::Find(doc, "Window Settings"))
            ReadValue("\"Window Settings\"", [&] { ReadMainWindow(*v); });
        if (const std::optional<Node> v = Json::Find(doc, "Scale Bar"))
            ReadValue("\"Scale Bar\"", [&] { ReadPanelPosition(*v, WS::ScaleBarBounds); });
        if (const std::optional<Node> v = Json::Find(doc, "Depth Key"))
            ReadValue("\"Depth Key\"", [&] { ReadPanelPosition(*v, WS::DepthKeyBounds); });
    });
}

void SaveControlOptions()
{
    QString why;
    const bool saved = Shell::Guarded("App.SaveControlOptions()", [] {
        // The keys must match those LoadControlOptions and its helpers look up; a key renamed on
        // one side alone would quietly read back as its default.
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
        // Throwing, instead of returning false, carries the reason out through Guarded into `why`
        // for the message below.
        if (!Shell::WriteWholeFile(SettingsFile, Json::Dump(doc) + '\n', &error))
            throw Shell::Explained(error);
        return true;
    }, false, &why);
    // The options, colours and window places the user set are lost at the next start: the user must know, and why.
    if (!saved)
        Shell::WindowMain().ShowMessage(
            Game::File::WithReason(QStringLiteral("Could not save application settings file."), why));
}

std::int64_t ScrollValueFromText(const QString& text, std::int64_t inForce)
{
    const std::optional<double> typed = Shell::ReadNumber(text);
    // A value equals its floor only when it is whole, so 2.5 is turned away here, and a NaN would
    // be too because it compares unequal to itself.
    if (!typed || *typed != std::floor(*typed))
        return inForce;
    // The clamp is done in double before the cast, since converting a double too large for the
    // integer type is undefined. Typing 1e300 thus gives 10000, and -4 gives 1.
    return std::int64_t(std::clamp(*typed, double(LeastMapScroll), double(MostMapScroll)));
}

void ApplyControlOptions(bool autoSave, bool scrollWheelActive, const QString& scrollText)
{
    IsAutoSave = autoSave;
    IsScrollWheelActive = scrollWheelActive;
    MapScrollValue = ScrollValueFromText(scrollText, MapScrollValue);
    // Has to come last, as it writes the shared options just set. If the write fails they still
    // hold for this run.
    SaveControlOptions();
}

} // namespace App
