/*
 * Turns range arcs into JSON objects and back for a unit's arc lists. Reading has a strict form
 * that throws and a lenient form built on it, which replaces an unreadable element with a default
 * arc. ArcReadingFor picks the reading mode that is then passed to either reader. Colours travel
 * as hexadecimal text, which is checked before it is converted.
 */
#include "sensing/ArcJson.h"

#include "shell/Failure.h"

#include <algorithm>

namespace Game::RangeGraphics {

ArcReading ArcReadingFor(Unit::Kind kind, bool refereeMode)
{
    return kind == Unit::Kind::Air && !refereeMode ? ArcReading::Hidden : ArcReading::AsStored;
}

std::optional<Display::Colors::Color> ArcColorFromText(const QString& text)
{
    // The default "&h00FFFFFF" gives "00FFFFFF", so the prefix drops off. "&hFFFFFF" is itself
    // eight characters long, keeps its "&h" and is refused below.
    const QString digits = text.right(8);
    if (digits.isEmpty())
        return std::nullopt;
    const auto isHex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    // toUInt with base 16 would also accept a "0x" prefix or surrounding spaces, so each character
    // is checked first.
    if (!std::all_of(digits.begin(), digits.end(), isHex))
        return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    return ok ? std::optional(Display::Colors::Color{value}) : std::nullopt;
}

Shell::Json::Value ArcToJson(const ArcPtr& arc)
{
    return Shell::Guarded(
        "Game.RangeGraphics.ArcToJson",
        [&] {
            Shell::Check(arc != nullptr, "missing arc");
            Shell::Json::Value object = Shell::Json::ObjectWithRoom(9);
            Shell::Json::Add(object, "Tag", Shell::Json::FromString(arc->Tag));
            Shell::Json::Add(object, "Label", Shell::Json::FromString(arc->Label));
            Shell::Json::Add(object, "MinRange", arc->MinRange);
            Shell::Json::Add(object, "MaxRange", arc->MaxRange);
            Shell::Json::Add(object, "StartAngle", arc->StartAngle);
            Shell::Json::Add(object, "ArcAngle", arc->ArcAngle);
            Shell::Json::Add(object, "ArcColor", Shell::Json::FromString(arc->ArcColor.ToText()));
            Shell::Json::Add(object, "IsFilled", arc->IsFilled);
            Shell::Json::Add(object, "IsVisible", arc->IsVisible);
            return object;
        },
        Shell::Json::Value::object());
}

ArcPtr ReadArc(Shell::Json::Node object, ArcReading reading)
{
    using namespace Shell::Json;
    auto arc = std::make_shared<CArc>();
    arc->Tag = GetNamed(object, "Tag", QString(), ToString);
    arc->Label = GetNamed(object, "Label", QStringLiteral("Arc"), ToString);
    arc->MinRange = GetNamed(object, "MinRange", 0.0, ToDouble);
    arc->MaxRange = GetNamed(object, "MaxRange", 10.0, ToDouble);
    arc->StartAngle = GetNamed(object, "StartAngle", 300.0, ToDouble);
    arc->ArcAngle = GetNamed(object, "ArcAngle", 120.0, ToDouble);
    const std::optional color =
        ArcColorFromText(GetNamed(object, "ArcColor", QStringLiteral("&h00FFFFFF"), ToString));
    if (!color)
        throw Error("\"ArcColor\": not a colour");
    arc->ArcColor = *color;
    arc->IsFilled = GetNamed(object, "IsFilled", false, ToBool);
    arc->IsVisible = GetNamed(object, "IsVisible", true, ToBool);
    // This comes after every key has been read, so a malformed IsVisible still fails the element
    // even when its value would be overridden.
    if (reading == ArcReading::Hidden)
        arc->IsFilled = arc->IsVisible = false;
    return arc;
}

ArcPtr JsonToArc(Shell::Json::Node object, ArcReading reading)
{
    ArcPtr read = Shell::Guarded("Game.RangeGraphics.JsonToArc", [&] { return ReadArc(object, reading); });
    // The fallback arc is invisible, whereas a readable element that merely lacks IsVisible is
    // shown.
    return read ? read : std::make_shared<CArc>();
}

} // namespace Game::RangeGraphics
