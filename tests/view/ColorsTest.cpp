/*
 * Checks how the display colours are written to a JSON object as text and read back. The colours
 * are variables of one namespace shared by the tests, which set them directly, load a small object
 * and look at the variables and the log. Three cases are kept apart: a missing key gives a
 * default, an unreadable value keeps the current colour, and a value that is no object changes
 * nothing.
 */
#include "ViewFixture.h"
#include "JsonReading.h"

namespace C = Game::Display::Colors;
using Shell::Json::Value;

namespace {

class Colors : public Testing::ViewTest {};

// The order is part of the saved form and is not alphabetical: MapBorderColor follows
// MapLandColor, and the depth colours come after UnknownForColor. A new colour needs its place
// here.
const std::vector<std::string> KeyOrder{
    "BackgroundColor", "BlueForColor", "BlueWaypointColor", "CityColor", "CountryColor", "CursorColor",
    "GridColor", "MapCoastColor", "MapLandColor", "MapBorderColor", "MapOceanColor", "NeutralForColor",
    "NeutralWaypointColor", "Overlay1Color", "Overlay2Color", "Overlay3Color", "Overlay4Color", "RedForColor",
    "RedWaypointColor", "SelectionRectColor", "SpeedLeaderColor", "TextTagColor", "UnknownForColor", "Depth1Color",
    "Depth2Color", "Depth3Color", "Depth4Color", "Depth5Color", "WaterLabelColor"};

// Collects the keys in the object's own iteration order, so comparing the result with KeyOrder
// checks sequence as well as content.
std::vector<std::string> Keys(const Value& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

TEST_F(Colors, DefaultsAreSavedInKeyOrderAsText)
{
    const Value saved = C::SaveColors();
    EXPECT_EQ(Keys(saved), KeyOrder);
    EXPECT_EQ(saved["BackgroundColor"], "&h00464646");
    EXPECT_EQ(saved["BlueForColor"], "&h0000A8DC");
    EXPECT_EQ(saved["RedForColor"], "&h00FF3031");
    EXPECT_EQ(saved["SelectionRectColor"], "&h00FFFE0A");
    EXPECT_EQ(saved["Depth5Color"], "&h00323232");
    EXPECT_EQ(saved["Overlay4Color"], "&h00338888");
    EXPECT_EQ(C::BackgroundColor.ToQColor(), QColor(0x46, 0x46, 0x46));
}

TEST_F(Colors, SaveThenLoadGivesEveryColourBack)
{
    // Both values have a top byte other than zero, so the round trip has to carry all 32 bits and
    // not just red, green and blue.
    C::Depth5Color = C::Color{0x12345678};
    C::GridColor = C::Color{0xFF000001};
    const Value saved = C::SaveColors();
    // Without this reset the variables would still hold the values, and the load would prove
    // nothing.
    C::Reset();
    C::LoadColors(Testing::Read(saved));
    EXPECT_EQ(C::Depth5Color, C::Color{0x12345678});
    EXPECT_EQ(C::GridColor, C::Color{0xFF000001});
    EXPECT_EQ(C::SaveColors(), saved);
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(Colors, MissingKeysGiveDefaultsAndDepth5Black)
{
    C::CityColor = C::Color{0x00010203};
    C::Depth5Color = C::Color{0x00111111};
    // CityColor has no key here and goes to its default, not to the value set above. Depth5Color
    // is the exception: it loads as black when its key is missing, though Reset gives it 0x32
    // grey.
    C::LoadColors(Shell::Json::Parse(R"({"GridColor": "&h00FF0000", "Unrelated": "&h00000001"})"));
    EXPECT_EQ(C::GridColor.ToQColor(), QColor(255, 0, 0));
    EXPECT_EQ(C::CityColor, C::Color::Rgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(C::Depth5Color, C::Color::Rgb(0, 0, 0));

    C::LoadColors(Testing::Read(Value::object()));
    EXPECT_EQ(C::GridColor, C::Color::Rgb(0xA0, 0xA0, 0xA0));
    EXPECT_EQ(C::Depth5Color, C::Color::Rgb(0, 0, 0));
    C::Reset();
    EXPECT_EQ(C::Depth5Color, C::Color::Rgb(0x32, 0x32, 0x32));
}

TEST_F(Colors, TextForms)
{
    struct Case {
        Value text;
        std::uint32_t value;
    };
    // Hex digits and the prefix may be in either case. Negative decimals wrap to 32 bits, so -1
    // becomes 0xFFFFFFFF, and JSON numbers count when whole: 65280 is 0x0000FF00.
    for (const Case& c : {Case{"&h00FF0000", 0x00FF0000}, {"&HFF00ff00", 0xFF00FF00}, {"255", 0x000000FF},
                          {"-1", 0xFFFFFFFF}, {"4294967295", 0xFFFFFFFF}, {"&h1", 1}, {Value(65280), 0x0000FF00},
                          {Value(16.0), 16}}) {
        C::LoadColors(Testing::Read(Value{{"GridColor", c.text}}));
        EXPECT_EQ(C::GridColor.Value, c.value) << c.text.dump();
    }
    EXPECT_TRUE(NewLog().isEmpty());
}

// A text that is no 32-bit colour keeps the colour it replaces, logs, and the other colours read on.
TEST_F(Colors, BadTextKeepsTheOldColourAndLogs)
{
    // The first three lie one step outside the range: 2^32 in hex, 2^32 in decimal, and one below
    // -2^31.
    for (const Value& bad : {Value("&h100000000"), Value("4294967296"), Value("-2147483649"), Value("blue"),
                             Value(""), Value("&h"), Value("&hGG"), Value("12abc"), Value(true), Value(nullptr),
                             Value::array(), Value(1.5), Value(-1e20)}) {
        // Set anew in each round. GridColor is not its default, so keeping it differs from
        // resetting it; CursorColor shows that reading goes on after the bad entry.
        C::GridColor = C::Color{0x00123456};
        C::CursorColor = C::Color{0x00000001};
        const int before = Testing::LogSize();
        C::LoadColors(Testing::Read(Value{{"GridColor", bad}, {"CursorColor", "&h00ABCDEF"}}));
        EXPECT_EQ(C::GridColor, C::Color{0x00123456}) << bad.dump();
        EXPECT_EQ(C::CursorColor, C::Color{0x00ABCDEF}) << bad.dump();
        EXPECT_EQ(Testing::LogMessagesSince(before),
                  (QStringList{"Exception at Game.Display.Colors.LoadColors",
                               "The colour \"GridColor\" is no colour and keeps the one it had."}))
            << bad.dump();
    }
}

TEST_F(Colors, NoObjectChangesNothingAndLogs)
{
    C::GridColor = C::Color{0x00123456};
    // An empty object would reset the colours, but an array or null is refused before any colour
    // is touched, with one exception line per call.
    C::LoadColors(Testing::Read(Value::array()));
    C::LoadColors(Testing::Read(Value()));
    EXPECT_EQ(C::GridColor, C::Color{0x00123456});
    EXPECT_EQ(NewLog().count(QStringLiteral("Exception at Game.Display.Colors.LoadColors")), 2);
}

TEST_F(Colors, TransparencyByteMapsToQtAlpha)
{
    // The top byte counts transparency while Qt's alpha counts opacity: 255 - 0x80 = 127, and back
    // 255 - 127 = 0x80. An opaque QColor therefore gives a top byte of 0.
    const C::Color halfSeen{0x80102030};
    EXPECT_EQ(halfSeen.ToQColor(), QColor(0x10, 0x20, 0x30, 127));
    EXPECT_EQ(C::Color::FromQColor(halfSeen.ToQColor()), halfSeen);
    EXPECT_EQ(C::Color::FromQColor(QColor(1, 2, 3)), C::Color{0x00010203});
    EXPECT_EQ(C::Color{0xFF000000}.ToText(), QStringLiteral("&hFF000000"));
}

} // namespace
