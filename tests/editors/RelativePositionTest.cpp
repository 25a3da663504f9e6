// Placing a unit from another in the core: the picker's units and their lines for the referee and for a player,
// the range in its three units, and the limits of a place.
#include "Builders.h"
#include "ModelFixture.h"
#include "SignalRecorder.h"
#include "editors/RelativePosition.h"
#include "model/RangeBearing.h"
#include "shell/NumberFormat.h"
#include "view/DisplaySettings.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::At;

QStringList Lines(const std::vector<Editors::ReferenceUnit>& units)
{
    // Keeps the order of the entries, so the tests below check the order of the picker as well as
    // its lines.
    QStringList lines;
    for (const Editors::ReferenceUnit& reference : units)
        lines << reference.line;
    return lines;
}

class RelativePositionTest : public Testing::ModelTest {
protected:
    std::shared_ptr<Unit::CSurfaceUnit> Ship(std::int64_t track, const char* name, const char* unitClass,
                                             std::int64_t number = 1, const char* side = "Red")
    {
        // The new unit is held by the scenario's unit list, so callers may set a time on the
        // returned pointer and drop it at once.
        auto ship = Testing::AddUnit<Unit::CSurfaceUnit>({.Side = side, .Name = name});
        ship->TrackNumber = track;
        ship->UnitClass = QString::fromLatin1(unitClass);
        ship->Number = number;
        return ship;
    }
};

