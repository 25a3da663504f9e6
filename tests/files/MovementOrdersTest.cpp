// Movement orders: a player's export of the routes of the units under control, and the referee's import, which
// checks the whole file before it changes any route.
#include "FilesFixture.h"
#include "UnitJumps.h"
#include "files/MovementOrders.h"
#include "model/Multiplayer.h"
#include "model/RangeBearing.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "movement/TurnCycle.h"
#include "movement/WayPointJson.h"
#include "movement/WayPointTiming.h"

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
        // The orders are the turn's own: their waypoints lie ahead of the clock.
        Game::Status::CurrentTurnTime = Game::Status::CurrentPositionTime = At("1985-03-05 09:30:00");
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

// A side file holds the other side's true routes: a unit of that side under control (from the other player's
// settings, say) is never written.
TEST_F(MovementOrders, ASideFileSendsTheRoutesOfItsOwnSideOnly)
{
    Game::Status::IsRefereeMode = false;
    Game::Status::PlayerSide = QStringLiteral("Red");
    Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 2);
    auto own = Routed<Game::Unit::CSurfaceUnit>("red", 2002, 1);
    Game::Multiplayer::UnitsUnderControl = {"2001 A", "2002 B"};
    ASSERT_TRUE(MO::SaveMoveOrders());
    const Value document = Document(OrdersPath());
    ASSERT_EQ(document["Units"].size(), 1u);
    EXPECT_EQ(document["Units"][0]["IdNum"], own->IdNum.toStdString());

    Game::Multiplayer::UnitsUnderControl = {"2001 A"};
    EXPECT_FALSE(MO::SaveMoveOrders()) << "nothing of Red's to send";
}

// The orders file of the name is replaced only when the user agrees.
TEST_F(MovementOrders, AnOrdersFileOfTheNameIsReplacedOnlyWhenTheUserAgrees)
{
    EXPECT_TRUE(MO::MayReplaceOrdersFile(QStringLiteral("Nelson")));
    EXPECT_TRUE(window.questions.empty()) << "no file yet: nothing to ask";
    WriteFile(OrdersPath(), "{}\n");
    window.answers = {Shell::Answer::Cancel, Shell::Answer::Action};
    EXPECT_FALSE(MO::MayReplaceOrdersFile(QStringLiteral("Nelson")));
    ASSERT_EQ(window.questions.size(), 1u);
    EXPECT_TRUE(window.questions[0].Message.contains(QStringLiteral("Movement - Nelson.json")));
    EXPECT_EQ(window.questions[0].ActionButton, QStringLiteral("Replace"));
    EXPECT_TRUE(window.questions[0].AlternateButton.isEmpty());
    EXPECT_TRUE(MO::MayReplaceOrdersFile(QStringLiteral("Nelson")));
    EXPECT_TRUE(MO::MayReplaceOrdersFile(QStringLiteral("Hardy")));
    EXPECT_EQ(window.questions.size(), 2u);
}

// Nothing to send is said with why: no unit under control, or none with waypoints ahead of it.
TEST_F(MovementOrders, NothingToSendIsSaidWithWhyAndNoFileWritten)
{
    Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 0);
    EXPECT_FALSE(MO::SaveMoveOrders());
    Game::Multiplayer::UnitsUnderControl = {"2001 A"};
    EXPECT_FALSE(MO::SaveMoveOrders());
    EXPECT_EQ(window.messages,
              (QStringList{"Could not save movement orders file.\n\nNo unit is under your control: add the units whose "
                           "orders you send with Add Unit.",
                           "Could not save movement orders file.\n\nNone of the units under your control has "
                           "waypoints ahead of it: plot their routes first."}));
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
    ship->Location = QPointF(-1, 0);
    Game::WayPoint::RecalcWaypoints(*ship); // written where the ship is: due east to the first waypoint
    Game::Multiplayer::UnitsUnderControl = {"2001 A"};
    ASSERT_TRUE(MO::SaveMoveOrders());
    ship->FutureWaypoints = {Point(50, 50, 5)};
    ship->Course = 5;
    ship->IdNum = ship->IdNum.toLower(); // matched in any letter case
    Game::IsIntegerFile = false;         // orders are always scaled, whatever the last document said
    Game::Status::IsScenarioSaved = true;

    ASSERT_TRUE(MO::ImportMoveOrders(OrdersPath()));
    ASSERT_EQ(ship->FutureWaypoints.size(), 3u);
    EXPECT_EQ(ship->FutureWaypoints.at(2)->Location, QPointF(2, 4));
    EXPECT_DOUBLE_EQ(ship->Course, 90);
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    const auto once = ship->FutureWaypoints.at(1)->Location;
    ASSERT_TRUE(MO::ImportMoveOrders(OrdersPath())); // the same file twice: the same routes
    EXPECT_EQ(ship->FutureWaypoints.size(), 3u);
    EXPECT_EQ(ship->FutureWaypoints.at(1)->Location, once);
}

