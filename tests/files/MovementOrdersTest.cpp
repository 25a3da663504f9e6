// Movement orders: a player's export of the routes of the units under control, and the referee's import, which
// checks the whole file before it changes any route.
#include "FilesFixture.h"
#include "files/MovementOrders.h"
#include "model/Multiplayer.h"
#include "movement/WayPointJson.h"

namespace {

using namespace Testing;
using Shell::Json::Value;
namespace MO = Game::File::MovementOrders;

std::shared_ptr<Game::WayPoint::CWayPoint> Point(double x, double y, double course)
{
    auto point = std::make_shared<Game::WayPoint::CWayPoint>(At("1985-03-05 09:33:00"));
    point->Location = QPointF(x, y);
    point->Course = course;
    point->Speed = 12.5;
    return point;
}

class MovementOrders : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        Game::File::GameFolder = home.File("Game");
        Game::Multiplayer::PlayerName = QStringLiteral("Nelson");
    }
    // A movable unit of the side with the track number and a route of `points` waypoints.
    template <class T> std::shared_ptr<T> Routed(const char* side, std::int64_t track, int points)
    {
        auto unit = AddUnit<T>({side});
        unit->TrackNumber = track;
        for (int i = 0; i < points; ++i)
            unit->FutureWaypoints.push_back(Point(i, 2 * i, 10.0 * (i + 1)));
        return unit;
    }
    QString OrdersPath() const { return GamePath("Movement - Nelson.json"); }
};

TEST_F(MovementOrders, UnitsUnderControlAreMatchedByTheirWholeTrackNumber)
{
    EXPECT_EQ(MO::LeadingTrackNumber("12345 Long Name"), 12345);
    EXPECT_EQ(MO::LeadingTrackNumber("987"), 987);
    EXPECT_FALSE(MO::LeadingTrackNumber("TN 1234").has_value());

    Routed<Game::Unit::CSurfaceUnit>("Blue", 12345, 1);
    Routed<Game::Unit::CSurfaceUnit>("Blue", 1234, 1);
    Game::Multiplayer::UnitsUnderControl = {QStringLiteral("12345 Coventry")};
    EXPECT_TRUE(MO::IsUnderControl(*Game::UnitArray.at(0)));
    EXPECT_FALSE(MO::IsUnderControl(*Game::UnitArray.at(1)));
}

TEST_F(MovementOrders, ExportListsTheRoutedUnitsUnderControl)
{
    auto routed = Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 2);
    Routed<Game::Unit::CSurfaceUnit>("Blue", 2002, 0);   // no route: left out
    AddUnit<Game::Unit::CInstallation>({"Blue"})->TrackNumber = 2003; // cannot move: skipped
    Routed<Game::Unit::CAirUnit>("Blue", 2004, 1);       // not under control
    Game::Multiplayer::UnitsUnderControl = {"2001 A", "2002 B", "2003 C"};

    ASSERT_TRUE(MO::SaveMoveOrders());
    const Value document = Document(OrdersPath());
    EXPECT_EQ(document["File"], "Movement Orders");
    ASSERT_EQ(document["Units"].size(), 1u);
    EXPECT_EQ(document["Units"][0]["IdNum"], routed->IdNum.toStdString());
    EXPECT_EQ(document["Units"][0]["Waypoints"][1]["X"], 100000);
    EXPECT_TRUE(window.messages.isEmpty());
}

TEST_F(MovementOrders, NothingToSendIsSaidAndNoFileWritten)
{
    Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 0);
    Game::Multiplayer::UnitsUnderControl = {"2001 A"};
    EXPECT_FALSE(MO::SaveMoveOrders());
    EXPECT_EQ(window.messages, QStringList{"Could not save movement orders file."});
    EXPECT_FALSE(QFile::exists(OrdersPath()));
}

TEST_F(MovementOrders, APlayerNameThatIsNoBareFileNameWritesNothing)
{
    Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 1);
    Game::Multiplayer::UnitsUnderControl = {"2001 A"};
    Game::Multiplayer::PlayerName = QStringLiteral("../../Evil");
    EXPECT_FALSE(MO::SaveMoveOrders());
    EXPECT_EQ(Logged(), QStringList{"Exception at Game.File.MovementOrders.SaveMoveOrders"});
    EXPECT_TRUE(QDir(home.Path()).entryList({"*Evil*"}).isEmpty());
    EXPECT_EQ(window.messages, QStringList{"Could not save movement orders file."});
}

// Orders that cannot reach their file are told with the reason, not only logged: the player would send the
// referee nothing.
TEST_F(MovementOrders, OrdersThatCannotBeWrittenAreTold)
{
    Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 1);
    Game::Multiplayer::UnitsUnderControl = {"2001 A"};
    ASSERT_TRUE(QDir().mkpath(OrdersPath())); // a folder where the file would go
    EXPECT_FALSE(MO::SaveMoveOrders());
    const QString why = OrdersPath() + QStringLiteral(": is a folder");
    EXPECT_EQ(window.messages, QStringList{"Could not save movement orders file.\n\n" + why});
    EXPECT_EQ(Logged(), (QStringList{"Exception at Game.File.MovementOrders.SaveMoveOrders", why}));
}

