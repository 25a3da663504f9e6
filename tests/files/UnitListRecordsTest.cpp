// The records an entry attaches to its unit: waypoints of both forms, perceptions, text tags, arcs and bearings,
// and what two entries of one unit, or two units of one identity, make of them.
#include "UnitListFixture.h"

#include <QStringList>

using namespace Game;
using Shell::Json::Value;
using Testing::At;

namespace {

// Hands unit-list entries to the reader and checks which records end up on the units. A test first
// makes bare units with Objects, since an entry is matched by its identity to a unit already
// there, then passes a JSON list to Read, and last looks at content.Units by position and at the
// losses reported. A bad record costs its entry that record alone, while a second entry for a unit
// is lost whole.
QStringList Names(const std::vector<WayPoint::WayPointPtr>& points)
{
    QStringList names;
    for (const auto& point : points)
        names << point->Name;
    return names;
}

// Two waypoints in the object form and three in the positional form, under both lists' keys.
Value BothForms(const char* idNum)
{
    // An object waypoint may hold a name alone; a positional one has its full row of twelve
    // values, as a row cut short is refused. TextTags stands here, though empty, because a ship's
    // entry without it fails.
    Value entry = Value::parse(R"({
        "TextTags": {},
        "PastWaypointArray": [{"Name": "o1"}, {"Name": "o2"}],
        "FutureWaypointArray": [{"Name": "o1"}, {"Name": "o2"}],
        "PastWaypointArray1": [["p1", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"],
                               ["p2", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"],
                               ["p3", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"]],
        "FutureWaypointArray1": [["p1", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"],
                                 ["p2", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"],
                                 ["p3", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"]]
    })");
    entry["IdNum"] = idNum;
    return entry;
}

class UnitListRecordsTest : public Testing::UnitListTest {};

TEST_F(UnitListRecordsTest, BothWaypointFormsFillTheSameListsInEachKindsOrder)
{
    Objects({"A001", "S002", "U003", "L004", "V005"});
    Value units = Value::array();
    for (const char* idNum : {"A001", "S002", "U003", "L004", "V005"})
        units.push_back(BothForms(idNum));

    ASSERT_TRUE(Read(units).IsWhole());

    const QStringList objectFirst{"o1", "o2", "p1", "p2", "p3"};
    for (std::size_t i = 0; i < content.Units.size(); ++i) {
        const auto unit = UnitAt<Unit::CMovableUnit>(i);
        SCOPED_TRACE(unit->IdNum.toStdString());
        EXPECT_EQ(Names(unit->PastWaypoints), objectFirst);
        // For a vehicle the positional list of future waypoints comes in ahead of the object list,
        // giving p1, p2, p3, o1, o2. Its past waypoints keep the common order.
        if (unit->GetKind() == Unit::Kind::Vehicle)
            EXPECT_EQ(Names(unit->FutureWaypoints), (QStringList{"p1", "p2", "p3", "o1", "o2"}));
        else
            EXPECT_EQ(Names(unit->FutureWaypoints), objectFirst);
    }
}

TEST_F(UnitListRecordsTest, PositionalWaypointsAreAlwaysScaledAndANilTimeIsKept)
{
    // With the flag off, positional numbers are still divided, so the scale belongs to the form of
    // the waypoint and not to this flag.
    content.IsIntegerFile = false;
    Objects({"U001"});
    // Positions are stored times 100,000, and speed, course and depth times 1,000: 1500000 gives
    // 15, -250000 gives -2.5 and 45500 gives 45.5. The assigned depth 50 and the rates 360 and 180
    // are taken as they stand.
    const auto reading = Read(R"([{"IdNum": "U001", "TextTags": {}, "FutureWaypointArray1": [
        ["Station", 1500000, -250000, 12500, 90000, 45500, 50, 360, 180, 2, true, "1982-05-04 14:30:00"],
        ["Patrol", 100000, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"]]}])");

    ASSERT_TRUE(reading.IsWhole());
    const auto& route = UnitAt<Unit::CSubsurfaceUnit>(0)->FutureWaypoints;
    ASSERT_EQ(route.size(), 2u);
    const auto& station = *route.at(0);
    EXPECT_EQ(station.Location, QPointF(15, -2.5));
    EXPECT_DOUBLE_EQ(station.Speed, 12.5);
    EXPECT_DOUBLE_EQ(station.Course, 90);
    EXPECT_DOUBLE_EQ(station.AltitudeDepth, 45.5);
    EXPECT_EQ(station.AssignedAltitudeDepth, 50);
    EXPECT_EQ(station.Ascent, 360);
    EXPECT_EQ(station.Descent, 180);
    EXPECT_EQ(station.Number, 2);
    EXPECT_TRUE(station.IsTurnTime);
    EXPECT_EQ(station.PositionTime, At("1982-05-04 14:30:00"));
    EXPECT_EQ(route.at(1)->Name, "Patrol");
    EXPECT_FALSE(route.at(1)->PositionTime.has_value()) << "a waypoint without a time stays without one";
}

TEST_F(UnitListRecordsTest, AnObjectWaypointWithoutATimeStandsAtTheDocumentsClock)
{
    // The two clocks must differ, or the check of the first waypoint could not tell which of them
    // filled the missing time.
    ASSERT_NE(Status::CurrentPositionTime, DocumentClock());
    Objects({"L001"});
    ASSERT_TRUE(Read(R"([{"IdNum": "L001", "TextTags": {}, "PastWaypointArray": [
        {"Name": "Start"}, {"Name": "Ford", "PositionTime": "1982-05-04 13:00:00"}]}])")
                    .IsWhole());
    const auto& track = UnitAt<Unit::CLandFormation>(0)->PastWaypoints;
    ASSERT_EQ(track.size(), 2u);
    EXPECT_EQ(track.at(0)->PositionTime, DocumentClock());
    EXPECT_EQ(track.at(1)->PositionTime, At("1982-05-04 13:00:00"));
}

TEST_F(UnitListRecordsTest, AWaypointThatCannotBeReadIsLeftOutAndReported)
{
    Objects({"S001"});
    // The second row ends after three values and the third has month 13 and hour 25. Good rows
    // stand on both sides, to show that reading goes on after a failure and keeps the order.
    const auto reading = Read(R"([{"IdNum": "S001", "TextTags": {}, "FutureWaypointArray1": [
        ["First", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"],
        ["Short", 0, 0],
        ["Third", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "1982-13-45 25:00:00"],
        ["Last", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"]]}])");

    EXPECT_EQ(Names(UnitAt<Unit::CSurfaceUnit>(0)->FutureWaypoints), (QStringList{"First", "Last"}));
    EXPECT_EQ(reading.EntriesRead, 1u);
    EXPECT_FALSE(reading.IsWhole());
    ASSERT_EQ(reading.Losses.size(), 2u);
    EXPECT_EQ(reading.Losses.at(0).Kind, File::Referee::UnitListLoss::What::Element);
    // Index counts from zero and the text from one, so the row at index 1 is item 2 for the user.
    EXPECT_EQ(reading.Losses.at(0).Text(),
              "Unit S001: item 2 of FutureWaypointArray1 could not be read and was left out.");
    EXPECT_EQ(reading.Losses.at(1).Index, 2u);
}

TEST_F(UnitListRecordsTest, PerceptionsTakeTheDocumentsClockForAMissingStart)
{
    Objects({"I001"});
    // An absent start and an unreadable one are treated apart: the first record is given a time,
    // the second is dropped.
    const auto reading = Read(R"([{"IdNum": "I001", "TextTags": {}, "PerceptionArray": [
        {"SeenBySide": "Red", "ShowAsSide": "Hostile", "PositionTimeEnd": "1982-06-01 00:00:00"},
        {"SeenBySide": "Blue", "PositionTimeStart": "not a time"},
        {"SeenBySide": "Blue", "PositionTimeStart": "1982-05-01 00:00:00", "PositionTimeEnd": "1982-06-01 00:00:00"}
    ]}])");

    const auto& records = UnitAt(0)->PerceptionArray;
    ASSERT_EQ(records.size(), 2u) << "the record that failed is left out";
    EXPECT_EQ(records.at(0)->SeenBySide, "Red");
    EXPECT_EQ(records.at(0)->ShowAsSide, "Hostile");
    EXPECT_EQ(records.at(0)->PositionTimeStart, DocumentClock());
    // The file's third record moves up to place 1 once the second is dropped. The loss below also
    // says 1, but there it is the place in the file's array.
    EXPECT_EQ(records.at(1)->PositionTimeStart, At("1982-05-01 00:00:00"));
    ASSERT_EQ(reading.Losses.size(), 1u);
    EXPECT_EQ(reading.Losses.front().Key, "PerceptionArray");
    EXPECT_EQ(reading.Losses.front().Index, 1u);
}

TEST_F(UnitListRecordsTest, AnAircraftsArcsAreReadHiddenFromASidesDocumentOnly)
{
    // The aircraft has no TextTags and is still read whole; the ship carries them because for a
    // ship their lack fails the entry.
    const char* units = R"([
        {"IdNum": "A001", "SensorArray": [{"IsFilled": true, "IsVisible": true}],
         "WeaponArray": [{"IsFilled": true, "IsVisible": true}]},
        {"IdNum": "S002", "TextTags": {}, "SensorArray": [{"IsFilled": true, "IsVisible": true}]}])";
    for (const char* side : {"Referee", "Blue"}) {
        SCOPED_TRACE(side);
        content.Units.clear();
        content.PlayerSide = QString::fromLatin1(side);
        Objects({"A001", "S002"});

        ASSERT_TRUE(Read(units).IsWhole());

        // Both flags are true in the entry, so a false one on the aircraft under Blue comes from
        // the reader.
        const bool shown = content.IsReferee();
        for (const auto& arc : {UnitAt(0)->SensorArray.at(0), UnitAt(0)->WeaponArray.at(0)}) {
            EXPECT_EQ(arc->IsFilled, shown);
            EXPECT_EQ(arc->IsVisible, shown);
        }
        EXPECT_TRUE(UnitAt(1)->SensorArray.at(0)->IsFilled && UnitAt(1)->SensorArray.at(0)->IsVisible);
    }
}

TEST_F(UnitListRecordsTest, BearingsAreHeldByTheirUnitOnEmittersAnywhereInTheList)
{
    // The emitter's identity is borne twice: the first unit of it is the emitter.
    Objects({"S001", "U002", "U002"});
    // The bearing names U002 before that unit's entry has been met, so the emitter has to be found
    // among the document's units, not among entries already read.
    const auto reading = Read(R"([
        {"IdNum": "S001", "TextTags": {}, "BearingArray": [
            {"Emitter": "U002", "Type": "Sonar", "Label": "Hydrophone", "BeamWidth": 10,
             "PositionTimeStart": "1982-05-04 13:00:00", "PositionTimeEnd": "1982-05-04 15:00:00"}]},
        {"IdNum": "U002", "TextTags": {}}])");

    // Three units and two entries still make a whole reading: a unit without an entry is no loss.
    ASSERT_TRUE(reading.IsWhole());
    const auto& bearings = UnitAt(0)->BearingArray;
    ASSERT_EQ(bearings.size(), 1u);
    // Pointers are compared because an identity would not tell places 1 and 2 apart, both being
    // U002. The lock is needed since a bearing refers to its units without keeping them alive.
    EXPECT_EQ(bearings.front()->Observer.lock(), content.Units.at(0));
    EXPECT_EQ(bearings.front()->Emitter.lock(), content.Units.at(1));
    EXPECT_EQ(bearings.front()->Type, "Sonar");
    EXPECT_EQ(bearings.front()->BeamWidth, 10);
    EXPECT_EQ(bearings.front()->PositionTimeStart, At("1982-05-04 13:00:00"));
    // The entry of the doubled identity fills the first unit; the second keeps what "Objects" gave it.
    EXPECT_EQ(UnitAt(1)->Side, "Unknown");
    // An entry without a Side sets Unknown, so Neutral shows that no entry reached this unit.
    EXPECT_EQ(UnitAt(2)->Side, "Neutral");
}

TEST_F(UnitListRecordsTest, ASecondEntryOfOneUnitAddsNothingToTheFirst)
{
    Objects({"A001"});
    const auto reading = Read(R"([
        {"IdNum": "A001", "Name": "Sea Harrier", "Side": "Blue", "Altitude": 3000000,
         "TextTags": {"TagCallsign": true, "AdditionalText": "first"},
         "PerceptionArray": [{"SeenBySide": "Red"}], "FutureWaypointArray1": [
            ["one", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"]]},
        {"IdNum": "A001", "Name": "Harrier GR3",
         "PerceptionArray": [{"SeenBySide": "Blue"}], "FutureWaypointArray1": [
            ["two", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, "Nil"]]}])");

    EXPECT_FALSE(reading.IsWhole());
    EXPECT_EQ(reading.EntriesRead, 1u);
    const auto air = UnitAt<Unit::CAirUnit>(0);
    EXPECT_EQ(air->Name, "Sea Harrier");
    EXPECT_EQ(air->Side, "Blue");
    // 3000000 in the entry is 3000 times 1,000. The second entry has no Altitude, and must not put
    // a default in its place.
    EXPECT_DOUBLE_EQ(air->Altitude, 3000);
    EXPECT_EQ(air->TextTags.AdditionalText, "first");
    ASSERT_EQ(air->PerceptionArray.size(), 1u);
    EXPECT_EQ(air->PerceptionArray.at(0)->SeenBySide, "Red");
    EXPECT_EQ(Names(air->FutureWaypoints), QStringList{"one"});
}

} // namespace
