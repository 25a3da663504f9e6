// The items of the map's context menu by user, phase, unit kind, formation and mode, and what the model's own
// items do.
#include "ViewFixture.h"
#include "canvas/CanvasContextMenu.h"
#include "canvas/CanvasEditors.h"
#include "model/UnitKinds.h"

namespace {

namespace D = Game::Display;
using Game::Status::IsRefereeMode;

class CanvasContextMenuTest : public Testing::ViewModelTest {
protected:
    // The modes, the selected formation and the editor hooks are shared by the whole program, so
    // whatever a test leaves set would change the menu of the next one. They go back before the
    // base fixture takes down its own state.
    void TearDown() override
    {
        Game::Status::IsRefereeMode = true;
        Game::Status::PlayerSide.clear();
        Game::Status::Phase = Game::Status::PlottingPhase;
        Game::Status::IsCopyMode = Game::Status::IsRelocateMode = Game::Status::IsReplayMode = false;
        Game::Status::IsUnitWindowOpen = Game::Status::IsWaypointWindowOpen = false;
        Formations::IsFormationWindowOpen = false;
        Formations::CurrentFormation = nullptr;
        Formations::CurrentMember = nullptr;
        // The hooks that tests install capture a local counter by reference. They must go once the
        // test's body has returned, or a later call would write to a counter that no longer
        // exists.
        D::CanvasEditors() = {};
        ViewModelTest::TearDown();
    }
    // Splits a list written with bars between its items. Empty parts are skipped, so an empty
    // string gives an empty list and not a list of one empty item.
    static QStringList Items(const char* joined) { return QString::fromLatin1(joined).split('|', Qt::SkipEmptyParts); }
};

// Each row sets the whole state the menu is to be judged by, and the lists are compared with their
// order. The units are only selected, not put in the unit array.
TEST_F(CanvasContextMenuTest, ItemsFollowTheUserThePhaseAndTheUnit)
{
    using Kind = Game::Unit::Kind;
    struct Case {
        bool referee;
        std::int64_t phase;
        Kind kind;
        // The row with "blue" against the player's side "Blue" still offers the waypoints, which
        // the "Red" row does not: the sides are compared without regard to case.
        const char* side;
        // A player's own unit can be deleted from number 9000 on, so 8999 and 9000 stand on either
        // side of that limit. The referee's rows offer deletion at number 1.
        std::int64_t track;
        const char* items;
    } cases[] = {
        {true, 0, Kind::Surface, "Blue", 1, "Modify Unit|Modify Waypoints|Relocate Unit|Copy Unit|Delete Unit|Export Relative Positions"},
        {true, 0, Kind::Installation, "Blue", 1, "Modify Unit|Relocate Unit|Copy Unit|Delete Unit|Export Relative Positions"},
        {true, 1, Kind::Surface, "Blue", 1, "Modify Unit|Copy Unit|Delete Unit|Export Relative Positions"},
        {true, 2, Kind::Surface, "Blue", 1, "Modify Unit|Copy Unit|Delete Unit|Export Relative Positions"},
        {false, 0, Kind::Surface, "blue", 8999, "Modify Unit|Modify Waypoints"},
        {false, 0, Kind::Surface, "Blue", 9000, "Modify Unit|Modify Waypoints|Delete Unit"},
        {false, 1, Kind::Surface, "Blue", 1, "Modify Unit"},
        {false, 0, Kind::Installation, "Blue", 1, "Modify Unit"},
        // A player deletes, of the numbers from 9000, his side's units and the reference points he makes, which
        // are neutral; another side's unit that reached them in a large game he may not.
        {false, 0, Kind::ReferencePoint, "Neutral", 9001, "Modify Unit|Delete Unit"},
        {false, 0, Kind::ReferencePoint, "Neutral", 8999, "Modify Unit"},
        {false, 0, Kind::Surface, "Red", 9001, "Modify Unit"},
        {false, 0, Kind::ReferencePoint, "Red", 9001, "Modify Unit"},
        {false, 0, Kind::Installation, "Neutral", 9001, "Modify Unit"},
    };
    Game::Status::PlayerSide = QStringLiteral("Blue");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        Game::UnitPtr unit = Game::Unit::MakeUnit(c.kind);
        unit->Side = QString::fromLatin1(c.side);
        unit->TrackNumber = c.track;
        Game::Status::SelectedUnit = unit;
        Game::Status::IsRefereeMode = c.referee;
        Game::Status::Phase = c.phase;
        EXPECT_EQ(D::ContextMenuItems(), Items(c.items));
    }
}