TEST_F(MovementOrders, ImportReplacesTheRoutesAndMarksTheScenarioUnsaved)
{
    auto ship = Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 3);
    Game::Multiplayer::UnitsUnderControl = {"2001 A"};
    ASSERT_TRUE(MO::SaveMoveOrders());
    ship->FutureWaypoints = {Point(50, 50, 5)};
    ship->IdNum = ship->IdNum.toLower(); // matched in any letter case
    Game::IsIntegerFile = false;         // orders are always scaled, whatever the last document said
    Game::Status::IsScenarioSaved = true;

    ASSERT_TRUE(MO::ImportMoveOrders(OrdersPath()));
    ASSERT_EQ(ship->FutureWaypoints.size(), 3u);
    EXPECT_EQ(ship->FutureWaypoints.at(2)->Location, QPointF(2, 4));
    EXPECT_DOUBLE_EQ(ship->Course, 10);
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    const auto once = ship->FutureWaypoints.at(1)->Location;
    ASSERT_TRUE(MO::ImportMoveOrders(OrdersPath())); // the same file twice: the same routes
    EXPECT_EQ(ship->FutureWaypoints.size(), 3u);
    EXPECT_EQ(ship->FutureWaypoints.at(1)->Location, once);
}

TEST_F(MovementOrders, ImportRefusesAFileWholeAndSaysWhy)
{
    auto blue = Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 1);
    auto red = Routed<Game::Unit::CSurfaceUnit>("Red", 2002, 1);
    auto base = AddUnit<Game::Unit::CInstallation>({"Blue"});
    auto other = Routed<Game::Unit::CSurfaceUnit>("Blue", 2003, 1);
    auto entry = [](const QString& id) {
        return Value{{"IdNum", id.toStdString()}, {"Waypoints", Value::array({Game::WayPoint::WaypointToJson(Point(9, 9, 99))})}};
    };
    struct Case {
        Value document;
        QStringList messages;
        QStringList log;
    };
    const Case cases[] = {
        {Value{{"File", "Movement Orders"}, {"Units", {entry(blue->IdNum), entry(red->IdNum)}}},
         {"Could not load movement orders file."},
         {"The movement orders file holds units of more than one side."}},
        {Value{{"File", "Movement Orders"}, {"Units", {entry(blue->IdNum), entry(base->IdNum)}}},
         {"Could not load movement orders file."},
         {QStringLiteral("Unit %1 of the movement orders file cannot move.").arg(base->IdNum)}},
        {Value{{"File", "Movement Orders"}, {"Units", {entry(blue->IdNum), Value{{"IdNum", other->IdNum.toStdString()}}}}},
         {},
         {"Exception at Game.File.MovementOrders.ParseUnitArray"}},
        {Value{{"File", "Scenario"}, {"Units", {entry(blue->IdNum)}}}, {"Could not load movement orders file."}, {}},
        {Value{{"Units", {entry(blue->IdNum)}}}, {"Could not load movement orders file."}, {}},
        {Value{{"File", 5}, {"Units", {entry(blue->IdNum)}}}, {"Could not load movement orders file."}, {}},
    };
    for (const Case& c : cases) {
        WriteFile(GamePath("Orders.json"), Shell::Json::Dump(c.document) + '\n');
        window.messages.clear();
        const int from = LogSize();
        EXPECT_FALSE(MO::ImportMoveOrders(GamePath("Orders.json"))) << c.document.dump();
        EXPECT_EQ(window.messages, c.messages) << c.document.dump();
        EXPECT_EQ(LogMessagesSince(from), c.log) << c.document.dump();
        EXPECT_EQ(blue->FutureWaypoints.front()->Location, QPointF(0, 0)) << c.document.dump();
    }
}

TEST_F(MovementOrders, AnUnreadableFileIsLogged)
{
    for (const QByteArray& bytes : {QByteArray("{\"File\":"), QByteArray("\xff\xfe", 2), QByteArray()}) {
        WriteFile(GamePath("Orders.json"), bytes);
        const int from = LogSize();
        EXPECT_FALSE(MO::ImportMoveOrders(GamePath("Orders.json")));
        EXPECT_EQ(LogMessagesSince(from), QStringList{"Exception at Game.File.MovementOrders.LoadMoveOrders"});
    }
    EXPECT_TRUE(window.messages.isEmpty());
}

TEST_F(MovementOrders, TheDialogOffersJsonFilesOnly)
{
    WriteFile(GamePath("Orders.txt"), "{\"File\":\"Nope\"}\n");
    window.chosenFile = GamePath("Orders.txt");
    EXPECT_FALSE(MO::LoadMoveOrders());
    EXPECT_TRUE(window.messages.isEmpty());
}

} // namespace
