// Both file forms of a waypoint: what is written, what reads back, the scaling and the failures.
#include "MovementFixture.h"

#include "movement/WayPointJson.h"
#include "JsonReading.h"

using namespace Game;
using Shell::Json::Value;

namespace {

// Writes a sample waypoint as a positional array and as an object with keys, reads each back and
// compares the fields. Coordinates are stored as whole numbers after multiplying by 100000, and
// speed, course and altitude after multiplying by 1000. The array reader undoes that scaling
// without being told to, while the object reader follows its argument or, when none is given, the
// global IsIntegerFile. Failures reach the caller as a null pointer or an empty item plus a log
// line, so the failure tests compare the log as well as the result.
class WayPointJsonTest : public Testing::MovementTest {
protected:
    void TearDown() override
    {
        // The flag is global: left on, it would make later tests that read the object form without
        // an argument divide their values.
        IsIntegerFile = false;
        MovementTest::TearDown();
    }

    static WayPoint::CWayPoint Sample()
    {
        WayPoint::CWayPoint point;
        point.Name = QStringLiteral("Point Ä");
        // Both coordinates need rounding: 12.345678 times 100000 is 1234567.8 and is stored as
        // 1234568, while -0.000019 becomes -1.9 and is stored as -2.
        point.Location = QPointF(12.345678, -0.000019);
        point.Speed = 1.001;
        // Stored as 359999.9 rounded, which is 360000. It has to read back as 360, since a course
        // wrapped to 0 would miss the tolerance below.
        point.Course = 359.9999;
        point.AltitudeDepth = 150.5;
        point.AssignedAltitudeDepth = 3000;
        point.Ascent = 900;
        point.Descent = 450;
        point.Number = 4;
        point.IsTurnTime = true;
        point.PositionTime = Testing::At("2024-05-06 13:14:15");
        return point;
    }

    // The tolerances are half a step of the stored whole number: 0.5e-5 where a step is 0.00001,
    // and 0.5e-3 where it is 0.001. The remaining fields are stored without scaling and must match
    // exactly.
    static void ExpectSameFields(const WayPoint::CWayPoint& read, const WayPoint::CWayPoint& written)
    {
        EXPECT_EQ(read.Name, written.Name);
        EXPECT_NEAR(read.Location.x(), written.Location.x(), 0.5e-5);
        EXPECT_NEAR(read.Location.y(), written.Location.y(), 0.5e-5);
        EXPECT_NEAR(read.Speed, written.Speed, 0.5e-3);
        EXPECT_NEAR(read.Course, written.Course, 0.5e-3);
        EXPECT_NEAR(read.AltitudeDepth, written.AltitudeDepth, 0.5e-3);
        EXPECT_EQ(read.AssignedAltitudeDepth, written.AssignedAltitudeDepth);
        EXPECT_EQ(read.Ascent, written.Ascent);
        EXPECT_EQ(read.Descent, written.Descent);
        EXPECT_EQ(read.Number, written.Number);
        EXPECT_EQ(read.IsTurnTime, written.IsTurnTime);
        EXPECT_EQ(read.PositionTime, written.PositionTime);
    }
};

TEST_F(WayPointJsonTest, PositionalFormIsTwelveValuesScaledAndRounded)
{
    const auto point = Sample();
    EXPECT_EQ(Shell::Json::Dump(WayPoint::SaveWaypoint(&point)),
              QByteArray(R"(["Point Ä",1234568,-2,1001,360000,150500,3000,900,450,4,true,"2024-05-06 13:14:15"])"));

    const auto read = WayPoint::LoadWaypoint(Testing::Read(WayPoint::SaveWaypoint(&point)));
    ASSERT_TRUE(read);
    ExpectSameFields(*read, point);
    EXPECT_DOUBLE_EQ(read->Speed, 1.001) << "rounded, so a load and a save never drift";
    EXPECT_DOUBLE_EQ(read->Location.y(), -0.00002);
    EXPECT_EQ(Shell::Json::Dump(WayPoint::SaveWaypoint(read)), Shell::Json::Dump(WayPoint::SaveWaypoint(&point)));
}

TEST_F(WayPointJsonTest, ObjectFormWritesItsKeysInOrderAndReadsBackWhileScaled)
{
    const auto point = Sample();
    const Value object = WayPoint::WaypointToJson(&point);
    EXPECT_EQ(Shell::Json::Dump(object),
              QByteArray(R"({"Name":"Point Ä","X":1234568,"Y":-2,"Speed":1001,"Course":360000,)"
                         R"("AltitudeDepth":150500,"AssignedAltDepth":3000,"Ascent":900,"Descent":450,"Number":4,)"
                         R"("IsTurnTime":true,"PositionTime":"2024-05-06 13:14:15"})"));

    // The true asks for the division by the scale without IsIntegerFile being set. Start() would
    // be used only if the object had no time, and this one has.
    const auto read = WayPoint::JsonToWaypoint(Testing::Read(object), true, Start());
    ASSERT_TRUE(read);
    ExpectSameFields(*read, point);
}

TEST_F(WayPointJsonTest, ObjectFormDividesOnlyWhileTheDocumentIsAnIntegerFile)
{
    // The same item is read under different settings: X is 25 when taken as it stands and 0.00025
    // when divided by 100000.
    const Value object = Value::parse(R"({"X":25,"Y":-50,"Speed":12000,"Course":90000,"AltitudeDepth":3})");
    const auto plain = WayPoint::JsonToWaypoint(Testing::Read(object));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Location, QPointF(25, -50));
    EXPECT_EQ(plain->Speed, 12000);

