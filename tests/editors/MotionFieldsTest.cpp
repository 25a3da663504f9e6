// The range, altitude and depth fields in the core: each kind's pattern, what every shown text reads back as, the
// empty field and -1, refusals, and an edit only when the value changes.
#include "Builders.h"
#include "ModelFixture.h"
#include "SignalRecorder.h"
#include "editors/MotionFields.h"
#include "shell/Failure.h"

#include <gtest/gtest.h>

namespace {

using Editors::MotionField;
using Game::Unit::Kind;

class MotionFieldsTest : public Testing::ModelTest {
protected:
    // Runs after a failed assertion too, so a test that stopped halfway through its languages
    // still hands the old default locale on to the next test.
    void TearDown() override
    {
        QLocale::setDefault(locale_);
        Testing::ModelTest::TearDown();
    }

    Game::UnitPtr Make(Kind kind, double value, MotionField field)
    {
        // The value goes in through the row's own setter for the kind, so one helper serves every
        // field and kind without naming the members behind them.
        Game::UnitPtr unit = Game::Unit::MakeUnit(kind);
        Editors::MotionValueOf(Editors::MotionFieldRowOf(field), kind).set(*unit, value);
        return unit;
    }

private:
    // A default-constructed QLocale copies the default of that moment. The test framework builds a
    // new fixture object before each test body, so this is the locale from before the test changed
    // it.
    QLocale locale_;
};

TEST_F(MotionFieldsTest, EachPatternShowsAndReadsBackTheValueShown)
{
    // The value read back is that of the text and not the one stored: an altitude of 12345.6 shows
    // as "12,346" and reads as 12346, and a depth of 1234.123456 keeps four decimals. A range of
    // -1 shows as an empty field, which reads as -1 again.
    const struct {
        MotionField field;
        Kind kind;
        double value;
        QLocale::Language language;
        const char* shown;
        double readBack;
    } cases[] = {
        {MotionField::Range, Kind::Surface, -1, QLocale::English, "", -1},
        {MotionField::Range, Kind::Air, 12.34, QLocale::English, "12.3", 12.3},
        {MotionField::Range, Kind::Vehicle, 12.34, QLocale::German, "12,3", 12.3},
        {MotionField::Range, Kind::LandFormation, 1234.56, QLocale::English, "1234.6", 1234.6},
        {MotionField::Range, Kind::Subsurface, 0, QLocale::German, "0", 0},
        {MotionField::Altitude, Kind::Air, 12345.6, QLocale::English, "12,346", 12346},
        {MotionField::Altitude, Kind::Air, 12345.6, QLocale::German, "12.346", 12346},
        {MotionField::Altitude, Kind::Air, -300, QLocale::English, "-300", -300},
        {MotionField::Depth, Kind::Subsurface, 35.25, QLocale::English, "35.25", 35.25},
        {MotionField::Depth, Kind::Subsurface, 35.25, QLocale::German, "35,25", 35.25},
        {MotionField::Depth, Kind::Subsurface, 1234.123456, QLocale::German, "1234,1235", 1234.1235},
        {MotionField::Depth, Kind::Sonobuoy, 150, QLocale::German, "150", 150},
        {MotionField::Depth, Kind::Sonobuoy, 12000, QLocale::English, "12000", 12000},
    };
    for (const auto& c : cases) {
        // Showing and reading take no locale argument and follow the default, so it has to be set
        // before either is called.
        QLocale::setDefault(QLocale(c.language));
        SCOPED_TRACE(std::string(Editors::MotionFieldRowOf(c.field).className) + " " + std::to_string(c.value) +
                     " in " + QLocale().name().toStdString());
        const Editors::MotionFieldRow& row = Editors::MotionFieldRowOf(c.field);
        const Game::UnitPtr unit = Make(c.kind, c.value, c.field);
        const QString shown = Editors::MotionText(row, *unit);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown));
        const Editors::Typed typed = Editors::ReadMotion(row, *unit, shown);
        // Stops the test on a refusal, since the next line dereferences the value.
        ASSERT_TRUE(typed.value) << typed.refusal.toStdString();
        EXPECT_DOUBLE_EQ(*typed.value, c.readBack);
    }
}

