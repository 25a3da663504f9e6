// The colour table drives defaults, saving and loading alike: one row per colour in the key order of the file.
#include "view/Colors.h"

#include "shell/App.h"
#include "shell/Failure.h"

#include <array>

namespace Game::Display::Colors {

// Table and DepthColor hold the addresses of these objects, so a reset or a load writes straight
// into what painters such as Cursor::Draw read at their next paint. Until Reset or LoadColors has
// run they hold just what a default-made Color holds.
Color BackgroundColor, BlueForColor, BlueWaypointColor, CityColor, CountryColor, CursorColor, GridColor,
    MapCoastColor, MapLandColor, MapBorderColor, MapOceanColor, NeutralForColor, NeutralWaypointColor, Overlay1Color,
    Overlay2Color, Overlay3Color, Overlay4Color, RedForColor, RedWaypointColor, SelectionRectColor, SpeedLeaderColor,
    TextTagColor, UnknownForColor, Depth1Color, Depth2Color, Depth3Color, Depth4Color, Depth5Color, WaterLabelColor;

namespace {

// Ties a JSON key to the live variable by address, so that the loops in Reset, LoadColors and
// SaveColors need no code per colour. A new colour needs its variable, its row and a larger array
// size together: a size above the number of rows would leave an entry with null pointers, which
// those loops would follow.
struct Entry {
    const char* key;
    Color* color;
    Color defaultColor;
    Color whenMissing; // what a file without the key gives
};

// Stands in one row, as the whenMissing of Depth5Color, where the two values differ: Reset gives
// that band 0x323232, a file without the key gives it 0x000000.
constexpr Color Black = Color::Rgb(0, 0, 0);

// Saving order; a missing "Depth5Color" reads as black, as files have always been read.
const std::array<Entry, 29> Table{{
    {"BackgroundColor", &BackgroundColor, Color::Rgb(0x46, 0x46, 0x46), Color::Rgb(0x46, 0x46, 0x46)},
    {"BlueForColor", &BlueForColor, Color::Rgb(0x00, 0xA8, 0xDC), Color::Rgb(0x00, 0xA8, 0xDC)},
    {"BlueWaypointColor", &BlueWaypointColor, Color::Rgb(0x00, 0xA8, 0xDC), Color::Rgb(0x00, 0xA8, 0xDC)},
    {"CityColor", &CityColor, Color::Rgb(0xC0, 0xC0, 0xC0), Color::Rgb(0xC0, 0xC0, 0xC0)},
    {"CountryColor", &CountryColor, Color::Rgb(0xC0, 0xC0, 0xC0), Color::Rgb(0xC0, 0xC0, 0xC0)},
    {"CursorColor", &CursorColor, Color::Rgb(0xC0, 0xC0, 0xC0), Color::Rgb(0xC0, 0xC0, 0xC0)},
    {"GridColor", &GridColor, Color::Rgb(0xA0, 0xA0, 0xA0), Color::Rgb(0xA0, 0xA0, 0xA0)},
    {"MapCoastColor", &MapCoastColor, Color::Rgb(0x88, 0x85, 0x70), Color::Rgb(0x88, 0x85, 0x70)},
    {"MapLandColor", &MapLandColor, Color::Rgb(0x55, 0x57, 0x47), Color::Rgb(0x55, 0x57, 0x47)},
    {"MapBorderColor", &MapBorderColor, Color::Rgb(0xFF, 0x00, 0x00), Color::Rgb(0xFF, 0x00, 0x00)},
    {"MapOceanColor", &MapOceanColor, Color::Rgb(0x46, 0x46, 0x46), Color::Rgb(0x46, 0x46, 0x46)},
    {"NeutralForColor", &NeutralForColor, Color::Rgb(0x00, 0xE2, 0x00), Color::Rgb(0x00, 0xE2, 0x00)},
    {"NeutralWaypointColor", &NeutralWaypointColor, Color::Rgb(0x00, 0xE2, 0x00), Color::Rgb(0x00, 0xE2, 0x00)},
    {"Overlay1Color", &Overlay1Color, Color::Rgb(0xA1, 0x74, 0x6B), Color::Rgb(0xA1, 0x74, 0x6B)},
    {"Overlay2Color", &Overlay2Color, Color::Rgb(0xA0, 0xA6, 0x6B), Color::Rgb(0xA0, 0xA6, 0x6B)},
    {"Overlay3Color", &Overlay3Color, Color::Rgb(0x6C, 0xAB, 0x6C), Color::Rgb(0x6C, 0xAB, 0x6C)},
    {"Overlay4Color", &Overlay4Color, Color::Rgb(0x33, 0x88, 0x88), Color::Rgb(0x33, 0x88, 0x88)},
    {"RedForColor", &RedForColor, Color::Rgb(0xFF, 0x30, 0x31), Color::Rgb(0xFF, 0x30, 0x31)},
    {"RedWaypointColor", &RedWaypointColor, Color::Rgb(0xFF, 0x30, 0x31), Color::Rgb(0xFF, 0x30, 0x31)},
    {"SelectionRectColor", &SelectionRectColor, Color::Rgb(0xFF, 0xFE, 0x0A), Color::Rgb(0xFF, 0xFE, 0x0A)},
    {"SpeedLeaderColor", &SpeedLeaderColor, Color::Rgb(0xFF, 0xFF, 0xFF), Color::Rgb(0xFF, 0xFF, 0xFF)},
    {"TextTagColor", &TextTagColor, Color::Rgb(0xC0, 0xC0, 0xC0), Color::Rgb(0xC0, 0xC0, 0xC0)},
    {"UnknownForColor", &UnknownForColor, Color::Rgb(0xFF, 0xFF, 0x00), Color::Rgb(0xFF, 0xFF, 0x00)},
    {"Depth1Color", &Depth1Color, Color::Rgb(0x82, 0x82, 0x82), Color::Rgb(0x82, 0x82, 0x82)},
    {"Depth2Color", &Depth2Color, Color::Rgb(0x6E, 0x6E, 0x6E), Color::Rgb(0x6E, 0x6E, 0x6E)},
    {"Depth3Color", &Depth3Color, Color::Rgb(0x5A, 0x5A, 0x5A), Color::Rgb(0x5A, 0x5A, 0x5A)},
    {"Depth4Color", &Depth4Color, Color::Rgb(0x46, 0x46, 0x46), Color::Rgb(0x46, 0x46, 0x46)},
    {"Depth5Color", &Depth5Color, Color::Rgb(0x32, 0x32, 0x32), Black},
    {"WaterLabelColor", &WaterLabelColor, Color::Rgb(0xC0, 0xC0, 0xC0), Color::Rgb(0xC0, 0xC0, 0xC0)},
}};

} // namespace

// Hands out the address of the live colour, not a copy, so a pointer kept by a caller follows
// later edits. Callers that dereference without a test, such as the cursor's depth readout, must
// keep to bands 1 to 5.
const Color* DepthColor(int band)
{
    static const std::array<const Color*, 5> bands{&Depth1Color, &Depth2Color, &Depth3Color, &Depth4Color,
                                                   &Depth5Color};
    // Bands count from 1 and the array from 0, so band 3 reads bands[2], which is Depth3Color. The
    // range is tested first because band 0 would turn into a huge unsigned index.
    return band >= 1 && band <= 5 ? bands[std::size_t(band - 1)] : nullptr;
}

// Writes the variables and sends no DisplayChanged, so a caller that wants the map to follow has
// to announce the change itself.
void Reset()
{
    Shell::Guarded("Game.Display.Colors.Reset", [] {
        for (const Entry& e : Table)
            *e.color = e.defaultColor;
    });
}

// A value that is no colour (malformed text, beyond 32 bits, not a string or number) keeps the colour it had and
// is logged; the other colours read on.
void LoadColors(Shell::Json::Node colors)
{
    Shell::Guarded("Game.Display.Colors.LoadColors", [&] {
        // Stands before the loop, so a throw here ends the load with all the colours as they were.
        Shell::Json::ToObject(colors);
        for (const Entry& e : Table) {
            // A missing key and a bad value part here. Without "GridColor" the result is its
            // whenMissing, 0xA0A0A0, which overwrites the present colour; an empty result means
            // the key was there but could not be read, and the variable is left alone.
            if (const auto c = Shell::Json::Get(colors, e.key, std::optional<Color>(e.whenMissing), ParseColorValue)) {
                *e.color = *c;
            } else {
                // Logged in place rather than thrown: an exception would leave the loop for the
                // guard, and the colours further down the table would not be read.
                Shell::LogException(QStringLiteral("Game.Display.Colors.LoadColors"));
                App::SaveErrorLog(
                    QStringLiteral("The colour \"%1\" is no colour and keeps the one it had.").arg(QLatin1String(e.key)));
            }
        }
    });
}

// Walks the same Table as LoadColors, so the keys written are the keys looked up later, and a
// complete save leaves no colour to its whenMissing value.
Shell::Json::Value SaveColors()
{
    return Shell::Guarded(
        "Game.Display.Colors.SaveColors",
        [] {
            // Built as a local and returned when complete, so a failure halfway gives the empty
            // object below and not half a palette. Loading that empty object sets the colours to
            // their whenMissing values.
            Shell::Json::Value object = Shell::Json::Value::object();
            for (const Entry& e : Table)
                object[e.key] = e.color->ToText().toStdString();
            return object;
        },
        Shell::Json::Value::object());
}

} // namespace Game::Display::Colors
