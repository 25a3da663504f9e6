/*
 * Converts colours between the 32-bit settings form, Qt's QColor and text or JSON values. Both
 * parsers hold every number to 32 bits: signed values go through FromWhole, and unsigned or hex
 * ones are checked against Highest. Input outside the range gives nothing rather than a cut-off
 * colour.
 */
#include "shell/Color.h"

#include <cmath>
#include <limits>

namespace Game::Display::Colors {
namespace {

constexpr long long Lowest = std::numeric_limits<std::int32_t>::min();
constexpr long long Highest = std::numeric_limits<std::uint32_t>::max();

std::optional<Color> FromWhole(long long value)
{
    if (value < Lowest || value > Highest)
        return std::nullopt;
    return Color{std::uint32_t(value)}; // a negative value wraps to its 32-bit pattern
}

} // namespace

Color Color::FromQColor(const QColor& color)
{
    const QRgb rgba = color.rgba();
    // Qt's alpha counts opacity and the stored byte transparency, so it is turned round: alpha 255
    // gives 0, alpha 200 gives 55 (0x37).
    return Color{(std::uint32_t(255 - qAlpha(rgba)) << 24) | (rgba & 0xFFFFFFu)};
}

QColor Color::ToQColor() const
{
    return QColor((Value >> 16) & 0xFF, (Value >> 8) & 0xFF, Value & 0xFF, 255 - int(Value >> 24));
}

QString Color::ToText() const
{
    return QStringLiteral("&h") + QString::number(Value, 16).toUpper().rightJustified(8, u'0');
}

std::optional<Color> ParseColorText(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QStringLiteral("&h"), Qt::CaseInsensitive)) {
        const QString digits = t.mid(2);
        if (digits.isEmpty() || digits.startsWith(u'+') || digits.startsWith(u'-'))
            return std::nullopt;
        const qulonglong value = digits.toULongLong(&ok, 16);
        if (!ok || value > qulonglong(Highest))
            return std::nullopt;
        return Color{std::uint32_t(value)};
    }
    // Decimal text may be negative: "-1" gives FFFFFFFF, while "4294967296" is refused.
    const qlonglong value = t.toLongLong(&ok, 10);
    return ok ? FromWhole(value) : std::nullopt;
}

// A JSON number stands for its decimal text; other kinds are not colours.
std::optional<Color> ParseColorValue(Shell::Json::Node value)
{
    if (value.IsString())
        return ParseColorText(Shell::Json::ToString(value));
    if (value.IsUnsigned()) {
        const std::uint64_t v = Shell::Json::ToUnsigned(value);
        return v > std::uint64_t(Highest) ? std::nullopt : std::optional<Color>(Color{std::uint32_t(v)});
    }
    if (value.IsInteger())
        return FromWhole(Shell::Json::ToInt(value));
    if (value.IsFloat()) {
        const double d = Shell::Json::ToDouble(value);
        // The range is checked before the cast, since a double too large for long long has no
        // defined conversion; 3.0 passes, 3.5 does not.
        if (std::isfinite(d) && d == std::trunc(d) && d >= double(Lowest) && d <= double(Highest))
            return FromWhole((long long)d);
    }
    return std::nullopt;
}

} // namespace Game::Display::Colors
