// An entry that cannot be read, or that names no unit, is skipped whole with its log line and reported; the rest
// of the section is read. The reading touches nothing but the units it is handed, on any thread.
#include "UnitListFixture.h"

#include "model/Game.h"
#include "model/Status.h"
#include "model/UnitNumbers.h"

#include <thread>

using namespace Game;
using File::Referee::UnitListLoss;
using Shell::Json::Value;
using Testing::At;

namespace {

const QString ReaderFailure = QStringLiteral("Exception at Game.File.Referee.LoadUnits");

struct BadEntry {
    const char* what;
    const char* entry; // stands second, for the unit S002, between two good entries
    UnitListLoss::What loss;
    const char* key;   // where the entry failed
    const char* text;  // the line the user is shown
};

class UnitListSkipsTest : public Testing::UnitListTest {};

TEST_F(UnitListSkipsTest, ABadEntryIsSkippedWholeAndTheRestIsRead)
{
    // Each bad entry holds values for the keys read before the one that fails, which must not reach the unit.
    const BadEntry cases[] = {
        {"an identity no unit bears", R"({"IdNum": "S099", "Side": "Red", "TextTags": {}})",
         UnitListLoss::What::NoUnit, "", "Unit S099 is not among the scenario's objects and was skipped."},
        {"no identity", R"({"Side": "Red", "TextTags": {}})", UnitListLoss::What::NoUnit, "",
         "Unit entry 2 has no identity and was skipped."},
        {"no object", R"("S002")", UnitListLoss::What::Entry, "", "Unit entry 2 could not be read and was skipped."},
        {"a deletion time that is no date",
         R"({"IdNum": "S002", "PositionTimeCreated": "1982-05-01 08:00:00",
             "PositionTimeDeleted": "1982-04-31 08:00:00", "TextTags": {}})",
         UnitListLoss::What::Entry, "PositionTimeDeleted",
         "Unit S002: PositionTimeDeleted could not be read; the unit was skipped."},
        {"a side that is no text", R"({"IdNum": "S002", "IsActiveRadar": true, "Side": 3, "TextTags": {}})",
         UnitListLoss::What::Entry, "Side", nullptr},
        {"no text tag", R"({"IdNum": "S002", "Side": "Red", "Name": "Hermes"})", UnitListLoss::What::Entry,
         "TextTags", nullptr},
        {"a text tag that is no object", R"({"IdNum": "S002", "Side": "Red", "TextTags": [true]})",
         UnitListLoss::What::Entry, "TextTags", nullptr},
        {"a position the writer could not write back",
         R"({"IdNum": "S002", "Side": "Red", "TextTags": {}, "X": 1e300})", UnitListLoss::What::Entry, "X",
         "Unit S002: X could not be read; the unit was skipped."},
        {"a position no double holds as it stands",
         R"({"IdNum": "S002", "Side": "Red", "TextTags": {}, "X": 9007199254740993})", UnitListLoss::What::Entry,
         "X", "Unit S002: X could not be read; the unit was skipped."},
        {"half a track number", R"({"IdNum": "S002", "Side": "Red", "TextTags": {}, "TrackNumber": 0.5})",
         UnitListLoss::What::Entry, "TrackNumber", nullptr},
        {"a route that is no list",
         R"({"IdNum": "S002", "Side": "Red", "X": 100000, "TextTags": {}, "PerceptionArray": [{}],
             "FutureWaypointArray1": "none"})",
         UnitListLoss::What::Entry, "FutureWaypointArray1", nullptr},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        content.Units.clear();
        Objects({"A001", "S002", "S003"});
        const int logStart = Testing::LogSize();
        Value units = Value::array();
        units.push_back(Value::parse(R"({"IdNum": "A001", "Side": "Blue"})"));
        units.push_back(Value::parse(bad.entry));
        units.push_back(Value::parse(R"({"IdNum": "S003", "Side": "Blue", "TextTags": {}})"));

        const auto reading = Read(units);

        EXPECT_EQ(UnitAt(0)->Side, "Blue");
        EXPECT_EQ(UnitAt(2)->Side, "Blue") << "the entries after a bad one are read";
        EXPECT_EQ(reading.EntriesRead, 2u);
        EXPECT_FALSE(reading.IsWhole());
        ASSERT_EQ(reading.Losses.size(), 1u);
        const UnitListLoss& loss = reading.Losses.front();
        EXPECT_EQ(loss.Kind, bad.loss);
        EXPECT_EQ(loss.Entry, 1u);
        EXPECT_EQ(loss.Key, bad.key);
        if (bad.text) {
            EXPECT_EQ(loss.Text(), bad.text);
        }
        // The ship is as "Objects" made it: nothing read before the failing key stayed.
        const auto ship = UnitAt<Unit::CSurfaceUnit>(1);
        EXPECT_EQ(ship->Side, "Neutral");
        EXPECT_EQ(ship->Name, "");
        EXPECT_FALSE(ship->IsActiveRadar);
        EXPECT_EQ(ship->Location, QPointF(0, 0));
        EXPECT_EQ(ship->PositionTimeCreated, DocumentClock());
        EXPECT_TRUE(ship->PerceptionArray.empty());
        // An entry that failed leaves its unit to be dropped; one that named none leaves none.
        const bool unitFound = bad.loss == UnitListLoss::What::Entry && !loss.IdNum.isEmpty();
        EXPECT_EQ(reading.Unfilled, unitFound ? std::vector<UnitPtr>{ship} : std::vector<UnitPtr>{});
        // The entry's line names it; a failure of the reader says first where it failed.
        const QStringList logged = Testing::LogMessagesSince(logStart);
        const QStringList expected = bad.loss == UnitListLoss::What::NoUnit ? QStringList{loss.Text()}
                                                                            : QStringList{ReaderFailure, loss.Text()};
        EXPECT_EQ(logged, expected);
    }
}