// The item carries out what the menu offers: a player's deletion asks and acts on his own reference point alone.
TEST_F(CanvasContextMenuTest, APlayersDeleteUnitActsOnlyWhereTheMenuOffersIt)
{
    Game::Status::IsRefereeMode = false;
    Game::Status::PlayerSide = QStringLiteral("Blue");
    const auto contact = Add(QPointF(0, 0), QStringLiteral("Red"));
    const auto datum = Add<Game::Unit::CReferencePoint>(QPointF(1, 1), QStringLiteral("Neutral"));
    // Both numbers are above 9000, so the number alone would allow either deletion. Only the side
    // tells the two units apart.
    contact->TrackNumber = 9006;
    datum->TrackNumber = 9001;
    const std::pair<Game::UnitPtr, bool> cases[] = {{contact, false}, {datum, true}};
    for (const auto& [unit, deleted] : cases) {
        window.questions.clear();
        // The same consent waits for both units, so if the contact's deletion did ask, it would be
        // agreed to and show in both checks below.
        window.answers = {Shell::Answer::Action};
        Game::Status::SelectedUnit = unit;
        D::ContextMenuAction(QStringLiteral("Delete Unit"));
        EXPECT_EQ(window.questions.size(), deleted ? 1u : 0u) << unit->Side.toStdString();
        // A deletion stamps the unit with the current position time and leaves the object in
        // place, so the stamp is compared, for the unit that must keep its old one as well.
        EXPECT_EQ(unit->PositionTimeDeleted == Game::Status::CurrentPositionTime, deleted);
    }
}

TEST_F(CanvasContextMenuTest, CopyModeOffersPasteAloneAndOtherStatesNothing)
{
    // Paste works from the kept unit, not the selected one, so copy mode has to offer it with
    // nothing selected and outside plotting.
    Game::Status::IsCopyMode = true;
    Game::Status::Phase = Game::Status::MovementPhase;
    EXPECT_EQ(D::ContextMenuItems(), Items("Paste Unit")) << "with no unit selected, while moving";
    Game::Status::IsCopyMode = false;
    EXPECT_TRUE(D::ContextMenuItems().isEmpty()) << "no unit selected";

    const auto unit = Add(QPointF(0, 0));
    Game::Status::SelectedUnit = unit;
    // Pointers let the program's flags and the unit's own ShowSunk go through one loop. Each flag
    // is lowered before the next is raised, so no two are up together.
    for (bool* state : {&Game::Status::IsRelocateMode, &Game::Status::IsWaypointWindowOpen,
                        &Game::Status::IsUnitWindowOpen, &unit->ShowSunk, &Formations::IsFormationWindowOpen}) {
        *state = true;
        EXPECT_TRUE(D::ContextMenuItems().isEmpty());
        *state = false;
    }
}

TEST_F(CanvasContextMenuTest, OfAFormationOnlyTheCentreOffersItsWaypoints)
{
    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    Formations::CurrentFormation = std::make_shared<Formations::cFormation>();
    Formations::CurrentMember = std::make_shared<Formations::cFormationMember>();
    auto station = std::make_shared<Formations::cFormationPosition>();
    Formations::CurrentMember->Positions.push_back(station);
    EXPECT_FALSE(D::ContextMenuItems().contains(QStringLiteral("Modify Waypoints")));
    // The member's list shares this station, so setting the flag here changes what the menu reads
    // without building the formation again.
    station->IsCenterPosition = true;
    EXPECT_TRUE(D::ContextMenuItems().contains(QStringLiteral("Modify Waypoints")));
}

