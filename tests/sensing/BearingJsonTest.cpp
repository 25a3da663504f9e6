/*
 * Writes passive bearings to JSON, reads them back and recomputes their direction, with attention
 * to records that are incomplete. A bearing stores its emitter as an IdNum, which the reader looks
 * up among the current units, while the observer is handed in by the caller. Missing times come
 * from the game clock. An element that cannot be read gives a blank bearing and a log line,
 * whereas one with an unknown emitter is kept but stays out of force and is not written.
 */
#include "SensingFixture.h"
#include "sensing/BearingJson.h"
#include "JsonReading.h"

namespace PB = Game::PassiveBearings;
using Shell::Json::Value;

namespace {

using Testing::At;

class BearingJson : public Testing::SensingTest {
protected:
    // The lookup by IdNum is built from UnitArray at this call, so an emitter has to exist before
    // the element naming it is read.
    PB::BearingPtr Read(const Value& element, const Game::Unit::UnitPtr& observer)
    {
        return PB::JsonToBearing(Testing::Read(element), observer, PB::UnitsById(Game::UnitArray), clock);
    }
};

TEST_F(BearingJson, WritesTheNineKeysInOrderAndReadsThemBack)
{
    auto observer = Unit("Blue");
    auto emitter = Unit("Red", {3, 4}, "S042");
    auto bearing = HoldBearing(observer, emitter, "Sonar", "Hostile", 15, 60);
    bearing->Bearing = 36;
    bearing->Label = "Screw noise";
    bearing->PositionTimeStart = At("2023-02-08 14:05:00");
    bearing->PositionTimeEnd = At("2024-02-08 14:05:09");

    // The writer returns an optional because a bearing without an emitter has nothing to store
    // under that key.
    const std::optional<Value> object = PB::BearingToJson(bearing);
    ASSERT_TRUE(object);
    // The keys stand in alphabetical order, so the end time comes before the start time.
    EXPECT_EQ(Shell::Json::Dump(*object),
              R"({"BeamLength":60,"BeamWidth":15,"Bearing":36,"Emitter":"S042","Label":"Screw noise",)"
              R"("PositionTimeEnd":"2024-02-08 14:05:09","PositionTimeStart":"2023-02-08 14:05:00",)"
              R"("ShowAsSide":"Hostile","Type":"Sonar"})");

    const PB::BearingPtr read = Read(*object, observer);
    // The element does not name its observer; this one comes from the argument, while the emitter
    // was found through S042.
    EXPECT_EQ(read->Observer.lock(), observer);
    EXPECT_EQ(read->Emitter.lock(), emitter);
    EXPECT_EQ(read->BeamLength, 60);
    EXPECT_EQ(read->BeamWidth, 15);
    EXPECT_EQ(read->Bearing, 36);
    EXPECT_EQ(read->Label, "Screw noise");
    EXPECT_EQ(read->PositionTimeStart, bearing->PositionTimeStart);
    EXPECT_EQ(read->PositionTimeEnd, bearing->PositionTimeEnd);
    EXPECT_EQ(read->ShowAsSide, "Hostile");
    EXPECT_EQ(read->Type, "Sonar");
    EXPECT_TRUE(NewLog().isEmpty());
}

// Missing time stamps come from the game clock, never from the computer's (which the fixture sets elsewhere).
TEST_F(BearingJson, MissingKeysTakeTheDefaultsAndTheGameClock)
{
    Shell::Clock::SetNowSource([] { return QDateTime(QDate(2031, 1, 1), QTime(9, 0)); });
    auto observer = Unit("Blue");
    auto emitter = Unit("Red", {}, "A007");
    const PB::BearingPtr read = Read(Value::parse(R"({"Emitter":"A007","Type":"ES"})"), observer);
    EXPECT_EQ(read->BeamLength, 100);
    EXPECT_EQ(read->BeamWidth, 20);
    EXPECT_EQ(read->Bearing, 0);
    // A missing label takes the bearing's type, here ES.
    EXPECT_EQ(read->Label, "ES");
    EXPECT_EQ(read->ShowAsSide, "");
    EXPECT_EQ(read->PositionTimeStart, clock);
    EXPECT_EQ(read->PositionTimeEnd, At("2025-05-06 12:00:00"));
    // A bearing that starts exactly at the clock is already in force.
    EXPECT_TRUE(read->IsInForce(clock));
}

TEST_F(BearingJson, NumbersAreNeverScaledAndRoundToWholeValues)
{
    // The flag is on during the read to show that bearings ignore it: 120000 stays 120000. It is
    // global, so it is put back before the checks.
    Game::IsIntegerFile = true;
    auto observer = Unit("Blue");
    Unit("Red", {}, "A007");
    const PB::BearingPtr read =
        Read(Value::parse(R"({"Emitter":"A007","BeamLength":120000,"BeamWidth":19.6,"Bearing":44.4})"), observer);
    Game::IsIntegerFile = false;
    EXPECT_EQ(read->BeamLength, 120000);
    // Rounding goes to the nearest whole number, so 19.6 gives 20 and 44.4 gives 44. CalcBearing
    // differs in cutting down.
    EXPECT_EQ(read->BeamWidth, 20);
    EXPECT_EQ(read->Bearing, 44);
}

// An element whose emitter is no unit is kept (nothing is lost) but never in force, and says so once: not again
// when it is painted or when a move recomputes it every second; and it is not written back.
TEST_F(BearingJson, BearingWithoutEmitterIsKeptLoggedOnceAndNotWritten)
{
    auto observer = Unit("Blue", {}, "S001");
    for (const char* element : {"{}", R"({"Emitter":"S999","Type":"ES","Bearing":12})"}) {
        SCOPED_TRACE(element);
        logStart = Testing::LogSize();
        const PB::BearingPtr read = Read(Value::parse(element), observer);
        ASSERT_NE(read, nullptr);
        // The type falls back to ES even for an element with no keys, which sets this record apart
        // from the blank one an unreadable element gives.
        EXPECT_EQ(read->Type, "ES");
        EXPECT_TRUE(read->Emitter.expired());
        EXPECT_FALSE(read->IsInForce(clock));
        EXPECT_EQ(NewLog().size(), 1);
        // The line names the observer, the one unit known here, so that the faulty element can be
        // found.
        EXPECT_TRUE(NewLog().front().contains("S001"));

        const std::int64_t before = read->Bearing;
        for (int second = 0; second < 5; ++second)
            read->CalcBearing();
        EXPECT_EQ(read->Bearing, before);
        EXPECT_FALSE(PB::BearingToJson(read).has_value());
        // The count is taken again after five recomputations, a check of force and a write, none
        // of which may add a line.
        EXPECT_EQ(NewLog().size(), 1);
    }
}

TEST_F(BearingJson, TheArrayWriterLeavesOutOnlyWhatCannotBeWritten)
{
    auto observer = Unit("Blue");
    auto emitter = Unit("Red", {}, "S002");
    auto first = HoldBearing(observer, emitter);
    // This record has no emitter and is left out without a log line, while the null pointer in the
    // same array is logged.
    auto orphan = std::make_shared<PB::CBearing>();
    orphan->Type = "ES";
    auto last = HoldBearing(observer, emitter, "Sonar");
    const Value array = PB::BearingsToJson({first, orphan, nullptr, last});
    // Two of the four records remain, in their original order, and no empty object marks the
    // places of the others.
    ASSERT_EQ(array.size(), 2u);
    EXPECT_EQ(array[0]["Type"], "ES");
    EXPECT_EQ(array[1]["Type"], "Sonar");
    EXPECT_EQ(NewLog(), QStringList{"Exception at Game.PassiveBearings.BearingToJson"}); // the null record
}

TEST_F(BearingJson, UnreadableElementGivesBlankBearingAndOneLogLine)
{
    auto observer = Unit("Blue");
    Unit("Red", {}, "S002");
    // The emitter is valid in the first two elements, yet a time that is empty or no date still
    // spoils the whole element. A number as emitter does the same, and so does an element that is
    // no object.
    for (const char* element : {R"({"Emitter":"S002","PositionTimeStart":""})",
                                R"({"Emitter":"S002","PositionTimeEnd":"tomorrow"})", R"({"Emitter":7})",
                                R"([1,2])", R"("S002")"}) {
        SCOPED_TRACE(element);
        logStart = Testing::LogSize();
        const PB::BearingPtr read = Read(Value::parse(element), observer);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->Type.isEmpty());
        // The observer was passed in correctly but is missing too, so nothing of the attempted
        // read is left in the result.
        EXPECT_TRUE(read->Observer.expired());
        EXPECT_FALSE(read->PositionTimeStart.has_value());
        EXPECT_FALSE(read->IsInForce(clock));
        EXPECT_EQ(NewLog(), QStringList{"Exception at Game.PassiveBearings.JsonToBearing"});
    }
}