TEST_F(UnitListSkipsTest, ASecondEntryForAUnitIsSkippedWithItsLine)
{
    // Read, it would add its routes and sensors to those of the first.
    Objects({"U001"});
    const auto reading = Read(R"([
        {"IdNum": "U001", "Name": "Conqueror", "Depth": 60000, "TextTags": {},
         "FutureWaypointArray1": [["one", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"]]},
        {"IdNum": "U001", "Name": "Churchill", "Depth": 10000, "TextTags": {},
         "FutureWaypointArray1": [["two", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"]]},
        {"IdNum": "U001", "BearingArray": 7}])");

    EXPECT_EQ(reading.EntriesRead, 1u);
    ASSERT_EQ(reading.Losses.size(), 2u);
    EXPECT_EQ(reading.Losses.front().Kind, UnitListLoss::What::Twice);
    EXPECT_EQ(reading.Losses.front().Entry, 1u);
    EXPECT_TRUE(reading.Unfilled.empty());
    const auto boat = UnitAt<Unit::CSubsurfaceUnit>(0);
    EXPECT_EQ(boat->Name, "Conqueror");
    EXPECT_DOUBLE_EQ(boat->Depth, 60);
    ASSERT_EQ(boat->FutureWaypoints.size(), 1u);
    EXPECT_EQ(boat->FutureWaypoints.front()->Name, "one");
    EXPECT_EQ(Logged(), QStringList(2, "Unit U001 has a second entry in the unit list, which was skipped."));
}

TEST_F(UnitListSkipsTest, ASectionThatIsNoListFillsNothingAndAnEmptyOneIsWhole)
{
    Objects({"A001"});
    const auto broken = Read(R"({"IdNum": "A001", "Side": "Blue"})");
    ASSERT_EQ(broken.Losses.size(), 1u);
    EXPECT_EQ(broken.Losses.front().Kind, UnitListLoss::What::Section);
    EXPECT_EQ(UnitAt(0)->Side, "Neutral");
    EXPECT_EQ(Logged(), (QStringList{ReaderFailure, "The unit list could not be read."}));

    for (const char* empty : {"[]", "{}"}) {
        const auto reading = Read(empty);
        EXPECT_TRUE(reading.IsWhole()) << empty;
        EXPECT_EQ(reading.EntriesRead, 0u);
    }
}

// What of the module state the reader must never touch.
struct GlobalState {
    Unit::Numbers numbers = Unit::CurrentNumbers();
    std::vector<UnitPtr> units = UnitArray;
    Shell::GameTime clock = Status::CurrentPositionTime;
    bool integerFile = Game::IsIntegerFile;
    bool referee = Status::IsRefereeMode;
    int logLines = Testing::LogSize();

    bool operator==(const GlobalState&) const = default;
};

TEST_F(UnitListSkipsTest, ReadingOnAWorkerThreadChangesNothingGlobal)
{
    Testing::AddUnit<Unit::CSurfaceUnit>(); // a unit of the scenario loaded before
    content.PlayerSide = QStringLiteral("Red");
    Objects({"A001", "S002", "B003"});
    const GlobalState before;

    File::Referee::UnitListReading reading;
    std::thread worker([&] {
        reading = Read(R"([
            {"IdNum": "A001", "Side": "Red", "Speed": 400000, "SensorArray": [{}],
             "FutureWaypointArray": [{"Name": "CAP", "PositionTime": "1982-05-04 14:10:00"}]},
            {"IdNum": "S002", "Side": "Blue", "TextTags": {}, "PerceptionArray": [{"SeenBySide": "Red"}],
             "BearingArray": [{"Emitter": "A001", "PositionTimeStart": "1982-05-04 14:00:00",
                               "PositionTimeEnd": "1982-05-04 15:00:00"}]},
            {"IdNum": "B003", "TextTags": {}, "Depth": 60}])");
    });
    worker.join();

    EXPECT_TRUE(reading.IsWhole());
    EXPECT_EQ(reading.EntriesRead, 3u);
    EXPECT_TRUE(GlobalState() == before);
    EXPECT_DOUBLE_EQ(UnitAt<Unit::CAirUnit>(0)->Speed, 400);
    EXPECT_EQ(UnitAt(1)->BearingArray.at(0)->Emitter.lock(), content.Units.at(0));
    EXPECT_EQ(UnitAt<Unit::CSonobuoy>(2)->Depth, 60);
}

} // namespace
