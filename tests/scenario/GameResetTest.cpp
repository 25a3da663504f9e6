// The whole-game reset and the clearing before a side file: nothing of the old scenario survives that could
// point into it, and what belongs to the program rather than the scenario stays.
#include "ModelFixture.h"

#include "maps/Map.h"
#include "maps/NewMap.h"
#include "model/UnitNumbers.h"
#include "scenario/GameReset.h"
#include "SignalRecorder.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

using namespace Game;

namespace {

// Fills the global state of a running scenario, clears it and checks what is gone and what is
// left. Game::Reset returns everything that belongs to a scenario to its starting values, display
// and player included, while ClearScenario leaves the display side and the player name alone. Both
// announce the change with a single ScenarioReset signal. The last test checks the table that
// records, row by row, which of the two clears what.
class GameResetTest : public Testing::ModelTest {
protected:
    // A scenario in play: units, a turn, a formation, a selection, a copied unit, a side file's state.
    void FillScenario()
    {
        auto ship = Add<Unit::CSurfaceUnit>();
        Add<Unit::CAirUnit>();
        TurnArray.push_back(Turn::CTurn{Status::CurrentPositionTime, DateInterval{}});
        auto formation = std::make_shared<Formations::cFormation>();
        Formations::FormationArray.push_back(formation);
        Formations::CurrentFormation = formation;
        Status::SelectedUnit = ship;
        CopiedUnit = ship;
        Status::IsCopyMode = true;
        Status::Phase = Status::PostMovementPhase;
        // The values here differ from those expected after a reset, so a setting the reset misses
        // shows up as a failure.
        Status::IsRefereeMode = false;
        Status::PlayerSide = QStringLiteral("Blue");
        Status::IsScenarioLoaded = true;
        Status::IsScenarioSaved = true;
        Status::SaveMovementTracks = false;
        Multiplayer::PlayerName = QStringLiteral("Nelson");
        Multiplayer::UnitsUnderControl = {QStringLiteral("1234 Ship")};
        Display::ZoomScale = 40;
        Display::ShowSide = QStringLiteral("Blue");
        CurrentSymbolSet = 3;
        TurnIndex = 4;
        Map::TypeOfMap = Map::PolygonMap;
        Map::Cities.push_back(Map::CCity{QPointF(1, 1), QStringLiteral("Brest"), QStringLiteral("AR")});
        NewMap::Countries.push_back(NewMap::cCountry{});
        // A fixed clock gives the reset a known "now", which the three scenario times are compared
        // with.
        Shell::Clock::SetNowSource([] { return QDateTime(QDate(2024, 7, 1), QTime(9, 30, 0)); });
    }
};

TEST_F(GameResetTest, LeavesNoScenarioAndAnnouncesIt)
{
    SetCanvasSize(QSize(927, 673));
    FillScenario();
    // Created after the filling, so that signals sent while the scenario was built do not count.
    Testing::SignalRecorder announced;

    Game::Reset();

    EXPECT_TRUE(UnitArray.empty());
    EXPECT_TRUE(TurnArray.empty());
    EXPECT_TRUE(Formations::FormationArray.empty());
    EXPECT_EQ(Formations::CurrentFormation, nullptr);
    EXPECT_EQ(Status::SelectedUnit, nullptr);
    EXPECT_EQ(CopiedUnit, nullptr) << "the copied unit would name a unit of the scenario that is gone";
    EXPECT_FALSE(Status::IsCopyMode);
    EXPECT_EQ(Status::Phase, Status::PlottingPhase);
    EXPECT_TRUE(Status::IsRefereeMode);
    EXPECT_EQ(Status::PlayerSide, QStringLiteral("Referee"));
    EXPECT_EQ(Multiplayer::PlayerName, QStringLiteral("Referee"));
    EXPECT_TRUE(Multiplayer::UnitsUnderControl.isEmpty());
    EXPECT_FALSE(Status::IsScenarioLoaded);
    EXPECT_FALSE(Status::IsScenarioSaved);
    const auto now = Testing::At("2024-07-01 09:30:00");
    EXPECT_EQ(Status::CurrentTurnTime, now);
    EXPECT_EQ(Status::CurrentPositionTime, now);
    EXPECT_EQ(Status::MovementEndTime, now);
    EXPECT_TRUE(Status::SaveMovementTracks);
    // With the counter at zero, the ids of the next scenario start from the beginning again.
    EXPECT_EQ(Unit::LastId, 0);
    EXPECT_EQ(Unit::CurrentPlayerTrackNumber, 9000);
    // The first track number is not one fixed value, so the test checks just its range, with both
    // ends allowed.
    EXPECT_GE(Unit::CurrentTrackNumber, 1001);
    EXPECT_LE(Unit::CurrentTrackNumber, 7001);
    EXPECT_EQ(Display::ZoomScale, 1);
    // Half the canvas in whole pixels: 927 / 2 = 463 and 673 / 2 = 336, the remainder dropped.
    EXPECT_EQ(Display::OffsetX, 463) << "the world origin at the centre of the canvas";
    EXPECT_EQ(Display::OffsetY, 336);
    EXPECT_EQ(Display::ShowSide, QStringLiteral("All"));
    EXPECT_EQ(Display::GridLines.size(), 9);
    EXPECT_EQ(Map::TypeOfMap, Map::NoMap);
    EXPECT_TRUE(Map::Cities.empty());
    EXPECT_TRUE(NewMap::Countries.empty());
    EXPECT_EQ(announced.Names(), QStringList{"ScenarioReset"}) << "the windows follow the announcement alone";

    // The program's own settings outlive the scenario.
    EXPECT_EQ(CurrentSymbolSet, 3);
    EXPECT_EQ(TurnIndex, 4);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();
}

TEST_F(GameResetTest, ClearingBeforeASideFileForgetsWhatPointsIntoTheOldScenario)
{
    FillScenario();
    // Replaces the "Blue" from the filling. The reset's own value would be "All", so "Red" can
    // survive only if the display is left alone.
    Display::ShowSide = QStringLiteral("Red");
    Testing::SignalRecorder announced;

    ClearScenario();

    EXPECT_EQ(CopiedUnit, nullptr);
    EXPECT_TRUE(Formations::FormationArray.empty()) << "a side file brings its own formations";
    EXPECT_TRUE(UnitArray.empty());
    EXPECT_EQ(Map::TypeOfMap, Map::NoMap) << "the side file names its own map";
    EXPECT_TRUE(Map::Cities.empty());
    EXPECT_TRUE(NewMap::Countries.empty());
    EXPECT_EQ(Display::ShowSide, QStringLiteral("Red")) << "the display settings stay";
    // The whole reset would have made this "Referee".
    EXPECT_EQ(Multiplayer::PlayerName, QStringLiteral("Nelson"));
    EXPECT_EQ(announced.Names(), QStringList{"ScenarioReset"}) << "the windows follow the announcement alone";
}

TEST_F(GameResetTest, TheViewCentresOnTheCanvasSizeItKeepsNotOnTheWindows)
{
    Display::CanvasSize = QSize(927, 673);
    // If the view were centred on the window's 10 by 10, the offsets would be 5. The kept size
    // gives 463 and 336.
    window.canvasSize = QSize(10, 10);
    Game::Reset();
    EXPECT_EQ(Display::OffsetX, 463);
    EXPECT_EQ(Display::OffsetY, 336);
}

TEST_F(GameResetTest, EveryRowSaysHowItIsClearedOrWhyNot)
{
    // A row that takes part in either clearing needs a function that does it, and a row left out
    // of either needs a reason. A row in both may go without a reason; a row in neither needs
    // nothing but one. Anyone adding a row has to meet both conditions.
    for (const ResetRow& row : ResetTable()) {
        SCOPED_TRACE(row.What);
        if (row.WholeReset || row.SideFileClearing) {
            EXPECT_NE(row.Clear, nullptr);
        }
        if (!row.WholeReset || !row.SideFileClearing) {
            // Compares the text, not the pointer, so an empty reason fails wherever the string is
            // stored.
            EXPECT_STRNE(row.Why, "");
        }
    }
}

} // namespace
