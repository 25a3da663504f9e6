// A scenario's content built apart from the module state, as a reader builds it, and installed in one step.
#include "ModelFixture.h"

#include "maps/Map.h"
#include "maps/MapContent.h"
#include "model/UnitKinds.h"
#include "model/UnitNumbers.h"
#include "scenario/ScenarioContent.h"
#include "shell/Changes.h"
#include "view/DisplaySettings.h"
#include "JsonReading.h"

#include <QThread>
#include <thread>

using namespace Game;
using Testing::At;

namespace {

// The document's clock, apart from the program's movement clock so the two cannot be confused.
Shell::GameTime DocumentTime()
{
    // Tests that need the program's own clock set it to 2024, so a time taken from the wrong clock
    // is off by decades and cannot match by chance.
    return At("1982-05-04 14:00:00");
}

// Counts the two announcements of the scenario's state.
struct Announcements {
    Announcements()
    {
        auto& changes = Shell::Changes::Get();
        // Both lambdas append to the same list, so its contents give the order of arrival as well
        // as the count; a signal sent twice would show as a second entry.
        connections << QObject::connect(&changes, &Shell::Changes::ScenarioReset, [this] { order << "reset"; });
        connections << QObject::connect(&changes, &Shell::Changes::ScenarioLoaded, [this] { order << "loaded"; });
    }
    // The lambdas hold a bare this and name no receiver object whose end would break the link.
    // Without this loop, a scenario signal sent after the test would append to a list that is
    // gone.
    ~Announcements()
    {
        for (const auto& c : connections)
            QObject::disconnect(c);
    }
    QStringList order;
    QList<QMetaObject::Connection> connections;
};

// What of the module state a reader must never touch.
struct GlobalState {
    // The member initialisers read the module state at the moment of construction, so a
    // default-constructed object is a snapshot, and a second one made later can be compared with
    // it.
    Unit::Numbers numbers = Unit::CurrentNumbers();
    // This copies the pointers, not the units: a unit added, removed, replaced or moved in the
    // array shows up, but a change inside a unit does not.
    std::vector<UnitPtr> units = UnitArray;
    std::size_t turns = TurnArray.size();
    std::size_t formations = Formations::FormationArray.size();
    Shell::GameTime turnClock = Status::CurrentTurnTime, clock = Status::CurrentPositionTime;
    QString name = Status::ScenarioName, side = Status::PlayerSide, shown = Display::ShowSide;
    bool loaded = Status::IsScenarioLoaded;
    int mapKind = Map::TypeOfMap;
    std::size_t cities = Map::Cities.size();
    // The log counts as state too, so a reader that logs a failure fails the comparison even if it
    // changes nothing else.
    int logLines = Testing::LogSize();

