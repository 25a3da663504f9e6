// A colour as the settings and scenario files write it: transparency byte first (0 = opaque), then red, green,
// blue. The named display colours and the arcs' colours are held in this form.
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
// Reads a JSON value: a string in the text form, or a whole number within 32 bits (a negative one wraps to its
// 32-bit pattern); nothing for anything else.
std::optional<Color> ParseColorValue(Shell::Json::Node value);

} // namespace Game::Display::Colors
