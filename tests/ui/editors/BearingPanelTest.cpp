// The Passive Bearings tab on the real widgets: its layout, the list as the unit's bearings fill it, blank rows,
// the right-click menus and what their choices make, typing a label and a beam width, deleting, the list
// following a move and a deletion, the reset, the access rule and a unit that left the scenario.
#include "ControlWalk.h"
#include "SensorPanelsFixture.h"
#include "TestMainCommon.h"
#include "editors/BearingList.h"
#include "editors/UnitEdits.h"
#include "ui/editors/BearingListModel.h"
#include "ui/editors/BearingPanel.h"
#include "ui/editors/FieldMessage.h"
#include "ui/editors/PanelListView.h"

#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Game::PassiveBearings::BearingPtr;
using Game::PassiveBearings::CBearing;
using Game::Unit::Kind;
using Game::UnitPtr;
using Testing::At;

// Column numbers in the order of the headings, Type as 0 to Width as 4. It is a plain enum, so the
// names serve as int columns and as indexes into what Row returns.
enum Col { Type, Emitter, Label, ShowAs, Width };

// Opens the bearing panel on a Blue ship, with one Red aircraft to point at, and checks list and
// unit against each other. Hold puts bearings straight into the ship, Open shows them, and Row,
// Rows and Offered read the table, so they need Open first. Times are given as seconds from clock,
// the time at which the test began.
class BearingPanelTest : public Testing::SensorPanelsTest {
protected:
    void SetUp() override
    {
        // The base goes first: the lines below read the clock and add units to the scenario.
        SensorPanelsTest::SetUp();
        // A copy, so that a test may move the current time on and still name, or return to, the
        // time it started from.
        clock = Game::Status::CurrentPositionTime;
        ship = AddSelected(Kind::Surface, {.Side = "Blue", .Name = "Avon"});
        bear = Testing::AddUnit<Game::Unit::CAirUnit>({.Side = "Red", .Name = "Bear"});
        bear->TrackNumber = 4321;
        // Set after Bear has been added, so that the ship is the selected unit whatever the adding
        // did.
        Game::Status::SelectedUnit = ship;
    }

    // A bearing of the ship on the unit over [start, end), seconds from the clock.
    BearingPtr Hold(const UnitPtr& on, std::int64_t start, std::int64_t end, const char* label = "Kelvin Hughes")
    {
        auto bearing = std::make_shared<CBearing>();
        // The emitter may be null, for a bearing that points at no unit.
        bearing->Observer = ship;
        bearing->Emitter = on;
        bearing->Type = QStringLiteral("ES");
        bearing->Label = QString::fromLatin1(label);
        bearing->ShowAsSide = QStringLiteral("Unknown");
        bearing->BeamWidth = 15;
        bearing->BeamLength = 800;
        bearing->PositionTimeStart = clock.AddSeconds(start);
        bearing->PositionTimeEnd = clock.AddSeconds(end);
        // Added without an announcement, so the tests call this before Open and let the list pick
        // it up on opening.
        ship->BearingArray.push_back(bearing);
        return bearing;
    }

    BearingPanel* Open()
    {
        panel = OpenPanel<BearingPanel>(ship);
        list = panel->ListboxBearings();
        return panel;
    }

    QStringList Row(int row) const
    {
        // All five cells as one list, so that a single comparison covers the row and a failure
        // prints it whole.
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells << CellText(list, row, column);
        return cells;
    }
    int Rows() const { return list->model()->rowCount(); }
    // The entries a right-click on the cell offers; none when it opens no menu.
    QStringList Offered(int row, int column) const
    {
        // The menu is built and handed over without being shown, so its entries can be read with
        // no popup waiting for a choice. It is null where the cell offers none.
        const std::unique_ptr<QMenu> menu = panel->ContextualMenu(CellCentre(list, row, column));
        QStringList entries;
        if (menu)
            for (QAction* action : menu->actions())
                entries << action->text();
        return entries;
    }

