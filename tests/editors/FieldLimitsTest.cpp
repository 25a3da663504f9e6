// The one table of limits of typed values: what a text reads as in English and German, what is refused with
// which message, and that a unit at every limit still saves in the files' integer form.
#include "Builders.h"
#include "ModelFixture.h"
#include "editors/FieldLimits.h"
#include "files/UnitListWriter.h"
#include "formations/FormationsSection.h"

#include <gtest/gtest.h>

namespace {

using Editors::Measure;

// Both locales are fixed here and passed in by hand, so the results don't hang on the default
// locale of the machine running the tests. The two swap the roles of comma and dot: English groups
// with a comma and marks decimals with a dot, German the other way round.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

TEST(FieldLimitsTest, ReadingWithinTheLimits)
{
    // The cases hold their locale by reference, which works because both locales are constants of
    // the namespace and outlive the table.
    const struct {
        const char* text;
        Measure measure;
        bool whole;
        const QLocale& locale;
        std::optional<double> value; // nullopt: refused
    } cases[] = {
        {"12,000", Measure::Position, false, English, 12000},
        {"12.000", Measure::Position, false, German, 12000},
        {"35,25", Measure::Depth, false, German, 35.25},
        {"35.25", Measure::Depth, false, German, 35.25}, // the program's own form is taken too
        {" -3.5 ", Measure::Position, false, English, -3.5},
        {"1,000,000", Measure::Position, false, English, 1000000},
        {"-1,000,000", Measure::Altitude, false, English, -1000000},
        {"1,000,000.01", Measure::Position, false, English, std::nullopt},
        {"1e300", Measure::Depth, false, English, std::nullopt},
        {"inf", Measure::Position, false, English, std::nullopt},
        {"nan", Measure::Altitude, false, English, std::nullopt},
        {"abc", Measure::Position, false, English, std::nullopt},
        {"-", Measure::Position, false, English, std::nullopt},
        {"+", Measure::Altitude, false, German, std::nullopt},
        {"", Measure::Position, false, English, std::nullopt},
        {"1.2.3", Measure::Position, false, English, std::nullopt},
        {"0", Measure::Range, false, English, 0},
        {"-0.5", Measure::Range, false, English, std::nullopt},
        {"150", Measure::Depth, true, German, 150},
        {"-20", Measure::Depth, true, English, -20},
        {"12.5", Measure::Depth, true, English, std::nullopt},
        {"1,500", Measure::Depth, true, English, std::nullopt},
        {"2000000", Measure::Depth, true, English, std::nullopt},
    };
    // Where a text could be read two ways, the locale's reading wins: "12.000" is 12000 in German
    // because the dot can be a group separator before three digits. "35.25" can't be grouped that
    // way, so it falls to the plain form and gives 35.25.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + c.locale.name().toStdString());
        const Editors::Typed typed = Editors::ReadWithin(QString::fromLatin1(c.text), c.measure, c.whole, c.locale);
        // An empty optional equals only another empty one, so a refused text can't pass for a
        // value of 0. The next check ties the two halves of the result together: a message is
        // there exactly when the value is not.
        EXPECT_EQ(typed.value, c.value);
        EXPECT_EQ(typed.refusal.isEmpty(), c.value.has_value());
    }
}

TEST(FieldLimitsTest, ARefusalSaysWhatTheFieldTakes)
{
    // The bounds inside the message are grouped by the locale handed in, while the sentence around
    // them stays English.
    EXPECT_EQ(Editors::ReadWithin("x", Measure::Position, false, English).refusal,
              "Type a number from -1,000,000 to 1,000,000 nmi.");
    EXPECT_EQ(Editors::ReadWithin("x", Measure::Altitude, false, German).refusal,
              "Type a number from -1.000.000 to 1.000.000 m.");
    // 1.5 lies well within the limits, so this refusal comes from the whole-number flag alone and
    // the message has to name it.
    EXPECT_EQ(Editors::ReadWithin("1.5", Measure::Depth, true, English).refusal,
              "Type a whole number from -1,000,000 to 1,000,000 m.");
}

class FieldLimitsFileTest : public Testing::ModelTest {};

// A limit the integer form could not hold would let a typed value make the scenario unsaveable.
TEST_F(FieldLimitsFileTest, AUnitAtEveryLimitSavesInTheIntegerForm)
{
    for (const Editors::FieldLimit& limit : Editors::FieldLimits())
        for (const double bound : {limit.lowest, limit.highest}) {
            SCOPED_TRACE(std::to_string(int(limit.measure)) + " at " + std::to_string(bound));
            // Fresh units for every bound keep a value set for one measure from showing up in the
            // check of the next.
            Game::Unit::CAirUnit air;
            Game::Unit::CSubsurfaceUnit boat;
            Game::Unit::CSonobuoy buoy;
            // This key and the boat below are the choice for Depth, whose case sets neither; the
            // other cases that reach the checks after the switch replace both.
            const char* key = "Depth";
            Game::Unit::CUnit* unit = &boat;
            switch (limit.measure) {
            case Measure::Position: air.Location = QPointF(bound, bound), key = "X", unit = &air; break;
            case Measure::Range: air.Range = bound, key = "Range", unit = &air; break;
            case Measure::Altitude: air.Altitude = bound, key = "Altitude", unit = &air; break;
            // The buoy holds its depth as an integer, hence the cast; it is checked apart from the
            // boat at the end of the loop.
            case Measure::Depth: boat.Depth = bound, buoy.Depth = std::int64_t(bound); break;
            case Measure::Speed: air.Speed = bound, key = "Speed", unit = &air; break;
            // A station belongs to a formation member and not to a unit, so this case writes a
            // formations section, checks it here and goes straight on to the next bound.
            case Measure::Station: {
                const auto formation = Formations::NewFormation();
                const auto member = Formations::NewMember(std::make_shared<Game::Unit::CSurfaceUnit>());
                member->Positions.push_back(Formations::NewStation(0, bound, false));
                formation->Members.push_back(member);
                const Shell::Json::Value section =
                    Formations::WriteFormations({formation}, Shell::GameTime::FromSeconds(0));
                // The written number is the value times the file scale, so dividing by the scale
                // must give back the bound exactly. Taking the last position picks the station
                // just added.
                EXPECT_EQ(section.at(0).at("Members").at(0).at("Positions").back().at(4).get<double>() /
                              limit.fileScale,
                          bound);
                continue;
            }
            }
            const Shell::Json::Value entry = Game::File::Referee::UnitToJson(*unit, true);
            EXPECT_EQ(entry.at(key).get<double>() / limit.fileScale, bound);
            // The buoy's depth is compared without a scale, and for the other measures it must
            // still be the 0 it started with.
            EXPECT_EQ(Game::File::Referee::UnitToJson(buoy, true).at("Depth").get<std::int64_t>(),
                      limit.measure == Measure::Depth ? std::int64_t(bound) : 0);
        }
}

} // namespace