// A file that cannot be taken at all changes nothing and says so once, with the reason, which the log holds too.
TEST_F(MovementOrders, ImportRefusesAFileWholeAndSaysWhy)
{
    auto blue = Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 1);
    auto red = Routed<Game::Unit::CSurfaceUnit>("Red", 2002, 1);
    auto base = AddUnit<Game::Unit::CInstallation>({"Blue"});
    auto entry = [](const QString& id) {
        return Value{{"IdNum", id.toStdString()}, {"Waypoints", Value::array({Game::WayPoint::WaypointToJson(Point(9, 9, 99))})}};
    };
    const QString notOrders = QStringLiteral("The file is no movement orders file: its \"File\" is not \"Movement Orders\".");
    struct Case {
        Value document;
        QString reason;
    };
    const Case cases[] = {
        {Value{{"File", "Movement Orders"}, {"Units", {entry(blue->IdNum), entry(red->IdNum)}}},
         "The movement orders file holds units of more than one side."},
        {Value{{"File", "Movement Orders"}, {"Units", {entry(blue->IdNum), entry(base->IdNum)}}},
         QStringLiteral("Unit %1 of the movement orders file cannot move.").arg(base->IdNum)},
        {Value{{"File", "Movement Orders"}, {"Units", {entry(blue->IdNum), Value{{"Waypoints", Value::array()}}}}},
         "Entry 2 of the movement orders file names no unit: it has no \"IdNum\" text."},
        {Value{{"File", "Movement Orders"}, {"Units", {entry(blue->IdNum), 7}}},
         "Entry 2 of the movement orders file names no unit: it has no \"IdNum\" text."},
        {Value{{"File", "Movement Orders"}, {"Units", "all of them"}},
         "The \"Units\" of the movement orders file is not a list."},
        {Value{{"File", "Scenario"}, {"Units", {entry(blue->IdNum)}}}, notOrders},
        {Value{{"Units", {entry(blue->IdNum)}}}, notOrders},
        {Value{{"File", 5}, {"Units", {entry(blue->IdNum)}}}, notOrders},
        {Value{{"File", "Movement Orders"}}, "The movement orders file holds no \"Units\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document.dump());
        WriteFile(GamePath("Orders.json"), Shell::Json::Dump(c.document) + '\n');
        window.messages.clear();
        Game::Status::IsScenarioSaved = true;
        const int from = LogSize();
        EXPECT_FALSE(MO::ImportMoveOrders(GamePath("Orders.json")));
        EXPECT_EQ(window.messages, QStringList{"Could not load movement orders file.\n\n" + c.reason});
        EXPECT_EQ(LogMessagesSince(from), QStringList{c.reason});
        EXPECT_EQ(blue->FutureWaypoints.front()->Location, QPointF(0, 0));
        EXPECT_TRUE(Game::Status::IsScenarioSaved);
    }
}

TEST_F(MovementOrders, EntriesThatNameNoUnitOfTheScenarioAreTold)
{
    auto blue = Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 1);
    auto entry = [](const std::string& id) {
        return Value{{"IdNum", id}, {"Waypoints", Value::array({Game::WayPoint::WaypointToJson(Point(9, 9, 99))})}};
    };
    const struct {
        Value units;
        bool applied;
        QString told;
    } cases[] = {
        {Value::array({entry("S099")}), false,
         "One entry names a unit the scenario does not have and was not applied: S099."},
        {Value::array({entry("S099"), entry(blue->IdNum.toStdString()), entry("A098")}), true,
         "2 entries name units the scenario does not have and were not applied: S099, A098."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units.dump());
        WriteFile(GamePath("Orders.json"),
                  Shell::Json::Dump(Value{{"File", "Movement Orders"}, {"Units", c.units}}) + '\n');
        window.messages.clear();
        const int from = LogSize();
        EXPECT_EQ(MO::ImportMoveOrders(GamePath("Orders.json")), c.applied);
        EXPECT_EQ(window.messages, QStringList{c.told});
        EXPECT_EQ(LogMessagesSince(from), QStringList{c.told});
        EXPECT_EQ(blue->FutureWaypoints.size(), 1u);
    }
}