    Shell::GameTime clock;
    UnitPtr ship, bear;
    BearingPanel* panel = nullptr;
    PanelListView* list = nullptr;
};

TEST_F(BearingPanelTest, ThePanelStandsAsDesigned)
{
    Open();
    EXPECT_EQ(panel->objectName(), "ContainerBearings1");
    EXPECT_EQ(panel->size(), QSize(700, 320));
    EXPECT_EQ(list->geometry(), QRect(20, 20, 660, 246));
    EXPECT_EQ(panel->PushAdd()->geometry(), QRect(20, 278, 110, 22));
    EXPECT_EQ(panel->PushDelete()->geometry(), QRect(142, 278, 110, 22));
    EXPECT_EQ(panel->PushAdd()->text(), "Add Bearing");
    EXPECT_EQ(panel->PushDelete()->text(), "Delete Bearing");
    const QStringList headings{"Type", "Emitting Unit", "ES/Sonar Label", "Show As", "Beam Width (deg)"};
    const int widths[] = {70, 250, 140, 70, 110};
    // The five widths add up to 640 of the list's 660.
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(list->model()->headerData(column, Qt::Horizontal).toString(), headings[column]);
        EXPECT_EQ(list->columnWidth(column), widths[column]) << column;
    }
    EXPECT_EQ(list->toolTip().split(u'\n'),
              (QStringList{"1. Click Add Bearing button to add a new blank bearing.",
                           "2. Right-click Type and select type of bearing.",
                           "3. Right-click Emitting Unit and select where the bearing is pointing.",
                           "4. Type in a label to describe the bearing.",
                           "5. Right-click Show As to select the emitting unit's affiliation.",
                           "6. Type in a beam width."}));
    EXPECT_EQ(Testing::WalkTabs(list, 3), (QStringList{"ListboxBearings", "PushAdd", "PushDelete"}));
}

TEST_F(BearingPanelTest, TheListShowsTheBearingsEndingAfterTheClock)
{
    auto alpha = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Side = "Red", .Name = "Alpha"});
    alpha->UnitClass = QStringLiteral("Frigate");
    // A number of 2 is shown before the class, "(2x Frigate)"; Bear is given neither and shows as
    // its track number and name alone.
    alpha->Number = 2;
    alpha->TrackNumber = 1001;
    // Four edges of the filter: an end equal to the clock is already over, one second more is
    // still listed, a bearing without an emitter is left out, and one that begins in a minute is
    // listed, so the start does not count.
    Hold(bear, -60, 0, "ended at the clock");
    Hold(alpha, -60, 1, "a second more");
    Hold(nullptr, -60, 600, "no emitter");
    Hold(bear, 60, 600, "to come");
    Testing::SignalRecorder recorder;

    Open();
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Row(0), (QStringList{"ES", "1001  Alpha  (2x Frigate)", "a second more", "Unknown", "15"}));
    EXPECT_EQ(Row(1), (QStringList{"ES", "4321  Bear", "to come", "Unknown", "15"}));
    EXPECT_TRUE(recorder.changes.empty());
    // The two bearings left out are hidden from the list, not removed from the ship.
    EXPECT_EQ(ship->BearingArray.size(), 4u);
    // At 100 pixels the click lands on the second heading, which spans 70 to 320.
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(100, 8));
    EXPECT_EQ(CellText(list, 0, Label), "a second more") << "a heading click leaves the order";

    panel->grab().save(Testing::PictureFile(QStringLiteral("ContainerBearings1.png")));
}

