// Each kind reads its own keys from an entry, with its defaults, and the integer form is divided only where the
// file stores a value scaled.
#include "UnitListFixture.h"

#include "model/Game.h"

using namespace Game;
using Shell::Json::Value;
using Testing::At;

namespace {

// An entry holding every key any kind reads, in the integer form, so each kind shows which of them it takes.
Value FullEntry(const char* idNum)
{
    // The values are chosen so that a division, or a missing one, shows in the result: X 1500000
    // must come out as 15, Speed 12500 as 12.5, Altitude 30000 as 30, while AssignedAltitude 3000
    // must stay 3000. A kind that lacks a key is expected to pass over it without a loss being
    // recorded.
    Value entry = Value::parse(R"({
        "Side": "Red", "TrackNumber": 4711, "Name": "Hermes", "Number": 2, "UnitClass": "Centaur",
        "UnitType": "Carrier", "X": 1500000, "Y": -2500000, "ShowSunk": true, "IsActiveRadar": true,
        "IsActiveSonar": true, "PositionTimeCreated": "1982-05-01 08:00:00",
        "PositionTimeDeleted": "1982-06-14 20:00:00",
        "Altitude": 30000, "AssignedAltitude": 3000, "Climb": 900, "Descend": 600,
        "Depth": 150, "AssignedDepth": 100, "Ascend": 360,
        "FormationMovement": true, "Speed": 12500, "Course": 90000, "Range": 500000, "WpDistance": 2,
        "PastWaypointArray": [{"Name": "past object"}],
        "FutureWaypointArray": [{"Name": "future object"}],
        "PastWaypointArray1": [["past positional", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "1982-05-04 13:57:00"]],
        "FutureWaypointArray1": [["future positional", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"]],
        "TextTags": {"TagName": true, "TagTrackNum": false, "AdditionalText": "CVS"},
        "PerceptionArray": [{"SeenBySide": "Blue", "ShowAsSide": "Hostile"}],
        "SensorArray": [{"Label": "Radar"}],
        "WeaponArray": [{"Label": "Sea Dart"}],
        "BearingArray": [{"Emitter": "S002", "Type": "ES"}]
    })");
    // Set after parsing, so that one text serves all the kinds and the entries differ in nothing
    // but their identity.
    entry["IdNum"] = idNum;
    return entry;
}

// Which of the keys a kind does not share with every other kind it takes.
struct KindKeys {
    const char* idNum;
    // False for the installation alone, whose UnitClass must stay empty although the entry gives
    // "Centaur".
    bool readsClass;
    bool readsPerceptions;
    // False for the reference point and the sonobuoy; the sonobuoy still takes perceptions and
    // bearings, so the three flags cannot be merged into one.
    bool readsWeapons;
    bool readsBearings;
};

class UnitListKindsTest : public Testing::UnitListTest {};

// Feeds the same entry to one unit of each kind, so any difference between the units comes from
// the kind and not from the data.
TEST_F(UnitListKindsTest, EveryKindTakesItsOwnKeysFromAFullEntry)
{
    const KindKeys kinds[] = {
        {"A001", true, true, true, true},   {"S002", true, true, true, true},  {"U003", true, true, true, true},
        {"I004", false, true, true, true},  {"R005", true, false, false, false}, {"B006", true, true, false, true},
        {"L007", true, true, true, true},   {"V008", true, true, true, true},
    };
    // The order must match the table above: the checks below pair the unit at index i with the row
    // at index i.
    Objects({"A001", "S002", "U003", "I004", "R005", "B006", "L007", "V008"});
    Value units = Value::array();
    for (const auto& kind : kinds)
        units.push_back(FullEntry(kind.idNum));

    const auto reading = Read(units);

    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // the losses of a whole reading.
    EXPECT_TRUE(reading.IsWhole()) << reading.Losses.front().Text().toStdString();
    EXPECT_EQ(reading.EntriesRead, 8u);
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(kinds[i].idNum);
        const auto unit = UnitAt(i);
        EXPECT_EQ(unit->Side, "Red");
        EXPECT_EQ(unit->TrackNumber, 4711);
        EXPECT_EQ(unit->Name, "Hermes");
        EXPECT_EQ(unit->Number, 2);
        EXPECT_EQ(unit->UnitType, "Carrier");
        // Compared with an empty text where the key is not taken, so a kind that starts reading it
        // by mistake fails here too.
        EXPECT_EQ(unit->UnitClass, kinds[i].readsClass ? "Centaur" : "");
        EXPECT_EQ(unit->Location, QPointF(15, -25));
        EXPECT_TRUE(unit->ShowSunk && unit->IsActiveRadar && unit->IsActiveSonar);
        EXPECT_EQ(unit->PositionTimeCreated, At("1982-05-01 08:00:00"));
        EXPECT_EQ(unit->PositionTimeDeleted, At("1982-06-14 20:00:00"));
        EXPECT_TRUE(unit->TextTags.Name);
        EXPECT_FALSE(unit->TextTags.TrackNum);
        EXPECT_EQ(unit->TextTags.AdditionalText, "CVS");
        // An assertion rather than an expectation, because the next line calls front(), which
        // needs an element.
        ASSERT_EQ(unit->SensorArray.size(), 1u);
        EXPECT_EQ(unit->SensorArray.front()->Label, "Radar");
        EXPECT_EQ(unit->PerceptionArray.size(), kinds[i].readsPerceptions ? 1u : 0u);
        EXPECT_EQ(unit->WeaponArray.size(), kinds[i].readsWeapons ? 1u : 0u);
        EXPECT_EQ(unit->BearingArray.size(), kinds[i].readsBearings ? 1u : 0u);

        // The cast gives null for a kind that does not move, and the block is then skipped.
        if (auto movable = std::dynamic_pointer_cast<Unit::CMovableUnit>(unit)) {
            EXPECT_DOUBLE_EQ(movable->Course, 90);
            EXPECT_DOUBLE_EQ(movable->Speed, 12.5);
            // Range is divided by 100000, as positions are (500000 gives 5), whereas course and
            // speed are divided by 1000 (90000 gives 90).
            EXPECT_DOUBLE_EQ(movable->Range, 5);
            EXPECT_TRUE(movable->FormationMovement);
            // The stored 2 selects metres; an entry without the key ends up with nautical miles.
            EXPECT_EQ(movable->WaypointDistance, Unit::CMovableUnit::WaypointDistances::Metres);
            // One waypoint comes from the array of objects and one from the positional array whose
            // key ends in 1: the two arrays add up, neither replaces the other.
            EXPECT_EQ(movable->PastWaypoints.size(), 2u);
            EXPECT_EQ(movable->FutureWaypoints.size(), 2u);
        }
    }
    // The values of one kind alone; rates and assigned values are whole numbers, stored as they are.
    const auto air = UnitAt<Unit::CAirUnit>(0);
    EXPECT_DOUBLE_EQ(air->Altitude, 30);
    EXPECT_EQ(air->AssignedAltitude, 3000);
    EXPECT_EQ(air->RateOfClimb, 900);
    EXPECT_EQ(air->RateOfDescent, 600);
    // Depth is divided by 1000 here, so 150 gives 0.15, but AssignedDepth stays 100. The rate of
    // descent comes from the same "Descend" key that the aircraft reads.
    const auto boat = UnitAt<Unit::CSubsurfaceUnit>(2);
    EXPECT_DOUBLE_EQ(boat->Depth, 0.15);
    EXPECT_EQ(boat->AssignedDepth, 100);
    EXPECT_EQ(boat->RateOfAscent, 360);
    EXPECT_EQ(boat->RateOfDescent, 600);
    EXPECT_EQ(UnitAt<Unit::CSonobuoy>(5)->Depth, 150) << "a sonobuoy's depth is never divided";
    // No key holds a surface unit's convoy place.
    const auto ship = UnitAt<Unit::CSurfaceUnit>(1);
    EXPECT_FALSE(ship->IsInConvoy || ship->IsCommodore);
}

TEST_F(UnitListKindsTest, AnEntryOfTheIdentityAloneTakesEachKindsDefaultsInBothForms)
{
    // Each identity with the UnitType its kind falls back to when the entry names none.
    const std::pair<const char*, const char*> kinds[] = {
        {"A001", "Aircraft"},     {"S002", "Surface Ship"},    {"U003", "Subsurface"}, {"I004", "Installation"},
        {"R005", "Reference Point"}, {"B006", "Sonobuoy"}, {"L007", "Land Formation"}, {"V008", "Vehicle"},
    };
    // Defaults must be the same in both forms. If the integer form divided them too, a range of -1
    // would become -0.00001 and the exact comparison below would fail.
    for (const bool integerFile : {true, false}) {
        SCOPED_TRACE(integerFile ? "integer form" : "plain form");
        // Objects() appends, so without this the second pass would still find the first pass's
        // units at indexes 0 to 7.
        content.Units.clear();
        content.IsIntegerFile = integerFile;
        Objects({"A001", "S002", "U003", "I004", "R005", "B006", "L007", "V008"});
        // Only the aircraft may leave out its text tag.
        Value units = Value::array({Value{{"IdNum", "A001"}}});
        // Starts at 1 because the aircraft's entry, the one without a text tag, is already in the
        // array.
        for (std::size_t i = 1; i < std::size(kinds); ++i)
            units.push_back(Value{{"IdNum", kinds[i].first}, {"TextTags", Value::object()}});

        ASSERT_TRUE(Read(units).IsWhole());

        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            SCOPED_TRACE(kinds[i].first);
            const auto unit = UnitAt(i);
            // Missing times come from the document's clock, never from the computer's.
            EXPECT_EQ(unit->PositionTimeCreated, DocumentClock());
            // The default deletion time is one year after the document's clock, 1982-05-04
            // 14:00:00.
            EXPECT_EQ(unit->PositionTimeDeleted, At("1983-05-04 14:00:00"));
            EXPECT_EQ(unit->Side, "Unknown");
            // Objects() hands out track numbers from 1001 upward, yet an entry without the key
            // must leave 0.
            EXPECT_EQ(unit->TrackNumber, 0);
            EXPECT_EQ(unit->Number, 1);
            EXPECT_EQ(unit->UnitType, kinds[i].second);
            EXPECT_EQ(unit->Location, QPointF(0, 0));
            EXPECT_EQ(unit->TextTags, UnitSupport::CTextTag());
            if (auto movable = std::dynamic_pointer_cast<Unit::CMovableUnit>(unit)) {
                EXPECT_EQ(movable->Range, -1) << "unlimited, undivided";
                EXPECT_EQ(movable->Course, 0);
                EXPECT_EQ(movable->Speed, 0);
                EXPECT_EQ(movable->WaypointDistance, Unit::CMovableUnit::WaypointDistances::NauticalMiles);
                EXPECT_TRUE(movable->PastWaypoints.empty() && movable->FutureWaypoints.empty());
            }
        }
        EXPECT_EQ(UnitAt<Unit::CAirUnit>(0)->Altitude, -1);
        EXPECT_EQ(UnitAt<Unit::CSubsurfaceUnit>(2)->Depth, -1);
        EXPECT_EQ(UnitAt<Unit::CSonobuoy>(5)->Depth, -1);
    }
}

