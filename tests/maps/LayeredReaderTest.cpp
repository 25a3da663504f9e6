/*
 * Feeds JSON texts of layered maps to NewMap::LoadMapData and checks what lands in the global
 * lists and settings, and which lines reach the log. A fault costs as much as its level: one in
 * the document's own fields refuses the whole map, one in an element or section mostly costs just
 * that part, and a background picture that cannot be had leaves the rest of the map loaded.
 * Several tests load more than once, so they also rely on a reading replacing what the one before
 * it left.
 */
#include "MapsFixture.h"
#include "maps/MercatorPolygon.h"
#include "maps/NewMapReader.h"
#include "JsonReading.h"

#include <QBuffer>

namespace M = Game::Map;

namespace {

// The temporary home lives as long as one test, so a picture written at its start is found by the
// loads that follow. Pictures must be written before the load that names them.
class LayeredReader : public Testing::MapsTest {
protected:
    // Most callers drop the result and judge the load by the globals and the log instead.
    M::LoadResult Load(const char* text) { return NewMap::LoadMapData(Doc(text), home.Path()); }
    void WritePicture(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage of a given size holds undefined pixels until it is filled.
        image.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The format has to be named, since a buffer has no file suffix to tell it by.
        image.save(&buffer, "PNG");
        home.Write(name, bytes);
    }
    Testing::TempHome home;
};

TEST_F(LayeredReader, AScaleAloneSetsTheScaleAndNothingElse)
{
    // The scale is stored in thousandths, so 2500 is read as 2.5. The version key and the absent
    // sections cause no log line.
    EXPECT_TRUE(Load(R"({"Quorlane Version": "1.0", "Scale": 2500})").Loaded);
    EXPECT_EQ(M::TypeOfMap, M::LayeredMap);
    EXPECT_EQ(NewMap::MapScale, 2.5);
    EXPECT_EQ(NewMap::MapBoundary, M::MapRect{});
    EXPECT_TRUE(NewMap::BackgroundPicture.isNull());
    EXPECT_TRUE(NewLog().isEmpty());
}

// Coordinates are stored in ten-thousandths: 123456 becomes 12.3456 and a Left of -1000000 becomes
// -100. Rotations and depth indexes are plain numbers and are not divided.
TEST_F(LayeredReader, FixedPointNumbersBecomeMiles)
{
    Load(R"({"Scale": 1000,
        "BoundaryRect": {"Left": -1000000, "Top": 500000, "Width": 2000000, "Height": 1000000},
        "City Labels": [{"Name": "Oslo", "X": 123456, "Y": -50000, "Position": "Below Left"}, {}],
        "Country Labels": [{"Name": "Norway", "X": 5, "Rotation": -90}, {}],
        "Water Labels": [{"Name": "Skagerrak", "IsMajor": false, "Rotation": 30}],
        "Land Polygons": [{"Path": [10000, 20000, 30000, 40000]}, {"Path": []}],
        "Border Polygons": [{"Path": [0, 0, 10000, 10000]}],
        "Depth Polygons": [{"Path": [0, 0, 10000, 0, 0, 10000], "DepthLevelIndex": 3}, {"Path": []}]})");
    EXPECT_EQ(NewMap::MapScale, 1.0);
    EXPECT_EQ(NewMap::MapBoundary, (M::MapRect{-100, 50, 200, 100}));
    ASSERT_EQ(NewMap::Cities.size(), 2u);
    EXPECT_EQ(NewMap::Cities[0].Location, QPointF(12.3456, -5.0));
    EXPECT_EQ(NewMap::Cities[0].Position, "Below Left");
    // An empty object is still a city: it is kept and takes the default name and position.
    EXPECT_EQ(NewMap::Cities[1].Name, "City");
    EXPECT_EQ(NewMap::Cities[1].Position, "Above Right");
    ASSERT_EQ(NewMap::Countries.size(), 2u);
    // The document gives only X, 5 / 10000 = 0.0005, and the missing Y counts as 0.
    EXPECT_EQ(NewMap::Countries[0].Location, QPointF(0.0005, 0));
    EXPECT_EQ(NewMap::Countries[0].Rotation, -90);
    EXPECT_EQ(NewMap::Countries[1].Name, "Country");
    EXPECT_EQ(NewMap::Countries[1].Rotation, 0);
    ASSERT_EQ(NewMap::Waters.size(), 1u);
    EXPECT_FALSE(NewMap::Waters[0].IsMajor);
    ASSERT_EQ(NewMap::LandPolygons.size(), 2u);
    // A path is one flat list of alternating x and y, so these four numbers are two points.
    EXPECT_EQ(NewMap::LandPolygons[0].Locations, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_TRUE(NewMap::LandPolygons[1].IsFilled);
    EXPECT_TRUE(NewMap::LandPolygons[1].IsVisible);
    ASSERT_EQ(NewMap::DepthPolygons.size(), 2u);
    EXPECT_EQ(NewMap::DepthPolygons[0].DepthLevelIndex, 3);
    // A band without an index falls to the first one, and its name agrees with that.
    EXPECT_EQ(NewMap::DepthPolygons[1].DepthLevelIndex, 1);
    EXPECT_EQ(NewMap::DepthPolygons[1].Name, "Depth1");
    EXPECT_EQ(NewMap::BorderPolylines[0].Name, "Border");
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(LayeredReader, TheBackgroundIsLoadedOnlyWhenNamedAndWanted)
{
    WritePicture("Chart.PNG", QSize(40, 30));
    // The file on disk is Chart.PNG, so this load also shows that the name is matched without
    // regard to case. The name kept afterwards is the document's spelling, not the disk's.
    Load(R"({"Scale": 1000, "BackgroundFileName": "chart.png", "FinalMapHasBackgroundImage": true})");
    EXPECT_EQ(NewMap::BackgroundPicture.size(), QSize(40, 30));
    EXPECT_EQ(NewMap::BackgroundFileName, "chart.png");
    EXPECT_TRUE(NewMap::HasBackgroundImage);

    // The word none, a missing flag and a false flag each mean no picture, and none of them is
    // logged. The load above left a picture in place, so a null one here also shows that a new
    // reading drops the old.
    for (const char* doc : {R"({"Scale": 1000, "BackgroundFileName": "none", "FinalMapHasBackgroundImage": true})",
                            R"({"Scale": 1000, "BackgroundFileName": "Chart.PNG"})",
                            R"({"Scale": 1000, "BackgroundFileName": "Chart.PNG", "FinalMapHasBackgroundImage": false})"}) {
        Load(doc);
        EXPECT_TRUE(NewMap::BackgroundPicture.isNull()) << doc;
    }
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(LayeredReader, AMissingOrUndecodableOrOutsideBackgroundIsLoggedAndTheMapLoads)
{
    // This file is found but cannot be decoded, which is why it gets a different log line from the
    // other three names.
    home.Write("broken.png", "garbage");
    const std::pair<const char*, const char*> cases[] = {
        {"gone.png", "Could not find a matching background image file for this map."},
        {"../Chart.png", "Could not find a matching background image file for this map."},
        {"/tmp/x.png", "Could not find a matching background image file for this map."},
        {"broken.png", "Could not open the background image file for this map."}};
    for (const auto& [name, line] : cases) {
        // The log grows over the whole loop, so its size is taken before each load to compare that
        // load's lines alone.
        const int before = Testing::LogSize();
        Shell::Json::Value doc = Shell::Json::Value::parse(R"({"Scale": 1000, "FinalMapHasBackgroundImage": true,
                                         "Land Polygons": [{"Path": []}]})");
        doc["BackgroundFileName"] = name;
        EXPECT_TRUE(NewMap::LoadMapData(Testing::Read(doc), home.Path()).Loaded) << name;
        EXPECT_TRUE(NewMap::BackgroundPicture.isNull()) << name;
        // The land polygon shows that the rest of the map was read in spite of the picture.
        EXPECT_EQ(NewMap::LandPolygons.size(), 1u) << name;
        EXPECT_EQ(Testing::LogMessagesSince(before), QStringList{line}) << name;
    }
}

// The scale must be present, a number, above zero and within range, and BoundaryRect and
// BackgroundFileName must have the right type if they are given. Country Labels given as a text
// also refuses the map, although good land polygons stand beside it.
TEST_F(LayeredReader, AFaultOfTheDocumentItselfRefusesTheWholeMap)
{
    const char* const cases[] = {
        R"({"Land Polygons": [{"Path": [1, 2]}]})",
        R"({"Scale": 0, "Land Polygons": [{"Path": [1, 2]}]})",
        R"({"Scale": -1000})",
        R"({"Scale": "1000"})",
        R"({"Scale": 1e30})",
        R"({"Scale": 1000, "BoundaryRect": [1, 2]})",
        R"({"Scale": 1000, "BoundaryRect": {"Left": "west"}})",
        R"({"Scale": 1000, "BackgroundFileName": 7})",
        R"({"Scale": 1000, "Country Labels": "none", "Land Polygons": [{"Path": [1, 2]}]})",
    };
    for (const char* doc : cases) {
        const int before = Testing::LogSize();
        EXPECT_FALSE(Load(doc).Loaded) << doc;
        EXPECT_EQ(Testing::LogMessagesSince(before), QStringList{"Exception at NewMap.LoadMapData"}) << doc;
        // A refused map leaves no half-read state: the type is NoMap, the land is empty and the
        // scale is back at 1.0 rather than at a refused value such as 0 or -1.
        EXPECT_EQ(M::TypeOfMap, M::NoMap) << doc;
        EXPECT_TRUE(NewMap::LandPolygons.empty()) << doc;
        EXPECT_EQ(NewMap::MapScale, 1.0) << doc;
    }
}

// Waters have no defaults for Name and IsMajor, unlike the names of cities and countries, so the
// second and third entries are dropped and A and D remain. Of the two border paths only the one
// with the number out of range is lost.
TEST_F(LayeredReader, ABadElementIsSkippedAndEverySectionAfterItIsRead)
{
    Load(R"({"Scale": 1000,
        "Water Labels": [{"Name": "A", "IsMajor": true}, {"Name": "B"}, {"IsMajor": true}, {"Name": "D", "IsMajor": false}],
        "Land Polygons": {"not": "a list"},
        "Border Polygons": [{"Path": [1, 2.5e30]}, {"Path": [1, 2]}],
        "Depth Polygons": [{"Path": [1, 2], "DepthLevelIndex": "deep"}],
        "Depth Labels": ["a", "b", "c", "d", "e", "f", "g"],
        "Misc Ovals": [{}]})");
    ASSERT_EQ(NewMap::Waters.size(), 2u);
    EXPECT_EQ(NewMap::Waters[1].Name, "D");
    EXPECT_TRUE(NewMap::LandPolygons.empty());
    EXPECT_EQ(NewMap::BorderPolylines.size(), 1u);
    EXPECT_TRUE(NewMap::DepthPolygons.empty());
    // Seven labels are given for five bands: the first five are used, and the surplus is logged.
    EXPECT_EQ(NewMap::DepthLabels, QStringList({"a", "b", "c", "d", "e"}));
    // The labels are also handed on to the display settings. Only the first five entries there are
    // compared.
    EXPECT_EQ(Game::Display::DepthLabels.mid(0, 5), QStringList({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(MiscOval::Ovals.size(), 1u);
    // One line is logged for each section at fault, not for each bad element: two waters were
    // dropped, yet LoadWaters appears once.
    EXPECT_EQ(NewLog(), QStringList({"Exception at NewMap.LoadWaters", "Exception at NewMap.LoadLandPolys",
                                     "Exception at NewMap.LoadBorderPolys", "Exception at NewMap.LoadDepthPolys",
                                     "Exception at NewMap.LoadDepthLabels"}));
}

TEST_F(LayeredReader, TwoDepthLabelsRenameBandsOneAndTwo)
{
    // Fewer labels than bands is no fault: the given ones replace the first names and the others
    // keep their defaults. An empty object in place of the city list passes without a log line
    // too.
    Load(R"({"Scale": 1000, "Depth Labels": ["Reef", "Shelf"], "Misc Lines": [], "City Labels": {}})");
    EXPECT_EQ(NewMap::DepthLabels, QStringList({"Reef", "Shelf", "Depth3", "Depth4", "Depth5"}));
    EXPECT_TRUE(NewLog().isEmpty());
}

// Locations are divided by 10000, so an X of 25 becomes 0.0025, but sizes are not: a Width of 40
// stays 40.
TEST_F(LayeredReader, OverlayElementsTakeTheirDefaults)
{
    Load(R"({"Scale": 1000, "Misc Ovals": [{}], "Misc Rectangles": [{"Width": 40, "X": 25, "Y": -525}],
             "Misc Labels": [{}], "Misc Lines": [{"Path": []}, {"Path": [1, 2, 3, 4, 5]}],
             "Misc Polygons": [{"Path": [10000, 20000, 30000, 40000], "IsFilled": true, "Transparency": 150,
                                "IsVisible": false}]})");
    ASSERT_EQ(MiscOval::Ovals.size(), 1u);
    const MiscOval::cMiscOval& oval = MiscOval::Ovals[0];
    EXPECT_EQ(oval.Name, "NewMiscOval");
    EXPECT_EQ(oval.Location, QPointF(0, 0));
    EXPECT_EQ(oval.Width, 25);
    EXPECT_EQ(oval.Height, 25);
    EXPECT_EQ(oval.Side, "All");
    EXPECT_EQ(oval.ColorName, "Overlay1");
    EXPECT_FALSE(oval.IsFilled);
    ASSERT_EQ(MiscBox::Boxes.size(), 1u);
    EXPECT_EQ(MiscBox::Boxes[0].Name, "NewMiscBox");
    EXPECT_EQ(MiscBox::Boxes[0].Width, 40);
    EXPECT_EQ(MiscBox::Boxes[0].Location, QPointF(0.0025, -0.0525));
    ASSERT_EQ(MiscLabel::Labels.size(), 1u);
    EXPECT_EQ(MiscLabel::Labels[0].Name, "Misc Label");
    EXPECT_EQ(MiscLabel::Labels[0].FontSize, 12);
    ASSERT_EQ(MiscLine::Lines.size(), 2u);
    EXPECT_EQ(MiscLine::Lines[0].Name, "line");
    // The reader accepts an odd count of numbers without a log line. It is the painter that stops
    // at such a path.
    EXPECT_EQ(MiscLine::Lines[1].Locations.size(), 5u);
    ASSERT_EQ(MiscPolygon::Polygons.size(), 1u);
    const MiscPolygon::cMiscPolygon& polygon = MiscPolygon::Polygons[0];
    EXPECT_EQ(polygon.Name, "poly");
    EXPECT_EQ(polygon.Locations, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_TRUE(polygon.IsFilled);
    // The document says false here, but that value does not reach the polygon, which stays
    // visible.
    EXPECT_TRUE(polygon.IsVisible);
    // The value is kept as written, beyond 100; the limit is applied when the shape is painted.
    EXPECT_EQ(polygon.Transparency, 150);
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(LayeredReader, ABadOverlayElementIsSkippedWithItsKindsLine)
{
    Load(R"({"Scale": 1000, "Misc Lines": [{"Path": []}, {"Path": []}, {}, {"Path": [1]}, {"Path": "x"}],
             "Misc Labels": [3, {"Name": "kept"}], "Misc Ovals": [{"Width": "wide"}]})");
    // Two of the five lines are dropped, yet they share a single log line. Empty paths are
    // accepted.
    EXPECT_EQ(MiscLine::Lines.size(), 3u);
    ASSERT_EQ(MiscLabel::Labels.size(), 1u);
    EXPECT_EQ(MiscLabel::Labels[0].Name, "kept");
    EXPECT_TRUE(MiscOval::Ovals.empty());
    EXPECT_EQ(NewLog(), QStringList({"Exception at MiscLine.CreateFromJson", "Exception at MiscLabel.CreateFromJson",
                                     "Exception at MiscOval.CreateFromJson"}));
}

TEST_F(LayeredReader, EveryReadingStartsFromEmptyMaps)
{
    const char* doc = R"({"Scale": 1000, "Land Polygons": [{"Path": []}], "Misc Ovals": [{}]})";
    Load(doc);
    // If lists were appended to instead of started afresh, the second load would leave two of
    // each.
    Load(doc);
    EXPECT_EQ(NewMap::LandPolygons.size(), 1u);
    EXPECT_EQ(MiscOval::Ovals.size(), 1u);

    // A polygon map read after a layered one leaves nothing of the layered map behind, and the reverse.
    Game::Map::MercatorPolygon::LoadMapData(
        Doc(R"({"Scale": 1, "Width": 10, "Height": 10, "Land": [{"Path": [1, 2]}]})"));
    EXPECT_TRUE(NewMap::LandPolygons.empty());
    EXPECT_TRUE(MiscOval::Ovals.empty());
    Load(doc);
    EXPECT_TRUE(M::LandPolygons.empty());
    EXPECT_EQ(M::TypeOfMap, M::LayeredMap);
}

TEST_F(LayeredReader, TheResetEmptiesEverythingButTheBackgroundFlag)
{
    Load(R"({"Scale": 2000, "BackgroundFileName": "x.png", "FinalMapHasBackgroundImage": true,
             "Depth Labels": ["a"], "Misc Labels": [{}], "BoundaryRect": {"Width": 10, "Height": 10},
             "Land Polygons": [{"Path": [0, 0, 1, 0, 1, 1]}], "Water Labels": [{"Name": "W", "IsMajor": true}]})");
    // The list now holds seven labels, so a reset that only rewrote the first five would leave
    // these two behind.
    NewMap::DepthLabels << "f" << "g";
    NewMap::Reset();
    EXPECT_TRUE(NewMap::LandPolygons.empty() && NewMap::Waters.empty());
    EXPECT_TRUE(NewMap::MapPicture.isNull()) << "the canvas sizes the picture";
    // The reset leaves the map picture null, so it must be given a size before a pixel of it can
    // be read below.
    NewMap::ResizePicture(64, 48);
    EXPECT_EQ(NewMap::DepthLabels, QStringList({"Depth1", "Depth2", "Depth3", "Depth4", "Depth5"}));
    EXPECT_TRUE(MiscLabel::Labels.empty());
    EXPECT_EQ(NewMap::MapScale, 1.0);
    EXPECT_EQ(NewMap::MapBoundary, M::MapRect{});
    EXPECT_TRUE(NewMap::BackgroundFileName.isEmpty());
    EXPECT_TRUE(NewMap::HasBackgroundImage);
    EXPECT_EQ(NewMap::MapPicture.size(), QSize(64, 48));
    // A newly sized picture must be transparent, or it would hide what is painted beneath it.
    EXPECT_EQ(QColor::fromRgba(NewMap::MapPicture.pixel(3, 3)).alpha(), 0);
}

} // namespace
