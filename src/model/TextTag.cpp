// The text tag's JSON form: one table of keys and fields serves both directions.
#include "model/TextTag.h"

#include "shell/Failure.h"

#include <array>

namespace Game::UnitSupport {
namespace {

// Ties a JSON key to the tag field it stands for and to the value read when the key is absent.
// That value has to agree with the field's default in CTextTag, so that an empty object reads as a
// fresh tag. A new flag takes a row in the table and a larger array size; a size without its row
// would leave a null key.
struct FlagKey {
    const char* key;
    bool CTextTag::*field;
    bool whenMissing;
};

// The written order: alphabetical by key, "AdditionalText" after them.
constexpr std::array<FlagKey, 8> FlagKeys{{
    {"TagAltitude", &CTextTag::Altitude, false},
    {"TagCallsign", &CTextTag::Callsign, false},
    {"TagClass", &CTextTag::UnitClass, false},
    {"TagCourseSpeed", &CTextTag::CourseSpeed, false},
    {"TagDepth", &CTextTag::Depth, false},
    {"TagName", &CTextTag::Name, false},
    {"TagTrackNum", &CTextTag::TrackNum, true},
    {"TagUnitType", &CTextTag::UnitType, false},
}};

constexpr const char* TextKey = "AdditionalText";

} // namespace

Shell::Json::Value TextTagsToJson(const CTextTag& tag)
{
    return Shell::Guarded(
        "Game.UnitSupport.TextTagsToJson",
        [&] {
            Shell::Json::Value object = Shell::Json::Value::object();
            for (const auto& flag : FlagKeys)
                object[flag.key] = tag.*flag.field;
            // The free text is no flag, so it stays outside the table and is handled after the
            // loop in both directions.
            object[TextKey] = Shell::Json::FromString(tag.AdditionalText);
            return object;
        },
        Shell::Json::Value::object());
}

CTextTag JsonToTextTag(Shell::Json::Node object)
{
    return Shell::Guarded("Game.UnitSupport.JsonToTextTag", [&] {
        // The tag is filled locally, so a failure part way discards the fields already read.
        CTextTag tag;
        for (const auto& flag : FlagKeys)
            tag.*flag.field = Shell::Json::GetBool(object, flag.key, flag.whenMissing);
        tag.AdditionalText = Shell::Json::GetString(object, TextKey, QString());
        return tag;
    });
}

} // namespace Game::UnitSupport
