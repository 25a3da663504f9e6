// The colour a unit is drawn in for the side shown, by player, side shown, friend colours and record.
#include "SymbologyFixture.h"

#include "scenario/GameReset.h"
#include "symbology/UnitColor.h"

using namespace Testing;
namespace Colors = Game::Display::Colors;

// Every row sets the player, the side shown and the friend colours itself, so no row leans on the
// one before it. A row passes only when the colour matches and GetUnitColor adds nothing to the
// log.
TEST_F(SymbologyTest, UnitColourBySeenSide)
{
    struct Case {
        const char* name;
        const char* player;
        const char* shown;
        bool friendColours;
        // The unit's true side. It can differ from seenAs, and where there is a record the colour
        // follows the record.
        const char* unitSide;
        bool referencePoint;
        const char* seenAs; // the record of the side shown, or nullptr for none
        QColor expected;
    };
    // The expected colours come from the palette itself, so a change of its defaults does not
    // break the rows. Black, for a side outside the four, is the one colour written out.
    const QColor blue = Colors::BlueForColor.ToQColor(), red = Colors::RedForColor.ToQColor();
    const QColor neutral = Colors::NeutralForColor.ToQColor(), unknown = Colors::UnknownForColor.ToQColor();
    // Friend colours turn blue and red round for a Red player only. With Red as player and shown
    // side, a Blue unit recorded as "Blue" is expected red and Red's own unit blue; with a Blue
    // player the same switch leaves blue as blue and red as red. Neutral and unknown stay as they
    // are in both.
    const Case cases[] = {
        {"referee, all", "Referee", "All", false, "Red", false, nullptr, red},
        {"own side in lower case", "Referee", "All", false, "blue", false, nullptr, blue},
        {"a side outside the four", "Referee", "All", false, "Green", false, nullptr, QColor(Qt::black)},
        {"blue sees red as unknown", "Referee", "Blue", false, "Red", false, "Unknown", unknown},
        {"a record of no known side shows unknown", "Blue", "Blue", false, "Red", false, "Hostile", unknown},
        {"so it does with friend colours", "Red", "Red", true, "Blue", false, "Hostile", unknown},
        {"blue's own unit without a record", "Blue", "Blue", false, "Blue", false, nullptr, blue},
        {"neutral reference point without a record", "Blue", "Blue", false, "Neutral", true, nullptr, neutral},
        {"red player, friend colours: own unit", "Red", "Red", true, "Red", false, nullptr, blue},
        {"red player, friend colours: seen as blue", "Red", "Red", true, "Blue", false, "Blue", red},
        {"red player, friend colours: seen as neutral", "Red", "Red", true, "Blue", false, "Neutral", neutral},
        {"red player, friend colours: neutral reference point", "Red", "Red", true, "Neutral", true, nullptr, neutral},
        {"red player without friend colours", "Red", "Red", false, "Red", false, nullptr, red},
        {"blue player with friend colours", "Blue", "Blue", true, "Blue", false, nullptr, blue},
        {"blue player with friend colours sees red", "Blue", "Blue", true, "Red", false, "Red", red},
    };
    for (const Case& c : cases) {
        // The clear comes before the settings, so that the last row's unit is gone and nothing it
        // resets can undo this row's values.
        Game::ClearScenario();
        Game::Status::PlayerSide = QString::fromLatin1(c.player);
        Game::Display::ShowSide = QString::fromLatin1(c.shown);
        Game::Display::UseFriendSymbols = c.friendColours;
        Game::Unit::UnitPtr unit;
        if (c.referencePoint)
            unit = Add<Game::Unit::CReferencePoint>(c.unitSide);
        else
            unit = Add<Game::Unit::CSurfaceUnit>(c.unitSide);
        // Rows without a record are those that can do without one: the referee's view of all
        // sides, a side's own unit, and a neutral reference point.
        if (c.seenAs)
            See(*unit, c.shown, c.seenAs);
        // Taken after the set-up, so that only lines logged by GetUnitColor itself count.
        const int before = LogSize();
        EXPECT_EQ(Game::SymbolGenerator::GetUnitColor(unit), c.expected) << c.name;
        EXPECT_EQ(LogSize(), before) << c.name;
    }
}

// Blue is shown a Red unit it holds no record of. The failure stays inside GetUnitColor, which
// answers black and logs once; a side outside the four is black too, but logs nothing.
TEST_F(SymbologyTest, UnitColourWithoutTheRecordItNeedsIsBlackAndLogged)
{
    Game::Display::ShowSide = QStringLiteral("Blue");
    auto unit = Add<Game::Unit::CSurfaceUnit>("Red");
    EXPECT_EQ(Game::SymbolGenerator::GetUnitColor(unit), QColor(Qt::black));
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.SymbolGenerator.GetUnitColor")});
    // A colour changed in the editor shows at once.
    See(*unit, "Blue", "Red");
    // Changed after GetUnitColor has already run, so a copy of the palette kept from the first
    // call would fail the check below.
    Colors::RedForColor = Colors::Color::Rgb(1, 2, 3);
    EXPECT_EQ(Game::SymbolGenerator::GetUnitColor(unit), QColor(1, 2, 3));
}
