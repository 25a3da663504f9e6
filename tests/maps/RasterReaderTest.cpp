/*
 * Feeds line-based map texts to the raster map reader, with picture files written into a temporary
 * folder, and checks the shared map state and the log. A text names one picture, a scale,
 * countries and cities; the reader looks for the picture in the folder it is given, so a test
 * writes its pictures before it loads. A bad picture or name line is logged and the rest is still
 * read, while a scale that cannot be used refuses the whole map. One test skips the reader, sets
 * the shared state by hand and checks the painted pixels.
 */
#include "MapsFixture.h"
#include "maps/MercatorRaster.h"

#include <QBuffer>
#include <QDir>

namespace Raster = Game::Map::MercatorRaster;
namespace M = Game::Map;

namespace {

class RasterReader : public Testing::MapsTest {
protected:
    // Encodes the image in memory and stores the bytes under the given name. The format is named
    // outright, so the content is PNG whatever the ending or its letter case.
    void WritePicture(const QString& name, QSize size, QColor color = Qt::red)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        home.Write(name, bytes);
    }
    M::LoadResult Load(const QString& text) { return Raster::LoadMapData(text, home.Path()); }

    // GoogleTest builds a new fixture object for each test, so pictures written by one test are
    // not there for the next.
    Testing::TempHome home;
};

