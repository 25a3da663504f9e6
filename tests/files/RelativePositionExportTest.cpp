// The relative-position export: its file name, its folder and the fields of its lines.
#include "FilesFixture.h"
#include "files/RelativePositionExport.h"

namespace {

using namespace Testing;
namespace RP = ExportData::RelativeUnitPositions;

// Gives the tests the export text as lines, so rows can be checked by index without writing a
// file.
class RelativePositions : public FilesTest {
protected:
    QStringList Lines(const Game::UnitPtr& from) const
    {
        // The text is built against all of UnitArray; skipping empty parts keeps the final line
        // break from counting as a row.
        return QString::fromUtf8(RP::ExportText(*from, Game::UnitArray)).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(RelativePositions, FileNameIsTheTrackNumberAndTheTurnClock)
{
    auto unit = AddUnit<Game::Unit::CSurfaceUnit>();
    unit->TrackNumber = 4321;
    EXPECT_EQ(RP::FileName(*unit, At("1985-03-05 09:30:00")), "TN4321_05-MAR-1985_0930-00.csv");
    EXPECT_EQ(RP::GetDate(At("1990-08-03 07:04:09")), "03-AUG-1990");
    // Hours and minutes run together and the seconds follow the dash, with leading zeros kept:
    // 07:04:09 gives 0704-09.
    EXPECT_EQ(RP::GetTime(At("1990-08-03 07:04:09")), "0704-09");
}

TEST_F(RelativePositions, LinesGiveBearingAndRangeFromTheSelectedUnit)
{
    auto from = AddUnit<Game::Unit::CSurfaceUnit>({"Blue", {0, 0}});
    auto east = AddUnit<Game::Unit::CAirUnit>({"Red", {10, 0}, "", "", 89.6, 450.25});
    east->Altitude = 1234.5;
    AddUnit<Game::Unit::CInstallation>({"Red", {-10, 0}});
    // Slightly west of north: atan(0.0698 / 10) is about 0.4 degrees, so the bearing is about
    // 359.6.
    auto north = AddUnit<Game::Unit::CSubsurfaceUnit>({"Red", {-0.0698, 10}});
    north->Depth = 99.5;
    AddUnit<Game::Unit::CSonobuoy>({"Blue", {0, -3}});

    const QStringList lines = Lines(from);
    // A header and four rows for five units: the selected unit gets none. The assertion stops the
    // test before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(0), "TN,X,Y,Course,Speed,Alt/Depth,Bearing,Range NMI,Range Yards,Range Meters");
    // Section 1 onward leaves out the track number. Course 89.6, speed 450.25 and altitude 1234.5
    // round to 90, 450 and 1235, unlike bearings.
    EXPECT_EQ(lines.at(1).section(u',', 1), "10,0,90,450,1235,90,10,20250,18520");
    EXPECT_EQ(lines.at(2).section(u',', 1), "-10,0,,,,269,10,20250,18520"); // due west is a hair under 270
    EXPECT_EQ(lines.at(3).section(u',', 5, 6), "100,359");                 // 359.6 is cut, not rounded
    EXPECT_EQ(lines.at(4).section(u',', 3, 5), ",,");                      // a sonobuoy's depth is not written
}

TEST_F(RelativePositions, PatternsRoundAndDropTrailingZeros)
{
    EXPECT_EQ(RP::Pattern(10.005, 2), "10.01");
    EXPECT_EQ(RP::Pattern(10.5, 2), "10.5");
    EXPECT_EQ(RP::Pattern(12.0, 2), "12");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(RP::Pattern(-0.001, 2), "0");
    // Halves round away from zero; rounding to even would give 2.
    EXPECT_EQ(RP::Pattern(2.5, 0), "3");
}

TEST_F(RelativePositions, ExportGoesToScenariosWithoutAGameFolder)
{
    auto from = AddUnit<Game::Unit::CSurfaceUnit>();
    Game::Status::SelectedUnit = from;
    Game::Status::CurrentTurnTime = At("1985-03-05 09:30:00");
    Game::File::GameFolder.clear();
    ASSERT_TRUE(RP::Export());
    const QString name = RP::FileName(*from, Game::Status::CurrentTurnTime);
    // The selected unit is the only one here, so the file holds just the header.
    EXPECT_EQ(Bytes(home.File("Scenarios/" + name)),
              "TN,X,Y,Course,Speed,Alt/Depth,Bearing,Range NMI,Range Yards,Range Meters\n");

    // With no unit selected the export returns false and logs its exception line.
    Game::Status::SelectedUnit.reset();
    EXPECT_FALSE(RP::Export());
    EXPECT_EQ(Logged(), QStringList{"Exception at ExportData.RelativeUnitPositions.Export"});
}

} // namespace
