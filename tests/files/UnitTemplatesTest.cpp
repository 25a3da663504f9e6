// Unit templates: what a unit's template holds by its kind and type, and what a unit made from one gets.
#include "FilesFixture.h"
#include "files/ScenarioFiles.h"
#include "files/UnitTemplates.h"
#include "model/UnitNumbers.h"
#include "sensing/Arc.h"
#include "JsonReading.h"

namespace {

using namespace Testing;
using Shell::Json::Value;
namespace UF = Game::File::UnitFiles;

// Follows a unit into a template file and back out as a new unit. UnitToJson chooses the keys,
// ExportUnit writes them to the file the user picks, ImportUnit reads such a file into a document,
// and AddUnitFromTemplate checks the document and adds the unit to Game::UnitArray. The tests work
// on shared state, namely that list, the selected unit, the log and window.messages, so they note
// sizes before a step and empty the messages between cases. A refusal gives a null unit or no
// document, not an exception.
std::vector<std::string> Keys(const Value& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// Both flags are set so that the round trip below can show the import clearing them.
Game::RangeGraphics::ArcPtr ShownArc()
{
    auto arc = std::make_shared<Game::RangeGraphics::CArc>();
    arc->IsVisible = arc->IsFilled = true;
    arc->MaxRange = 25;
    return arc;
}

class UnitTemplates : public FilesTest {};

TEST_F(UnitTemplates, KeysFollowTheKindAndType)
{
    auto ship = MakeUnit<Game::Unit::CSurfaceUnit>({"Blue"});
    // Two arcs still give one SensorArray key, and the empty WeaponArray gives none. A ship gets
    // no Speed either.
    ship->SensorArray = {ShownArc(), ShownArc()};
    EXPECT_EQ(Keys(UF::UnitToJson(ship)),
              (std::vector<std::string>{"Domain", "Type", "Class", "Number", "Name", "Side", "SensorArray"}));

    // A missile in the air carries its motion in the template. Speed may have a fraction, while
    // Climb has to be a whole number; Ascend is the key of subsurface weapons and has no place
    // here.
    auto missile = MakeUnit<Game::Unit::CAirUnit>({"Red", {}, "Missile SSM"});
    const Value air = UF::UnitToJson(missile);
    EXPECT_EQ(air["Domain"], "Air");
    EXPECT_TRUE(air["Speed"].is_number());
    EXPECT_TRUE(air["Climb"].is_number_integer());
    EXPECT_FALSE(air.contains("Ascend"));

    auto torpedo = MakeUnit<Game::Unit::CSubsurfaceUnit>({"Red", {}, "Torpedo"});
    EXPECT_EQ(Keys(UF::UnitToJson(torpedo)),
              (std::vector<std::string>{"Domain", "Type", "Class", "Number", "Name", "Side", "Speed", "Range", "Ascend",
                                        "Descend"}));
    // The word Missile in a submarine's type does not make it a weapon: it is given no Speed,
    // unlike the torpedo above.
    auto boat = MakeUnit<Game::Unit::CSubsurfaceUnit>({"Red", {}, "Sub Nuclear Missile"});
    EXPECT_FALSE(UF::UnitToJson(boat).contains("Speed"));
}

TEST_F(UnitTemplates, AMissileTypeOnAShipGivesAnEmptyTemplate)
{
    // The same word on a ship is an error, and the result has no keys at all, not even the ship's
    // plain ones. A null unit ends the same way, with a log line of its own.
    auto ship = MakeUnit<Game::Unit::CSurfaceUnit>({"Blue", {}, "Missile Boat"});
    EXPECT_EQ(UF::UnitToJson(ship), Value::object());
    EXPECT_EQ(UF::UnitToJson(nullptr), Value::object());
    EXPECT_EQ(Logged(), (QStringList{"Exception at Game.File.UnitFiles.UnitToJson",
                                     "Exception at Game.File.UnitFiles.UnitToJson"}));
}

TEST_F(UnitTemplates, ATorpedoComesBackWithItsMotion)
{
    // The fourth and sixth values are the name and the speed. The numbers 45.5, 5.25, 7 and 9
    // differ, so two fields swapped on the way would show.
    auto torpedo = MakeUnit<Game::Unit::CSubsurfaceUnit>({"Red", {}, "Torpedo", "Mk 8", 0, 45.5});
    torpedo->Range = 5.25;
    torpedo->RateOfAscent = 7;
    torpedo->RateOfDescent = 9;
    torpedo->WeaponArray = {ShownArc()};
    window.chosenFile = GamePath("Torpedo.json");
    ASSERT_TRUE(UF::ExportUnit(torpedo));

    // Set again so that the import reads the file just written, whatever the export left in the
    // field.
    window.chosenFile = GamePath("Torpedo.json");
    const std::optional<Shell::Json::Document> read = UF::ImportUnit();
    ASSERT_TRUE(read.has_value());
    auto made = std::dynamic_pointer_cast<Game::Unit::CSubsurfaceUnit>(UF::AddUnitFromTemplate(*read));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name, "Mk 8");
    EXPECT_DOUBLE_EQ(made->Speed, 45.5);
    EXPECT_DOUBLE_EQ(made->Range, 5.25);
    EXPECT_EQ(made->RateOfAscent, 7);
    EXPECT_EQ(made->RateOfDescent, 9);
    ASSERT_EQ(made->WeaponArray.size(), 1u);
    EXPECT_FALSE(made->WeaponArray.front()->IsVisible); // imported arcs are hidden and unfilled
    EXPECT_FALSE(made->WeaponArray.front()->IsFilled);
    EXPECT_EQ(Game::Status::SelectedUnit, made);
    EXPECT_EQ(Game::UnitArray.back(), made);
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
}

TEST_F(UnitTemplates, TheSelectedUnitGivesSidePlaceAndAltitude)
{
    auto selected = AddUnit<Game::Unit::CAirUnit>({"Blue", {12, -4}});
    selected->Altitude = 3000;
    Game::Status::SelectedUnit = selected;
    // Domain is matched without regard to case. Red in the template gives way to Blue, because the
    // side of a selected unit wins.
    const auto made = UF::AddUnitFromTemplate(Shell::Json::Parse(R"({"Domain":"air","Side":"Red","Type":"Missile AAM"})"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Side, "Blue");
    EXPECT_EQ(made->Location, QPointF(12, -4));
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<Game::Unit::CAirUnit>(made)->Altitude, 3000);

    // With nothing selected the template's own side counts and the place falls back to the origin.
    // The template holds just a side, so the checks below show the defaults for the rest.
    Game::Status::SelectedUnit.reset();
    const auto alone = UF::AddUnitFromTemplate(Shell::Json::Parse(R"({"Side":"Red"})"));
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetKind(), Game::Unit::Kind::Surface); // no "Domain": a surface unit
    EXPECT_EQ(alone->Side, "Red");
    EXPECT_EQ(alone->Location, QPointF(0, 0));
    EXPECT_EQ(alone->Number, 1);
    EXPECT_EQ(alone->UnitType, "");
}