TEST_F(BearingPanelTest, ABlankRowIsMadeABearingFromItsMenus)
{
    // Has no name, so the menu has to show it by track number and class, "1002  (Trawler)".
    auto trawler = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Side = "Neutral"});
    trawler->UnitClass = QStringLiteral("Trawler");
    trawler->TrackNumber = 1002;
    // On the ship's own side, to prove below that such a unit is not offered as an emitter.
    Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Side = "Blue", .Name = "Wingman"});
    Open();
    Testing::SignalRecorder recorder;

    QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);
    // Two blank rows: the second is filled in, and the first shows that its neighbour stays blank.
    QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Row(1), (QStringList{"Type", "Select emitter", "Add label", "Unknown", "20"}));
    EXPECT_TRUE(recorder.changes.empty()) << "no bearing yet";
    // The cells open up in a fixed order: the type first, the emitter once there is a type, and
    // Show As once there is a bearing.
    EXPECT_EQ(Offered(1, Type), (QStringList{"ES", "Sonar"}));
    EXPECT_EQ(Offered(1, Emitter), QStringList());
    EXPECT_EQ(Offered(1, ShowAs), QStringList());
    EXPECT_EQ(Offered(1, Label), QStringList());
    PressCell(list, 1, Label);
    EXPECT_EQ(CellEditor(list), nullptr) << "no typing before the type and emitter";

    QStringList seen;
    EXPECT_TRUE(ChooseFromMenu(list, 1, Type, QStringLiteral("Sonar")));
    // Until an emitter is chosen the type can still be changed, here from Sonar to ES.
    EXPECT_TRUE(ChooseFromMenu(list, 1, Type, QStringLiteral("ES")));
    EXPECT_EQ(CellText(list, 1, Type), "ES");
    EXPECT_EQ(Offered(1, ShowAs), QStringList()) << "no emitter yet";
    const std::unique_ptr<QMenu> emitters = panel->ContextualMenu(CellCentre(list, 1, Emitter));
    ASSERT_NE(emitters, nullptr);
    emitters->grab().save(Testing::PictureFile(QStringLiteral("ContainerBearings1-emitters.png")));
    // Choosing the emitter is the step that makes the bearing and stores it in the ship. The menu
    // lists Bear and the trawler, but not Wingman.
    EXPECT_TRUE(ChooseFromMenu(list, 1, Emitter, QStringLiteral("4321  Bear"), &seen));
    EXPECT_EQ(seen, (QStringList{"4321  Bear", "1002  (Trawler)"}));

    ASSERT_EQ(ship->BearingArray.size(), 1u);
    const CBearing& b = *ship->BearingArray[0];
    EXPECT_EQ(b.Emitter.lock(), bear);
    EXPECT_EQ(b.Type, "ES");
    EXPECT_EQ(b.BeamLength, 800);
    // The 20 the blank row showed is carried into the bearing.
    EXPECT_EQ(b.BeamWidth, 20);
    EXPECT_EQ(b.PositionTimeStart, clock);
    EXPECT_EQ(b.PositionTimeEnd, At("2025-05-06 12:00:00"));
    // The finished row keeps its place under the blank one instead of moving up among the
    // bearings.
    EXPECT_EQ(Row(1), (QStringList{"ES", "4321  Bear", "Add label", "Unknown", "20"}));
    EXPECT_EQ(Row(0), (QStringList{"Type", "Select emitter", "Add label", "Unknown", "20"}));
    EXPECT_EQ(recorder.Count("UnitChanged"), 1);
    EXPECT_FALSE(Game::Status::IsScenarioSaved);

    EXPECT_TRUE(ChooseFromMenu(list, 1, Type, QStringLiteral("Sonar"))) << "offered, but the type is fixed";
    // The choice is found and made, hence true, but the row below is unchanged: once the bearing
    // exists, its emitter is fixed like its type.
    EXPECT_TRUE(ChooseFromMenu(list, 1, Emitter, QStringLiteral("1002  (Trawler)")));
    EXPECT_EQ(Row(1), (QStringList{"ES", "4321  Bear", "Add label", "Unknown", "20"}));
    // The list still holds the emitter menu's entries, so it is emptied before it is passed in.
    EXPECT_TRUE(ChooseFromMenu(list, 1, ShowAs, QStringLiteral("Hostile"), &(seen = {})));
    EXPECT_EQ(seen, (QStringList{"Friendly", "Hostile", "Neutral", "Unknown"}));
    EXPECT_EQ(b.ShowAsSide, "Hostile") << "made at this clock: changed in place";
    EXPECT_EQ(ship->BearingArray.size(), 1u);
    EXPECT_EQ(CellText(list, 1, ShowAs), "Hostile");
    // One for making the bearing and one for Show As; the two refused choices announced nothing.
    EXPECT_EQ(recorder.Count("UnitChanged"), 2);

    EXPECT_FALSE(ChooseFromMenu(list, -1, Type, QStringLiteral("ES"))) << "no menu below the last row";
    EXPECT_EQ(Rows(), 2);
}

