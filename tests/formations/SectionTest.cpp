// The "Formations" section: written and read back exactly, integer forms rounded, bad entries left out.
#include "FormationsFixture.h"

#include "formations/FormationsSection.h"
#include "JsonReading.h"

using namespace Game;
using namespace Formations;
using Shell::Json::Value;

namespace {

// Writes formations to JSON and reads them back, through WriteFormations and ReadFormations
// directly and through SaveFormations and LoadFormations, which work on the shared formation list
// and the log. The first tests fix the exact text and the round trip, the next ones the rounding
// and the defaults. The rest cover how members are bound to units by identity, how a bad entry is
// dropped while its neighbours are kept, and what an empty or unusable section gives.
class FormationsSection : public Testing::FormationsTest {
protected:
    static Value Parse(const char* text) { return Value::parse(text); }
    // Formations are returned and not added to FormationArray. Units are looked up in UnitArray,
    // so they must exist before the call, and T() stands in as the clock for missing times.
    std::vector<FormationPtr> Read(const Value& section) { return ReadFormations(Testing::Read(section), UnitArray, T()); }
    std::vector<FormationPtr> Read(const char* text) { return Read(Parse(text)); }
};

TEST_F(FormationsSection, WritesEveryRecordAndReadsItBack)
{
    auto centre = Ship<Unit::CSurfaceUnit>({0, 0});
    auto escort = Ship<Unit::CAirUnit>({0, 0});
    // With the clock at 12:00:00, the window from -60 to 30 is written as 11:59:00 to 12:00:30;
    // members and stations without explicit times run from 11:50:00 to 13:00:00.
    auto f = Formation(FormationTypes::Column,
                       {Member(centre, {Centre()}),
                        Member(escort, {Station(45, 2.5), Station(90.125, 0.004, false, 60, 120)}, -60, 30)});
    f->Name = QStringLiteral("TF 77");
    // In thousandths this is 359999.9, which rounds to 360000. It is not wrapped to 0, and reads
    // back as 360.
    f->Course = 359.9999;
    f->Speed = 12;
    f->Distance = Distances::Yards;
    // In steps of 0.00001 X is -123456.78 and becomes -123457, while Y is -0.4 and becomes a plain
    // 0 without a sign.
    f->Location = QPointF(-1.2345678, -0.000004);
    // A formation without a location or members must also be written and read without failing.
    Formation(FormationTypes::RelativeToCourse, {})->Location.reset();

    const Value section = WriteFormations(FormationArray, T());
    ASSERT_EQ(section.size(), 2u);
    const Value& written = section.at(0);
    // The text is compared byte for byte, so the order of the keys is fixed here as well as their
    // values.
    EXPECT_EQ(Shell::Json::Dump(written),
              QByteArray(R"({"Type":"Column","Course":360000,"Distance":"yards","X":-123457,"Y":0,"Name":"TF 77",)"
                         R"("Speed":12,"Created":"2024-05-06 11:50:00","Deleted":"2024-05-06 13:00:00","Members":[)"
                         R"({"Added":"2024-05-06 11:50:00","Removed":"2024-05-06 13:00:00","Unit":"S001","Positions":)"
                         R"([["2024-05-06 11:50:00","2024-05-06 13:00:00",true,0,0]]},)"
                         R"({"Added":"2024-05-06 11:59:00","Removed":"2024-05-06 12:00:30","Unit":"A002","Positions":)"
                         R"([["2024-05-06 11:50:00","2024-05-06 13:00:00",false,45000,2500],)"
                         R"(["2024-05-06 12:01:00","2024-05-06 12:02:00",false,90125,4]]}]})"));
    EXPECT_EQ(Shell::Json::Dump(section.at(1).at("Members")), QByteArray("[]"));

    const auto read = Read(section);
    ASSERT_EQ(read.size(), 2u);
    const auto& back = *read[0];
    EXPECT_EQ(back.Name, QStringLiteral("TF 77"));
    EXPECT_EQ(back.FormationType, FormationTypes::Column);
    EXPECT_EQ(back.Distance, Distances::Yards);
    EXPECT_DOUBLE_EQ(back.Course, 360.0);
    EXPECT_EQ(back.Speed, 12);
    // Five decimals survive the file, so the value comes back as -1.23457 and not as the original
    // -1.2345678.
    EXPECT_DOUBLE_EQ(back.Location->x(), -1.23457);
    EXPECT_EQ(back.PositionTimeDeleted, f->PositionTimeDeleted);
    EXPECT_EQ(back.CenterMember, nullptr);
    ASSERT_EQ(back.Members.size(), 2u);
    EXPECT_EQ(back.Members[1]->Unit.lock(), escort);
    EXPECT_EQ(back.Members[1]->PositionTimeRemoved, T(30));
    ASSERT_EQ(back.Members[1]->Positions.size(), 2u);
    EXPECT_DOUBLE_EQ(back.Members[1]->Positions[1]->Bearing, 90.125);
    EXPECT_DOUBLE_EQ(back.Members[1]->Positions[1]->Distance, 0.004);
    EXPECT_TRUE(back.Members[0]->Positions[0]->IsCenterPosition);
    // Read again and written again, nothing drifts.
    EXPECT_EQ(Shell::Json::Dump(WriteFormations(read, T())), Shell::Json::Dump(section));
}

// The centre's motion at the founding is written only where the formation knows it, so a formation read without it
// is written back as it was read.
TEST_F(FormationsSection, TheMotionAtTheFoundingIsKeptWhereItIsKnown)
{
    auto centre = Ship<Unit::CSurfaceUnit>({0, 0});
    auto known = Formation(FormationTypes::RelativeToCourse, {Member(centre, {Centre()})});
    // Only the first formation gets a motion; the second is left without one to show that the keys
    // are then absent.
    known->MotionCreated = cFormation::Motion{45.5, 12};
    Formation(FormationTypes::RelativeToCourse, {});

    const Value section = WriteFormations(FormationArray, T());
    ASSERT_EQ(section.size(), 2u);
    // The course is stored in thousandths, 45.5 as 45500, while the speed is stored as it is.
    EXPECT_EQ(section.at(0).at("CreatedCourse"), 45500);
    EXPECT_EQ(section.at(0).at("CreatedSpeed"), 12);
    EXPECT_FALSE(section.at(1).contains("CreatedCourse"));
    EXPECT_FALSE(section.at(1).contains("CreatedSpeed"));

    const auto read = Read(section);
    ASSERT_EQ(read.size(), 2u);
    ASSERT_TRUE(read[0]->MotionCreated.has_value());
    EXPECT_DOUBLE_EQ(read[0]->MotionCreated->Course, 45.5);
    EXPECT_EQ(read[0]->MotionCreated->Speed, 12);
    // Missing keys must stay unknown: a motion of course 0 and speed 0 would be a different
    // statement and would be written out next time.
    EXPECT_FALSE(read[1]->MotionCreated.has_value());
    EXPECT_EQ(Shell::Json::Dump(WriteFormations(read, T())), Shell::Json::Dump(section));
}

TEST_F(FormationsSection, IntegerFormsAreRoundedNotCut)
{
    struct Case {
        double value;
        double scale;
        std::int64_t written;
    };
    // A course of -0.0005 is -0.5 in thousandths and goes to -1, so halves move away from zero.
    // 1.001 has no exact binary form, so cutting its product with 1000 could give 1000 instead of
    // 1001.
    const Case cases[] = {
        {1.001, 1000, 1001}, {-1.2345678, 100000, -123457}, {0.0000049, 100000, 0},
        {359.9999, 1000, 360000}, {45, 1000, 45000}, {-0.0005, 1000, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The written value is taken from element 0, which must be this case's formation and not
        // an earlier one.
        ClearFormations();
        auto f = Formation(FormationTypes::RelativeToCompass, {});
        // The scale also picks the field: 1000 tests the course, the other scale the X of the
        // location.
        if (c.scale == 1000)
            f->Course = c.value;
        else
            f->Location = QPointF(c.value, 0);
        const Value written = WriteFormations(FormationArray, T()).at(0);
        EXPECT_EQ(Shell::Json::ToInt(Testing::Read(written.at(c.scale == 1000 ? "Course" : "X"))), c.written);
    }
    auto f = Formation(FormationTypes::RelativeToCompass, {});
    // Infinity has no integer form. One such value makes the whole save give nothing, though
    // another formation in the list could be written.
    f->Course = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SaveFormations(), std::nullopt);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Formations.SaveFormations")});
}

TEST_F(FormationsSection, MissingKeysTakeTheirDefaults)
{
    // Type and distance are matched without regard to case, while the unknown "Wedge" and
    // "furlongs" fall back to defaults. A null time counts as missing, 1 counts as true, and an
    // empty object serves as an empty member list.
    const auto read = Read(R"([{"Type":"column","Distance":"METERS","Members":[
        {"Unit":"s001","Positions":[[null,null,1,45000.6,1000]]}]},
        {"Type":"Wedge","Distance":"furlongs","Members":{}}])");
    ASSERT_EQ(read.size(), 2u);
    const auto& f = *read[0];
    EXPECT_EQ(f.FormationType, FormationTypes::Column);
    EXPECT_EQ(f.Distance, Distances::Meters);
    EXPECT_EQ(f.Name, QStringLiteral("No Name"));
    EXPECT_EQ(f.Speed, 0);
    EXPECT_EQ(f.Location, QPointF(0, 0));
    EXPECT_EQ(f.PositionTimeCreated, T()) << "the game clock, not the computer's date";
    EXPECT_EQ(f.PositionTimeDeleted, OpenEnd) << "a live formation does not run out after a year";
    const auto& member = *f.Members.at(0);
    EXPECT_EQ(member.PositionTimeAdded, T());
    // Members and stations end one year after the clock by default, unlike the formation itself,
    // which stays open.
    EXPECT_EQ(member.PositionTimeRemoved, T().AddYears(1));
    // No unit exists in this test, so the link is empty, but the identity is kept in the spelling
    // it was read in.
    EXPECT_EQ(member.Unit.lock(), nullptr);
    EXPECT_EQ(member.UnitIdNum, QStringLiteral("s001"));
    const auto& station = *member.Positions.at(0);
    EXPECT_EQ(station.PositionTimeStart, T());
    EXPECT_EQ(station.PositionTimeStop, T().AddYears(1));
    EXPECT_TRUE(station.IsCenterPosition);
    // The fraction in 45000.6 is kept on reading, although writing would round it to 45001.
    EXPECT_DOUBLE_EQ(station.Bearing, 45.0006);
    EXPECT_EQ(read[1]->FormationType, FormationTypes::RelativeToCompass);
    EXPECT_EQ(read[1]->Distance, Distances::Nmi);
    EXPECT_TRUE(read[1]->Members.empty());
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(FormationsSection, MembersFindTheirUnitsByIdentity)
{
    auto first = Ship<Unit::CSurfaceUnit>({0, 0});
    auto twin = Ship<Unit::CSurfaceUnit>({0, 0});
    // Both ships now match the same identity when case is ignored, so only their order in the list
    // can decide between them.
    twin->IdNum = first->IdNum.toLower(); // the first unit listed wins
    auto sub = Ship<Unit::CSubsurfaceUnit>({0, 0});
    const auto read = Read(Parse(QStringLiteral(R"([{"Members":[
        {"Unit":"%1","Positions":[]},{"Unit":"%2","Positions":[]},{"Unit":"X999","Positions":[]}]}])")
                                     .arg(first->IdNum.toLower(), sub->IdNum)
                                     .toUtf8()
                                     .constData()));
    ASSERT_EQ(read.at(0)->Members.size(), 3u);
    EXPECT_EQ(read[0]->Members[0]->Unit.lock(), first);
    EXPECT_EQ(read[0]->Members[1]->Unit.lock(), sub);
    // An identity that matches no unit is not a reading error: the member stays, with an empty
    // link.
    EXPECT_EQ(read[0]->Members[2]->Unit.lock(), nullptr);
    // The identity that matched nothing is written back as it was read.
    EXPECT_EQ(WriteFormations(read, T()).at(0).at("Members").at(2).at("Unit"), "X999");
}