TEST_F(UnitListKindsTest, ThePlainFormStoresValuesAsTheyStand)
{
    // The fixture's content starts in the integer form, so the flag has to be changed before the
    // entries are read.
    content.IsIntegerFile = false;
    Objects({"A001", "U002", "B003"});
    const auto reading = Read(R"([
        {"IdNum": "A001", "X": 0.15, "Y": -0.25, "Course": 90, "Speed": 12.5, "Range": -1, "Altitude": 30,
         "AssignedAltitude": 3000},
        {"IdNum": "U002", "TextTags": {}, "Depth": 45.5, "AssignedDepth": 100},
        {"IdNum": "B003", "TextTags": {}, "Depth": 150}
    ])");

    ASSERT_TRUE(reading.IsWhole());
    const auto air = UnitAt<Unit::CAirUnit>(0);
    EXPECT_EQ(air->Location, QPointF(0.15, -0.25));
    EXPECT_DOUBLE_EQ(air->Course, 90);
    EXPECT_DOUBLE_EQ(air->Speed, 12.5);
    // The same -1 as the default, this time written in the file.
    EXPECT_DOUBLE_EQ(air->Range, -1);
    EXPECT_DOUBLE_EQ(air->Altitude, 30);
    EXPECT_EQ(air->AssignedAltitude, 3000);
    EXPECT_DOUBLE_EQ(UnitAt<Unit::CSubsurfaceUnit>(1)->Depth, 45.5);
    EXPECT_EQ(UnitAt<Unit::CSubsurfaceUnit>(1)->AssignedDepth, 100);
    EXPECT_EQ(UnitAt<Unit::CSonobuoy>(2)->Depth, 150);
}