    // The defaulted comparison goes through the members one by one, so a field added above takes
    // part without further work.
    bool operator==(const GlobalState&) const = default;
};

// A side file's content as its reader would leave it: units of three kinds with a perception and a waypoint,
// two turns, a formation, a polygon map with one city and the player's units under control.
ScenarioContent SideFileContent()
{
    // The builder gets the document's clock and keeps its own counters, which is what lets this
    // function run on a worker thread without drawing on the program's numbers.
    Testing::ScenarioBuilder scenario(DocumentTime());
    scenario.Side(QStringLiteral("Blue")).Named(QStringLiteral("Falklands"));
    // The second turn starts 180 seconds after the first, at 14:03:00. The install test expects
    // the clocks, the interval and the turn index to come from this last turn, not the first.
    scenario.Turn(DocumentTime(), DateInterval{3, 0}).Turn(DocumentTime().AddSeconds(180), DateInterval{5, 30});
    // The order of creation matters to the tests: the three units bring the document's track
    // counter to 1003 and its last id to 3, and the flagship becomes element 0 of the content's
    // units.
    auto flagship = scenario.Unit<Unit::CSurfaceUnit>({.Side = "Blue", .At = {10, 20}, .Type = "Carrier"});
    auto escort = scenario.Unit<Unit::CSurfaceUnit>({.Side = "Blue", .At = {12, 20}});
    auto sub = scenario.Unit<Unit::CSubsurfaceUnit>({.Side = "Red", .At = {-5, 3}, .Speed = 8});
    // The text names only the side, so the times of this perception fall back to the clock passed
    // beside it.
    sub->PerceptionArray.push_back(
        Perception::JsonToPerception(Shell::Json::Parse(R"({"SeenBySide":"Blue"})"), DocumentTime()));
    auto point = std::make_shared<WayPoint::CWayPoint>(DocumentTime().AddSeconds(600));
    point->Location = QPointF(-5, 10);
    sub->FutureWaypoints.push_back(point);
    // The formation refers to units made above, with the flagship listed first; the install test
    // looks it up as member 0 and expects the very same object as unit 0.
    scenario.Formation(QStringLiteral("TF 317"), {{.Unit = flagship, .Centre = true}, {.Unit = escort, .Distance = 2}});

    // This is a reference into the builder, so the fields set through it have to be filled before
    // Take hands the content over at the end.
    ScenarioContent& content = scenario.Content();
    content.Phase = Status::PostMovementPhase;
    content.TypeOfGame = 1;
    content.IsIntegerFile = true;
    Map::OwnMapContent map;
    map.Kind = Map::PolygonMap;
    map.Cities.push_back(Map::CCity{QPointF(1, 1), QStringLiteral("Stanley"), QStringLiteral("FK")});
    map.Result.Loaded = true;
    content.Map = std::move(map);
    content.PlayerName = QStringLiteral("Woodward");
    content.UnitsUnderControl = {QStringLiteral("1001 Hermes")};
    return scenario.Take();
}

class ScenarioContentTest : public Testing::ModelTest {};

TEST_F(ScenarioContentTest, ReaderUnitsTakeTheirIdentitiesAndClockFromTheDocument)
{
    // The movement clock is set well away from the document's, so a unit that took its creation
    // time from the program would fail the checks below.
    Status::CurrentPositionTime = At("2024-05-06 12:00:00");
    const Unit::Numbers before = Unit::CurrentNumbers();
    // Going through the table of kinds rather than a written list means that a kind added there is
    // tested here as well.
    for (const auto& info : Unit::Kinds()) {
        // The letter in small case too: IdNums keep what the document says and still name their kind.
        const QString idNum = QString(info.letter).toLower() + QStringLiteral("042");
        const UnitPtr unit = Unit::MakeUnit(Unit::Identity{idNum, 4711, DocumentTime()});
        ASSERT_NE(unit, nullptr) << idNum.toStdString();
        EXPECT_EQ(unit->GetKind(), info.kind);
        EXPECT_EQ(unit->IdNum, idNum);
        EXPECT_EQ(unit->TrackNumber, 4711);
        EXPECT_EQ(unit->UnitType, QString::fromLatin1(info.defaultType));
        EXPECT_EQ(unit->Side, QStringLiteral("Neutral"));
        EXPECT_EQ(unit->PositionTimeCreated, DocumentTime());
        // With no deletion time given, a unit lasts one year from its creation: 1982-05-04
        // 14:00:00 becomes 1983-05-04 14:00:00.
        EXPECT_EQ(unit->PositionTimeDeleted, At("1983-05-04 14:00:00"));
        // The cast gives null for kinds that do not derive from CMovableUnit, and those skip the
        // check of the archive's clock.
        if (auto movable = std::dynamic_pointer_cast<Unit::CMovableUnit>(unit)) {
            EXPECT_EQ(movable->Archive.PositionTime, DocumentTime());
        }
    }
    EXPECT_EQ(Unit::CurrentNumbers(), before) << "a reader draws nothing from the program's counters";
    // The first letter of the IdNum selects the kind. X belongs to none and an empty IdNum has no
    // letter, so both give null instead of a unit of some default kind.
    EXPECT_EQ(Unit::MakeUnit(Unit::Identity{QStringLiteral("X005"), 1, DocumentTime()}), nullptr);
    EXPECT_EQ(Unit::MakeUnit(Unit::Identity{QString(), 1, DocumentTime()}), nullptr);

    // A unit made from a menu still draws the next numbers and starts at the movement clock.
    const UnitPtr menuUnit = Unit::MakeUnit(Unit::Kind::Air);
    // The loop above made one unit per kind, yet this is still number 001 and the track number is
    // one past the earlier snapshot, which confirms that the document's units left the counters
    // alone.
    EXPECT_EQ(menuUnit->IdNum, QStringLiteral("A001"));
    EXPECT_EQ(menuUnit->TrackNumber, before.CurrentTrackNumber + 1);
    EXPECT_EQ(menuUnit->PositionTimeCreated, Status::CurrentPositionTime);
}

TEST_F(ScenarioContentTest, ReaderPerceptionsAndWaypointsDefaultToTheDocumentClock)
{
    const Perception::CPerception record(QStringLiteral("Red"), DocumentTime());
    EXPECT_EQ(record.PositionTimeStart, DocumentTime());
    EXPECT_EQ(record.DetectionTime, DocumentTime());
    // The constructor's end is one year after the start, unlike the JSON reader's below, where a
    // missing end equals the start.
    EXPECT_EQ(record.PositionTimeEnd, At("1983-05-04 14:00:00"));

    // Missing times: the start from the document's clock, the end and the detection from the start.
    const auto empty = Perception::JsonToPerception(Testing::Read(Shell::Json::Value::object()), DocumentTime());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->PositionTimeStart, DocumentTime());
    EXPECT_EQ(empty->PositionTimeEnd, DocumentTime());
    EXPECT_EQ(empty->DetectionTime, DocumentTime());
    const auto started = Perception::JsonToPerception(
        Shell::Json::Parse(R"({"SeenBySide":"Red","PositionTimeStart":"1982-05-01 08:00:00"})"), DocumentTime());
    ASSERT_NE(started, nullptr);
    // The end follows the start that was read, 1982-05-01 08:00:00, and not the document's clock
    // three days later.
    EXPECT_EQ(started->PositionTimeEnd, At("1982-05-01 08:00:00"));