TEST_F(FormationsSection, BadEntriesAreLeftOutAndTheReadingGoesOn)
{
    auto ship = Ship<Unit::CSurfaceUnit>({0, 0}); // S001: a member without "Unit" is never bound to it
    // In A, the members fail for no unit, a station with four values instead of five, and an
    // unreadable date. After it, B has no member list, 7 is no object, C has a day that April
    // lacks, and E and F hold coordinates outside what is accepted.
    const auto read = Read(R"([
        {"Name":"A","Members":[{"Positions":[]},
                               {"Unit":"S001","Positions":[["2024-05-06 12:00:00","2024-05-06 13:00:00",true,0]]},
                               {"Unit":"S001","Added":"31 April","Positions":[]},
                               {"Unit":"S001","Positions":[]}]},
        {"Name":"B"},
        7,
        {"Name":"C","Created":"2024-04-31 10:00:00","Members":[]},
        {"Name":"E","X":1e300,"Members":[]},
        {"Name":"F","Y":9007199254740993,"Members":[]},
        {"Name":"D","Members":[]}])");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->Name, QStringLiteral("A"));
    ASSERT_EQ(read[0]->Members.size(), 1u);
    EXPECT_EQ(read[0]->Members[0]->Unit.lock(), ship);
    EXPECT_EQ(read[1]->Name, QStringLiteral("D"));
    // Each entry left out: where it failed, then which it was.
    QStringList expected;
    // Each skipped entry leaves two log lines, the place of the failure and then the entry itself,
    // so eight skips give sixteen lines.
    const auto skipped = [&](const QString& line) {
        expected << QStringLiteral("Exception at Formations.LoadFormations") << line;
    };
    // Counting starts at 1, and A's members are reported before the elements after A because
    // entries are read in file order.
    for (int member : {1, 2, 3})
        skipped(QStringLiteral("Member %1 of formation \"A\" in the scenario file could not be read and is skipped.")
                    .arg(member));
    for (int element : {2, 3, 4, 5, 6})
        skipped(QStringLiteral("Element %1 of \"Formations\" in the scenario file could not be read and is skipped.")
                    .arg(element));
    EXPECT_EQ(Logged(), expected);
}

TEST_F(FormationsSection, TheSectionItself)
{
    EXPECT_TRUE(Read("[]").empty());
    EXPECT_TRUE(Read("{}").empty());
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_TRUE(Read("null").empty());
    // The log still holds a single line, so the empty array and the empty object were accepted
    // silently and only null failed.
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Formations.LoadFormations")});

    // Loading appends behind the formations already there; saving an empty list gives an empty array.
    EXPECT_EQ(SaveFormations(), Value::array());
    auto kept = Formation(FormationTypes::Column, {});
    LoadFormations(Shell::Json::Parse(R"([{"Name":"New","Members":[]}])"));
    ASSERT_EQ(FormationArray.size(), 2u);
    // The same object must still stand first, so loading neither replaces nor reorders what was
    // there.
    EXPECT_EQ(FormationArray[0], kept);
    EXPECT_EQ(FormationArray[1]->Name, QStringLiteral("New"));
}

} // namespace
