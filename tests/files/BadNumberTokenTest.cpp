// A line the parsers refuse for a number no JSON file can carry is told with the field that holds it, named as the
// readers name theirs; a line refused for anything else names none.
#include "files/BadNumberToken.h"

#include <gtest/gtest.h>

namespace {

TEST(BadNumberToken, TheFieldOfANumberNoJsonCarriesIsNamed)
{
    const struct {
        const char* text;
        const char* told; // nothing: no field named
    } cases[] = {
        {R"({"Speed":NaN})", R"("Speed": NaN is not a number)"},
        {R"({"Speed": nan , "Range":1})", R"("Speed": nan is not a number)"},
        {R"({"A":1,"Speed":-Infinity})", R"("Speed": -Infinity is not a number)"},
        {R"({"Speed":+Infinity})", R"("Speed": +Infinity is not a number)"},
        {R"({"Speed":inf})", R"("Speed": inf is not a number)"},
        {R"({"Range":1e999})", R"("Range": 1e999 is too large a number)"},
        {R"({"Range":-1.5E400,"Speed":NaN})", R"("Range": -1.5E400 is too large a number)"},
        {R"({"Units":[{"X":1},{"IdNum":"S1","Waypoints":[{},{"X":2},{"Y":NaN}]}]})",
         R"("Units": element 2 "Waypoints": element 3 "Y": NaN is not a number)"},
        {R"({"Positions":[[1,2],[3,Infinity]]})", R"("Positions": element 2 element 2: Infinity is not a number)"},
        {R"({"Outer":{"Inner":{"Deep":1e999}}})", R"("Outer": "Inner": "Deep": 1e999 is too large a number)"},
        {R"({"Speed":1e308})", nullptr}, // parses
        {R"({"Speed":Nope})", nullptr},
        {R"({"Speed":nul})", nullptr},
        {R"({NaN:1})", nullptr}, // where a key stands
        {R"({"Speed":)", nullptr},
        {R"({"Speed":1,,"Range":NaN})", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string> told = Game::File::DescribeBadNumber(QByteArray(c.text));
        if (c.told)
            EXPECT_EQ(told, std::string(c.told));
        else
            EXPECT_FALSE(told.has_value()) << *told;
    }
}

} // namespace