TEST_F(RelativePositionTest, EntriesNameTheUnitByItsParts)
{
    // A missing part drops out together with its spacing. The count belongs to the class: it
    // appears from 2 upwards, and without a class it isn't shown at all, so "Alpha" with 4 and no
    // class is just "1234  Alpha". A count of 0 reads like 1.
    const struct {
        const char* name;
        const char* unitClass;
        std::int64_t number;
        const char* line;
    } cases[] = {
        {"Alpha", "Type 23", 1, "1234  Alpha  (Type 23)"},
        {"Alpha", "Type 23", 4, "1234  Alpha  (4x Type 23)"},
        {"", "Type 23", 4, "1234  (4x Type 23)"},
        {"Alpha", "", 4, "1234  Alpha"},
        {"", "", 1, "1234"},
        {"Alpha", "Type 23", 0, "1234  Alpha  (Type 23)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Unit::ShortUnitLine({1234, c.name, c.unitClass, c.number}), QString::fromLatin1(c.line));
    }
}

TEST_F(RelativePositionTest, TheRefereeIsOfferedEveryUnitNotDeletedButTheEditedOne)
{
    const auto edited = Ship(1001, "Edited", "");
    Ship(1002, "Alpha", "Type 23", 4);
    // This ship and the one deleted a second later pin the boundary: at 12:00:00 the first is
    // already gone and the second is still offered.
    Ship(1003, "Gone", "")->PositionTimeDeleted = At("2024-05-06 12:00:00");
    // A creation time still to come doesn't keep a unit from the referee, while the player's list
    // in the next test leaves such a unit out.
    Ship(1004, "Later", "")->PositionTimeCreated = At("2024-05-06 12:30:00");
    Ship(1005, "Going", "")->PositionTimeDeleted = At("2024-05-06 12:00:01");
    Ship(12345, "", "Long");

    const auto units = Editors::ReferenceUnits(edited);
    EXPECT_EQ(Lines(units), (QStringList{"1002  Alpha  (4x Type 23)", "1004  Later", "1005  Going", "12345  (Long)"}));
    // Index 1, because the edited ship was added first and holds index 0 of the unit list.
    EXPECT_EQ(units.front().unit, UnitArray[1]) << "each entry carries its unit";
}

TEST_F(RelativePositionTest, APlayerIsOfferedWhatTheMapShowsHisSide)
{
    // The player's view takes all three settings: the side played, the referee mode off and the
    // side whose picture is shown.
    Status::PlayerSide = QStringLiteral("Blue");
    Status::IsRefereeMode = false;
    Display::ShowSide = QStringLiteral("Blue");
    const auto edited = Ship(1001, "Own", "", 1, "Blue");
    Ship(1002, "Friend", "Type 45", 2, "Blue");
    Ship(1003, "Hidden", "Kirov", 1, "Red"); // no record: unseen
    const auto seen = Ship(1004, "Seen", "Slava", 3, "Red");
    // This record gives a side and a type but releases neither name nor class. The line is
    // therefore "1004  (Red Cruiser)", without "Seen", "Slava" or the count of 3.
    auto contact = std::make_shared<Perception::CPerception>(QStringLiteral("Blue"));
    contact->ShowAsSide = QStringLiteral("Red");
    contact->ShowAsType = QStringLiteral("Cruiser");
    seen->PerceptionArray.push_back(contact);
    const auto named = Ship(1005, "Named", "Udaloy", 1, "Red");
    // Here the name is released, so "Named" appears. The record sets no side to show, and the line
    // says "Unknown" although the unit is Red.
    auto record = std::make_shared<Perception::CPerception>(QStringLiteral("Blue"));
    record->ShowName = record->ShowClass = true;
    record->ShowAsType = QStringLiteral("Destroyer");
    named->PerceptionArray.push_back(record);
    // Reference points need no record in either case: the neutral one is offered and the one of
    // the other side is not.
    Testing::AddUnit<Unit::CReferencePoint>({.Side = "Neutral", .Name = "Datum"})->TrackNumber = 9001;
    Testing::AddUnit<Unit::CReferencePoint>({.Side = "Red", .Name = "Red datum"})->TrackNumber = 9002;
    // An own unit, yet left out of the list because its creation time hasn't come.
    Ship(1006, "Future", "", 1, "Blue")->PositionTimeCreated = At("2024-05-06 12:30:00");

    EXPECT_EQ(Lines(Editors::ReferenceUnits(edited)),
              (QStringList{"1002  Friend  (2x Type 45)", "1004  (Red Cruiser)", "1005  Named  (Unknown Destroyer)",
                           "9001  Datum"}))
        << "another side's unit named as its bearings name it";
}

TEST_F(RelativePositionTest, RangesInTheirUnits)
{
    const QLocale english(QLocale::English);
    // The limit applies to the range in nautical miles, after conversion: 2,000,000 metres are
    // about 1,080 miles and pass, while the same number typed as miles is refused. An empty text
    // is a range of 0.
    const struct {
        const char* text;
        Editors::RangeUnit unit;
        std::optional<double> miles;
    } cases[] = {
        {"1", Editors::RangeUnit::NauticalMiles, 1},
        {"", Editors::RangeUnit::Yards, 0},
        {"100", Editors::RangeUnit::Yards, 100 / 2025.37},
        {"1,000", Editors::RangeUnit::Metres, 1000 / 1852.0},
        {"-1", Editors::RangeUnit::NauticalMiles, std::nullopt},
        {"yards", Editors::RangeUnit::Yards, std::nullopt},
        {"2,000,000", Editors::RangeUnit::Metres, 2000000 / 1852.0},
        {"2,000,000", Editors::RangeUnit::NauticalMiles, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Editors::Typed typed = Editors::ReadDistance(QString::fromLatin1(c.text), c.unit, english);
        // An exact comparison, so the conversion has to give the very same double as the divisions
        // in the table.
        EXPECT_EQ(typed.value, c.miles);
    }
}

// A row's text as the panel shows a range in it.
QString Shown(double miles, Editors::RangeUnit unit)
{
    // Multiplies by the units in a mile, the reverse of what reading does. A range of 1.23456
    // miles is 2500.4408 yards and shows as "2,500.441".
    return Shell::FormatNumber(miles * Game::PerMile(std::int64_t(unit)),
                               QString::fromLatin1(Editors::PositionPanelPattern), QLocale(QLocale::English));
}

// The range rows hold the range the panel places by: a typing ending on a refused text puts back the range from
// before it, and the refusal gives the limit in the row's own unit.
TEST_F(RelativePositionTest, ARangeTypingEndingOnARefusedTextPutsBackTheRangeFromBeforeIt)
{
    const QLocale english(QLocale::English);
    // Each text is the whole content of the field after a keystroke. An accepted one moves the
    // range at once, a refused one leaves the last accepted range standing until the typing ends.
    // In the first row "123456" sets 123456, the next two texts exceed the limit and change
    // nothing, and ending there brings back the 5 from the start.
    const struct {
        Editors::RangeUnit unit;
        std::vector<const char*> texts;
        double typing; // nautical miles after the last text
        double ended;
        const char* refusal;
    } cases[] = {
        {Editors::RangeUnit::NauticalMiles, {"1", "12", "123", "1234", "12345", "123456", "1234567", "12345678"},
         123456, 5, "Type a number from 0 to 1,000,000 nmi."},
        {Editors::RangeUnit::NauticalMiles, {"1", "1e", "1e3", "1e30", "1e300"}, 1000, 5,
         "Type a number from 0 to 1,000,000 nmi."},
        {Editors::RangeUnit::Yards, {"4", "40", "40x"}, 40 / 2025.37, 5, "Type a number from 0 to 2,025,370,000 yards."},
        {Editors::RangeUnit::Metres, {"1", "1e10"}, 1 / 1852.0, 5, "Type a number from 0 to 1,852,000,000 meters."},
        {Editors::RangeUnit::Metres, {"1", "18", "185", "1852"}, 1, 1, ""},
        {Editors::RangeUnit::Yards, {"1", ""}, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Editors::RangeUnitText(c.unit)) + " ending on \"" + c.texts.back() + '"');
        double miles = 5;
        // The typing writes into this variable as it goes, so the variable must outlive it. The
        // shown text has to be made from the same range before the first keystroke, as it is what
        // later texts are compared with.
        Editors::RangeTyping typing(miles, c.unit, Shown(miles, c.unit), english);
        for (const char* text : c.texts)
            typing.Type(QString::fromLatin1(text));
        // Checked before the typing is finished, to tell the range while typing from the one that
        // remains afterwards.
        EXPECT_DOUBLE_EQ(miles, c.typing);
        typing.Finish();
        EXPECT_DOUBLE_EQ(miles, c.ended);
        // The refusal outlasts the end of the typing, so the message can still be shown once the
        // old range is back.
        EXPECT_EQ(typing.Refusal(), QString::fromLatin1(c.refusal));
    }
}

// The text a row showed when its typing began stands for the range held then, unrounded, however the typing went
// on the way; a text that only reads as the same range is taken as typed.
TEST_F(RelativePositionTest, TypingBackTheShownTextOfARowPutsBackTheRangeItShowed)
{
    const QLocale english(QLocale::English);
    // Has more decimals than any row shows, so a range read back from the shown text would differ
    // from it.
    const double held = 1.23456;
    // The match is on the text and not on the number. "1.235" is what the miles row showed and
    // gives back 1.23456, where reading it would give 1.235. "2,286.4050" equals the shown
    // "2,286.405" as a number but not as a text, so it is converted as typed.
    const struct {
        Editors::RangeUnit unit;
        std::vector<const char*> texts;
        double ended;
    } cases[] = {
        {Editors::RangeUnit::NauticalMiles, {"1.2", "1.23", "1.235"}, held},
        {Editors::RangeUnit::Yards, {"2", "2,500.44"}, 2500.44 / 2025.37},
        {Editors::RangeUnit::Yards, {"2", "", "2,500.441"}, held},
        {Editors::RangeUnit::Metres, {"2", "2x", "2,286.405"}, held},
        {Editors::RangeUnit::Metres, {"2,286.4050"}, 2286.405 / 1852},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Editors::RangeUnitText(c.unit)) + " ending on \"" + c.texts.back() + '"');
        double miles = held;
        Editors::RangeTyping typing(miles, c.unit, Shown(miles, c.unit), english);
        for (const char* text : c.texts)
            typing.Type(QString::fromLatin1(text));
        // The refusal follows the latest text: "2x" on the way was refused, but the accepted text
        // after it clears the message.
        EXPECT_EQ(typing.Refusal(), QString());
        typing.Finish();
        EXPECT_DOUBLE_EQ(miles, c.ended);
        // The comparison above allows a few units in the last place, which would let a round trip
        // through another unit pass. The held range has to come back bit for bit.
        if (c.ended == held) {
            EXPECT_EQ(miles, held) << "exactly";
        }
    }
}

