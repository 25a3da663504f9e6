// The reading layer reads every document as nlohmann reads it: the same values, the same refusals with the same
// messages, the last of a repeated key; and its searches never take a place in one document for one in another.
#include "files/JsonFileText.h"
#include "shell/Json.h"

#include <QDir>
#include <QFile>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {
namespace Json = Shell::Json;
using Tree = nlohmann::ordered_json;

Tree TreeOf(const QByteArray& text)
{
    return Tree::parse(text.constBegin(), text.constEnd());
}

// What a number reads as through each conversion: its bits as a double, its whole value, or the refusal.
struct Readings {
    std::optional<std::uint64_t> Double;
    std::optional<std::int64_t> Int;
    bool operator==(const Readings&) const = default;
};

template <class F> auto Attempt(F&& read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const Json::Error&) {
        return std::nullopt;
    }
}

Readings Read(Json::Node number)
{
    return {Attempt([&] { return std::bit_cast<std::uint64_t>(Json::ToDouble(number)); }),
            Attempt([&] { return Json::ToInt(number); })};
}

// nlohmann's reading through the same rules as the layer's conversions.
Readings Read(const Tree& number)
{
    Readings read;
    if (number.is_number()) {
        read.Double = std::bit_cast<std::uint64_t>(number.get<double>());
        if (number.is_number_unsigned()) {
            if (number.get<std::uint64_t>() <= std::uint64_t(INT64_MAX))
                read.Int = std::int64_t(number.get<std::uint64_t>());
        } else if (number.is_number_integer()) {
            read.Int = number.get<std::int64_t>();
        } else {
            const double rounded = std::round(number.get<double>());
            if (rounded < 9223372036854775808.0 && rounded >= -9223372036854775808.0)
                read.Int = std::int64_t(rounded);
        }
    }
    return read;
}

// Both readings of one document are the same value, member by member and element by element. Walked with a list of
// its own rather than by recursion, as a document may nest thousands deep; `path` holds the steps down to the place
// being compared, for the message of a failure.
void ExpectSame(Json::Node root, const Tree& rootTree, const std::string& rootWhere)
{
    struct Place {
        Json::Node node;
        const Tree* tree;
        std::size_t depth;
        std::string step;
    };
    std::vector<Place> toCompare{{root, &rootTree, 0, rootWhere}};
    std::vector<std::string> path;
    const auto where = [&path] {
        std::string text;
        for (const std::string& step : path)
            text += step;
        return text;
    };
    while (!toCompare.empty()) {
        Place place = std::move(toCompare.back());
        toCompare.pop_back();
        path.resize(place.depth);
        path.push_back(std::move(place.step));
        const Json::Node node = place.node;
        const Tree& tree = *place.tree;
        ASSERT_EQ(node.IsObject(), tree.is_object()) << where();
        ASSERT_EQ(node.IsArray(), tree.is_array()) << where();
        ASSERT_EQ(node.IsString(), tree.is_string()) << where();
        ASSERT_EQ(node.IsNumber(), tree.is_number()) << where();
        ASSERT_EQ(node.IsBool(), tree.is_boolean()) << where();
        ASSERT_EQ(node.IsNull(), tree.is_null()) << where();
        if (tree.is_object()) {
            ASSERT_EQ(node.Size(), tree.size()) << where();
            for (const auto& [key, member] : tree.items()) {
                const std::optional<Json::Node> found = Json::Find(node, key);
                ASSERT_TRUE(found) << where() << "." << key;
                toCompare.push_back({*found, &member, place.depth + 1, "." + key});
            }
        } else if (tree.is_array()) {
            ASSERT_EQ(node.Size(), tree.size()) << where();
            auto element = node.begin();
            for (std::size_t i = 0; i < tree.size(); ++i, ++element)
                toCompare.push_back({*element, &tree[i], place.depth + 1, "[" + std::to_string(i) + "]"});
        } else if (tree.is_string()) {
            EXPECT_EQ(Json::ToString(node), QString::fromStdString(tree.get<std::string>())) << where();
        } else if (tree.is_number()) {
            EXPECT_EQ(node.IsInteger(), tree.is_number_integer()) << where();
            EXPECT_EQ(Read(node), Read(tree)) << where();
        } else if (tree.is_boolean()) {
            EXPECT_EQ(Json::ToBool(node), tree.get<bool>()) << where();
        }
    }
}