    EXPECT_EQ(WayPoint::CWayPoint(DocumentTime()).PositionTime, DocumentTime());
    // A waypoint may have no time at all: nullopt stays empty and is not replaced by either clock.
    EXPECT_FALSE(WayPoint::CWayPoint(std::nullopt).PositionTime.has_value());
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();
}

TEST_F(ScenarioContentTest, ContentIsBuiltOnAWorkerThreadWhileNothingGlobalChanges)
{
    // A unit and a name are put in place first, so that a reader which cleared the module state
    // would be noticed as well as one which added to it.
    Add<Unit::CAirUnit>();
    Status::ScenarioName = QStringLiteral("Loaded before");
    const GlobalState before;

    // The same work runs on a plain thread and on a QThread. Both runners block until it has
    // ended, so the caller may pass lambdas that refer to its own locals.
    const std::function<void(std::function<void()>)> runners[] = {
        [](std::function<void()> work) { std::thread(std::move(work)).join(); },
        [](std::function<void()> work) {
            std::unique_ptr<QThread> thread(QThread::create(std::move(work)));
            thread->start();
            // The wait has to come before the unique_ptr lets go of the thread, because destroying
            // a QThread that is still running aborts the program.
            thread->wait();
        },
    };
    for (const auto& run : runners) {
        // Content is built afresh in both passes. The second must reach 1003 again; a counter
        // shared between documents would have gone on to 1006.
        ScenarioContent content;
        run([&content] { content = SideFileContent(); });
        EXPECT_EQ(content.Units.size(), 3u);
        EXPECT_EQ(content.Numbers.CurrentTrackNumber, 1003) << "the units drew from the document's counter";
        EXPECT_TRUE(GlobalState() == before) << "the reader read or changed the module state";
    }
}