TEST_F(BearingJson, TwoUnitsWithOneIdentityNameTheEarlierOne)
{
    auto observer = Unit("Blue");
    auto earlier = Unit("Red", {}, "S005");
    Unit("Red", {}, "S005");
    // The array is searched in order of creation as far as this shows: the second S005 does not
    // displace the first.
    EXPECT_EQ(Read(Value::parse(R"({"Emitter":"S005"})"), observer)->Emitter.lock(), earlier);
}

// The direction from observer to emitter, cut down to a whole degree. The program's shortened degree factor puts
// south-west a hair below 225.
TEST_F(BearingJson, CalcBearingTakesTheWholeDegreeAtOrBelow)
{
    auto observer = Unit("Blue", {0, 0});
    auto emitter = Unit("Red");
    auto bearing = HoldBearing(observer, emitter);
    // Degrees run clockwise from north, with x to the east and y to the north, so {1, 0} is 90 and
    // {0, -5} is 180. For {-0.01, 1} the direction is about 359.4 and is cut to 359. An emitter on
    // top of its observer gives 0.
    const struct {
        QPointF at;
        std::int64_t expected;
    } cases[] = {{{1, 0}, 90}, {{1, 1}, 45}, {{0, -5}, 180}, {{-0.01, 1}, 359}, {{0, 0}, 0}, {{-1, -1}, 224}};
    for (const auto& c : cases) {
        emitter->Location = c.at;
        // No direction is -1, so a call that left the bearing alone would fail, even in the case
        // that expects 0.
        bearing->Bearing = -1;
        bearing->CalcBearing();
        EXPECT_EQ(bearing->Bearing, c.expected) << c.at.x() << "," << c.at.y();
    }
}

// A position that is no number leaves the bearing as it was and is logged once for a run of seconds.
TEST_F(BearingJson, CalcBearingOnANonNumberLogsOncePerRunOfSeconds)
{
    auto observer = Unit("Blue");
    auto emitter = Unit("Red", {std::nan(""), 1});
    auto bearing = HoldBearing(observer, emitter);
    bearing->Bearing = 77;
    // EndPass closes one second's pass. The failure comes back in each of the three passes, so it
    // counts as one continuing run and is logged the first time only.
    for (int second = 0; second < 3; ++second) {
        bearing->CalcBearing();
        Shell::TickFailures().EndPass();
    }
    EXPECT_EQ(bearing->Bearing, 77);
    EXPECT_EQ(NewLog(), QStringList{"Exception at Game.PassiveBearings.CBearing.CalcBearing"});
}

} // namespace