// A menu reads "&" as the mark of a shortcut letter; the emitter menu shows a name with one as every list does.
TEST_F(BearingPanelTest, AnEmitterNamedWithAnAmpersandIsOfferedAsItIsNamed)
{
    auto brilliant = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Side = "Red", .Name = "Brilliant & 1"});
    brilliant->TrackNumber = 1003;
    Open();
    QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);
    ASSERT_TRUE(ChooseFromMenu(list, 0, Type, QStringLiteral("ES")));
    const std::unique_ptr<QMenu> emitters = panel->ContextualMenu(CellCentre(list, 0, Emitter));
    ASSERT_NE(emitters, nullptr);
    QStringList shown;
    QAction* named = nullptr;
    for (QAction* action : emitters->actions()) {
        // iconText gives the text with the shortcut marks taken out, so it reads as the menu shows
        // it. A name passed on raw would lose its "&" here.
        shown << action->iconText();
        if (action->iconText() == QStringLiteral("1003  Brilliant & 1"))
            named = action;
    }
    ASSERT_NE(named, nullptr) << shown.join(u'|').toStdString();
    // Looks at the raw text, where a single "&" before a character would mark it; a doubled one
    // stands for the sign itself.
    EXPECT_TRUE(QKeySequence::mnemonic(named->text()).isEmpty()) << "no letter marked as a shortcut";

    named->trigger();
    ASSERT_EQ(ship->BearingArray.size(), 1u);
    EXPECT_EQ(ship->BearingArray[0]->Emitter.lock(), brilliant);
    EXPECT_EQ(CellText(list, 0, Emitter), "1003  Brilliant & 1");
}