TEST_F(MotionFieldsTest, TypedTexts)
{
    // An empty field means -1 for a range but 0 for an altitude or a depth. The range's -1 is
    // matched by value and without rounding: "-1.0" is taken, while "-1.04", which would show as
    // -1.0 at one decimal, is refused.
    const struct {
        MotionField field;
        Kind kind;
        const char* text;
        std::optional<double> value; // nullopt: refused
    } cases[] = {
        {MotionField::Range, Kind::Surface, "", -1},
        {MotionField::Range, Kind::Surface, "  ", -1},
        {MotionField::Range, Kind::Surface, "-1", -1},
        {MotionField::Range, Kind::Surface, "-1.0", -1},
        {MotionField::Range, Kind::Surface, "250.75", 250.75},
        {MotionField::Range, Kind::Surface, "0", 0},
        {MotionField::Range, Kind::Surface, "-5", std::nullopt},
        {MotionField::Range, Kind::Surface, "-1.04", std::nullopt},
        {MotionField::Range, Kind::Surface, "ten", std::nullopt},
        {MotionField::Range, Kind::Surface, "2,000,000", std::nullopt},
        {MotionField::Altitude, Kind::Air, "", 0},
        {MotionField::Altitude, Kind::Air, "1,500", 1500},
        {MotionField::Altitude, Kind::Air, "-", std::nullopt},
        {MotionField::Depth, Kind::Subsurface, "", 0},
        {MotionField::Depth, Kind::Subsurface, "12.5", 12.5},
        {MotionField::Depth, Kind::Subsurface, "-20", -20},
        {MotionField::Depth, Kind::Sonobuoy, "", 0},
        {MotionField::Depth, Kind::Sonobuoy, "-20", -20},
        {MotionField::Depth, Kind::Sonobuoy, "12.5", std::nullopt},
        {MotionField::Depth, Kind::Sonobuoy, "deep", std::nullopt},
    };
    QLocale::setDefault(QLocale(QLocale::English));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Editors::MotionFieldRowOf(c.field).className) + " \"" + c.text + "\"");
        const Game::UnitPtr unit = Game::Unit::MakeUnit(c.kind);
        // The unit is passed along because its kind decides how the text is read: "12.5" is a
        // depth for a submarine and refused for a sonobuoy, whose depth is whole.
        const Editors::Typed typed = Editors::ReadMotion(Editors::MotionFieldRowOf(c.field), *unit, c.text);
        EXPECT_EQ(typed.value, c.value);
        EXPECT_EQ(typed.refusal.isEmpty(), c.value.has_value());
    }
    const Game::UnitPtr ship = Game::Unit::MakeUnit(Kind::Surface);
    // The message gives 0 as the lowest range although "-1" is accepted, because -1 stands for no
    // limit, which the text describes as leaving the field empty.
    EXPECT_EQ(Editors::ReadMotion(Editors::MotionFieldRowOf(MotionField::Range), *ship, "-5").refusal,
              "Type a number from 0 to 1,000,000 nmi. Leave it empty for no limit.");
}

TEST_F(MotionFieldsTest, AStoreEditsOnlyAChangedValue)
{
    const auto boat = Testing::AddUnit<Game::Unit::CSubsurfaceUnit>();
    // With one decimal shown, 0.04 would appear as 0. Storing 0.04 again must still count as no
    // change, so the comparison has to be with the value held and not with its shown text.
    boat->Range = 0.04;
    boat->Depth = 35.25;
    const Editors::MotionFieldRow& range = Editors::MotionFieldRowOf(MotionField::Range);
    const Editors::MotionFieldRow& depth = Editors::MotionFieldRowOf(MotionField::Depth);
    // The direct writes above come before the flag is set and the recorder exists, so what follows
    // is down to the stores alone.
    Game::Status::IsScenarioSaved = true;
    Testing::SignalRecorder recorder;
    EXPECT_FALSE(Editors::StoreMotion(range, boat, 0.04));
    EXPECT_FALSE(Editors::StoreMotion(depth, boat, 35.25));
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    // The first real change: the value is written, one signal goes out and the scenario becomes
    // unsaved.
    EXPECT_TRUE(Editors::StoreMotion(depth, boat, 40));
    EXPECT_EQ(boat->Depth, 40);
    EXPECT_EQ(recorder.Names(), QStringList{"UnitChanged"});
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    // A surface unit has no depth row, so asking for this store is a caller's error and throws,
    // where an unchanged value merely gives false.
    EXPECT_THROW(Editors::StoreMotion(depth, Game::Unit::MakeUnit(Kind::Surface), 1), Shell::CheckFailed);
}

TEST_F(MotionFieldsTest, EachKindsTabCarriesItsRows)
{
    // Gives the class names in the order of the rows; the list comparisons below are sensitive to
    // that order, so swapping two rows of a kind fails the test.
    const auto classes = [](Kind kind) {
        QStringList names;
        for (const Editors::MotionFieldRow* row : Editors::MotionFieldsOf(kind))
            names << row->className;
        return names;
    };
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(classes(Kind::Air), (QStringList{"ContainerMovement", "ContainerAltitude"}));
    EXPECT_EQ(classes(Kind::Subsurface), (QStringList{"ContainerMovement", "ContainerDepth"}));
    EXPECT_EQ(classes(Kind::Sonobuoy), QStringList{"ContainerDepth"});
    EXPECT_EQ(classes(Kind::Surface), QStringList{"ContainerMovement"});
    EXPECT_TRUE(classes(Kind::Installation).isEmpty());
    EXPECT_TRUE(classes(Kind::ReferencePoint).isEmpty());
}

} // namespace