TEST_F(CanvasContextMenuTest, ItemsOfWindowsNotThereAreLeftOutUntilTheirHookIs)
{
    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    // Modify Unit, Modify Waypoints and Export Relative Positions are missing, as no hook is set
    // for them. The three items left are carried out by the model itself and need no window.
    EXPECT_EQ(D::OfferedContextMenuItems(), Items("Relocate Unit|Copy Unit|Delete Unit"));
    int opened = 0;
    D::CanvasEditors().OpenUnitEditor = [&] { ++opened; };
    EXPECT_EQ(D::OfferedContextMenuItems().first(), QStringLiteral("Modify Unit"));
    D::ContextMenuAction(QStringLiteral("Modify Unit"));
    EXPECT_EQ(opened, 1);
}

TEST_F(CanvasContextMenuTest, RelocateCopyAndPasteSetTheirModes)
{
    const auto unit = Add(QPointF(3, 4));
    unit->TrackNumber = 10;
    Game::Status::SelectedUnit = unit;
    // The result is the pointer shape to change to. Relocating gives none, while copying and
    // pasting each give one.
    EXPECT_EQ(D::ContextMenuAction(QStringLiteral("Relocate Unit")), std::nullopt);
    EXPECT_TRUE(Game::Status::IsRelocateMode);
    // Lowered by hand, since nothing here places the unit and the menu is empty while relocating.
    Game::Status::IsRelocateMode = false;

    EXPECT_EQ(D::ContextMenuAction(QStringLiteral("Copy Unit")), Qt::DragCopyCursor);
    EXPECT_TRUE(Game::Status::IsCopyMode);
    // The kept unit is the selected object itself. A new unit is made only by the paste, which is
    // why the array is counted between the two actions.
    EXPECT_EQ(Game::CopiedUnit, unit);

    const std::size_t before = Game::UnitArray.size();
    EXPECT_EQ(D::ContextMenuAction(QStringLiteral("Paste Unit")), Qt::ArrowCursor);
    EXPECT_EQ(Game::UnitArray.size(), before + 1);
    EXPECT_FALSE(Game::Status::IsCopyMode);

    EXPECT_EQ(D::ContextMenuAction(QStringLiteral("Anything else")), std::nullopt);
}

TEST_F(CanvasContextMenuTest, AReplayOffersNothingAndCarriesOutNothing)
{
    const auto unit = Add(QPointF(3, 4));
    Game::Status::SelectedUnit = unit;
    int opened = 0;
    D::CanvasEditors().OpenUnitEditor = [&] { ++opened; };
    Game::Status::IsReplayMode = true;
    EXPECT_TRUE(D::ContextMenuItems().isEmpty());
    // Outside a replay, copy mode offers Paste Unit even with no unit selected, so this is the
    // state most likely to let an item through.
    Game::Status::IsCopyMode = true;
    Game::CopiedUnit = unit;
    EXPECT_TRUE(D::ContextMenuItems().isEmpty()) << "not even Paste Unit";
    const std::size_t units = Game::UnitArray.size();
    const Shell::GameTime deleted = unit->PositionTimeDeleted;
    // The items are asked for by name though the menu shows none, so the action itself has to
    // refuse them. The hook, the selection and the kept unit are all in place, so nothing else
    // would hold them back.
    for (const char* item : {"Modify Unit", "Relocate Unit", "Paste Unit", "Delete Unit"})
        EXPECT_EQ(D::ContextMenuAction(QString::fromLatin1(item)), std::nullopt) << item;
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(Game::Status::IsRelocateMode);
    EXPECT_EQ(Game::UnitArray.size(), units);
    EXPECT_EQ(unit->PositionTimeDeleted, deleted) << "not deleted";
}

} // namespace