TEST_F(BearingPanelTest, TheLabelAndBeamWidthAreTypedIntoTheirCells)
{
    // Begun three minutes before the clock, so the checks also show that typing changes an older
    // bearing in place.
    const BearingPtr b = Hold(bear, -180, 3600);
    Open();
    Testing::SignalRecorder recorder;

    QLineEdit* editor = TypeIntoCell(list, 0, Label, QStringLiteral("Top Sail"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(b->Label, "Top Sail");
    // The eight characters of "Top Sail", the space included.
    EXPECT_EQ(recorder.Count("UnitChanged"), 8) << "one per keystroke";
    QTest::keyClick(editor, Qt::Key_Return);

    // A width is stored at each keystroke; an edit that ends on a refused width leaves the one it opened on.
    const struct {
        const char* typed;
        // For "400" the 4 and the 40 are accepted and the last 0 is refused, so 40 stands until
        // Return puts back 15. "3601" passes through 3, 36 and 360 the same way. "0" and "abc"
        // have no accepted step, so 15 stands throughout.
        std::int64_t typing; // the width while the last text stands
        std::int64_t width;  // once the editing has ended
        bool refused;
    } widths[] = {{"40", 40, 40, false}, {"0", 15, 15, true},   {"400", 40, 15, true},
                  {"abc", 15, 15, true}, {"", 15, 15, true},    {"3601", 360, 15, true}};
    for (const auto& c : widths) {
        SCOPED_TRACE(c.typed);
        // Each case starts from 15 again, or the width stored by "40" would be the one that later
        // refusals return to.
        b->BeamWidth = 15;
        editor = TypeIntoCell(list, 0, Width, QString::fromLatin1(c.typed));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(b->BeamWidth, c.typing);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(b->BeamWidth, c.width);
        EXPECT_EQ(CellText(list, 0, Width), QString::number(c.width));
        const FieldMessage* note = panel->Message();
        // A missing message and a hidden one both count as no text, so an accepted width is
        // checked for having cleared the note of an earlier case.
        EXPECT_EQ(note && note->isVisible() ? note->text() : QString(),
                  c.refused ? QStringLiteral("Type a beam width of whole degrees from 1 to 360.") : QString());
    }
    // A window that closes on a typing still open ends it as its cell would.
    b->BeamWidth = 15;
    ASSERT_NE(TypeIntoCell(list, 0, Width, QStringLiteral("400")), nullptr);
    EXPECT_EQ(b->BeamWidth, 40);
    // No Return was sent: closing the host has to end the edit and put back the width it opened
    // on.
    host->Close();
    EXPECT_EQ(b->BeamWidth, 15);
    EXPECT_EQ(ship->BearingArray.size(), 1u) << "in place, not kept by time";
    Open();
    // These three are set through menus, so a press must not open a text editor in them.
    for (int column : {Type, Emitter, ShowAs}) {
        PressCell(list, 0, column);
        EXPECT_EQ(CellEditor(list), nullptr) << column;
    }
}

TEST_F(BearingPanelTest, TheShownSideChangedAfterTheClockMovedOnIsKeptByTime)
{
    // Begun before the clock, which is what makes the change below split the bearing instead of
    // altering it.
    const BearingPtr old = Hold(bear, -180, 3600);
    Open();
    EXPECT_TRUE(ChooseFromMenu(list, 0, ShowAs, QStringLiteral("Friendly")));
    ASSERT_EQ(ship->BearingArray.size(), 2u);
    // The old bearing stops at the clock and the new one starts there, so the time before still
    // shows the emitter as Unknown, and the two neither overlap nor leave a gap.
    EXPECT_EQ(old->PositionTimeEnd, clock);
    EXPECT_EQ(ship->BearingArray[1]->ShowAsSide, "Friendly");
    EXPECT_EQ(ship->BearingArray[1]->PositionTimeStart, clock);
    // The ship holds two bearings, but the old one now ends at the clock and has dropped out of
    // the list.
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(CellText(list, 0, ShowAs), "Friendly");
    // Typing shows which bearing the row is tied to: had it stayed with the old one, this would
    // write into the past.
    TypeIntoCell(list, 0, Label, QStringLiteral("new"));
    EXPECT_EQ(ship->BearingArray[1]->Label, "new") << "the row shows the new bearing";
    EXPECT_EQ(old->Label, "Kelvin Hughes");
}

TEST_F(BearingPanelTest, DeletingARow)
{
    // One begins exactly at the clock and one before it, since a deletion treats them differently.
    // With the blank row added next, the rows are now, earlier and blank.
    const BearingPtr now = Hold(bear, 0, 3600, "now"), earlier = Hold(bear, -180, 3600, "earlier");
    Open();
    QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);
    Testing::SignalRecorder recorder;

    // Adding a row does not select it, so there is nothing to delete yet.
    QTest::mouseClick(panel->PushDelete(), Qt::LeftButton);
    EXPECT_EQ(Rows(), 3) << "no row selected";
    PressCell(list, 2, Type);
    QTest::mouseClick(panel->PushDelete(), Qt::LeftButton);
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(recorder.changes.empty()) << "a blank row: nothing written";

    PressCell(list, 0, Type);
    QTest::mouseClick(panel->PushDelete(), Qt::LeftButton);
    // A bearing that began at this very clock has no past to keep, so it leaves the ship
    // altogether.
    EXPECT_EQ(ship->BearingArray, std::vector<BearingPtr>{earlier}) << "begun now: removed";
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(CellText(list, 0, Label), "earlier");
    PressCell(list, 0, Type);
    QTest::mouseClick(panel->PushDelete(), Qt::LeftButton);
    EXPECT_EQ(Rows(), 0);
    // The earlier one leaves the list but stays in the ship, cut off at the clock, so the three
    // minutes it has held are kept.
    EXPECT_EQ(ship->BearingArray, std::vector<BearingPtr>{earlier});
    EXPECT_EQ(earlier->PositionTimeEnd, clock) << "begun earlier: ended now";
    // One for the removal and one for the cut; the blank row was never part of the ship.
    EXPECT_EQ(recorder.Count("UnitChanged"), 2);
}

TEST_F(BearingPanelTest, TheListFollowsTheClockAndDeletionsKeepingItsBlankRows)
{
    Hold(bear, -180, 60, "short");
    auto alpha = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Side = "Red", .Name = "Alpha"});
    Hold(alpha, -180, 3600, "on Alpha");
    Open();
    QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);
    // Gives the blank row a type and no emitter, so it can be seen whether a refresh keeps a
    // half-made choice.
    ASSERT_TRUE(ChooseFromMenu(list, 2, Type, QStringLiteral("Sonar")));

    // A move runs: the clock passes the short bearing's end.
    Game::Status::CurrentPositionTime = clock.AddSeconds(60);
    // Setting the clock announces nothing by itself; this signal is what makes the list look
    // again.
    emit Shell::Changes::Get().UnitChanged(nullptr);
    QApplication::processEvents();
    // The short bearing ends at 60 seconds, exactly the new time, and so is over. The bearing on
    // Alpha and the half-made row remain.
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Row(0)[Label], "on Alpha");
    EXPECT_EQ(Row(1), (QStringList{"Sonar", "Select emitter", "Add label", "Unknown", "20"}));

    // Alpha is deleted meanwhile: its bearing ends and leaves the list, and no edit extends it.
    Game::Status::SelectedUnit = alpha;
    // The deletion asks for confirmation before it returns, so the answer has to be waiting
    // beforehand.
    Testing::AnswerMessageBox(QStringLiteral("Confirm"));
    alpha->DeleteUnit();
    QApplication::processEvents();
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(CellText(list, 0, Type), "Sonar");
    // The second bearing is the one on Alpha, cut off at the moved clock, 60 seconds after the
    // start.
    EXPECT_EQ(ship->BearingArray[1]->PositionTimeEnd, Game::Status::CurrentPositionTime);
    EXPECT_EQ(Offered(0, Emitter), QStringList{"4321  Bear"}) << "a deleted unit is not offered";

    // The move undone: both bearings hold at the clock again, listed after the rows there.
    Game::Status::CurrentPositionTime = clock;
    // Announced after the clock is set back, so the list is rebuilt against the earlier time.
    emit Shell::Changes::Get().GameChanged();
    QApplication::processEvents();
    // Both bearings now end at 60 seconds, which is after the restored clock, so they count again.
    // The half-made row was there already and stays first; the others follow in the ship's order.
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(CellText(list, 0, Type), "Sonar");
    EXPECT_EQ(CellText(list, 1, Label), "short");
    EXPECT_EQ(CellText(list, 2, Label), "on Alpha");
}