TEST_F(ScenarioContentTest, InstallClearsTheOldScenarioAndPutsTheContentInPlace)
{
    // One leftover is planted in several places an install has to clear or replace: the units, the
    // selection, the copied unit, the formations and the units under control.
    auto old = Add<Unit::CSurfaceUnit>();
    Status::SelectedUnit = old;
    CopiedUnit = old;
    Formations::FormationArray.push_back(std::make_shared<Formations::cFormation>());
    Multiplayer::UnitsUnderControl = {QStringLiteral("9999 Old")};
    Display::ZoomScale = 16;
    Status::IsScenarioLoaded = true;
    ScenarioContent content = SideFileContent();
    // The pointers are copied first because the content is moved into the install and cannot be
    // relied on afterwards.
    const std::vector<UnitPtr> units = content.Units;
    // Listening starts after the set-up, so the list holds what the install itself announces.
    Announcements announced;

    ASSERT_TRUE(InstallScenario(std::move(content)));

    EXPECT_EQ(announced.order, (QStringList{"reset", "loaded"}));
    EXPECT_EQ(UnitArray, units);
    EXPECT_EQ(Status::SelectedUnit, nullptr);
    EXPECT_EQ(CopiedUnit, nullptr);
    // The counters continue from the document's three units, so the next unit made cannot repeat
    // one of their numbers.
    EXPECT_EQ(Unit::LastId, 3);
    EXPECT_EQ(Unit::CurrentTrackNumber, 1003);
    EXPECT_EQ(Unit::CurrentPlayerTrackNumber, 9000);
    EXPECT_FALSE(Status::IsRefereeMode);
    EXPECT_EQ(Status::PlayerSide, QStringLiteral("Blue"));
    EXPECT_EQ(Display::ShowSide, QStringLiteral("Blue"));
    EXPECT_EQ(Status::ScenarioName, QStringLiteral("Falklands"));
    EXPECT_EQ(Status::Phase, Status::PostMovementPhase);
    // The last turn's start, 14:00:00 plus 180 seconds, becomes the turn clock, the position clock
    // and the movement end alike; the turn's interval is not added to the end.
    EXPECT_EQ(Status::CurrentTurnTime, DocumentTime().AddSeconds(180));
    EXPECT_EQ(Status::CurrentPositionTime, DocumentTime().AddSeconds(180));
    EXPECT_EQ(Status::MovementEndTime, DocumentTime().AddSeconds(180));
    EXPECT_EQ(Status::CurrentTurnInterval, (DateInterval{5, 30}));
    EXPECT_EQ(TypeOfGame, 1);
    EXPECT_TRUE(IsIntegerFile);
    ASSERT_EQ(TurnArray.size(), 2u);
    // The index points at the last of the two turns, counted from zero.
    EXPECT_EQ(TurnIndex, 1);
    ASSERT_EQ(Formations::FormationArray.size(), 1u);
    // The member holds a weak reference, so the lock gives this unit only if the install kept the
    // original objects rather than copies.
    EXPECT_EQ(Formations::FormationArray[0]->Members[0]->Unit.lock(), units[0]) << "members name installed units";
    EXPECT_EQ(Map::TypeOfMap, Map::PolygonMap);
    ASSERT_EQ(Map::Cities.size(), 1u);
    EXPECT_EQ(Map::Cities[0].Name, QStringLiteral("Stanley"));
    EXPECT_EQ(Multiplayer::PlayerName, QStringLiteral("Woodward"));
    EXPECT_EQ(Multiplayer::UnitsUnderControl, QStringList{QStringLiteral("1001 Hermes")});
    EXPECT_EQ(Display::ZoomScale, 16) << "the player's view stays";
    EXPECT_TRUE(Status::IsScenarioLoaded);
    EXPECT_TRUE(Status::IsScenarioSaved);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();
}

TEST_F(ScenarioContentTest, WhatTheDocumentDoesNotSayKeepsWhatIsInForce)
{
    // These values differ from what the builder supplies, so the checks below can tell a value
    // that was kept from one that was set.
    TypeOfGame = 1;
    Status::CurrentTurnInterval = DateInterval{7, 15};
    Multiplayer::PlayerName = QStringLiteral("Referee");
    Map::TypeOfMap = Map::PolygonMap;
    Map::Cities.push_back(Map::CCity{QPointF(1, 1), QStringLiteral("Brest"), QStringLiteral("FR")});
    // No side is named, and the install takes that as the referee's game: referee mode is on and
    // the side shown is All.
    Testing::ScenarioBuilder referee;
    referee.Content().Phase = 7; // a phase no document may set

    ASSERT_TRUE(InstallScenario(referee.Take()));

    EXPECT_TRUE(Status::IsRefereeMode);
    EXPECT_EQ(Display::ShowSide, QStringLiteral("All"));
    // The phase is not among the kept values: the unusable 7 gives way to the plotting phase.
    EXPECT_EQ(Status::Phase, Status::PlottingPhase);
    EXPECT_EQ(TypeOfGame, 1);
    EXPECT_EQ(Status::CurrentTurnInterval, (DateInterval{7, 15}));
    EXPECT_EQ(Multiplayer::PlayerName, QStringLiteral("Referee"));
    EXPECT_EQ(TurnIndex, -1) << "no turns";
    // The map is the other exception. Keeping it as the type of game is kept would show the old
    // cities under the new scenario.
    EXPECT_EQ(Map::TypeOfMap, Map::NoMap) << "a document without a map leaves none of the old one";
    EXPECT_TRUE(Map::Cities.empty());
}

TEST_F(ScenarioContentTest, InstallOffTheUserInterfaceThreadIsRefused)
{
    auto old = Add<Unit::CSurfaceUnit>();
    ScenarioContent content = SideFileContent();
    // Starting from true means that the later false must have come from the call on the worker.
    bool installed = true;
    Announcements announced;

    // Joining at once keeps the captured locals alive for the worker and orders its writes before
    // the checks.
    std::thread([&] { installed = InstallScenario(std::move(content)); }).join();

    EXPECT_FALSE(installed);
    // The refusal comes before anything is cleared: the old unit is still there, and not even the
    // reset is announced.
    EXPECT_EQ(UnitArray, std::vector<UnitPtr>{old});
    EXPECT_FALSE(Status::IsScenarioLoaded);
    EXPECT_TRUE(announced.order.isEmpty());
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.InstallScenario")});
}

} // namespace
