// The movement-orders export: what the picker and the list offer, how a choice moves between them, and what OK and
// Cancel write.
#include "FilesFixture.h"
#include "SignalRecorder.h"
#include "files/OrdersExport.h"
#include "files/PlayerSettings.h"
#include "model/Multiplayer.h"
#include "movement/ControlPanels.h"

namespace {

using namespace Testing;
using Game::File::OrdersExport;
using Game::Multiplayer::PlayerName;
using Game::Multiplayer::UnitsUnderControl;

// Drives one OrdersExport dialog through its own calls and checks three results: the rows and
// choice it shows, the shared UnitsUnderControl and PlayerName values, and the files left in the
// game folder. SetUp starts each test as a Blue player with a scenario loaded, so a test for
// another role changes the status after SetUp and before Open. The dialog shares its list with the
// rest of the game, so tests also set UnitsUnderControl directly, even while the dialog is open.
class OrdersExportTest : public FilesTest {
protected:
    void SetUp() override
    {
        // The base goes first, so the values below are the ones in force when the test body
        // starts.
        FilesTest::SetUp();
        Game::File::GameFolder = home.File("Game");
        Game::Status::PlayerSide = QStringLiteral("Blue");
        Game::Status::IsRefereeMode = false;
        Game::Status::IsScenarioLoaded = true;
    }
    void TearDown() override
    {
        // Clears the global IsExportOrdersOpen, which would otherwise outlast the test. Close has
        // to bear a second call, since a test may already have closed the dialog.
        dialog.Close();
        FilesTest::TearDown();
    }
    // The track number and name make up the line the dialog shows: 1001 and "Alpha" give "1001
    // Alpha", with two spaces between. The default side matches the PlayerSide of SetUp.
    template <class T> std::shared_ptr<T> Own(std::int64_t track, const char* name, const char* side = "Blue")
    {
        auto unit = AddUnit<T>({.Side = QString::fromLatin1(side), .Name = QString::fromLatin1(name)});
        unit->TrackNumber = track;
        return unit;
    }
    // One waypoint is enough for the saver to count the unit as having a route; with none, the
    // unit gives no orders.
    void Routed(const Game::Unit::MovableUnitPtr& unit)
    {
        auto point = std::make_shared<Game::WayPoint::CWayPoint>();
        point->Location = QPointF(1, 1);
        unit->FutureWaypoints.push_back(point);
    }
    // The state the dialog shows: picker row, list row, Add, Remove, the choice.
    std::tuple<int, int, bool, bool, QString, int> State() const
    {
        // Picker row 0 is the prompt, so units start at row 1, while list rows start at 0. The
        // last two values describe the chosen line, from whichever side it came; an empty text and
        // -1 mean no choice.
        return {dialog.PickerRow(), dialog.ListRow(), dialog.CanAdd(), dialog.CanRemove(), dialog.SelectedUnit(),
                dialog.SelectedRowIndex()};
    }
    QString OrdersFile(const QString& name) const { return GamePath(QStringLiteral("Movement - %1.json").arg(name)); }

