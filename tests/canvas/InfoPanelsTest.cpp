// The SCENARIO INFO and SELECTED UNIT panels line by line: the clocks and the phase, and each unit kind's true
// and perceived views, showing the side shown only what its record in force lets it know.
#include "ModelFixture.h"
#include "canvas/InfoPanels.h"
#include "model/Perception.h"
#include "view/DisplaySettings.h"

namespace {

using namespace Testing;
using namespace Game::Unit;
using Game::Display::UnitLines;

// Sets up units and status values in the shared model, then compares the text that GameInfo,
// SelectedUnitInfo and UnitLines return with expected lists, so both the wording and the order of
// lines are fixed. SetUp marks a scenario as loaded once the base fixture is ready, and the tests
// then write the clocks, ShowSide and unit fields directly. SeenBy adds perception records whose
// time span is measured from CurrentPositionTime, so a test that needs another clock must set it
// before the call. With ShowSide untouched a unit gives its true view; with a side set, another
// side's unit depends on those records.
class InfoPanelsTest : public ModelTest {
protected:
    void SetUp() override
    {
        // The flag follows the base set-up so that nothing done there to the shared status can
        // undo it.
        ModelTest::SetUp();
        Game::Status::IsScenarioLoaded = true;
    }

    // A record of the side shown, in force over [from, to) seconds around the movement clock.
    static Game::Perception::PerceptionPtr SeenBy(CUnit& unit, const char* side, int from = -60, int to = 60)
    {
        auto record = std::make_shared<Game::Perception::CPerception>(QString::fromLatin1(side));
        // Both ends are fixed from the clock as it stands at the call: the defaults span 60
        // seconds before to 60 seconds after it, and moving the clock later does not move the
        // record.
        record->PositionTimeStart = Game::Status::CurrentPositionTime.AddSeconds(from);
        record->PositionTimeEnd = Game::Status::CurrentPositionTime.AddSeconds(to);
        // A text that no real unit type has, so a line reading "Type: Seen Type" proves that the
        // type came from the record.
        record->ShowAsType = QStringLiteral("Seen Type");
        // The unit and the caller hold the same record, so a test can switch a Show flag
        // afterwards and the next UnitLines call reflects it. Records stay in the order of the
        // calls, which decides between two that are in force together.
        unit.PerceptionArray.push_back(record);
        return record;
    }
};

TEST_F(InfoPanelsTest, NoScenarioShowsBareFrames)
{
    // Without a scenario even the headings are empty, whereas a loaded scenario with nothing
    // selected keeps a heading and one line.
    Game::Status::IsScenarioLoaded = false;
    EXPECT_TRUE(Game::Display::GameInfo().Heading.isEmpty());
    EXPECT_TRUE(Game::Display::GameInfo().Lines.isEmpty());
    EXPECT_TRUE(Game::Display::SelectedUnitInfo().Heading.isEmpty());
}

TEST_F(InfoPanelsTest, ScenarioInfoShowsTheClocksIntervalAndPhase)
{
    // The clocks are set 90 seconds apart so that a mix-up of turn time and position time would
    // show in the lines.
    Game::Status::CurrentTurnTime = At("1942-03-02 09:05:03");
    Game::Status::CurrentPositionTime = At("1942-03-02 09:06:33");
    Game::Status::Phase = Game::Status::MovementPhase;
    const auto info = Game::Display::GameInfo();
    EXPECT_EQ(info.Heading, QStringLiteral("SCENARIO INFO"));
    // The interval has not been set at this point, so 03:00 is the value the test starts with.
    EXPECT_EQ(info.Lines, (QStringList{"Date: 1942-03-02", "Turn Time: 09:05:03", "Turn Interval: 03:00",
                                       "Position Time: 09:06:33", "Movement Phase"}));

    // The pairs are minutes and seconds. Each part is padded to two digits, as {7, 5} gives 07:05,
    // and minutes are not carried into hours, as {480, 0} gives 480:00.
    const struct {
        Game::DateInterval interval;
        const char* text;
    } intervals[] = {{{0, 45}, "Turn Interval: 00:45"}, {{480, 0}, "Turn Interval: 480:00"}, {{7, 5}, "Turn Interval: 07:05"}};
    for (const auto& c : intervals) {
        Game::Status::CurrentTurnInterval = c.interval;
        EXPECT_EQ(Game::Display::GameInfo().Lines.at(2), QString::fromLatin1(c.text));
    }

    // Past midnight the date is the movement clock's; an unknown phase draws no line.
    Game::Status::CurrentTurnTime = At("1942-03-02 23:59:00");
    // The turn clock is still on 2 March here, so a date of 3 March can only come from this one.
    Game::Status::CurrentPositionTime = At("1942-03-03 00:01:00");
    Game::Status::Phase = 7;
    const auto later = Game::Display::GameInfo();
    EXPECT_EQ(later.Lines.at(0), QStringLiteral("Date: 1942-03-03"));
    EXPECT_EQ(later.Lines.at(1), QStringLiteral("Turn Time: 23:59:00"));
    // The four lines are the date, the two clocks and the interval.
    EXPECT_EQ(later.Lines.size(), 4);
}

TEST_F(InfoPanelsTest, NoSelectedUnit)
{
    const auto info = Game::Display::SelectedUnitInfo();
    EXPECT_EQ(info.Heading, QStringLiteral("SELECTED UNIT"));
    EXPECT_EQ(info.Lines, QStringList{"No selected unit"});
}

TEST_F(InfoPanelsTest, TrueViewOfEveryKind)
{
    auto air = AddUnit<CAirUnit>({.Side = "Red", .At = {1.5, -2.25}, .Type = "Fighter", .Name = "Hawk",
                                  .Course = 5, .Speed = 1234.5});
    air->TrackNumber = 42;
    air->UnitClass = QStringLiteral("F-4");
    // A count above one goes before the class, giving "2x F-4".
    air->Number = 2;
    air->Altitude = 10500;
    // In the true view -1 stands for a value not known, and the line reads "Range: Unknown". The
    // submarine below checks the same for course, speed and depth.
    air->Range = -1;
    auto sub = AddUnit<CSubsurfaceUnit>({.Side = "Blue", .Name = "Nautilus", .Course = -1, .Speed = -1});
    sub->TrackNumber = 7;
    sub->Depth = -1;
    sub->Range = 300;
    auto land = AddUnit<CLandFormation>({.Side = "Blue", .Name = "1st Div"});
    land->TrackNumber = 8;
    land->UnitClass = QStringLiteral("Armour");
    auto buoy = AddUnit<CSonobuoy>({.Side = "Neutral", .Name = "B1"});
    buoy->TrackNumber = 9;
    buoy->Depth = 1500;
    auto point = AddUnit<CReferencePoint>({.Side = "Blue", .Name = "Datum"});
    point->TrackNumber = 10;

    // Course is padded to three digits, so 5 becomes 005, and large numbers are grouped. An air
    // unit's name is labelled Callsign, where the other kinds have Name.
    EXPECT_EQ(UnitLines(air), (QStringList{"TN 42", "Side: Red", "Class: 2x F-4", "Callsign: Hawk", "Type: Fighter",
                                           "X: 1.5", "Y: -2.25", "Course: 005 deg", "Speed: 1,234.5 kts",
                                           "Altitude: 10,500 m", "Range: Unknown"}));
    // An unset class still keeps its line, which then ends after the colon and a space.
    EXPECT_EQ(UnitLines(sub), (QStringList{"TN 7", "Side: Blue", "Class: ", "Name: Nautilus", "Type: Subsurface",
                                           "X: 0.0", "Y: 0.0", "Course: Unknown", "Speed: Unknown",
                                           "Depth: Unknown", "Range: 300 nmi"}));
    // A land formation never shows its class.
    EXPECT_EQ(UnitLines(land), (QStringList{"TN 8", "Side: Blue", "Name: 1st Div", "Type: Formation", "X: 0.0",
                                            "Y: 0.0", "Course: 000 deg", "Speed: 0 kts", "Range: Unknown"}));
    EXPECT_EQ(UnitLines(buoy), (QStringList{"TN 9", "Side: Neutral", "Name: B1", "Type: Sonobuoy", "X: 0.0",
                                            "Y: 0.0", "Depth: 1,500 m"}));
    EXPECT_EQ(UnitLines(point),
              (QStringList{"TN 10", "Side: Blue", "Name: Datum", "Type: Reference Point", "X: 0.0", "Y: 0.0"}));
    // For these kinds just the number of lines is checked, on units built with default values.
    EXPECT_EQ(UnitLines(AddUnit<CVehicle>()).size(), 10);
    EXPECT_EQ(UnitLines(AddUnit<CSurfaceUnit>()).size(), 10);
    EXPECT_EQ(UnitLines(AddUnit<CInstallation>()).size(), 6);
}

TEST_F(InfoPanelsTest, ASideShownSeesAnotherSidesUnitOnlyThroughItsRecordInForce)
{
    Game::Display::ShowSide = QStringLiteral("Blue");
    // A unit of the side shown needs no record: it has the same ten lines as a vehicle in the true
    // view.
    auto own = AddUnit<CVehicle>({.Side = "Blue"});
    EXPECT_EQ(UnitLines(own).size(), 10);

    auto red = AddUnit<CSurfaceUnit>({.Side = "Red", .At = {3, 4}, .Name = "Secret", .Course = -1, .Speed = 12});
    red->TrackNumber = 5;
    red->UnitClass = QStringLiteral("Kirov");
    red->Number = 3;
    EXPECT_TRUE(UnitLines(red).isEmpty()) << "no record";
    SeenBy(*red, "Red");
    // This record starts one second after the clock, and the next one ends exactly at the clock.
    // Neither is in force, because the end of the span is not part of it.
    SeenBy(*red, "Blue", 1, 60);
    SeenBy(*red, "Blue", -60, 0);
    EXPECT_TRUE(UnitLines(red).isEmpty()) << "only another side's record, and Blue's not yet or no longer in force";

    auto record = SeenBy(*red, "Blue", 0, 60);
    record->ShowAsSide = QStringLiteral("Red");
    auto later = SeenBy(*red, "Blue");
    // Were this second record used, the class line would read "3x Kirov"; "3x Unknown" shows that
    // the earlier record decides. The count is shown even while the class is hidden.
    later->ShowClass = true;
    EXPECT_EQ(UnitLines(red), (QStringList{"TN 5", "Side: Red", "Class: 3x Unknown", "Type: Seen Type", "X: 3.0",
                                           "Y: 4.0", "Course: Unknown", "Speed: Unknown"}))
        << "the first record in force is used; its start counts";
    record->ShowAsSide = QStringLiteral("Hostile");
    EXPECT_EQ(UnitLines(red).at(1), QStringLiteral("Side: Unknown")) << "a side of no known name, as the map draws it";
    record->ShowCourseSpeed = true;
    // With a count of one the prefix disappears, leaving "Class: Unknown".
    red->Number = 1;
    EXPECT_EQ(UnitLines(red).mid(2), (QStringList{"Class: Unknown", "Type: Seen Type", "X: 3.0", "Y: 4.0",
                                                  "Course: -001 deg", "Speed: 12 kts"}))
        << "a shown course of -1 is printed as it is";
}

TEST_F(InfoPanelsTest, PerceivedViewsOfTheOtherKinds)
{
    Game::Display::ShowSide = QStringLiteral("Red");
    auto air = AddUnit<CAirUnit>({.Side = "Blue", .Name = "Hawk"});
    air->Altitude = 1234567;
    // Only the altitude is released, so course, speed and class must still read Unknown.
    SeenBy(*air, "Red")->ShowAltitude = true;
    EXPECT_EQ(UnitLines(air), (QStringList{"TN " + QString::number(air->TrackNumber), "Side: Unknown", "Class: Unknown",
                                           "Type: Seen Type", "X: 0.0", "Y: 0.0", "Course: Unknown",
                                           "Speed: Unknown", "Altitude: 1,234,567 m"}));

    auto buoy = AddUnit<CSonobuoy>({.Side = "Neutral"});
    // A released depth of -1 is printed as a number, unlike the true view, which turns it into
    // Unknown.
    buoy->Depth = -1;
    SeenBy(*buoy, "Red")->ShowDepth = true;
    EXPECT_EQ(UnitLines(buoy).mid(1), (QStringList{"Side: Unknown", "Type: Seen Type", "X: 0.0", "Y: 0.0",
                                                   "Depth: -1 m"}));

    auto site = AddUnit<CInstallation>({.Side = "Blue", .Name = "Radar"});
    auto siteRecord = SeenBy(*site, "Red");
    EXPECT_EQ(UnitLines(site).at(2), QStringLiteral("Name: Unknown"));
    siteRecord->ShowName = true;
    EXPECT_EQ(UnitLines(site).at(2), QStringLiteral("Name: Radar"));

    auto land = AddUnit<CLandFormation>({.Side = "Blue", .Name = "1st Div"});
    SeenBy(*land, "Red")->ShowName = true;
    EXPECT_EQ(UnitLines(land), (QStringList{"TN " + QString::number(land->TrackNumber), "Side: Unknown",
                                            "Type: Seen Type", "X: 0.0", "Y: 0.0", "Course: Unknown",
                                            "Speed: Unknown"}))
        << "no perceived view but the installation's has a name line";

    // A reference point has no perceived view; a neutral one is every side's, as on the map.
    auto blueDatum = AddUnit<CReferencePoint>({.Side = "Blue"});
    // The default span puts this record in force, so the empty result is due to the kind of unit
    // and not to timing.
    SeenBy(*blueDatum, "Red");
    EXPECT_TRUE(UnitLines(blueDatum).isEmpty());
    EXPECT_EQ(UnitLines(AddUnit<CReferencePoint>({.Side = "Neutral"})).size(), 6);
}

TEST_F(InfoPanelsTest, NumbersFollowTheLocale)
{
    // Replaces the process-wide default locale, which the panel's number formatting follows
    // without being passed one.
    QLocale::setDefault(QLocale(QLocale::German));
    auto buoy = AddUnit<CSonobuoy>({.Side = "Blue", .At = {1.25, 0}});
    buoy->Depth = 1500;
    const QStringList lines = UnitLines(buoy);
    EXPECT_EQ(lines.at(4), QStringLiteral("X: 1,25"));
    EXPECT_EQ(lines.at(6), QStringLiteral("Depth: 1.500 m"));
    // The track number is an identifier, so it is printed without grouping: 12345, not 12.345.
    buoy->TrackNumber = 12345;
    EXPECT_EQ(UnitLines(buoy).at(0), QStringLiteral("TN 12345"));
}

} // namespace