TEST_F(RasterReader, ReadsImageScaleCountriesAndCitiesWithAnyLineEndings)
{
    WritePicture("Baltic.png", QSize(30, 20));
    // Mixes all three line endings. Keys match in any letter case, and "CityOfX" counts as a city
    // line, so the key need only begin with the word. A comma works as decimal sign, and a fourth
    // field on a country line is ignored.
    const auto result = Load("MAP=Baltic.png\r\nSCALE=2.5\rCOUNTRY=Sweden|10.5|-3\nCITY=Visby|1|2|AR\n"
                             "country=Finland|1,5|2|ignored\nCityOfX=Riga|3|4|bl\n");
    EXPECT_TRUE(result.Loaded);
    EXPECT_EQ(M::TypeOfMap, M::RasterMap);
    EXPECT_EQ(M::BaseMapPicture.size(), QSize(30, 20));
    EXPECT_EQ(M::MapScale, 2.5);
    ASSERT_EQ(M::Countries.size(), 2u);
    EXPECT_EQ(M::Countries[0].Name, "Sweden");
    EXPECT_EQ(M::Countries[0].Location, QPointF(10.5, -3));
    EXPECT_EQ(M::Countries[1].Location, QPointF(1.5, 2));
    ASSERT_EQ(M::Cities.size(), 2u);
    EXPECT_EQ(M::Cities[1].Name, "Riga");
    EXPECT_EQ(M::Cities[1].Position, "bl");
    EXPECT_TRUE(M::Waters.empty());
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(RasterReader, LinesAreUsedOnlyWhereTheyMayStand)
{
    WritePicture("a.png", QSize(4, 4));
    // SCALE on the first line and names among the first two lines are passed over; only the first MAP counts.
    Load("SCALE=3\nMAP=a.png\nCOUNTRY=Late|1|1\nMAP=missing.png\nSCALE=4\nSCALE=5\n");
    EXPECT_FALSE(M::BaseMapPicture.isNull());
    EXPECT_EQ(M::MapScale, 4.0);
    EXPECT_EQ(M::Countries.size(), 1u);

    // The scale of 4 from the load before must not linger: a text without a scale line ends at 1.
    Load("COUNTRY=Early|1|1\nCITY=Early|1|1|AR\nnothing here\n");
    EXPECT_TRUE(M::Countries.empty() && M::Cities.empty());
    EXPECT_EQ(M::MapScale, 1.0);
}

TEST_F(RasterReader, TheImageIsABareNameFoundInItsFolderInAnyCase)
{
    WritePicture("North_Sea.PNG", QSize(8, 6));
    Load("map=north_sea.png\n");
    EXPECT_EQ(M::BaseMapPicture.size(), QSize(8, 6));

    // The inner picture does exist, so its refusal shows that a name with a folder in it is turned
    // down, not merely not found. The name with a leading blank fails too, because the value is
    // compared untrimmed.
    QDir(home.Path()).mkdir("sub");
    WritePicture("sub/inner.png", QSize(8, 6));
    for (const char* name : {"MAP=../outside.png", "MAP=sub/inner.png", "MAP=/etc/passwd", "MAP= North_Sea.PNG"}) {
        const int before = Testing::LogSize();
        Load(QString::fromLatin1(name));
        EXPECT_TRUE(M::BaseMapPicture.isNull()) << name;
        EXPECT_EQ(Testing::LogMessagesSince(before),
                  QStringList{"Could not find a matching raster image file for this map."})
            << name;
    }
}

TEST_F(RasterReader, AFileThatIsNoPictureOrAMapLineWithoutValueIsLogged)
{
    home.Write("fake.png", "not a picture");
    // The picture file is found but cannot be decoded, which GetMap logs; the country after it is
    // still read.
    Load("MAP=fake.png\nSCALE=2\nCOUNTRY=Kept|1|1\n");
    EXPECT_TRUE(M::BaseMapPicture.isNull());
    EXPECT_EQ(M::Countries.size(), 1u);
    Load("MAP\nSCALE\n");
    EXPECT_EQ(NewLog(), QStringList({"Exception at Game.Map.MercatorRaster.GetMap",
                                     "Exception at Game.Map.MercatorRaster.GetMap",
                                     "Exception at Game.Map.MercatorRaster.GetMapScale"}));
}

TEST_F(RasterReader, AScaleThatCannotBeDrawnAtRefusesTheMap)
{
    for (const char* scale : {"0", "-2", "abc", "inf", "nan"}) {
        const int before = Testing::LogSize();
        // No x.png is written, so the picture may add log lines of its own; the check below
        // therefore asks whether the scale's line is among them.
        const auto result = Load(QStringLiteral("MAP=x.png\nSCALE=%1\nCOUNTRY=A|1|1\n").arg(scale));
        EXPECT_FALSE(result.Loaded) << scale;
        EXPECT_EQ(M::TypeOfMap, M::NoMap) << scale;
        EXPECT_TRUE(M::Countries.empty()) << scale;
        EXPECT_TRUE(Testing::LogMessagesSince(before).contains("Exception at Game.Map.MercatorRaster.GetMapScale"))
            << scale;
    }
}

TEST_F(RasterReader, ABadNameLineIsSkippedAndTheOthersAreRead)
{
    // The blank second line counts as a line, so the first country stands on the third, where
    // names are allowed. A country needs three fields and a city four.
    Load("MAP=none.png\n\nCOUNTRY=A|x|2\nCITY=Short|1|2\nCOUNTRY=B\nCITY=Full|1|2|AR\nCOUNTRY=C|3|4\n");
    ASSERT_EQ(M::Countries.size(), 2u);
    // A coordinate that is no number is logged and read as 0, and the country is kept; a line with
    // too few fields is dropped.
    EXPECT_EQ(M::Countries[0].Location, QPointF(0, 2));
    EXPECT_EQ(M::Countries[1].Name, "C");
    ASSERT_EQ(M::Cities.size(), 1u);
    EXPECT_EQ(M::Cities[0].Name, "Full");
    // The short city stands before the short country in the text but is logged after it: countries
    // are read in a pass of their own before the cities.
    EXPECT_EQ(NewLog(), QStringList({"Could not find a matching raster image file for this map.",
                                     "Exception at Game.Map.MercatorRaster.ConvertDouble",
                                     "Exception at Game.Map.MercatorRaster.GetCountryNames",
                                     "Exception at Game.Map.MercatorRaster.GetCityNames"}));
}

TEST_F(RasterReader, NumbersReadWithEitherSeparatorUnderEitherLocale)
{
    struct Case {
        QLocale::Language language;
        const char* text;
        double value;
    };
    const Case cases[] = {{QLocale::English, "12.5", 12.5}, {QLocale::English, "12,5", 12.5},
                          {QLocale::German, "12.5", 12.5},  {QLocale::German, "12,5", 12.5},
                          {QLocale::German, "-3", -3},      {QLocale::English, "", 0},
                          {QLocale::English, "1.2.3", 0}};
    for (const Case& c : cases) {
        // The default locale is shared by the whole process. Both signs are tried under both
        // languages, so a conversion that followed the locale would fail on one of them.
        QLocale::setDefault(QLocale(c.language));
        EXPECT_DOUBLE_EQ(Raster::ConvertDouble(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST_F(RasterReader, TheBaseImageIsDrawnCentredOnAWholeMile)
{
    // In miles the picture is 1000 / 3 = 333.33 wide and 600 / 3 = 200 high. Half of that, cut to
    // whole miles, is 166 and 100, and at zoom 2 the corner lies at 500 - 332 = 168 and 400 - 200
    // = 200. Uncut, the left edge would be at 166.67 and column 167 would be red.
    window.canvasSize = QSize(900, 700);
    M::BaseMapPicture = QImage(1000, 600, QImage::Format_RGB32);
    M::BaseMapPicture.fill(Qt::red);
    M::MapScale = 3;
    M::TypeOfMap = M::RasterMap;
    Game::Display::ZoomScale = 2;
    Game::Display::OffsetX = 500;
    Game::Display::OffsetY = 400;
    const QImage canvas = Render([](QPainter& g) { M::Draw(g); }, Qt::black);
    // X0 = 166, Y0 = 100: the corner at (168, 200), 666.67 by 400 pixels.
    EXPECT_EQ(At(canvas, 167, 300), QColor(Qt::black));
    EXPECT_EQ(At(canvas, 168, 300), QColor(Qt::red));
    // The right edge falls at 168 + 666.67 = 834.67, inside column 834, so the checks take the
    // columns on either side of it.
    EXPECT_EQ(At(canvas, 833, 300), QColor(Qt::red));
    EXPECT_EQ(At(canvas, 835, 300), QColor(Qt::black));
    EXPECT_EQ(At(canvas, 400, 199), QColor(Qt::black));
    EXPECT_EQ(At(canvas, 400, 200), QColor(Qt::red));
    EXPECT_EQ(At(canvas, 400, 599), QColor(Qt::red));
    EXPECT_EQ(At(canvas, 400, 600), QColor(Qt::black));

    M::MapScale = 0; // never read so, but a painter must not divide by it
    const QImage none = Render([](QPainter& g) { M::DrawBasemap(g); }, Qt::black);
    EXPECT_EQ(At(none, 400, 300), QColor(Qt::black));
}

TEST_F(RasterReader, BinaryOrHugeTextLeavesNoMapBehindButWhatItNames)
{
    QByteArray binary(4096, '\0');
    // 131 is odd, so the step runs through all 256 byte values, 16 times each, line ends and zero
    // bytes included.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 131) % 256);
    const auto result = Load(QString::fromLatin1(binary));
    EXPECT_TRUE(M::Countries.empty());
    EXPECT_TRUE(M::BaseMapPicture.isNull());
    EXPECT_EQ(M::MapScale, 1.0);
    EXPECT_TRUE(result.Loaded);

    QString many = QStringLiteral("MAP=none.png\nSCALE=1\n");
    // Both places of %1 take the same number, so i = 7 gives "COUNTRY=C7|7|1".
    for (int i = 0; i < 20000; ++i)
        many += QStringLiteral("COUNTRY=C%1|%1|1\n").arg(i);
    Load(many);
    EXPECT_EQ(M::Countries.size(), 20000u);
}

} // namespace