TEST(JsonReading, EdgeNumbersReadAsBefore)
{
    for (const char* number :
         {"0", "-0", "-0.0", "0.1", "0.30000000000000004", "1e308", "-1e308", "1.7976931348623157e308", "4.9e-324",
          "2.2250738585072011e-308", "1e-400", "0e999999", "1E2", "1e+2", "2.5e-3", "-2.5E-3", "9007199254740992",
          "9007199254740993", "-9007199254740993", "9223372036854775807", "9223372036854775808",
          "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809",
          "123456789012345678901234567890", "100000000000000000000.5", "2.5", "-2.5", "1e19", "12345678.9e-3"}) {
        const std::string text = std::string("{\"n\":") + number + "}";
        ExpectSame(Json::Parse(text), Tree::parse(text), number);
    }
}

TEST(JsonReading, TheKeptFilesReadAsBefore)
{
    const QDir game(QStringLiteral(KORVANE_SCENARIOS_DIR "/Sample Game"));
    for (const QString& path : {QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"), game.filePath("Referee.json"),
                                game.filePath("Blue.KvScn"), game.filePath("Red.KvScn"),
                                game.filePath("player_settings.json")}) {
        const QByteArray text = Game::File::ReadFirstLine(path, path.endsWith(".KvScn")).Text;
        ASSERT_FALSE(text.isEmpty()) << path.toStdString();
        ExpectSame(Json::Parse(text), TreeOf(text), QFileInfo(path).fileName().toStdString());
    }
}

// A refused text throws nlohmann's own message, whichever of the two parsers refused it first.
TEST(JsonReading, RefusedTextsGiveTheSameMessage)
{
    for (const QByteArray& text :
         {QByteArray(), QByteArray("{"), QByteArray("{\"a\":}"), QByteArray("[1,]"), QByteArray("01"),
          QByteArray("1."), QByteArray("{\"n\":1e400}"), QByteArray("{\"n\":-1e400}"), QByteArray("[\"\\ud800\"]"),
          QByteArray("[\"\\udc00\"]"), QByteArray("[\"\t\"]"), QByteArray("[\"\xff\"]"), QByteArray("{} x"),
          QByteArray("{\"a\" 1}"), QByteArray("tru"), QByteArray("{\"File\":\"Referee\",\"Scenario\":{\"N\":\"Cut")}) {
        std::string expected;
        try {
            (void)TreeOf(text);
        } catch (const nlohmann::json::exception& e) {
            expected = e.what();
        }
        ASSERT_FALSE(expected.empty()) << text.toStdString();
        try {
            (void)Json::Parse(text);
            ADD_FAILURE() << "read: " << text.toStdString();
        } catch (const Json::Error& e) {
            EXPECT_EQ(std::string(e.what()), expected) << text.toStdString();
        }
    }
}

// What simdjson alone refuses, or reads otherwise, reads as nlohmann reads it.
TEST(JsonReading, WhatOnlyNlohmannReadsIsRead)
{
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    for (const QByteArray& text : {QByteArray("\xEF\xBB\xBF{\"a\":1}"), QByteArray("{\"a\":1}\0", 8),
                                   QByteArray("{\"a\":1,\"b\":2,\"a\":3}"), QByteArray("{\"n\":[18446744073709551616]}"),
                                   QByteArray::fromStdString(deep)})
        ExpectSame(Json::Parse(text), TreeOf(text), text.left(40).toStdString());

    // A repeated key counts once, where it first stood, with its last value.
    const Json::Document repeated = Json::Parse("{\"a\":1,\"b\":{\"c\":1,\"c\":[2]},\"a\":3}");
    EXPECT_EQ(repeated.Size(), 2u);
    EXPECT_EQ(Json::GetInt(repeated, "a"), 3);
    EXPECT_TRUE(Json::GetObject(repeated, "b").Contains("c"));
    EXPECT_TRUE(Json::At(Json::GetObject(repeated, "b"), "c").IsArray());
}