TEST_F(MovementOrders, AnUnreadableFileIsToldOnceWithItsReason)
{
    auto ship = Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 2);
    const auto route = ship->FutureWaypoints;
    struct Case {
        QByteArray bytes;
        QString reason;
    };
    const Case cases[] = {
        {"{\"File\":", "The first line of the file is not one JSON object."},
        {"{\"File\":\"Movement Orders\",\"Units\":[{\"IdNum\":\"S001\",\"Waypoints\":[{\"X\":NaN}]}]}",
         "\"Units\": element 1 \"Waypoints\": element 1 \"X\": NaN is not a number."},
        {"{\"File\":\"Movement Orders\",\"Units\":[{\"IdNum\":\"S001\",\"Waypoints\":[{\"X\":1},{\"Speed\":1e999}]}]}",
         "\"Units\": element 1 \"Waypoints\": element 2 \"Speed\": 1e999 is too large a number."},
        {"{\"File\":\"Movement Orders\",\"Units\":[{\"IdNum\":\"S001\",\"Waypoints\":[{\"Y\":-Infinity}]}]}",
         "\"Units\": element 1 \"Waypoints\": element 1 \"Y\": -Infinity is not a number."},
        {"{\"File\":\"Movement Orders\",\"Units\":[{\"IdNum\":\"S001\",\"Waypoints\":[{\"Y\":Nil}]}]}",
         "The first line of the file is not one JSON object."},
        {QByteArray("\xff\xfe", 2), "The file is not a JSON file."},
        {QByteArray(), "The file is not a JSON file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        WriteFile(GamePath("Orders.json"), c.bytes);
        window.messages.clear();
        const int from = LogSize();
        EXPECT_FALSE(MO::ImportMoveOrders(GamePath("Orders.json")));
        EXPECT_EQ(LogMessagesSince(from), (QStringList{"Exception at Game.File.MovementOrders.LoadMoveOrders", c.reason}));
        EXPECT_EQ(window.messages, QStringList{"Could not load movement orders file.\n\n" + c.reason});
        EXPECT_EQ(ship->FutureWaypoints, route);
    }
}

