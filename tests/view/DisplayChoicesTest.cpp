// The display options' choices: every row of the four pop-ups and the value it writes, the row a value opens
// with (none for a value no row holds), one announcement per choice, and the friendly symbols offered to a Red
// player only.
#include "SignalRecorder.h"
#include "ViewFixture.h"
#include "view/DisplayChoices.h"

namespace D = Game::Display;
namespace Choices = Game::Display::Choices;
using Choices::Popup;

namespace {

class DisplayChoices : public Testing::ViewTest {};

// Each row of each pop-up, its text and what choosing it leaves in force.
struct RowCase {
    Popup popup;
    int row;
    const char* text;
    std::function<bool()> written;
};

const std::vector<RowCase>& RowCases()
{
    static const std::vector<RowCase> cases{
        {Popup::SymbolSet, 0, "CWS Color Filled", [] { return Game::CurrentSymbolSet == 0; }},
        {Popup::SymbolSet, 1, "CWS Color Unfilled", [] { return Game::CurrentSymbolSet == 1; }},
        {Popup::SymbolSet, 2, "CWS Mono Filled", [] { return Game::CurrentSymbolSet == 2; }},
        {Popup::SymbolSet, 3, "NTDS", [] { return Game::CurrentSymbolSet == 3; }},
        {Popup::SymbolSet, 4, "WW2", [] { return Game::CurrentSymbolSet == 4; }},
        {Popup::SymbolSize, 0, "Dots", [] { return D::SymbolSize == 8; }},
        {Popup::SymbolSize, 1, "Reduced", [] { return D::SymbolSize == 16; }},
        {Popup::SymbolSize, 2, "Default", [] { return D::SymbolSize == 24; }},
        {Popup::SymbolSize, 3, "Enlarged", [] { return D::SymbolSize == 32; }},
        {Popup::SymbolScale, 0, "Normal 1.0x", [] { return D::SymbolScale == 1.0 && D::SymbolThickness == 1; }},
        {Popup::SymbolScale, 1, "Large 1.5x", [] { return D::SymbolScale == 1.5 && D::SymbolThickness == 2; }},
        {Popup::SymbolScale, 2, "XLarge 2.0x", [] { return D::SymbolScale == 2.0 && D::SymbolThickness == 3; }},
        {Popup::UnitOfDistance, 0, "Nautical Miles", [] { return D::CurrentUnitOfDistance == 0; }},
        {Popup::UnitOfDistance, 1, "Yards", [] { return D::CurrentUnitOfDistance == 1; }},
        {Popup::UnitOfDistance, 2, "Meters", [] { return D::CurrentUnitOfDistance == 2; }},
    };
    return cases;
}

TEST_F(DisplayChoices, EveryRowWritesItsValueAnnouncesItOnceAndOpensSelected)
{
    for (const RowCase& c : RowCases()) {
        // Start from another row's value, so the write shows.
        Game::CurrentSymbolSet = 5;
        D::SymbolSize = 20;
        D::SymbolScale = 1.25;
        D::SymbolThickness = 0;
        D::CurrentUnitOfDistance = 3;
        ASSERT_EQ(Choices::Rows(c.popup).value(c.row), QString::fromLatin1(c.text));
        Testing::SignalRecorder changes;
        Choices::Choose(c.popup, c.row);
        EXPECT_TRUE(c.written()) << c.text;
        EXPECT_EQ(changes.Names(), QStringList{"DisplayChanged"}) << c.text;
        EXPECT_EQ(Choices::CurrentRow(c.popup), c.row) << c.text;
    }
    EXPECT_EQ(Choices::Rows(Popup::SymbolSet).size(), 5);
    EXPECT_EQ(Choices::Rows(Popup::SymbolSize).size(), 4);
    EXPECT_EQ(Choices::Rows(Popup::SymbolScale).size(), 3);
    EXPECT_EQ(Choices::Rows(Popup::UnitOfDistance).size(), 3);
}

// A value no row holds opens with no row; the scale is matched exactly and its thickness not looked at.
TEST_F(DisplayChoices, AValueNoRowHoldsSelectsNone)
{
    const struct {
        std::function<void()> set;
        Popup popup;
        int row;
    } cases[] = {
        {[] { Game::CurrentSymbolSet = 5; }, Popup::SymbolSet, -1},
        {[] { Game::CurrentSymbolSet = -1; }, Popup::SymbolSet, -1},
        {[] { D::SymbolSize = 20; }, Popup::SymbolSize, -1},
        {[] { D::SymbolScale = 1.25; }, Popup::SymbolScale, -1},
        {[] { D::SymbolScale = 1.5, D::SymbolThickness = 1; }, Popup::SymbolScale, 1},
        {[] { D::CurrentUnitOfDistance = 3; }, Popup::UnitOfDistance, -1},
    };
    for (const auto& c : cases) {
        c.set();
        EXPECT_EQ(Choices::CurrentRow(c.popup), c.row);
    }
    EXPECT_EQ(D::SymbolThickness, 1) << "looking writes nothing";
}

TEST_F(DisplayChoices, ARowOutOfRangeWritesAndAnnouncesNothing)
{
    Testing::SignalRecorder changes;
    for (const int row : {-1, 3, 99}) {
        Choices::Choose(Popup::SymbolScale, row);
        Choices::Choose(Popup::UnitOfDistance, row);
    }
    EXPECT_EQ(D::SymbolScale, 1.0);
    EXPECT_EQ(D::SymbolThickness, 1);
    EXPECT_EQ(D::CurrentUnitOfDistance, 0);
    EXPECT_TRUE(changes.Names().isEmpty());
}

// Only a Red player file offers the friendly symbols; opening where they are not offered turns a flag left on
// off, and says so, so the map stops drawing them.
TEST_F(DisplayChoices, FriendSymbolsAreARedPlayersAndOpeningTurnsThemOffElsewhere)
{
    const struct {
        bool referee;
        const char* side;
        bool offered;
    } cases[] = {{true, "Referee", false}, {true, "Red", false}, {false, "Blue", false}, {false, "blue", false},
                 {false, "Red", true}};
    for (const auto& c : cases) {
        Game::Status::IsRefereeMode = c.referee;
        Game::Status::PlayerSide = QString::fromLatin1(c.side);
        EXPECT_EQ(Choices::FriendSymbolsOffered(), c.offered) << c.side;
        for (const bool wasOn : {false, true}) {
            D::UseFriendSymbols = wasOn;
            Testing::SignalRecorder changes;
            Choices::OpenFriendSymbols();
            EXPECT_EQ(D::UseFriendSymbols, wasOn && c.offered) << c.side;
            EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), wasOn && !c.offered ? 1 : 0) << c.side;
        }
    }
}

TEST_F(DisplayChoices, TheSwitchesAnnounceAChangeOnly)
{
    Testing::SignalRecorder changes;
    Choices::SetShowLabelBackground(true);
    Choices::SetShowLabelBackground(true);
    Choices::SetUseFriendSymbols(true);
    Choices::SetUseFriendSymbols(false);
    EXPECT_TRUE(D::ShowLabelBackground);
    EXPECT_FALSE(D::UseFriendSymbols);
    EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), 3);
}

} // namespace
