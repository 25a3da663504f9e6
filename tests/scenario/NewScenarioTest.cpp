// A fresh referee scenario from the new-scenario dialog's fields: how each field is read and brought into range,
// what one press of OK installs, and the map it takes along.
#include "ModelFixture.h"
#include "SignalRecorder.h"

#include "maps/Map.h"
#include "maps/MapContent.h"
#include "maps/NewMap.h"
#include "model/UnitNumbers.h"
#include "scenario/NewScenario.h"
#include "shell/GameFolders.h"

using namespace Game;
using Testing::At;
namespace New = Game::NewScenario;

namespace {

// Takes the dialog's fields from typed text to an installed scenario. StartOfPlay turns the text
// into a valid time whatever was typed, and Create uses that time to replace the scenario in
// memory, along with the map chosen or none. The fixture adds nothing of its own; the tests read
// the results from the global state that Create writes.
class NewScenarioTest : public Testing::ModelTest {};

// Leaves the name empty; tests that need one set it afterwards.
New::Fields Typed(const char* year, const char* month, const char* day, const char* hour, const char* minute,
                  const char* second)
{
    return {QString::fromUtf8(year),   QString::fromUtf8(month),  QString::fromUtf8(day), QString::fromUtf8(hour),
            QString::fromUtf8(minute), QString::fromUtf8(second), QString()};
}

TEST_F(NewScenarioTest, TheProposalIsTodayOnTheHour)
{
    Shell::Clock::SetNowSource([] { return QDateTime(QDate(2024, 3, 3), QTime(9, 5, 40)); });
    // Minutes and seconds are dropped, so 9:05:40 proposes 9:00:00. The numbers are written
    // without leading zeros.
    const New::Fields proposal = New::Proposal();
    EXPECT_EQ(proposal.Year, QStringLiteral("2024"));
    EXPECT_EQ(proposal.Month, QStringLiteral("3"));
    EXPECT_EQ(proposal.Day, QStringLiteral("3"));
    EXPECT_EQ(proposal.Hour, QStringLiteral("9"));
    EXPECT_EQ(proposal.Minute, QStringLiteral("0"));
    EXPECT_EQ(proposal.Second, QStringLiteral("0"));
    EXPECT_TRUE(proposal.Name.isEmpty());
    EXPECT_EQ(New::StartOfPlay(proposal), At("2024-03-03 09:00:00")) << "the proposal passes every test";

    // Midnight must give "0" and not an empty field, which would be read as hour 12.
    Shell::Clock::SetNowSource([] { return QDateTime(QDate(2024, 3, 3), QTime(0, 15)); });
    EXPECT_EQ(New::Proposal().Hour, QStringLiteral("0"));
}

TEST_F(NewScenarioTest, EachFieldIsReadAsItsLeadingNumberAndReplacedOutsideItsRange)
{
    struct Case {
        New::Fields fields;
        const char* start;
    };
    // A field out of range or without a number gets its own replacement: year 1865, month 6, day
    // 15, hour 12, minute 30, second 0. Reading stops at the first character that does not belong
    // to a whole number, so "12.9" gives 12, "1e3" gives 1 and "0x10" gives 0. A year too long to
    // hold ends at 9998 instead of 1865. A day that its month lacks becomes the month's last: 29
    // February 2023 turns into the 28th, 30 February 2024 into the 29th.
    const Case cases[] = {
        {Typed("1944", "6", "6", "5", "30", "0"), "1944-06-06 05:30:00"},
        {Typed("1800", "0", "0", "24", "60", "60"), "1865-06-15 12:30:00"},
        {Typed("", "13", "32", "-1", "-1", "-1"), "1865-06-15 12:30:00"},
        {Typed("abc", "12", "31", "0", "59", "59"), "1865-12-31 00:59:59"},
        {Typed("3000", "1", "1", "12.9", "0", "0"), "3000-01-01 12:00:00"},
        {Typed("2000", "2", "7abc", "-0.5", " 7", "+8"), "2000-02-07 00:07:08"},
        {Typed("99999999999999999999999", "4", "31", "1e3", "0x10", ".9"), "9998-04-30 01:00:00"},
        {Typed("2023", "2", "29", "23", "0", "0"), "2023-02-28 23:00:00"},
        {Typed("2024", "2", "30", "23", "0", "0"), "2024-02-29 23:00:00"},
        {Typed("-2024", "9", "31", "12", "0", "0"), "1865-09-30 12:00:00"},
    };
    // The typed fields go into the message, since the cases have no names to tell a failing one
    // by.
    for (const Case& c : cases)
        EXPECT_EQ(New::StartOfPlay(c.fields), At(c.start))
            << c.fields.Year.toStdString() << "-" << c.fields.Month.toStdString() << "-"
            << c.fields.Day.toStdString() << " " << c.fields.Hour.toStdString();
}

TEST_F(NewScenarioTest, OkInstallsOneUnsavedRefereeScenarioWithOneTurnWhateverWasLeftBefore)
{
    // What a load that failed part-way could have left.
    TurnArray.resize(3);
    Testing::AddUnit<Unit::CSurfaceUnit>();
    Formations::FormationArray.push_back(std::make_shared<Formations::cFormation>());
    Status::IsRefereeMode = false;
    Testing::SignalRecorder recorder;

    New::Fields fields = Typed("1944", "6", "6", "5", "30", "0");
    fields.Name = QStringLiteral("Overlord");
    ASSERT_TRUE(New::Create(fields, std::nullopt));

    ASSERT_EQ(TurnArray.size(), 1u);
    EXPECT_EQ(TurnArray[0].TurnTime, At("1944-06-06 05:30:00"));
    EXPECT_EQ(TurnArray[0].TurnInterval, (DateInterval{3, 0}));
    EXPECT_EQ(TurnIndex, 0);
    EXPECT_EQ(Status::CurrentTurnTime, At("1944-06-06 05:30:00"));
    EXPECT_EQ(Status::CurrentPositionTime, At("1944-06-06 05:30:00"));
    // The turn interval is three minutes, so movement from 05:30 ends at 05:33.
    EXPECT_EQ(Status::MovementEndTime, At("1944-06-06 05:33:00"));
    EXPECT_EQ(Status::CurrentTurnInterval, (DateInterval{3, 0}));
    EXPECT_TRUE(UnitArray.empty());
    EXPECT_TRUE(Formations::FormationArray.empty());
    EXPECT_TRUE(Status::IsScenarioLoaded);
    EXPECT_TRUE(Status::IsRefereeMode);
    EXPECT_FALSE(Status::IsScenarioSaved);
    EXPECT_EQ(Status::Phase, Status::PlottingPhase);
    EXPECT_EQ(Status::ScenarioName, QStringLiteral("Overlord"));
    EXPECT_EQ(Map::TypeOfMap, Map::NoMap);
    EXPECT_FALSE(Status::UseNewMap);
    EXPECT_TRUE(File::MapFileName.isEmpty());
    EXPECT_EQ(Unit::LastId, 0);
    EXPECT_GE(Unit::CurrentTrackNumber, 1001);
    EXPECT_LE(Unit::CurrentTrackNumber, 7001);
    // Looks at the last signal alone, because clearing the old scenario may announce itself first.
    // Listeners must hear of the load once everything is in place.
    EXPECT_EQ(recorder.Names().last(), QStringLiteral("ScenarioLoaded"));
    EXPECT_TRUE(Logged().isEmpty());

    // An empty name is replaced by the default, but one made of spaces is kept as typed.
    for (const char* name : {"", "  "}) {
        fields.Name = QString::fromLatin1(name);
        EXPECT_EQ(New::ScenarioName(fields), fields.Name.isEmpty() ? QStringLiteral("New Scenario") : fields.Name);
    }
}

TEST_F(NewScenarioTest, TheChosenMapComesWithItsKindItsNameAndItsFolder)
{
    Map::OwnMapContent polygon;
    polygon.Kind = Map::PolygonMap;
    polygon.Cities.push_back(Map::CCity{QPointF(1, 1), QStringLiteral("Bergen"), QStringLiteral("AR")});
    polygon.Result.Loaded = true;
    // Empty fields are enough here, since each falls back to its replacement and Create still
    // succeeds.
    ASSERT_TRUE(New::Create({}, New::ChosenMap{QStringLiteral("Baltic.json"), QStringLiteral("/maps/own"), polygon}));
    EXPECT_EQ(Map::TypeOfMap, Map::PolygonMap);
    EXPECT_FALSE(Status::UseNewMap);
    EXPECT_EQ(Map::Cities.size(), 1u);
    EXPECT_EQ(File::MapFileName, QStringLiteral("Baltic.json"));
    EXPECT_EQ(File::MapFolder, QStringLiteral("/maps/own"));

    // The type of the content decides here: no Kind is set, yet the map becomes a layered one. The
    // three Create calls build on each other, so this one also shows that the city of the polygon
    // map is gone.
    NewMap::Content layered;
    layered.Result.Loaded = true;
    ASSERT_TRUE(New::Create({}, New::ChosenMap{QStringLiteral("North.map"), QStringLiteral("/maps/tool"), layered}));
    EXPECT_EQ(Map::TypeOfMap, Map::LayeredMap);
    EXPECT_TRUE(Status::UseNewMap) << "the layered map's picture is the one in use";
    EXPECT_TRUE(Map::Cities.empty()) << "nothing of the map before";
    EXPECT_EQ(File::MapFileName, QStringLiteral("North.map"));

    // Going without a map clears the kind and the picture flag, but the folder remains from the
    // call before.
    ASSERT_TRUE(New::Create({}, std::nullopt));
    EXPECT_EQ(Map::TypeOfMap, Map::NoMap);
    EXPECT_FALSE(Status::UseNewMap);
    EXPECT_EQ(File::MapFolder, QStringLiteral("/maps/tool")) << "the folder of the last map chosen stays";
}

} // namespace
