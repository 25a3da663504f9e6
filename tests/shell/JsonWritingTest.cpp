// The program's writer gives exactly the bytes nlohmann's compact dump gives, which is the form of every file
// the program has written: escapes, UTF-8 that does not decode, every kind of number, long arrays written in runs
// on the helper threads, and random documents of all of these.
#include "shell/Json.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace {
namespace Json = Shell::Json;
using Json::Value;

std::string ByNlohmann(const Value& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Written(const Value& value)
{
    return Json::Dump(value).toStdString();
}

const std::string EdgeStrings[] = {
    "", "plain", "quote\"", "back\\slash", "/slash", std::string("nul\0in", 6), "\b\f\n\r\t", "\x01\x1f\x7f",
    "caf\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac", "\xf0\x9f\x98\x80", "tab\tand \xc3\xa9",
    // UTF-8 that does not decode: a lone byte, a cut sequence (inside and at the end), an overlong form, a
    // surrogate, a code point past U+10FFFF, a continuation byte alone, and these beside escapes.
    "\xff", "a\xc3", "\xc3(", "\xe2\x82", "\xe2\x82z", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80",
    "a\"\xff\n", "\xf0\x9f\x98", "\xc3\xa9\xc3",
};

TEST(JsonWriting, StringsAndKeysAreEscapedAsNlohmannEscapesThem)
{
    for (const std::string& text : EdgeStrings) {
        const Value string(text);
        EXPECT_EQ(Written(string), ByNlohmann(string)) << testing::PrintToString(text);
        Value object = Value::object();
        object[text] = text;
        EXPECT_EQ(Written(object), ByNlohmann(object)) << testing::PrintToString(text);
    }
}

TEST(JsonWriting, NumbersAreWrittenAsNlohmannWritesThem)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    for (const double number :
         {0.0, -0.0, 0.1, 0.5, 1.0, -1.0, 100.0, 2.3, 1e308, -1e308, 1.7976931348623157e308, 4.9e-324,
          2.2250738585072014e-308, 1e-5, 1e-4, 1e15, 1e16, 1e17, 1e21, 1e22, 123456789012345678.0, 9007199254740993.0,
          0.30000000000000004, 1.0 / 3, std::nan(""), Inf, -Inf}) {
        const Value value(number);
        EXPECT_EQ(Written(value), ByNlohmann(value)) << number;
    }
    for (const std::int64_t number : {std::int64_t(0), std::int64_t(-1), std::int64_t(7), std::int64_t(-1000),
                                      std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(Written(Value(number)), ByNlohmann(Value(number))) << number;
    for (const std::uint64_t number : {std::uint64_t(0), std::uint64_t(9223372036854775808u),
                                       std::numeric_limits<std::uint64_t>::max()})
        EXPECT_EQ(Written(Value(number)), ByNlohmann(Value(number))) << number;
}

TEST(JsonWriting, EveryOtherKindIsWrittenAsNlohmannWritesIt)
{
    const Value cases[] = {
        Value(), Value(true), Value(false), Value::array(), Value::object(),
        Value::parse(R"({"a":[],"b":{},"c":[[],[{}]],"d":null})"), Value::binary({1, 2, 3}),
        Value::binary({0xff}, 7), Value(Value::value_t::discarded),
    };
    for (const Value& value : cases)
        EXPECT_EQ(Written(value), ByNlohmann(value)) << ByNlohmann(value);
}

// A random value of every kind: strings of any bytes, doubles of any bits, arrays long enough to be written in
// runs, with long arrays inside long arrays.
class RandomValues {
public:
    explicit RandomValues(unsigned seed) : random_(seed) {}

    Value Make(int depth)
    {
        switch (Pick(depth > 0 ? 9 : 6)) {
        case 0: return Value();
        case 1: return Value(Pick(2) == 1);
        case 2: return Value(std::int64_t(random_()));
        case 3: return Value(std::uint64_t(random_()) | 1ull << 63);
        case 4: return Value(AnyDouble());
        case 5: return Value(AnyString());
        case 6: {
            Value object = Value::object();
            for (int i = Pick(8); i > 0; --i)
                object[AnyString()] = Make(depth - 1);
            return object;
        }
        default: {
            Value array = Value::array();
            for (int i = Pick(4) == 0 ? 250 + Pick(400) : Pick(8); i > 0; --i)
                array.push_back(Make(depth - 1));
            return array;
        }
        }
    }

private:
    int Pick(int below) { return int(random_() % unsigned(below)); }
    double AnyDouble()
    {
        const std::uint64_t bits = std::uint64_t(random_()) << 32 | random_();
        // Half of them of everyday sizes, where the shortest forms switch between fixed and exponent forms.
        return Pick(2) ? std::bit_cast<double>(bits) : double(std::int64_t(bits % 2000000) - 1000000) / double(1 << Pick(30));
    }
    std::string AnyString()
    {
        std::string text;
        for (int i = Pick(12); i > 0; --i)
            text += char(Pick(4) ? ' ' + Pick(95) : Pick(256)); // mostly printable, some of any byte
        return text;
    }

    std::mt19937 random_;
};

// Where two long texts part, with a little of each from there.
std::string Parting(const std::string& a, const std::string& b)
{
    const std::size_t at = std::size_t(std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first - a.begin());
    return "at byte " + std::to_string(at) + ": " + testing::PrintToString(a.substr(at, 40)) + " against " +
           testing::PrintToString(b.substr(at, 40));
}

TEST(JsonWriting, RandomDocumentsAreWrittenAsNlohmannWritesThem)
{
    RandomValues values(20240506);
    for (int i = 0; i < 60; ++i) {
        const Value value = values.Make(3);
        const std::string written = Written(value), expected = ByNlohmann(value);
        ASSERT_TRUE(written == expected) << "document " << i << " " << Parting(written, expected);
    }
}

} // namespace