TEST_F(BearingPanelTest, TheResetAfterASideChangeEmptiesTheList)
{
    auto wingman = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Side = "Blue", .Name = "Wingman"});
    wingman->TrackNumber = 1003;
    Hold(bear, -180, 3600);
    Open();
    QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);

    // The window's side change: the unit's bearings go with the side, then the window resets the panel.
    Editors::StoreSide(ship, QStringLiteral("Red"));
    // The blank row goes as well as the bearing, since its choices were offered for the old side.
    panel->Reset();
    EXPECT_EQ(Rows(), 0);

    QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);
    ASSERT_TRUE(ChooseFromMenu(list, 0, Type, QStringLiteral("ES")));
    QStringList seen;
    // The ship is Red now, so the menu turns round: Blue Wingman is offered and Red Bear no
    // longer.
    ASSERT_TRUE(ChooseFromMenu(list, 0, Emitter, QStringLiteral("1003  Wingman"), &seen));
    EXPECT_FALSE(seen.contains("4321  Bear")) << "now of the unit's own side";
    ASSERT_EQ(ship->BearingArray.size(), 1u);
    EXPECT_EQ(ship->BearingArray[0]->Emitter.lock(), wingman);
    // The same type gave 800 while the ship was Blue, so the length follows the side at the time
    // the bearing is made.
    EXPECT_EQ(ship->BearingArray[0]->BeamLength, 250);
}