// An entry whose waypoints cannot be read, or hold a value that a save could not write again, leaves its unit's
// route as it was; the other entries are applied, and one message names the unit and the value.
TEST_F(MovementOrders, AnEntryThatCannotBeReadLeavesItsUnitsRoute)
{
    auto ship = Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 2);
    ship->Name = QStringLiteral("Coventry");
    ship->Course = 77;
    auto other = Routed<Game::Unit::CSurfaceUnit>("Blue", 2002, 1);
    const auto route = ship->FutureWaypoints;
    const Value good = Game::WayPoint::WaypointToJson(Point(3, 4, 45));
    auto with = [&](const char* key, Value value) {
        Value point = good;
        point[key] = std::move(value);
        return point;
    };
    struct Case {
        Value waypoints; // the entry's "Waypoints", or null for none
        QString reason;
    };
    const Case cases[] = {
        {Value::array({good, with("X", 1e308)}), "waypoint 2 \"X\": too large to be saved"},
        {Value::array({with("X", -1e308)}), "waypoint 1 \"X\": too large to be saved"},
        {Value::array({with("Y", std::numeric_limits<std::int64_t>::max())}), "waypoint 1 \"Y\": too large to be saved"},
        {Value::array({with("Speed", std::numeric_limits<std::int64_t>::min())}),
         "waypoint 1 \"Speed\": too large to be saved"},
        {Value::array({with("Course", std::numeric_limits<std::uint64_t>::max())}),
         "waypoint 1 \"Course\": too large to be saved"},
        {Value::array({with("AltitudeDepth", 1e308)}), "waypoint 1 \"AltitudeDepth\": too large to be saved"},
        // Values a save could write, beyond what the editors take: one move later the unit could not be saved.
        {Value::array({good, with("Speed", 9e18)}), "waypoint 2 Speed 9e+15 is not within 0 to 1,000,000 knots"},
        {Value::array({with("Speed", -16000000)}), "waypoint 1 Speed -16000 is not within 0 to 1,000,000 knots"},
        {Value::array({with("X", 2e11)}), "waypoint 1 X 2e+06 is not within -1,000,000 to 1,000,000 nmi"},
        {Value::array({with("AltitudeDepth", -1.5e9)}),
         "waypoint 1 AltitudeDepth -1500000 is not within -1,000,000 to 1,000,000 m"},
        {Value::array({with("Number", 1e308)}), "waypoint 1 \"Number\": number too large"},
        {Value::array({with("Ascent", std::numeric_limits<std::uint64_t>::max())}), "waypoint 1 \"Ascent\": number too large"},
        {Value::array({with("X", "NaN")}), "waypoint 1 \"X\": not a number"},
        {Value::array({with("Speed", "12")}), "waypoint 1 \"Speed\": not a number"},
        {Value::array({with("IsTurnTime", "yes")}), "waypoint 1 \"IsTurnTime\": not a Boolean"},
        {Value::array({with("PositionTime", "")}), "waypoint 1 \"PositionTime\": not a date-time in SQL form"},
        {Value::array({good, 5}), "waypoint 2 not an object"},
        {Value("ahead"), "\"Waypoints\": not a list"},
        {Value(), "\"Waypoints\" is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waypoints.dump());
        Value entry{{"IdNum", ship->IdNum.toStdString()}};
        if (!c.waypoints.is_null())
            entry["Waypoints"] = c.waypoints;
        const Value orders{{"IdNum", other->IdNum.toStdString()}, {"Waypoints", Value::array({good, good})}};
        const Value document{{"File", "Movement Orders"}, {"Units", {entry, orders}}};
        WriteFile(GamePath("Orders.json"), Shell::Json::Dump(document) + '\n');
        other->FutureWaypoints.clear();
        window.messages.clear();
        const int from = LogSize();

        EXPECT_TRUE(MO::ImportMoveOrders(GamePath("Orders.json")));
        EXPECT_EQ(ship->FutureWaypoints, route);
        EXPECT_DOUBLE_EQ(ship->Course, 77);
        EXPECT_EQ(other->FutureWaypoints.size(), 2u) << "the other entry is applied";
        const QString unit = QStringLiteral("TN 2001 Coventry");
        EXPECT_EQ(window.messages,
                  QStringList{"The movement orders of one unit could not be read and were not applied; its route "
                              "stays as it was:\n" + unit + ": " + c.reason});
        EXPECT_EQ(LogMessagesSince(from),
                  QStringList{"The movement orders of " + unit + " were not applied: " + c.reason + "."});
    }
}