    IsIntegerFile = true;
    const auto scaled = WayPoint::JsonToWaypoint(Testing::Read(object));
    ASSERT_TRUE(scaled);
    EXPECT_DOUBLE_EQ(scaled->Location.x(), 0.00025);
    EXPECT_DOUBLE_EQ(scaled->Location.y(), -0.0005);
    EXPECT_DOUBLE_EQ(scaled->Speed, 12);
    EXPECT_DOUBLE_EQ(scaled->Course, 90);
    EXPECT_DOUBLE_EQ(scaled->AltitudeDepth, 0.003);
    // IsIntegerFile is still true at this point, so the explicit false has to win over it.
    EXPECT_EQ(WayPoint::JsonToWaypoint(Testing::Read(object), false, Start())->Location, QPointF(25, -50)) << "as the reader says";
    EXPECT_DOUBLE_EQ(WayPoint::JsonToWaypoint(Testing::Read(object), true, Start())->Location.x(), 0.00025);
}

TEST_F(WayPointJsonTest, AWaypointWithoutATime)
{
    auto point = Sample();
    point.PositionTime.reset();

    const Value array = WayPoint::SaveWaypoint(&point);
    // Values in the array are known only by their place, so a missing time still needs an entry to
    // keep the length at twelve. The object form can leave its key out.
    EXPECT_EQ(array.back(), "Nil");
    const auto positional = WayPoint::LoadWaypoint(Testing::Read(array));
    ASSERT_TRUE(positional) << "kept, not dropped";
    EXPECT_FALSE(positional->PositionTime.has_value());

    const Value object = WayPoint::WaypointToJson(&point);
    EXPECT_FALSE(object.contains("PositionTime"));
    // A missing time means different things in the two forms: the array gives a waypoint without
    // one, while the object takes the time passed by the caller, or Status::CurrentPositionTime
    // when the caller passes none.
    const auto named = WayPoint::JsonToWaypoint(Testing::Read(object), true, T(600));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->PositionTime, T(600)) << "the document's movement clock";
    Status::CurrentPositionTime = T(900);
    EXPECT_EQ(WayPoint::JsonToWaypoint(Testing::Read(object))->PositionTime, T(900)) << "on the user-interface thread: the clock";
}

