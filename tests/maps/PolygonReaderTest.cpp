/*
 * Hands small JSON documents to the polygon map reader and checks what it leaves behind. The
 * returned result says only whether the map was loaded and with what message; the map itself lands
 * in shared state of Game::Map and Game::Display, so the tests read that state and the log after
 * each call. Three grades of trouble are told apart: a non-positive size refuses the map with a
 * message, an unusable scale or top key refuses it with a log line, and a bad element is dropped
 * while the map still loads.
 */
#include "MapsFixture.h"
#include "maps/MercatorPolygon.h"

#include <QFile>

namespace Poly = Game::Map::MercatorPolygon;
namespace M = Game::Map;

namespace {

class PolygonReader : public Testing::MapsTest {};

// Expected for each refusal in the top-key test, whichever key is at fault: the log names the
// entry point, not the key.
const char* const Where = "Exception at Game.Map.MercatorPolygon.LoadMapData";

TEST_F(PolygonReader, SizeAndScaleMakeTheBoundaryAndNothingElse)
{
    const auto result = Poly::LoadMapData(Doc(R"({"Scale": 2.0, "Width": 800, "Height": 600})"));
    EXPECT_TRUE(result.Loaded);
    EXPECT_EQ(M::TypeOfMap, M::PolygonMap);
    EXPECT_EQ(M::MapScale, 2.0);
    // The boundary is the size divided by the scale and centred on the origin, given as left, top,
    // width, height with the top positive: 800 / 2 = 400 wide, so left is -200; 600 / 2 = 300
    // high, so top is 150.
    EXPECT_EQ(M::MapBoundary, (M::MapRect{-200, 150, 400, 300}));
    EXPECT_TRUE(M::LandPolygons.empty() && M::Countries.empty());
    // Without a "Depth Labels" key the five labels hold their numbered defaults.
    EXPECT_EQ(Game::Display::DepthLabels.mid(0, 5), QStringList({"Depth1", "Depth2", "Depth3", "Depth4", "Depth5"}));
    EXPECT_TRUE(NewLog().isEmpty());

    // Odd sizes show that the halves stay fractions: 801 / 2 gives 400.5, where integer division
    // would give 400.
    Poly::LoadMapData(Doc(R"({"Scale": 1, "Width": 801, "Height": 601})"));
    EXPECT_EQ(M::MapBoundary, (M::MapRect{-400.5, 300.5, 801, 601}));
}

TEST_F(PolygonReader, ANonPositiveSizeIsRefusedWithTheMessageForTheUser)
{
    // Zero and a negative number stand for the two ways to be non-positive, one for each side. The
    // first document also names land, so the empty LandPolygons below shows that a refused map
    // leaves no shapes.
    for (const char* doc : {R"({"Scale": 1, "Width": 0, "Height": 600, "Land": [{"Path": [1, 2]}]})",
                            R"({"Scale": 1, "Width": 800, "Height": -3})"}) {
        const auto result = Poly::LoadMapData(Doc(doc));
        EXPECT_FALSE(result.Loaded);
        EXPECT_EQ(result.Message,
                  "The map file failed to load.\nEither the width or the height values are incorrect.");
        EXPECT_EQ(M::TypeOfMap, M::NoMap);
        EXPECT_TRUE(M::LandPolygons.empty());
        // The reader shows nothing itself: the caller does, on the user-interface thread.
        EXPECT_TRUE(window.messages.isEmpty());
        M::ShowLoadProblem(result);
        EXPECT_EQ(window.messages.takeLast(), result.Message);
    }
    // A wrong size is told to the user alone and leaves no log line, unlike the refusals in the
    // next test.
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(PolygonReader, MissingOrUnusableTopKeysAndBadScalesRefuseTheMapWithOneLogLine)
{
    // In turn: no scale, no width, a scale given as text, zero, negative, a positive scale so
    // small that 800 / 1e-320 overflows to infinity, a width that is finite but still refused, and
    // a top level that is an array instead of an object.
    const char* const cases[] = {
        R"({"Width": 800, "Height": 600, "Land": [{"Path": [1, 2]}]})",
        R"({"Scale": 1, "Height": 600, "Land": [{"Path": [1, 2]}]})",
        R"({"Scale": "1", "Width": 800, "Height": 600})",
        R"({"Scale": 0, "Width": 800, "Height": 600, "Land": [{"Path": [1, 2]}]})",
        R"({"Scale": -2, "Width": 800, "Height": 600})",
        R"({"Scale": 1e-320, "Width": 800, "Height": 600})",
        R"({"Scale": 1, "Width": 1e300, "Height": 600})",
        "[1, 2, 3]",
    };
    for (const char* doc : cases) {
        // The log size is taken anew for each document, so that each one has to account for
        // exactly one line of its own.
        const int before = Testing::LogSize();
        const auto result = Poly::LoadMapData(Doc(doc));
        EXPECT_FALSE(result.Loaded) << doc;
        EXPECT_EQ(Testing::LogMessagesSince(before), QStringList{Where}) << doc;
        EXPECT_EQ(M::TypeOfMap, M::NoMap) << doc;
        // A refused map leaves the scale at 1, not at the value that was refused.
        EXPECT_EQ(M::MapScale, 1.0) << doc;
        EXPECT_TRUE(M::LandPolygons.empty()) << doc;
    }
}

TEST_F(PolygonReader, ElementsFillTheirRecordsAsTheyStand)
{
    // The scale of 7 shows that coordinates are stored undivided: 10.5 stays 10.5. A path with an
    // odd count of numbers and an empty path are both kept, since the reader does not check that
    // the numbers pair up.
    Poly::LoadMapData(Doc(R"({"Scale": 7, "Width": 10, "Height": 10,
        "Countries": [{"Name": "Ruritania", "KorvaneX": 10.5, "KorvaneY": -3}],
        "Cities": [{"Name": "Strelsau", "KorvaneX": 1, "KorvaneY": 2, "Position": "br"}],
        "Waters": [{"Name": "North Sea", "KorvaneX": -4, "KorvaneY": 5.25, "IsMajor": true}],
        "Land": [{"Path": [1.5, 2, 3, 4, 5]}, {"Path": []}],
        "Borders": [{"Path": [0, 0, 1, 1]}],
        "Depths": [{"Path": [0, 0, 1, 0, 1, 1]}, {"Path": [], "Id": "depth2"}],
        "Depth Labels": ["Shallow", "Shelf", "Deep"]})"));
    ASSERT_EQ(M::Countries.size(), 1u);
    EXPECT_EQ(M::Countries[0].Location, QPointF(10.5, -3));
    EXPECT_EQ(M::Countries[0].Name, "Ruritania");
    ASSERT_EQ(M::Cities.size(), 1u);
    EXPECT_EQ(M::Cities[0].Position, "br");
    ASSERT_EQ(M::Waters.size(), 1u);
    EXPECT_TRUE(M::Waters[0].IsMajor);
    ASSERT_EQ(M::LandPolygons.size(), 2u);
    EXPECT_EQ(M::LandPolygons[0].Locations, (std::vector<double>{1.5, 2, 3, 4, 5}));
    EXPECT_TRUE(M::LandPolygons[1].Locations.empty());
    ASSERT_EQ(M::DepthPolygons.size(), 2u);
    // A depth polygon without an Id gets "Depth4"; one that has an Id keeps it in its own letter
    // case.
    EXPECT_EQ(M::DepthPolygons[0].Id, "Depth4");
    EXPECT_EQ(M::DepthPolygons[1].Id, "depth2");
    // Three labels replace the first three defaults, and places four and five keep theirs.
    EXPECT_EQ(Game::Display::DepthLabels.mid(0, 5), QStringList({"Shallow", "Shelf", "Deep", "Depth4", "Depth5"}));
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(PolygonReader, ABadElementIsSkippedWithItsSectionLineAndTheRestIsRead)
{
    // Cities B (no position) and D (text for a coordinate) fall out, while A and C stay. Seven
    // labels are offered for five places, so "f" and "g" are dropped and the section is logged.
    Poly::LoadMapData(Doc(R"({"Scale": 1, "Width": 10, "Height": 10,
        "Cities": [{"Name": "A", "KorvaneX": 1, "KorvaneY": 2, "Position": "AR"},
                   {"Name": "B", "KorvaneX": 1, "KorvaneY": 2},
                   {"Name": "C", "KorvaneX": 1, "KorvaneY": 2, "Position": "AL"},
                   {"Name": "D", "KorvaneX": "east", "KorvaneY": 2, "Position": "AL"}],
        "Waters": [{"Name": "W", "KorvaneX": 0, "KorvaneY": 0, "IsMajor": false}],
        "Land": [7, {"Path": [1, "x"]}, {"Path": [1, 2]}],
        "Borders": "none",
        "Depth Labels": ["a", "b", "c", "d", "e", "f", "g"]})"));
    ASSERT_EQ(M::Cities.size(), 2u);
    EXPECT_EQ(M::Cities[0].Name, "A");
    EXPECT_EQ(M::Cities[1].Name, "C");
    EXPECT_EQ(M::Waters.size(), 1u);
    EXPECT_EQ(M::LandPolygons.size(), 1u);
    EXPECT_EQ(M::TypeOfMap, M::PolygonMap);
    EXPECT_EQ(Game::Display::DepthLabels.size(), 5);
    EXPECT_EQ(Game::Display::DepthLabels.last(), "e");
    // One line for each section, not for each bad element: two cities and two land entries fail,
    // yet each section appears once. "Borders" is no array at all and costs just its own section.
    EXPECT_EQ(NewLog(), QStringList({"Exception at Game.Map.MercatorPolygon.LoadCities",
                                     "Exception at Game.Map.MercatorPolygon.LoadLandPolys",
                                     "Exception at Game.Map.MercatorPolygon.LoadBorderPolys",
                                     "Exception at Game.Map.MercatorPolygon.LoadDepthLabels"}));
}

TEST_F(PolygonReader, ReadingAgainReplacesTheMapInsteadOfDoublingIt)
{
    // The record lists are shared state that outlives a call, so the reader has to empty them
    // before it fills them; otherwise the second call would leave two of each.
    const auto doc = Doc(R"({"Scale": 1, "Width": 10, "Height": 10, "Land": [{"Path": [1, 2]}],
                             "Countries": [{"Name": "X", "KorvaneX": 0, "KorvaneY": 0}]})");
    Poly::LoadMapData(doc);
    Poly::LoadMapData(doc);
    EXPECT_EQ(M::LandPolygons.size(), 1u);
    EXPECT_EQ(M::Countries.size(), 1u);
}

TEST_F(PolygonReader, ReadsTheRealEuropeMap)
{
    QFile file(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Just the first line of the file is parsed, so the whole JSON document has to stand on one
    // line.
    const auto result = Poly::LoadMapData(Shell::Json::Parse(file.readLine()));
    EXPECT_TRUE(result.Loaded);
    EXPECT_EQ(M::LandPolygons.size(), 568u);
    EXPECT_EQ(M::BorderPolylines.size(), 88u);
    EXPECT_EQ(M::Countries.size(), 78u);
    EXPECT_EQ(M::DepthPolygons.size(), 1u);
    std::size_t numbers = 0;
    for (const auto& land : M::LandPolygons)
        numbers += land.Locations.size();
    // Locations is a flat run of x and y values, so half the count of numbers is the count of
    // points.
    EXPECT_GT(numbers / 2, 50000u);
    EXPECT_EQ(M::MapBoundary, (M::MapRect{-1639, 1500, 3278, 3000}));
    EXPECT_TRUE(NewLog().isEmpty());
}

} // namespace
