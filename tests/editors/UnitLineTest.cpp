// The unit line that names a unit in the dialogs' pickers and in the stored units under control.
#include "ModelFixture.h"
#include "editors/UnitLine.h"

namespace {

// Builds one unit per table row, sets its track number, name, class and count, and compares the
// whole line, spaces included.
class UnitLineTest : public Testing::ModelTest {};

TEST_F(UnitLineTest, TrackNumberNameAndClassWithItsCount)
{
    struct Case {
        std::int64_t track;
        const char* name;
        const char* unitClass;
        std::int64_t number;
        const char* line;
    };
    // The count appears only above 1, so 1 and 0 look alike. An empty class drops the brackets and
    // the count with it, even for 3 units. An empty name still keeps its separators, which leaves
    // four spaces before the bracket.
    const Case cases[] = {
        {1234, "Alpha", "Frigate", 3, "1234  Alpha  (3x Frigate)"},
        {1234, "Alpha", "Frigate", 1, "1234  Alpha  (Frigate)"},
        {1234, "Alpha", "Frigate", 0, "1234  Alpha  (Frigate)"},
        {1234, "Alpha", "", 3, "1234  Alpha"},
        {1234, "", "Frigate", 2, "1234    (2x Frigate)"},
        {123456789, "Far Off", "", 1, "123456789  Far Off"},
        {7, "Seven", "Sloop", 12, "7  Seven  (12x Sloop)"},
    };
    for (const Case& c : cases) {
        auto unit = Testing::MakeUnit<Game::Unit::CSurfaceUnit>({.Name = QString::fromLatin1(c.name)});
        unit->TrackNumber = c.track;
        unit->UnitClass = QString::fromLatin1(c.unitClass);
        unit->Number = c.number;
        EXPECT_EQ(Game::Editors::UnitLine(*unit), QString::fromLatin1(c.line));
    }
}

} // namespace