TEST_F(WayPointJsonTest, AnEmptyObjectReadsAsTheDefaults)
{
    // No key is required and a missing one is not a failure, so nothing is logged. Number is the
    // one numeric field whose default is 1 and not 0.
    const auto read = WayPoint::JsonToWaypoint(Testing::Read(Value::object()), true, Start());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Name.isEmpty());
    EXPECT_EQ(read->Location, QPointF(0, 0));
    EXPECT_EQ(read->Course, 0);
    EXPECT_EQ(read->Speed, 0);
    EXPECT_EQ(read->AltitudeDepth, 0);
    EXPECT_EQ(read->Number, 1);
    EXPECT_EQ(read->Ascent, 0);
    EXPECT_EQ(read->Descent, 0);
    EXPECT_EQ(read->AssignedAltitudeDepth, 0);
    EXPECT_FALSE(read->IsTurnTime);
    EXPECT_EQ(read->PositionTime, Start());
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(WayPointJsonTest, AnItemThatFailsToReadIsDroppedWithOneLogLine)
{
    const struct {
        const char* json;
        // Selects the reader, LoadWaypoint when true and JsonToWaypoint when false, and with it
        // the log line to expect. A time that is present but unreadable, such as one in month 13,
        // drops the whole item and is not treated like a missing time.
        bool positional;
    } cases[] = {
        {R"({"X":100000,"PositionTime":""})", false},
        {R"({"X":100000,"PositionTime":"12:00 tomorrow"})", false},
        {R"({"X":"east"})", false},
        {R"([1, 2])", false},
        {R"(["A",1,2,3,4,5,6,7,8,9,true])", true},
        {R"(["A",1,2,3,4,5,6,7,8,9,true,"2024-13-01 00:00:00"])", true},
        {R"(["A",1,2,3,4,5,6,7,8,9,true,""])", true},
        {R"(["A","1",2,3,4,5,6,7,8,9,true,"Nil"])", true},
        {R"({"Name":"A"})", true},
        // Values the writer could not write back: a save of the scenario would fail for ever after.
        {R"({"X":1e300})", false},
        {R"({"Speed":-1e305})", false},
        {R"(["A",1e300,2,3,4,5,6,7,8,9,true,"Nil"])", true},
        {R"(["A",1,2,3,4,1e303,6,7,8,9,true,"Nil"])", true},
        // Values no field holds as they stand: 2^53 + 1 would be written back as 2^53, half a count as 1.
        {R"({"Y":9007199254740993})", false},
        {R"({"Number":0.5})", false},
        {R"(["A",1,2,9007199254740993,4,5,6,7,8,9,true,"Nil"])", true},
        {R"(["A",1,2,3,4,5,6,7,8,0.5,true,"Nil"])", true},
    };
    for (const auto& c : cases) {
        // The log keeps growing through the loop, so each case looks only at what was added after
        // this count. Comparing the complete remainder also catches a second line for the same
        // failure.
        const int before = int(Logged().size());
        const Value item = Value::parse(c.json);
        const auto read = c.positional ? WayPoint::LoadWaypoint(Testing::Read(item)) : WayPoint::JsonToWaypoint(Testing::Read(item), true, Start());
        EXPECT_EQ(read, nullptr) << c.json << ": never a waypoint at the origin due at the clock";
        const QStringList lines = Logged().mid(before);
        EXPECT_EQ(lines, QStringList{c.positional ? QStringLiteral("Exception at Game.WayPoint.LoadWaypoint")
                                                  : QStringLiteral("Exception at Game.WayPoint.JsonToWaypoint")})
            << c.json;
    }
}

// A failed write gives the empty container of its own form, an object or an array, and throws
// nothing at the caller.
TEST_F(WayPointJsonTest, WritersGiveAnEmptyItemForNoWaypointOrAValueThatCannotBeStored)
{
    EXPECT_EQ(WayPoint::WaypointToJson(WayPoint::WayPointPtr{}), Value::object());
    EXPECT_EQ(WayPoint::SaveWaypoint(WayPoint::WayPointPtr{}), Value::array());
    auto point = Sample();
    // Infinity times 100000 is still infinity, which no whole number can hold. The array is given
    // up as a whole, since leaving out one value would shift those after it.
    point.Location.setX(std::numeric_limits<double>::infinity());
    EXPECT_EQ(WayPoint::SaveWaypoint(&point), Value::array());
    EXPECT_EQ(Logged(), (QStringList{QStringLiteral("Exception at Game.WayPoint.WaypointToJson"),
                                     QStringLiteral("Exception at Game.WayPoint.SaveWaypoint"),
                                     QStringLiteral("Exception at Game.WayPoint.SaveWaypoint")}));
}

} // namespace
