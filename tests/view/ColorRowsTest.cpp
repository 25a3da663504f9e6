// The colour editor's rows: 29 colours, each row its own, captioned (the depth rows with the band names in force)
// and prompted as the editor shows them; a change announced once.
#include "SignalRecorder.h"
#include "ViewFixture.h"
#include "view/ColorRows.h"

#include <set>

namespace C = Game::Display::Colors;

namespace {

class ColorRows : public Testing::ViewTest {};

// The table spells out a sample of the rows. Rows it leaves out, such as 2 and 4, are covered only
// by the set further down, which shows that each has a colour no other row has.
TEST_F(ColorRows, EveryRowEditsAColourOfItsOwn)
{
    const struct {
        int row;
        const char* caption;
        // Compared as an address: a row has to hand out the live variable itself, and two colours
        // that happen to hold the same value are still told apart.
        C::Color* color;
        const char* prompt;
    } cases[] = {
        {0, "Background", &C::BackgroundColor, "Select Background Color"},
        {1, "Grid/Scale Bar", &C::GridColor, "Select Grid Color"},
        {3, "Selection Rectangle", &C::SelectionRectColor, "Selection Color"},
        {5, "Text Tags", &C::TextTagColor, "Text tag Color"},
        {9, "Land Cover", &C::MapLandColor, "Land Color"},
        {12, "Default Ocean", &C::MapOceanColor, "Ocean Color"},
        {13, "Depth1", &C::Depth1Color, "Depth1 Color"},
        {17, "Depth5", &C::Depth5Color, "Depth5 Color"},
        {21, "Overlay4", &C::Overlay4Color, "Overlay4 Color"},
        {22, "Blue Tracks", &C::BlueForColor, "Blue Tracks Color"},
        {27, "Neutral Waypoints", &C::NeutralWaypointColor, "Neutral Waypoint Color"},
        {28, "Unknown Tracks", &C::UnknownForColor, "Unknown Tracks Color"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(C::RowCaption(c.row), QString::fromLatin1(c.caption)) << c.row;
        EXPECT_EQ(C::RowColor(c.row), c.color) << c.row;
        EXPECT_EQ(C::RowPrompt(c.row), QString::fromLatin1(c.prompt)) << c.row;
    }
    std::set<const C::Color*> colors;
    for (int row = 0; row < C::RowCount; ++row)
        colors.insert(C::RowColor(row));
    EXPECT_EQ(colors.size(), 29u) << "no colour is left out or shown twice";
    EXPECT_FALSE(colors.contains(nullptr));
    // -1 and 29 are the nearest numbers outside the rows 0 to 28; such a row has no colour and no
    // caption, and setting it reports no change.
    for (const int row : {-1, 29}) {
        EXPECT_EQ(C::RowColor(row), nullptr);
        EXPECT_TRUE(C::RowCaption(row).isEmpty());
        EXPECT_FALSE(C::SetRowColor(row, C::Color::Rgb(1, 2, 3)));
    }
}

// The depth rows show the names a map gave its bands; a band named "Background" is still a depth row.
TEST_F(ColorRows, DepthRowsAreCaptionedWithTheBandNamesAndToldByTheirRow)
{
    // Label 0 belongs to row 13 and label 4 to row 17.
    Game::Display::DepthLabels = {"Background", "Slope", "Deep", "Abyss", "Trench"};
    EXPECT_EQ(C::RowCaption(13), QStringLiteral("Background"));
    EXPECT_EQ(C::RowCaption(17), QStringLiteral("Trench"));
    EXPECT_TRUE(C::SetRowColor(13, C::Color::Rgb(9, 9, 9)));
    // Row 0 is captioned "Background" too, so a lookup by caption could change the wrong colour;
    // this check and the next tell the two apart.
    EXPECT_EQ(C::Depth1Color, C::Color::Rgb(9, 9, 9));
    EXPECT_EQ(C::BackgroundColor, C::Color::Rgb(0x46, 0x46, 0x46));
    Game::Display::DepthLabels = {"Shelf"}; // a list cut short keeps the other names
    EXPECT_EQ(C::RowCaption(13), QStringLiteral("Shelf"));
    EXPECT_EQ(C::RowCaption(14), QStringLiteral("Depth2"));
}

// SetRowColor returns whether the colour changed, and the signal follows that result: the second
// call with equal values returns false and adds no name to the recorder.
TEST_F(ColorRows, AChangeIsAnnouncedOnceAndTheSameColourNotAtAll)
{
    Testing::SignalRecorder changes;
    EXPECT_TRUE(C::SetRowColor(9, C::Color::Rgb(1, 2, 3)));
    EXPECT_FALSE(C::SetRowColor(9, C::Color::Rgb(1, 2, 3)));
    EXPECT_EQ(C::MapLandColor, C::Color::Rgb(1, 2, 3));
    EXPECT_EQ(changes.Names(), QStringList{"DisplayChanged"});
    // The recorder keeps what it has heard, so the list below is one signal from SetRowColor and
    // one from this reset.
    C::ResetToDefaults();
    EXPECT_EQ(C::MapLandColor, C::Color::Rgb(0x55, 0x57, 0x47));
    EXPECT_EQ(changes.Names(), (QStringList{"DisplayChanged", "DisplayChanged"}));
}

} // namespace