// A unit named by more than one entry takes its first entry's route, whatever the later ones hold; each later one
// is refused as a repeat and said to be, and where the first could not be read the route stays as it was.
TEST_F(MovementOrders, OnlyAUnitsFirstEntryCounts)
{
    auto ship = Routed<Game::Unit::CSurfaceUnit>("Blue", 2001, 2);
    ship->Name = QStringLiteral("Coventry");
    const auto route = ship->FutureWaypoints;
    const Value first = Game::WayPoint::WaypointToJson(Point(3, 4, 45));
    const Value later = Game::WayPoint::WaypointToJson(Point(7, 8, 90));
    Value unreadable = first;
    unreadable["X"] = "far";
    auto entry = [&](const Value& point) {
        return Value{{"IdNum", ship->IdNum.toStdString()}, {"Waypoints", Value::array({point})}};
    };
    const QString unit = QStringLiteral("TN 2001 Coventry");
    const QString repeats = "One entry names a unit that an earlier entry names: only a unit's first entry counts, and "
                            "this one was not applied:\n" + unit + ": entry 2 names it again after entry 1";
    const QString repeatLog = "The later movement orders of " + unit + " were not applied: entry 2 names it again "
                              "after entry 1; only its first entry counts.";
    const struct {
        Value units;
        std::optional<QPointF> applied; // nothing: the route stays as it was
        QString message;
        QStringList log;
    } cases[] = {
        {Value::array({entry(first), entry(later)}), QPointF(3, 4), repeats, {repeatLog}},
        {Value::array({entry(first), entry(unreadable)}), QPointF(3, 4), repeats, {repeatLog}},
        {Value::array({entry(unreadable), entry(later)}), std::nullopt,
         "The movement orders of one unit could not be read and were not applied; its route stays as it was:\n" +
             unit + ": waypoint 1 \"X\": not a number\n\n" + repeats,
         {"The movement orders of " + unit + " were not applied: waypoint 1 \"X\": not a number.", repeatLog}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units.dump());
        ship->FutureWaypoints = route;
        WriteFile(GamePath("Orders.json"),
                  Shell::Json::Dump(Value{{"File", "Movement Orders"}, {"Units", c.units}}) + '\n');
        window.messages.clear();
        const int from = LogSize();
        EXPECT_EQ(MO::ImportMoveOrders(GamePath("Orders.json")), c.applied.has_value());
        if (c.applied) {
            ASSERT_EQ(ship->FutureWaypoints.size(), 1u);
            EXPECT_EQ(ship->FutureWaypoints.front()->Location, *c.applied);
        } else {
            EXPECT_EQ(ship->FutureWaypoints, route);
        }
        EXPECT_EQ(window.messages, QStringList{c.message});
        EXPECT_EQ(LogMessagesSince(from), c.log);
    }
}