TEST_F(UnitTemplates, AnUnknownDomainMakesNoUnit)
{
    const auto count = Game::UnitArray.size();
    EXPECT_EQ(UF::AddUnitFromTemplate(Shell::Json::Parse(R"({"Domain":"Ship"})")), nullptr);
    EXPECT_EQ(Game::UnitArray.size(), count);
}

// A template is checked whole before it takes anything: a refused one leaves the unit list, the selection and
// the identity and track-number counters as they were, and tells the user once why, naming the key.
TEST_F(UnitTemplates, ATemplateJoinsTheScenarioOnlyWholeAndWithASideOfTheFour)
{
    const auto count = Game::UnitArray.size();
    const Game::UnitPtr selected = Game::Status::SelectedUnit;
    // A copy taken before the loop. A unit made and then thrown away would show against it by the
    // identity it used up.
    const Game::Unit::Numbers numbers = Game::Unit::CurrentNumbers();
    const QString cannot = QStringLiteral("The unit template cannot be used: ");
    struct Case {
        const char* text;
        QString reason;
    };
    // A row breaks one rule, so there is no doubt which reason must come. Arcs are counted from
    // one: after the object with MaxRange 5, the 3 is arc 2. Sides are compared whole, which is
    // why ../Red fails although it ends in a valid name.
    const Case cases[] = {
        {R"({"Domain":"Surface","Type":"Missile Boat"})", cannot + "a missile that is no aircraft."},
        {R"({"Domain":"Air","Number":"two"})", cannot + "\"Number\": not a number."},
        {R"({"Domain":"Land","Side":"Purple"})", "The unit template's side \"Purple\" is not Blue, Red, Neutral or Unknown."},
        {R"({"Domain":"Air","Side":"../Red"})", "The unit template's side \"../Red\" is not Blue, Red, Neutral or Unknown."},
        {R"({"Domain":"Surface","Side":"Green"})", "The unit template's side \"Green\" is not Blue, Red, Neutral or Unknown."},
        {R"({"Domain":"Surface","Side":5})", cannot + "\"Side\": not a string."},
        {R"({"Domain":"Ship"})", "The unit template's \"Domain\" \"Ship\" is no kind of unit."},
        {R"({"Domain":7})", cannot + "\"Domain\": not a string."},
        {R"({"Domain":"Air","SensorArray":7})", cannot + "\"SensorArray\": not a list."},
        {R"({"Domain":"Air","SensorArray":[{"MaxRange":5},3]})", cannot + "\"SensorArray\": arc 2 not an object."},
        {R"({"Domain":"Air","WeaponArray":[{"ArcColor":"zz"}]})", cannot + "\"WeaponArray\": arc 1 \"ArcColor\": not a colour."},
        {R"({"Domain":"Air","SensorArray":[{"MinRange":"far"}]})", cannot + "\"SensorArray\": arc 1 \"MinRange\": not a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        window.messages.clear();
        const int from = LogSize();
        EXPECT_EQ(UF::AddUnitFromTemplate(Shell::Json::Parse(c.text)), nullptr);
        EXPECT_EQ(window.messages, QStringList{"Could not load unit template file.\n\n" + c.reason});
        EXPECT_EQ(LogMessagesSince(from), QStringList{c.reason});
        EXPECT_EQ(Game::UnitArray.size(), count);
        EXPECT_EQ(Game::Status::SelectedUnit, selected);
        EXPECT_EQ(Game::Unit::CurrentNumbers().LastId, numbers.LastId);
        EXPECT_EQ(Game::Unit::CurrentNumbers().CurrentTrackNumber, numbers.CurrentTrackNumber);
    }
    window.messages.clear();
    EXPECT_TRUE(UF::AddUnitFromTemplate(Shell::Json::Parse(R"({"Domain":"Land","Side":"unknown"})")));
    EXPECT_TRUE(window.messages.isEmpty());
}

// A speed or range that a scenario could not save (it stores them scaled to whole numbers) is refused, named, as
// the scenario readers refuse it; the largest that can be saved is taken.
TEST_F(UnitTemplates, ASpeedOrRangeThatCouldNotBeSavedIsRefused)
{
    const auto count = Game::UnitArray.size();
    for (const char* type : {"Missile SSM", "Torpedo"}) {
        const std::string domain = std::string(type) == "Torpedo" ? "Subsurface" : "Air";
        for (const char* key : {"Speed", "Range"}) {
            // Speed is saved times 1,000 and Range times 100,000, and a signed 64-bit number ends
            // near 9.22e18. A speed of 1e16 would become 1e19 and a range of 1e16 would become
            // 1e21, both past the end; 1e308 would overflow the double itself. The negative values
            // get the same words, so this check comes before the one for the span from 0 to
            // 1,000,000.
            for (const double value : {1e16, 9.2e18, -9.2e18, 1e308, -1e308}) {
                SCOPED_TRACE(std::string(type) + " " + key + " " + std::to_string(value));
                const Value object{{"Domain", domain}, {"Type", type}, {key, value}};
                window.messages.clear();
                EXPECT_EQ(UF::AddUnitFromTemplate(Shell::Json::Parse(object.dump())), nullptr);
                EXPECT_EQ(window.messages, QStringList{"Could not load unit template file.\n\nThe unit template "
                                                       "cannot be used: \"" + QString::fromLatin1(key) +
                                                       "\": too large to be saved."});
                EXPECT_EQ(Game::UnitArray.size(), count);
            }
        }
    }
    window.messages.clear();
    // 1e6 is the upper end of the span for both fields and still belongs to it. As a range it is
    // saved as 1e11, which fits, and the save at the end confirms it.
    const auto made = std::dynamic_pointer_cast<Game::Unit::CAirUnit>(
        UF::AddUnitFromTemplate(Shell::Json::Parse(R"({"Domain":"Air","Type":"Missile SSM","Speed":1e6,"Range":1e6})")));
    ASSERT_NE(made, nullptr);
    EXPECT_DOUBLE_EQ(made->Speed, 1e6);
    EXPECT_DOUBLE_EQ(made->Range, 1e6);
    EXPECT_TRUE(window.messages.isEmpty());
    EXPECT_TRUE(Game::File::SaveFile(GamePath("Referee.json")));
}

// A value the file form could hold but the editors would refuse (a missile far faster than anything, a speed that
// runs it astern) is refused too, named with the span the field takes: one move of such a unit would put it where
// no save could write it.
TEST_F(UnitTemplates, AValueBeyondWhatTheEditorsTakeIsRefused)
{
    const auto count = Game::UnitArray.size();
    // A speed of 9e15 and a range of 9e13 would both be saved as 9e18, which still fits in 64
    // bits, so these rows reach the span check and not the one for size. 1000000.5 is half a knot
    // over and appears in full in the text, while 2e6 appears as 2e+06. Of the negative ranges, -1
    // is taken and -5 refused.
    const struct {
        const char* domain;
        const char* type;
        const char* key;
        double value;
        const char* refusal; // empty: taken
    } cases[] = {
        {"Air", "Missile SSM", "Speed", 9e15, "Speed 9e+15 is not within 0 to 1,000,000 knots"},
        {"Air", "Missile SSM", "Speed", -16000, "Speed -16000 is not within 0 to 1,000,000 knots"},
        {"Air", "Missile SSM", "Speed", 1000000.5, "Speed 1000000.5 is not within 0 to 1,000,000 knots"},
        {"Subsurface", "Torpedo", "Speed", 2e6, "Speed 2e+06 is not within 0 to 1,000,000 knots"},
        {"Subsurface", "Torpedo", "Range", 9e13, "Range 9e+13 is not within 0 to 1,000,000 nmi"},
        {"Air", "Missile SSM", "Range", -5, "Range -5 is not within 0 to 1,000,000 nmi"},
        {"Air", "Missile SSM", "Range", -1, ""}, // no limit
        {"Subsurface", "Torpedo", "Speed", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.key + " " + std::to_string(c.value));
        window.messages.clear();
        const Value object{{"Domain", c.domain}, {"Type", c.type}, {c.key, c.value}};
        const Game::UnitPtr unit = UF::AddUnitFromTemplate(Shell::Json::Parse(object.dump()));
        // Looks at the first character: an empty refusal starts with its closing zero, and then
        // the value must be taken.
        if (*c.refusal) {
            EXPECT_EQ(unit, nullptr);
            EXPECT_EQ(window.messages, QStringList{"Could not load unit template file.\n\nThe unit template cannot "
                                                   "be used: " + QString::fromLatin1(c.refusal) + "."});
            EXPECT_EQ(Game::UnitArray.size(), count);
        } else {
            EXPECT_NE(unit, nullptr);
            EXPECT_TRUE(window.messages.isEmpty());
            // Takes the new unit off the list again, so that count holds for whatever case comes
            // next.
            Game::UnitArray.pop_back();
        }
    }
}

// A side in any letter case is kept in the program's spelling, in the unit and in every file of its save.
TEST_F(UnitTemplates, ASideInAnyCaseIsStoredInTheProgramsSpelling)
{
    const Game::UnitPtr unit = UF::AddUnitFromTemplate(Shell::Json::Parse(R"({"Domain":"Surface","Side":"red"})"));
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Side, QStringLiteral("Red"));
    // One save given the referee's path also writes a file for Blue and one for Red, and the new
    // unit stands last in the Units of each.
    ASSERT_TRUE(Game::File::SaveFile(GamePath("Referee.json")));
    for (const char* file : {"Referee.json", "Blue.KvScn", "Red.KvScn"})
        EXPECT_EQ(Document(GamePath(file))["Units"].back()["Side"], "Red") << file;
}

