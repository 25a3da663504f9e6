// Text tags and their JSON form.
#include "ModelFixture.h"

#include "model/TextTag.h"
#include "JsonReading.h"

using namespace Game::UnitSupport;

namespace {

// Checks that a text tag survives being written to JSON and read back, and what it becomes when
// the JSON is partial or wrong. TextTagsToJson writes each flag and the text; JsonToTextTag starts
// from a tag with only TrackNum on, so a missing key leaves the default. A value of the wrong type
// throws away the whole reading and leaves a log entry.
class TextTagTest : public Testing::ModelTest {};

TEST_F(TextTagTest, EmptyObjectReadsAsTrackNumberOnly)
{
    const CTextTag tag = JsonToTextTag(Testing::Read(Shell::Json::Value::object()));
    EXPECT_EQ(tag, CTextTag{});
    EXPECT_TRUE(tag.TrackNum);
    EXPECT_FALSE(tag.Name || tag.Callsign || tag.UnitClass || tag.UnitType || tag.CourseSpeed || tag.Altitude ||
                 tag.Depth);
    EXPECT_TRUE(tag.AdditionalText.isEmpty());
}

TEST_F(TextTagTest, KeysAreWrittenAlphabeticallyWithTheTextLast)
{
    CTextTag tag;
    tag.TrackNum = false;
    tag.AdditionalText = QStringLiteral("abc");
    // The bytes are compared whole, which fixes the key names as well as their order. UnitClass,
    // for one, is written as TagClass.
    EXPECT_EQ(Shell::Json::Dump(TextTagsToJson(tag)),
              QByteArray("{\"TagAltitude\":false,\"TagCallsign\":false,\"TagClass\":false,\"TagCourseSpeed\":false,"
                         "\"TagDepth\":false,\"TagName\":false,\"TagTrackNum\":false,\"TagUnitType\":false,"
                         "\"AdditionalText\":\"abc\"}"));
    EXPECT_EQ(JsonToTextTag(Testing::Read(TextTagsToJson(tag))), tag);
}

TEST_F(TextTagTest, EachFlagReadsIntoItsOwnField)
{
    struct Case {
        const char* key;
        bool CTextTag::*field;
    } cases[] = {{"TagAltitude", &CTextTag::Altitude},   {"TagCallsign", &CTextTag::Callsign},
                 {"TagClass", &CTextTag::UnitClass},     {"TagCourseSpeed", &CTextTag::CourseSpeed},
                 {"TagDepth", &CTextTag::Depth},         {"TagName", &CTextTag::Name},
                 {"TagUnitType", &CTextTag::UnitType}};
    for (const auto& c : cases) {
        Shell::Json::Value object = Shell::Json::Value::object();
        object[c.key] = true;
        // TrackNum stays on in the expected tag because its key is missing from the object. A flag
        // read into a neighbour's field would fail the comparison of the whole tag.
        CTextTag expected;
        expected.*c.field = true;
        EXPECT_EQ(JsonToTextTag(Testing::Read(object)), expected) << c.key;
    }
}

TEST_F(TextTagTest, TrackNumberOffIsReadAsOff)
{
    // This flag is on by default, so only an explicit false can show that its key is read at all.
    const CTextTag tag = JsonToTextTag(Shell::Json::Parse(R"({"TagTrackNum":false})"));
    EXPECT_FALSE(tag.TrackNum);
}

TEST_F(TextTagTest, UnreadableTagGivesAFreshOneNeverHalfRead)
{
    // TagAltitude alone would read well, but the text in TagName spoils the tag, and the altitude
    // flag that was already good must not survive.
    const CTextTag tag = JsonToTextTag(Shell::Json::Parse(R"({"TagAltitude":true,"TagName":"yes"})"));
    EXPECT_EQ(tag, CTextTag{});
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.UnitSupport.JsonToTextTag")});
    // Valid JSON that is not an object gets the same fresh tag.
    EXPECT_EQ(JsonToTextTag(Shell::Json::Parse("[1,2]")), CTextTag{});
}

} // namespace