TEST_F(UnitListKindsTest, TheFormIsTheDocumentsOwnNotTheOneInForce)
{
    const char* units = R"([{"IdNum": "V001", "TextTags": {}, "X": 500000, "Range": 500000,
                              "FutureWaypointArray": [{"X": 200000, "Speed": 8000}]}])";
    for (const bool integerFile : {true, false}) {
        // Each pass gives the program's flag and the document's flag opposite values, so a reader
        // that consulted the wrong one would scale wrongly in both passes.
        SCOPED_TRACE(integerFile ? "integer document" : "plain document");
        // The flag in force is the opposite: it must not reach this document.
        Game::IsIntegerFile = !integerFile;
        content.Units.clear();
        content.IsIntegerFile = integerFile;
        Objects({"V001"});

        ASSERT_TRUE(Read(units).IsWhole());

        const auto vehicle = UnitAt<Unit::CVehicle>(0);
        // For positions and ranges only: 500000 is expected as 5 or as 500000. The waypoint's
        // speed has its own divisor of 1000, so 8000 gives 8.
        const double scale = integerFile ? 100000 : 1;
        EXPECT_DOUBLE_EQ(vehicle->Location.x(), 500000 / scale);
        EXPECT_DOUBLE_EQ(vehicle->Range, 500000 / scale);
        ASSERT_EQ(vehicle->FutureWaypoints.size(), 1u);
        // The form has to reach the nested waypoints as well: 200000 gives 2 in the integer form.
        EXPECT_DOUBLE_EQ(vehicle->FutureWaypoints.front()->Location.x(), 200000 / scale);
        EXPECT_DOUBLE_EQ(vehicle->FutureWaypoints.front()->Speed, integerFile ? 8 : 8000);
    }
}

TEST_F(UnitListKindsTest, AWaypointDistanceOutsideTheThreeUnitsLeavesTheUnitsOwn)
{
    Objects({"S001", "S002", "S003"});
    // The values 3 and -1 lie just outside the range on either side. Such a value does not count
    // as a loss, so the reading is still whole.
    ASSERT_TRUE(Read(R"([{"IdNum": "S001", "TextTags": {}, "WpDistance": 1},
                         {"IdNum": "S002", "TextTags": {}, "WpDistance": 3},
                         {"IdNum": "S003", "TextTags": {}, "WpDistance": -1}])")
                    .IsWhole());
    // The valid 1 shows that the key is read at all; without it, the defaults below would prove
    // nothing.
    EXPECT_EQ(UnitAt<Unit::CSurfaceUnit>(0)->WaypointDistance, Unit::CMovableUnit::WaypointDistances::Yards);
    for (std::size_t i : {1u, 2u})
        EXPECT_EQ(UnitAt<Unit::CSurfaceUnit>(i)->WaypointDistance,
                  Unit::CMovableUnit::WaypointDistances::NauticalMiles);
}

} // namespace