// However many entries fail, the import says so in one message, naming the first units and counting the rest.
TEST_F(MovementOrders, ManyUnitsNotAppliedMakeOneMessage)
{
    Value units = Value::array();
    for (int i = 0; i < 12; ++i) {
        auto ship = Routed<Game::Unit::CSurfaceUnit>("Blue", 3000 + i, 2);
        units.push_back(Value{{"IdNum", ship->IdNum.toStdString()}, {"Waypoints", Value::array({Value{{"X", 1e300}}})}});
    }
    WriteFile(GamePath("Orders.json"), Shell::Json::Dump(Value{{"File", "Movement Orders"}, {"Units", units}}) + '\n');
    const int from = LogSize();
    EXPECT_FALSE(MO::ImportMoveOrders(GamePath("Orders.json"))) << "nothing was imported";
    ASSERT_EQ(window.messages.size(), 1);
    const QStringList lines = window.messages.first().split(u'\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_TRUE(lines.first().startsWith("The movement orders of 12 units could not be read"));
    EXPECT_TRUE(lines.at(1).startsWith("TN 3000: waypoint 1 \"X\""));
    EXPECT_TRUE(lines.at(10).startsWith("TN 3009: "));
    EXPECT_EQ(lines.last(), "and 2 more, named in the application log.");
    EXPECT_EQ(LogMessagesSince(from).size(), 11);
    for (const Game::UnitPtr& unit : Game::UnitArray)
        EXPECT_EQ(std::static_pointer_cast<Game::Unit::CMovableUnit>(unit)->FutureWaypoints.size(), 2u);
}

// Orders imported some turns after they were written start behind the clock. The route is timed again from where
// the unit is, as the waypoint editor times it, so the unit sails every leg at its speed, arrives, and its track
// stays in time order.
TEST_F(MovementOrders, OrdersBehindTheClockAreTimedAgainAndSailedAtTheirSpeed)
{
    namespace Status = Game::Status;
    auto boat = AddUnit<Game::Unit::CSubsurfaceUnit>({"Blue"});
    boat->TrackNumber = 2001;
    boat->Speed = 5;
    auto north = Point(0, 0.5, 0);
    auto east = Point(0.5, 0.5, 90);
    north->Speed = east->Speed = 5;
    boat->FutureWaypoints = {north, east};
    Game::WayPoint::RecalcWaypoints(*boat); // 09:36:00 and 09:42:00
    Game::Multiplayer::UnitsUnderControl = {"2001 A"};
    ASSERT_TRUE(MO::SaveMoveOrders());
    boat->FutureWaypoints.clear();

    const Shell::GameTime start = At("1985-03-05 10:15:00"); // three turns of a quarter of an hour later
    Status::CurrentTurnTime = Status::CurrentPositionTime = start;
    Status::CurrentTurnInterval = Game::DateInterval{15, 0};
    Status::IsScenarioLoaded = true;
    ASSERT_TRUE(MO::ImportMoveOrders(OrdersPath()));
    ASSERT_EQ(boat->FutureWaypoints.size(), 2u);
    EXPECT_EQ(boat->FutureWaypoints[0]->PositionTime, start.AddSeconds(360)) << "0.5 nm at 5 kn from the clock";
    EXPECT_EQ(boat->FutureWaypoints[1]->PositionTime, start.AddSeconds(720));
    EXPECT_DOUBLE_EQ(boat->Course, 0);

    Game::Movement::ChooseMoveSpeed(1);
    window.answers = {Shell::Answer::Action}; // go on at the final waypoint
    Game::Movement::StartMove();
    const double perSecond = 5.0 / 3600;
    for (int second = 1; window.timerMode != Shell::TimerMode::Off; ++second) {
        Game::Movement::OnMoveTimer();
        ASSERT_EQ(Status::CurrentPositionTime, start.AddSeconds(second));
        const QPointF expected = second <= 360 ? QPointF(0, second * perSecond)
                                               : QPointF((second - 360) * perSecond, 0.5);
        ASSERT_NEAR(boat->Location.x(), expected.x(), 1e-9) << "second " << second;
        ASSERT_NEAR(boat->Location.y(), expected.y(), 1e-9) << "second " << second;
    }
    Game::Movement::ChooseMoveSpeed(0);
    EXPECT_EQ(Status::CurrentPositionTime, start.AddSeconds(900));
    EXPECT_EQ(window.questions.size(), 1u) << "asked once, at the final waypoint";
    std::vector<Shell::GameTime> track;
    for (const auto& point : boat->PastWaypoints)
        track.push_back(point->PositionTime.value());
    EXPECT_EQ(track,
              (std::vector{start, start, start.AddSeconds(360), start.AddSeconds(720), start.AddSeconds(900)}))
        << "where it stood since it came into being, the start, the two waypoints and the end";
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// Orders are planned from where the unit stands when they are written. Imported later, with the unit elsewhere or
// the clock on, the route is timed again from where the unit is at the clock, bearings and all, as the waypoint
// editor times it, whatever its times; a route that already leads from there keeps its times to the second and
// its bearings as the file holds them.
TEST_F(MovementOrders, AnImportedRouteIsTimedFromWhereTheUnitIsUnlessItLeadsFromThere)
{
    namespace Status = Game::Status;
    const Shell::GameTime written = Status::CurrentPositionTime;
    const QPointF east(5, 1); // 5.099 nm at 12 kn: 25 min 29 s
    const double bearing = Game::CalcBearing(QPointF(0, 0), east);
    const struct {
        const char* what;
        int seconds;    // from the writing to the import
        QPointF at;     // where the unit is then
        bool stands;    // the route leads from there
    } cases[] = {
        {"imported where and when it was written", 0, {0, 0}, true},
        {"the unit sailed along the route", 540, Game::WayPoint::CalcLocationOfWaypoint({0, 0}, 1.8, bearing), true},
        {"the unit stood still while the clock went on", 540, {0, 0}, false},
        {"the unit sailed on elsewhere, the waypoint still ahead of the clock", 540, {0, 1.8}, false},
        {"the unit was put elsewhere at once", 0, {0, 1.8}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ship = AddUnit<Game::Unit::CSurfaceUnit>({"Blue"});
        ship->TrackNumber = 2001;
        ship->Speed = 12;
        auto first = Point(east.x(), east.y(), 0);
        auto second = Point(east.x(), east.y() + 3, 0);
        first->Speed = second->Speed = 12;
        ship->FutureWaypoints = {first, second};
        Status::CurrentPositionTime = written;
        Game::WayPoint::RecalcWaypoints(*ship);
        Game::Multiplayer::UnitsUnderControl = {"2001 A"};
        ASSERT_TRUE(MO::SaveMoveOrders());
        const Value stored = Document(OrdersPath())["Units"][0]["Waypoints"];

        ship->FutureWaypoints.clear();
        ship->Location = c.at;
        ship->Course = 7;
        Status::CurrentPositionTime = written.AddSeconds(c.seconds);
        ASSERT_TRUE(MO::ImportMoveOrders(OrdersPath()));
        const auto& route = ship->FutureWaypoints;
        ASSERT_EQ(route.size(), 2u);
        if (c.stands) {
            EXPECT_EQ(route[0]->PositionTime, written.AddSeconds(25 * 60 + 29)) << "to the second";
            EXPECT_EQ(route[1]->PositionTime, written.AddSeconds(25 * 60 + 29 + 15 * 60));
            EXPECT_DOUBLE_EQ(route[0]->Course, double(stored[0]["Course"]) / 1000) << "as the file holds it";
            EXPECT_DOUBLE_EQ(route[1]->Course, double(stored[1]["Course"]) / 1000);
        } else {
            Game::Unit::CSurfaceUnit timed;
            timed.Location = c.at;
            timed.FutureWaypoints = {Point(east.x(), east.y(), 0), Point(east.x(), east.y() + 3, 0)};
            timed.FutureWaypoints[0]->Speed = timed.FutureWaypoints[1]->Speed = 12;
            Game::WayPoint::RecalcWaypoints(timed);
            for (std::size_t k = 0; k < 2; ++k) {
                EXPECT_EQ(route[k]->PositionTime, timed.FutureWaypoints[k]->PositionTime) << k;
                EXPECT_DOUBLE_EQ(route[k]->Course, timed.FutureWaypoints[k]->Course) << k;
            }
        }
        EXPECT_DOUBLE_EQ(ship->Course, route[0]->Course) << "the unit heads for its first waypoint";
        EXPECT_EQ(ship->Speed, 12);
        Game::UnitArray.clear();
    }
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// The fault as a game met it: orders written at 12:00 and imported at 12:09, after the unit sailed on for three
// turns on its old route. Played on and then replayed, the unit sails to its new waypoint and beyond, never more
// than a second's way at a time.
TEST_F(MovementOrders, OrdersImportedTurnsAfterTheyWereWrittenNeverMakeTheUnitJump)
{
    namespace Status = Game::Status;
    const Shell::GameTime start = Status::CurrentPositionTime;
    Status::IsScenarioLoaded = true;
    Status::CurrentTurnInterval = Game::DateInterval{3, 0};
    Game::TurnArray = {Game::Turn::CTurn{start, Status::CurrentTurnInterval}};
    auto ship = AddUnit<Game::Unit::CSurfaceUnit>({"Blue"});
    ship->TrackNumber = 2001;
    ship->Speed = 12;
    const auto plot = [&](QPointF at) {
        auto point = Point(at.x(), at.y(), 0);
        point->Speed = 12;
        ship->FutureWaypoints = {point};
        Game::WayPoint::RecalcWaypoints(*ship);
        ship->CalcMoveVector();
    };
    plot({6, 0}); // due 12:30
    Game::Multiplayer::UnitsUnderControl = {"2001 A"};
    ASSERT_TRUE(MO::SaveMoveOrders());
    plot({0, 20}); // the route it keeps until then: north

    Game::Movement::ChooseMoveSpeed(1);
    window.answers.assign(5, Shell::Answer::Action); // past its last waypoint it sails on
    Jumps::Places played{{start.Seconds(), ship->Location}};
    for (int turn = 0; turn < 3; ++turn) {
        Jumps::PlayTurn(*ship, played);
        ASSERT_TRUE(Game::Turn::NextTurn());
    }
    ASSERT_EQ(Status::CurrentPositionTime, start.AddSeconds(540));
    ASSERT_NEAR(ship->Location.y(), 1.8, 1e-9);
    ASSERT_TRUE(MO::ImportMoveOrders(OrdersPath()));
    const Shell::GameTime due = ship->FutureWaypoints.at(0)->PositionTime.value();
    EXPECT_GT(due, start.AddSeconds(30 * 60)) << "the longer way from where it is";
    Jumps::ExpectNoJumpPastRoute(*ship, 12, played, start);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

TEST_F(MovementOrders, TheDialogOffersJsonFilesOnly)
{
    WriteFile(GamePath("Orders.txt"), "{\"File\":\"Nope\"}\n");
    window.chosenFile = GamePath("Orders.txt");
    EXPECT_FALSE(MO::LoadMoveOrders());
    EXPECT_TRUE(window.messages.isEmpty());
}

} // namespace