    OrdersExport dialog;
};

TEST_F(OrdersExportTest, ThePickerOffersTheSidesMovableUnitsNotUnderControlYet)
{
    Own<Game::Unit::CSurfaceUnit>(1001, "Alpha");
    Own<Game::Unit::CAirUnit>(1002, "Bravo")->PositionTimeDeleted = At("2000-01-01 00:00:00"); // deleted: offered
    Own<Game::Unit::CSurfaceUnit>(1003, "Charlie", "Red");
    Own<Game::Unit::CInstallation>(1004, "Depot");
    Own<Game::Unit::CSonobuoy>(1005, "Buoy");
    Own<Game::Unit::CReferencePoint>(1006, "Datum");
    Own<Game::Unit::CSubsurfaceUnit>(1007, "Delta", "blue");
    Own<Game::Unit::CSubsurfaceUnit>(1007, "Delta"); // the same line twice: both go
    Own<Game::Unit::CVehicle>(1008, "Echo");
    // The first line differs from the units' "Delta" in letter case and still takes both 1007
    // lines out of the picker. The second matches no unit and stays in the list.
    UnitsUnderControl = {QStringLiteral("1007  DELTA"), QStringLiteral("9999  Not Here")};
    PlayerName.clear();
    // Made just before Open and read before Close, so the one GameChanged counted is the one from
    // opening.
    SignalRecorder recorder;

    dialog.Open();
    EXPECT_EQ(dialog.PickerLines(), (QStringList{"1001  Alpha", "1002  Bravo", "1008  Echo"}));
    EXPECT_EQ(dialog.ListLines(), (QStringList{"1007  DELTA", "9999  Not Here"})) << "kept as stored";
    EXPECT_EQ(PlayerName, QStringLiteral("Blue")) << "an empty name becomes the side";
    EXPECT_EQ(State(), std::make_tuple(0, -1, false, false, QString(), -1));
    EXPECT_TRUE(Game::Status::IsExportOrdersOpen);
    EXPECT_FALSE(Game::Controls::ControlPanelsUsable());
    EXPECT_EQ(recorder.Count(QStringLiteral("GameChanged")), 1) << "the panels follow";

    dialog.Close();
    EXPECT_FALSE(Game::Status::IsExportOrdersOpen);
}

TEST_F(OrdersExportTest, TheRefereeIsOfferedNothing)
{
    // IsRefereeMode stays false from SetUp, so the empty picker follows from the side's name and
    // not from the mode.
    Game::Status::PlayerSide = QStringLiteral("Referee");
    Own<Game::Unit::CSurfaceUnit>(1001, "Alpha");
    dialog.Open();
    EXPECT_TRUE(dialog.PickerLines().isEmpty());
}

TEST_F(OrdersExportTest, AChoiceMovesBetweenThePickerAndTheListByTheStateTable)
{
    Own<Game::Unit::CSurfaceUnit>(1001, "Alpha");
    Own<Game::Unit::CSurfaceUnit>(1002, "Bravo");
    UnitsUnderControl = {QStringLiteral("1009  Stored")};
    dialog.Open();

    dialog.ChoosePickerRow(2);
    EXPECT_EQ(State(), std::make_tuple(2, -1, true, false, QStringLiteral("1002  Bravo"), 2)) << "picker line chosen";
    // The picker keeps its row and Add stays enabled, but the choice is gone. Add must therefore
    // look at the choice itself and not only at the row or the button.
    dialog.PressOffListRows();
    EXPECT_EQ(State(), std::make_tuple(2, -1, true, false, QString(), -1)) << "picker line dropped";
    dialog.Add();
    EXPECT_EQ(UnitsUnderControl.size(), 1) << "Add then does nothing";
    dialog.ChoosePickerRow(0);
    EXPECT_EQ(State(), std::make_tuple(0, -1, false, false, QString(), -1)) << "the prompt chooses nothing";

    // A picker line is chosen again first, so that the click on the list has something to
    // displace: the picker falls back to row 0.
    dialog.ChoosePickerRow(2);
    dialog.ClickListRow(0);
    EXPECT_EQ(State(), std::make_tuple(0, 0, false, true, QStringLiteral("1009  Stored"), 0)) << "list row chosen";
    dialog.Add();
    EXPECT_EQ(UnitsUnderControl.size(), 1) << "Add is off for a list row";
    dialog.PressOffListRows();
    EXPECT_EQ(State(), std::make_tuple(0, -1, false, false, QString(), -1));

    // The added line goes to the end of the list and leaves the picker, and the choice is reset so
    // that a second Add cannot repeat it.
    dialog.ChoosePickerRow(1);
    dialog.Add();
    EXPECT_EQ(UnitsUnderControl, (QStringList{"1009  Stored", "1001  Alpha"}));
    EXPECT_EQ(dialog.PickerLines(), QStringList{"1002  Bravo"});
    EXPECT_EQ(State(), std::make_tuple(0, -1, false, false, QString(), -1));

    dialog.ClickListRow(0);
    dialog.Remove();
    EXPECT_EQ(UnitsUnderControl, QStringList{"1001  Alpha"});
    EXPECT_EQ(dialog.PickerLines(), (QStringList{"1002  Bravo", "1009  Stored"})) << "back at the picker's end";
    EXPECT_EQ(State(), std::make_tuple(0, -1, false, false, QString(), -1));
    dialog.Remove();
    EXPECT_EQ(UnitsUnderControl.size(), 1) << "Remove with nothing chosen does nothing";

    // The list has one row, and the picker a prompt and two lines, so 5 and 9 are both past the
    // end.
    dialog.ClickListRow(5);
    dialog.ChoosePickerRow(9);
    EXPECT_EQ(State(), std::make_tuple(0, -1, false, false, QString(), -1)) << "rows that are not there";
}

TEST_F(OrdersExportTest, OkWritesTheSettingsAndTheOrdersCancelTheSettingsOnly)
{
    auto alpha = Own<Game::Unit::CSurfaceUnit>(1001, "Alpha");
    Routed(alpha);
    auto bravo = Own<Game::Unit::CSurfaceUnit>(1002, "Bravo");
    PlayerName = QStringLiteral("Nelson");
    dialog.Open();
    dialog.ChoosePickerRow(1);
    dialog.Add();
    dialog.SetPlayerName(QStringLiteral("Hardy"));
    // Cancel keeps the new name and list as settings. The same dialog then goes on to Ok without
    // another Open, which works on those values.
    dialog.Cancel();
    EXPECT_FALSE(QFileInfo::exists(OrdersFile("Hardy")));
    const auto settings = Document(GamePath("player_settings.json"));
    EXPECT_EQ(settings.at("PlayerName"), "Hardy");
    EXPECT_EQ(settings.at("UnitsUnderControl"), Shell::Json::Value::array({"1001  Alpha"}));

    // An empty result means only that the name was not refused. The two later calls return the
    // same although no orders file is written.
    EXPECT_EQ(dialog.Ok(), std::nullopt);
    const auto orders = Document(OrdersFile("Hardy"));
    EXPECT_EQ(orders.at("File"), "Movement Orders");
    ASSERT_EQ(orders.at("Units").size(), 1u);
    EXPECT_EQ(orders.at("Units")[0].at("IdNum"), alpha->IdNum.toStdString());

    // Units listed, none with a route: the saver's message with why, no file, and the dialog ends all the same.
    UnitsUnderControl = {QStringLiteral("1002  Bravo")};
    // A new name keeps the check below from finding the file already written for Hardy.
    dialog.SetPlayerName(QStringLiteral("Collingwood"));
    EXPECT_EQ(dialog.Ok(), std::nullopt);
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_TRUE(window.messages[0].startsWith("Could not save movement orders file.\n\nNone of the units"));
    EXPECT_FALSE(QFileInfo::exists(OrdersFile("Collingwood")));

    // No unit listed: the settings, and the export that wrote nothing is told; an empty name is a name.
    UnitsUnderControl.clear();
    // Open replaces an empty name by the side, but Ok leaves it empty and stores it so.
    dialog.SetPlayerName(QString());
    EXPECT_EQ(dialog.Ok(), std::nullopt);
    ASSERT_EQ(window.messages.size(), 2);
    EXPECT_TRUE(window.messages[1].startsWith("Could not save movement orders file.\n\nNo unit is under your control"));
    EXPECT_EQ(Document(GamePath("player_settings.json")).at("PlayerName"), "");
}

TEST_F(OrdersExportTest, ANameThatCannotMakeAFileNameIsRefusedAndNothingIsWritten)
{
    // The unit is listed and has a route, so orders could be written and only the name stands in
    // the way.
    Routed(Own<Game::Unit::CSurfaceUnit>(1001, "Alpha"));
    UnitsUnderControl = {QStringLiteral("1001  Alpha")};
    dialog.Open();
    for (const char* name : {"../Admiralty", "Fleet/Home", "C:Nelson", "Tab\tName"}) {
        dialog.SetPlayerName(QString::fromLatin1(name));
        const std::optional<QString> refused = dialog.Ok();
        ASSERT_TRUE(refused.has_value()) << name;
        EXPECT_TRUE(refused->contains(QString::fromLatin1(name))) << refused->toStdString();
    }
    // No settings file either: the name is checked before the first of the two writes.
    EXPECT_TRUE(QDir(home.File("Game")).entryList(QDir::Files).isEmpty());
    // The folder above is searched too, because the first name contains a step up.
    EXPECT_TRUE(QDir(home.Path()).entryList({QStringLiteral("*.json")}, QDir::Files).isEmpty());
    EXPECT_TRUE(window.messages.isEmpty()) << "the dialog shows the reason, the saver nothing";
}

} // namespace