TEST_F(RelativePositionTest, PositionLimits)
{
    // The limits themselves are allowed, and one coordinate beyond them is enough to refuse the
    // place.
    EXPECT_TRUE(Editors::IsWithinPositionLimits({-1000000, 1000000}));
    EXPECT_FALSE(Editors::IsWithinPositionLimits({0, 1000000.5}));
    EXPECT_FALSE(Editors::IsWithinPositionLimits({-1000000.5, 0}));
}

TEST_F(RelativePositionTest, AMoveOfAThousandthIsStored)
{
    const auto ship = Ship(1001, "Avon", "");
    ship->Location = QPointF(10, 20);
    // The location is written directly before this line, so neither that write nor its effect on
    // the flag counts in the checks below.
    Status::IsScenarioSaved = true;
    Testing::SignalRecorder recorder;
    EXPECT_FALSE(Editors::StoreLocation(ship, QPointF(10, 20)));
    EXPECT_TRUE(recorder.changes.empty());
    // The move is a billionth in one coordinate. A tolerance in the comparison that swallowed it
    // would drop the edit without any signal.
    EXPECT_TRUE(Editors::StoreLocation(ship, QPointF(10, 20.000000001)));
    EXPECT_EQ(recorder.Names(), QStringList{"UnitChanged"});
    EXPECT_FALSE(Status::IsScenarioSaved);
}

} // namespace
