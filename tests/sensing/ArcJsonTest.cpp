/*
 * Writes range arcs to JSON, reads them back and fixes what the reader makes of missing, malformed
 * or hidden content. An arc goes through ArcToJson to text or a value, and JsonToArc turns that
 * into a new arc whose fields are compared. Colour text and the choice between hidden and stored
 * reading are also tested by themselves. Failures surface as log lines counted from the fixture's
 * logStart, so a test that loops over bad input has to move that mark itself.
 */
#include "SensingFixture.h"
#include "sensing/ArcJson.h"
#include "JsonReading.h"

namespace RG = Game::RangeGraphics;
using Shell::Json::Value;

namespace {

class ArcJson : public Testing::SensingTest {};

TEST_F(ArcJson, WritesTheNineKeysInOrderWithTransparencyFirstInTheColour)
{
    auto arc = std::make_shared<RG::CArc>();
    arc->Tag = "T1";
    arc->Label = "SPS-49";
    arc->MinRange = 2.5;
    arc->MaxRange = 120;
    arc->StartAngle = 300;
    arc->ArcAngle = 120.25;
    // The leading 40 is the transparency byte, followed by FF, 80 and 00 for the colour. The
    // writer puts out the same eight digits after &h.
    arc->ArcColor = Game::Display::Colors::Color{0x40FF8000u};
    arc->IsFilled = true;
    arc->IsVisible = true;
    // The whole text is compared, which fixes the order of the keys and the decimal point on whole
    // ranges and angles, such as 120.0.
    EXPECT_EQ(Shell::Json::Dump(RG::ArcToJson(arc)),
              R"({"Tag":"T1","Label":"SPS-49","MinRange":2.5,"MaxRange":120.0,"StartAngle":300.0,)"
              R"("ArcAngle":120.25,"ArcColor":"&h40FF8000","IsFilled":true,"IsVisible":true})");

    const RG::ArcPtr read = RG::JsonToArc(Testing::Read(RG::ArcToJson(arc)));
    EXPECT_EQ(read->Tag, "T1");
    EXPECT_EQ(read->Label, "SPS-49");
    EXPECT_EQ(read->MinRange, 2.5);
    EXPECT_EQ(read->MaxRange, 120);
    EXPECT_EQ(read->StartAngle, 300);
    EXPECT_EQ(read->ArcAngle, 120.25);
    EXPECT_EQ(read->ArcColor, arc->ArcColor);
    EXPECT_TRUE(read->IsFilled);
    EXPECT_TRUE(read->IsVisible);
    // The nine keys hold no times, so an arc that has been read starts with neither end of its
    // period set.
    EXPECT_FALSE(read->PositionTimeStart.has_value());
    EXPECT_FALSE(read->PositionTimeEnd.has_value());

    // The constructor's yellow is written as it is held.
    EXPECT_EQ(RG::ArcToJson(std::make_shared<RG::CArc>())["ArcColor"], "&h00FFFF00");
}

// The reader's defaults are not the constructor's: an empty element (also what a failed write leaves) is a
// visible, unfilled white sector of 0 to 10 miles from 300 degrees through 120.
TEST_F(ArcJson, EmptyElementReadsAsTheFileDefaults)
{
    const RG::ArcPtr read = RG::JsonToArc(Testing::Read(Value::object()));
    EXPECT_EQ(read->Tag, "");
    EXPECT_EQ(read->Label, "Arc");
    EXPECT_EQ(read->MinRange, 0);
    EXPECT_EQ(read->MaxRange, 10);
    EXPECT_EQ(read->StartAngle, 300);
    EXPECT_EQ(read->ArcAngle, 120);
    EXPECT_EQ(read->ArcColor.Value, 0x00FFFFFFu);
    EXPECT_FALSE(read->IsFilled);
    EXPECT_TRUE(read->IsVisible);
    EXPECT_EQ(RG::ArcToJson(nullptr), Value::object());
    // One line for the null arc also shows that reading the empty element above logged nothing:
    // missing keys are no failure.
    EXPECT_EQ(NewLog(), QStringList{"Exception at Game.RangeGraphics.ArcToJson"});
}

TEST_F(ArcJson, ColourTextReadsItsLastEightDigits)
{
    // Only the last eight characters count, so &hAB12345678 loses its AB. Six bare digits are read
    // as they are, but &hFFFF00 is exactly eight characters long, so the &h stays in and the read
    // fails. A minus sign is not accepted as a digit either.
    const struct {
        const char* text;
        std::optional<std::uint32_t> color;
    } cases[] = {
        {"&h00FFFF00", 0x00FFFF00u}, {"00FFFF00", 0x00FFFF00u}, {"FFFF00", 0x00FFFF00u},
        {"&hAB12345678", 0x12345678u}, {"&h80ff0000", 0x80FF0000u}, {"", std::nullopt},
        {"&hFFFF00", std::nullopt}, {"&h00GGFF00", std::nullopt}, {"-FFFFFFF", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto color = RG::ArcColorFromText(QString::fromLatin1(c.text));
        EXPECT_EQ(color ? std::optional(color->Value) : std::nullopt, c.color) << c.text;
    }
}

// A read that fails part way gives the constructor's record, not the fields read before the failure.
TEST_F(ArcJson, FailedReadGivesTheConstructorsRecord)
{
    // The failures are of different sorts: a bad colour, text in place of a number or a truth
    // value, and elements that are no object at all.
    for (const char* element : {R"({"Label":"Gun","MaxRange":30,"ArcColor":"&hZZ"})",
                                R"({"Label":"Gun","MaxRange":"far"})", R"({"Label":"Gun","IsVisible":"yes"})",
                                R"([])", R"(12)"}) {
        SCOPED_TRACE(element);
        // The mark moves for each element, so the single line expected below belongs to this one
        // and not to those before it.
        logStart = Testing::LogSize();
        const RG::ArcPtr read = RG::JsonToArc(Shell::Json::Parse(element));
        ASSERT_NE(read, nullptr);
        // Gun was a valid label, so finding New Sensor shows that the half-filled arc was dropped
        // as a whole.
        EXPECT_EQ(read->Label, "New Sensor");
        EXPECT_EQ(read->MaxRange, 50);
        EXPECT_EQ(read->ArcAngle, 0);
        EXPECT_EQ(read->ArcColor.Value, 0x00FFFF00u);
        EXPECT_FALSE(read->IsVisible);
        EXPECT_EQ(NewLog(), QStringList{"Exception at Game.RangeGraphics.JsonToArc"});
    }
}

// A side's document hides its aircraft's arcs whatever it holds; the referee's, and every other kind, read them
// as stored.
TEST_F(ArcJson, AircraftArcsAreReadHiddenOutsideTheRefereesView)
{
    using K = Game::Unit::Kind;
    EXPECT_EQ(RG::ArcReadingFor(K::Air, false), RG::ArcReading::Hidden);
    EXPECT_EQ(RG::ArcReadingFor(K::Air, true), RG::ArcReading::AsStored);
    for (K kind : {K::Surface, K::Subsurface, K::LandFormation, K::Vehicle, K::Installation, K::ReferencePoint,
                   K::Sonobuoy}) {
        EXPECT_EQ(RG::ArcReadingFor(kind, false), RG::ArcReading::AsStored);
        EXPECT_EQ(RG::ArcReadingFor(kind, true), RG::ArcReading::AsStored);
    }
    const Value element = Value::parse(R"({"Label":"Radar","IsFilled":true,"IsVisible":true})");
    // Hiding overrides the two flags, both true in the element, and leaves the label as stored.
    const RG::ArcPtr hidden = RG::JsonToArc(Testing::Read(element), RG::ArcReading::Hidden);
    EXPECT_FALSE(hidden->IsFilled);
    EXPECT_FALSE(hidden->IsVisible);
    EXPECT_EQ(hidden->Label, "Radar");
    // Without a second argument the reader takes the flags as they are stored.
    const RG::ArcPtr stored = RG::JsonToArc(Testing::Read(element));
    EXPECT_TRUE(stored->IsFilled);
    EXPECT_TRUE(stored->IsVisible);
}

} // namespace
