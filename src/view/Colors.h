// The 29 named display colours, their defaults and their JSON form ("Colors" in config.json and palette files).
// A colour is held as the settings file writes it: transparency byte first (0 = opaque), then red, green, blue.
#pragma once

#include "shell/Json.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

namespace Game::Display::Colors {

struct Color {
    std::uint32_t Value = 0;

    static constexpr Color Rgb(int red, int green, int blue)
    {
        return Color{(std::uint32_t(red & 0xFF) << 16) | (std::uint32_t(green & 0xFF) << 8) | std::uint32_t(blue & 0xFF)};
    }
    static Color FromQColor(const QColor& color);
    QColor ToQColor() const;
    // The same colour with no transparency.
    constexpr Color Opaque() const { return Color{Value & 0x00FFFFFFu}; }
    // "&h" and eight upper-case hex digits, transparency first: "&h00464646".
    QString ToText() const;
    friend bool operator==(Color, Color) = default;
};

// Reads the text form: "&h" and hex digits, or a decimal number, within 32 bits; nothing for anything else.
std::optional<Color> ParseColorText(const QString& text);

extern Color BackgroundColor, BlueForColor, BlueWaypointColor, CityColor, CountryColor, CursorColor, GridColor,
    MapCoastColor, MapLandColor, MapBorderColor, MapOceanColor, NeutralForColor, NeutralWaypointColor, Overlay1Color,
    Overlay2Color, Overlay3Color, Overlay4Color, RedForColor, RedWaypointColor, SelectionRectColor, SpeedLeaderColor,
    TextTagColor, UnknownForColor, Depth1Color, Depth2Color, Depth3Color, Depth4Color, Depth5Color, WaterLabelColor;

// The colour of depth band 1 to 5 (nothing for another band).
const Color* DepthColor(int band);

// Sets the 29 colours to their defaults.
void Reset();
// Sets the colours from a "Colors" object; failures are logged here and never reach the caller.
void LoadColors(const Shell::Json::Value& colors);
// The "Colors" object of the current colours (an empty object when it fails).
Shell::Json::Value SaveColors();

} // namespace Game::Display::Colors