// A file that is no template says so once, with the reason, which the log holds too.
TEST_F(UnitTemplates, FilesThatAreNoTemplateAreNotImported)
{
    struct Case {
        QByteArray bytes;
        QString reason;
    };
    // NaN and the infinities get a reason that names their key, while another bare word such as
    // Nope gets the general one. 1e999 is well-formed JSON and is refused because a double ends
    // near 1.8e308. The literal of the ELF bytes is in two parts, since its E would otherwise be
    // read as a further hex digit of the escape.
    const Case cases[] = {
        {"{\n\"Domain\":\"Air\"}", "The first line of the file is not one JSON object."},
        {"{\"Domain\":\"Air\",\"Speed\":NaN}", "\"Speed\": NaN is not a number."},
        {"{\"Domain\":\"Air\",\"Speed\":-Infinity}", "\"Speed\": -Infinity is not a number."},
        {"{\"Domain\":\"Air\",\"Range\":1e999}", "\"Range\": 1e999 is too large a number."},
        {"{\"Domain\":\"Air\",\"SensorArray\":[{\"MaxRange\":25},{\"MaxRange\":Infinity}]}",
         "\"SensorArray\": element 2 \"MaxRange\": Infinity is not a number."},
        {"{\"Domain\":\"Air\",\"Speed\":Nope}", "The first line of the file is not one JSON object."},
        {QByteArray("\x7f" "ELF", 4), "The file is not a JSON file."},
        {QByteArray(), "The file is not a JSON file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        WriteFile(GamePath("Bad.json"), c.bytes);
        window.messages.clear();
        const int from = LogSize();
        EXPECT_FALSE(UF::ReadTemplate(GamePath("Bad.json")).has_value());
        // A file that cannot be parsed logs the place and then the reason; the well-formed files
        // further down log the reason alone.
        EXPECT_EQ(LogMessagesSince(from), (QStringList{"Exception at Game.File.UnitFiles.ImportUnit", c.reason}));
        EXPECT_EQ(window.messages, QStringList{"Could not load unit template file.\n\n" + c.reason});
    }
    // Another file of the program would add a unit of defaults.
    for (const auto& [bytes, reason] :
         {std::pair{QByteArray("{\"File\":\"Referee\",\"Scenario\":{},\"Objects\":[]}\n"),
                    QStringLiteral("The file is no unit template: it is a \"Referee\" file.")},
          std::pair{QByteArray("{\"File\":7,\"Domain\":\"Air\"}\n"),
                    QStringLiteral("The file is no unit template: it has a \"File\".")}}) {
        // Both are good JSON, so it is the File key that turns them away. A text value is quoted
        // in the reason; for the 7 the reason just says that the key is there.
        WriteFile(GamePath("Referee.json"), bytes);
        window.messages.clear();
        const int from = LogSize();
        EXPECT_FALSE(UF::ReadTemplate(GamePath("Referee.json")).has_value());
        EXPECT_EQ(LogMessagesSince(from), QStringList{reason});
        EXPECT_EQ(window.messages, QStringList{"Could not load unit template file.\n\n" + reason});
    }
    window.messages.clear();
    window.chosenFile.clear();
    const int from = LogSize();
    EXPECT_FALSE(UF::ImportUnit().has_value()); // cancelled: no log line, no message
    // The unit is a real one, so the empty file name is what makes the export return false.
    EXPECT_FALSE(UF::ExportUnit(AddUnit<Game::Unit::CSurfaceUnit>()));
    EXPECT_EQ(LogSize(), from);
    EXPECT_TRUE(window.messages.isEmpty());
}

} // namespace