// Keys are found in any order, also after a search in another object or document, and every key of a set at once.
TEST(JsonReading, KeysAreFoundInAnyOrder)
{
    const Json::Document doc = Json::Parse(R"({"a":1,"b":{"x":7},"c":3,"d":4,"e":5,"f":6})");
    for (const char* key : {"f", "a", "e", "b", "zz", "d", "c", "a", "zz", "f"}) {
        const std::optional<Json::Node> member = Json::Find(doc, key);
        EXPECT_EQ(member.has_value(), std::string(key) != "zz") << key;
        if (std::string(key) == "b") {
            EXPECT_EQ(Json::GetInt(*member, "x"), 7);
        }
    }
    EXPECT_EQ(Json::GetInt(doc, "d"), 4);

    const Json::KeySet keys({"f", "zz", "a", "f", "b"});
    std::vector<std::optional<Json::Node>> members;
    keys.Find(doc, members);
    ASSERT_EQ(members.size(), 5u);
    EXPECT_EQ(Json::ToInt(*members[0]), 6);
    EXPECT_FALSE(members[1]);
    EXPECT_EQ(Json::ToInt(*members[2]), 1);
    EXPECT_EQ(Json::ToInt(*members[3]), 6);
    EXPECT_TRUE(members[4]->IsObject());
    EXPECT_THROW(keys.Find(Json::Parse("[1]"), members), Json::Error);
}

// A document parsed where an earlier one lay (its memory is reused) is searched afresh, never from a place
// remembered in the earlier one.
TEST(JsonReading, ASearchNeverStartsInADocumentThatIsGone)
{
    for (int round = 0; round < 4; ++round) {
        {
            const Json::Document first = Json::Parse(R"({"x":1,"y":2,"z":3})");
            EXPECT_EQ(Json::GetInt(first, "x"), 1);
        }
        const Json::Document second = Json::Parse(R"({"y":5,"x":6})");
        EXPECT_EQ(Json::GetInt(second, "y"), 5);
        EXPECT_EQ(Json::GetInt(second, "x"), 6);
        EXPECT_FALSE(Json::Find(second, "z"));
    }
    // A moved document keeps its values.
    Json::Document moved = Json::Parse(R"({"k":[1.5,2,-3]})");
    const Json::Document kept = std::move(moved);
    EXPECT_EQ(Json::ToDoubles(Json::At(kept, "k")), (std::vector<double>{1.5, 2, -3}));
}

TEST(JsonReading, ListsAndTheirNumbers)
{
    const Json::Document doc = Json::Parse(R"({"empty":{},"none":[],"mixed":[1,"x"],"text":"abc","n":[1,2]})");
    EXPECT_EQ(Json::GetArray(doc, "empty").Size(), 0u);
    EXPECT_TRUE(Json::ToDoubles(Json::At(doc, "none")).empty());
    EXPECT_THROW(Json::ToDoubles(Json::At(doc, "mixed")), Json::Error);
    EXPECT_THROW(Json::GetArray(doc, "text"), Json::Error);
    const Json::Node text = Json::At(doc, "text");
    EXPECT_EQ(text.begin(), text.end()); // a value that is no list has no elements
    EXPECT_EQ(Json::ToInt(Json::At(Json::At(doc, "n"), 1)), 2);
    EXPECT_THROW(Json::At(Json::At(doc, "n"), 2), Json::Error);

    // Numbers of every kind, from a list that other values follow; a list within one is no number.
    const Json::Document lists = Json::Parse(R"([[1.5,-2,18446744073709551615,0,1e300],[7],[3,[1]],{},"x"])");
    EXPECT_EQ(Json::ToDoubles(Json::At(lists, 0)), (std::vector<double>{1.5, -2, 18446744073709551615.0, 0, 1e300}));
    EXPECT_EQ(Json::ToDoubles(Json::At(lists, 1)), std::vector<double>{7});
    EXPECT_THROW(Json::ToDoubles(Json::At(lists, 2)), Json::Error);
    EXPECT_TRUE(Json::ToDoubles(Json::At(lists, 3)).empty());
    EXPECT_THROW(Json::ToDoubles(Json::At(lists, 4)), Json::Error);
}

} // namespace