TEST_F(BearingPanelTest, APlayerReadsTheOwnUnitsBearingsAndSeesNoOtherSides)
{
    Hold(bear, -180, 3600);
    const struct {
        const char* file;
        const char* side;
        // Apart from each other, because a player may see the own side's bearings but not edit
        // them; here only the referee's file has the list enabled.
        bool shown, enabled;
    } cases[] = {
        {"Referee", "Neutral", true, true}, {"Blue", "Blue", true, false}, {"Blue", "Red", false, false},
        {"Red", "Unknown", false, false},   {"Red", "Red", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " file, " + c.side + " unit");
        Game::Status::PlayerSide = QString::fromLatin1(c.file);
        // Written straight to the unit, past StoreSide, so the one bearing stays in place for
        // every case.
        ship->Side = QString::fromLatin1(c.side);
        Open();
        EXPECT_EQ(panel->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(list->isEnabled(), c.enabled);
            EXPECT_EQ(Rows(), 1);
        }
        host.reset();
    }
}

TEST_F(BearingPanelTest, NothingReachesAUnitThatLeftTheScenario)
{
    for (const auto& c : Testing::WaysOut()) {
        SCOPED_TRACE(c.what);
        // The ship is the same in every case, so the bearing of the case before is taken out
        // first.
        ship->BearingArray.clear();
        const BearingPtr b = Hold(bear, -180, 3600);
        Open();
        // Puts a blank row at 1 under the bearing at 0, so both sorts of row are tried after the
        // unit has left.
        QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);
        // Typed while the ship is still in the scenario, and left open as it goes.
        QLineEdit* editor = TypeIntoCell(list, 0, Label, QStringLiteral("A"));
        ASSERT_NE(editor, nullptr);
        c.leave(ship);
        QApplication::processEvents();
        // Made after the leaving, so that only what the attempts below announce is caught.
        Testing::SignalRecorder recorder;

        QTest::keyClicks(editor, QStringLiteral("BC"));
        QTest::keyClick(editor, Qt::Key_Return);
        // False means there was no such entry to choose, on the bearing's row and on the blank one
        // alike.
        EXPECT_FALSE(ChooseFromMenu(list, 0, ShowAs, QStringLiteral("Hostile")));
        EXPECT_FALSE(ChooseFromMenu(list, 1, Type, QStringLiteral("ES")));
        PressCell(list, 0, Type);
        QTest::mouseClick(panel->PushDelete(), Qt::LeftButton);
        QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);
        host->Close();

        // The A was stored in time; B and C were typed too late. The end and the shown side are as
        // Hold made them, so neither Delete nor the menu got through.
        EXPECT_EQ(b->Label, "A");
        EXPECT_EQ(b->PositionTimeEnd, clock.AddSeconds(3600));
        EXPECT_EQ(b->ShowAsSide, "Unknown");
        EXPECT_TRUE(recorder.changes.empty()) << recorder.Names().join(u' ').toStdString();
        host.reset();
        Game::Status::IsScenarioLoaded = true;
        // The way out may have taken the ship from the scenario, so both units are put back for
        // the next case.
        Game::UnitArray = {ship, bear};
    }
}

} // namespace
