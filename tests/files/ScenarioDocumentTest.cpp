// The document's top level and its "Scenario", "Time", "Turns" and "Objects" sections: the keys in the file's
// order, the defaults of a missing key, and what a bad section or element leaves.
#include "FilesFixture.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioSections.h"
#include "files/ScenarioWriter.h"
#include "maps/Map.h"
#include "model/UnitNumbers.h"
#include "JsonReading.h"

namespace {

using namespace Testing;
using Shell::Json::Value;

// Feeds small JSON texts to the referee reader without a file on disk. What the reader returns,
// the map file to load, is kept apart from the content it fills, so that tests can check both.
class ScenarioDocument : public FilesTest {
protected:
    // Reads a document's text into a fresh content value.
    Game::ScenarioContent Read(const char* json)
    {
        // A new content value for each call means that a field the text does not mention shows its
        // default and not the result of an earlier read.
        Game::ScenarioContent content;
        mapFile = Game::File::Referee::LoadFile(Shell::Json::Parse(json), content);
        return content;
    }
    // The result of the latest Read, empty when that document asks for no map.
    std::optional<QString> mapFile;
};

// Lists the keys in the order the object holds them. Comparing the vector therefore checks the
// order as well as the names.
std::vector<std::string> Keys(const Value& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

TEST_F(ScenarioDocument, WritesEverySectionInTheFilesOrder)
{
    // "MapFileName" is written only when there is a map, so a map type has to be set for the full
    // list of keys to appear.
    Game::Map::TypeOfMap = Game::Map::PolygonMap;
    Game::File::MapFileName = QStringLiteral("europe_10m.json");
    const Value document = Game::File::Referee::BuildDocument();
    EXPECT_EQ(Keys(document), (std::vector<std::string>{"File", "Korvane Version", "IsIntegerFile", "Scenario",
                                                        "TypeOfGame", "Time", "Turns", "Objects", "Units",
                                                        "Formations"}));
    // The version stands here as plain text, so this expectation has to change together with the
    // program's version.
    EXPECT_EQ(document["Korvane Version"], "2.3");
    EXPECT_EQ(document["IsIntegerFile"], true);
    EXPECT_EQ(Keys(document["Scenario"]),
              (std::vector<std::string>{"ScenarioName", "LastId", "CurrentTrackNumber", "CurrentPlayerTrackNumber",
                                        "Phase", "TypeOfMap", "MapFileName"}));
    EXPECT_EQ(Keys(document["Time"]),
              (std::vector<std::string>{"CurrentTurnTime", "CurrentPositionTime", "CurrentTurnInterval"}));
    // Empty lists are written as lists.
    for (const char* list : {"Turns", "Objects", "Units", "Formations"})
        EXPECT_EQ(document[list], Value::array()) << list;
}

TEST_F(ScenarioDocument, NoMapFileNameWithoutAMap)
{
    // A name left over while no map is in use must not reach the file; the map type decides, not
    // the name.
    Game::File::MapFileName = QStringLiteral("stale.json");
    EXPECT_FALSE(Game::File::Referee::SaveScenario().contains("MapFileName"));
}

// Ninety minutes must come back as 90 and 0 in both directions, not as one hour and thirty
// minutes, since the interval has only minutes and seconds to hold it.
TEST_F(ScenarioDocument, IntervalOf90MinutesIsNotCarriedIntoHours)
{
    Game::Status::CurrentTurnInterval = {90, 0};
    const Value time = Game::File::Referee::SaveTime();
    EXPECT_EQ(time["CurrentTurnInterval"], Value::parse(R"({"Minutes":90,"Seconds":0})"));
    EXPECT_EQ(Read(R"({"Time":{"CurrentTurnInterval":{"Minutes":90,"Seconds":0}}})").CurrentTurnInterval,
              (Game::DateInterval{90, 0}));
}

TEST_F(ScenarioDocument, IntervalDefaultsAndRanges)
{
    struct Case {
        const char* json;
        Game::DateInterval interval;
    };
    // A missing "Minutes" counts as 3 and a missing "Seconds" as 0. Each part is then limited by
    // itself: -5 minutes become 0, 9000 become 480, and 75 seconds become 59 rather than carrying
    // a minute over.
    for (const Case& c : {Case{"{}", {3, 0}}, Case{R"({"Seconds":30})", {3, 30}},
                          Case{R"({"Minutes":-5,"Seconds":75})", {0, 59}}, Case{R"({"Minutes":9000})", {480, 0}}})
        EXPECT_EQ(Game::File::Referee::JsonToInterval(Shell::Json::Parse(c.json)), c.interval) << c.json;
}

TEST_F(ScenarioDocument, TopLevelFlags)
{
    EXPECT_EQ(Read(R"({"TypeOfGame":1})").TypeOfGame, 1);
    // An unknown type leaves the optional empty, which differs from a missing key: that gives type
    // 0, as the last line of this test shows.
    EXPECT_FALSE(Read(R"({"TypeOfGame":5})").TypeOfGame.has_value()); // the type in force stays
    EXPECT_TRUE(Read(R"({"IsIntegerFile":false})").IsIntegerFile);   // the key, not its value
    EXPECT_FALSE(Read(R"({"File":"Referee"})").IsIntegerFile);
    EXPECT_EQ(Read(R"({"File":"Referee"})").TypeOfGame, 0);
}

TEST_F(ScenarioDocument, ScenarioSectionDefaultsAndMapSwitch)
{
    Game::ScenarioContent content = Read(R"({"Scenario":{}})");
    EXPECT_EQ(content.ScenarioName, "New Scenario");
    EXPECT_EQ(content.Numbers, (Game::Unit::Numbers{0, 1000, 9000}));
    EXPECT_FALSE(mapFile.has_value());

    // With map type 0 the file name is ignored altogether: it is neither returned for loading nor
    // kept in the content.
    content = Read(R"({"Scenario":{"TypeOfMap":0,"MapFileName":"x.json"}})");
    EXPECT_FALSE(mapFile.has_value());
    EXPECT_TRUE(content.MapFileName.isEmpty());

    Read(R"({"Scenario":{"TypeOfMap":3,"MapFileName":"Layers.json"}})");
    EXPECT_EQ(mapFile, "Layers.json");

    // A map type without a name is the case that is reported. Since the log must hold exactly this
    // line, the three reads before it have to stay silent.
    Read(R"({"Scenario":{"TypeOfMap":2}})");
    EXPECT_FALSE(mapFile.has_value());
    EXPECT_EQ(Logged(), QStringList{"No map file name in the scenario file."});
}

// The interval is missing, so that step fails and is logged, while the two times read before it
// are kept. MovementEndTime follows "CurrentPositionTime", here 07:05:00, not the turn's 07:04:09.
TEST_F(ScenarioDocument, TimeSectionStopsAtTheFailingStep)
{
    Game::ScenarioContent content =
        Read(R"({"Time":{"CurrentTurnTime":"1990-08-03 07:04:09","CurrentPositionTime":"1990-08-03 07:05:00"}})");
    EXPECT_EQ(content.CurrentTurnTime, At("1990-08-03 07:04:09"));
    EXPECT_EQ(content.MovementEndTime, At("1990-08-03 07:05:00"));
    EXPECT_FALSE(content.CurrentTurnInterval.has_value());
    EXPECT_EQ(Logged(), QStringList{"Exception at Game.File.Referee.LoadTime"});

}

// The bad texts are a 31st of April, a 13th month, the year 0000, an empty text and a "T" in place
// of the blank between date and time.
TEST_F(ScenarioDocument, AClockThatIsNoTimeTakesTheOthersAndIsTold)
{
    // The wall clock's date in its place would move the game to today, away from every time its units hold.
    for (const char* bad : {"1985-04-31 06:00:00", "1985-13-01 06:00:00", "0000-01-01 06:00:00", "",
                            "1985-04-30T06:00:00"}) {
        const std::string sound = R"("1985-04-30 07:00:00")";
        const std::string text = "\"" + std::string(bad) + "\"";
        // First the turn's clock is the bad one and takes 07:00:00 from the position clock. The
        // interval is still read afterwards, so a bad clock does not end the section.
        Game::ScenarioContent content = Read((R"({"Time":{"CurrentTurnTime":)" + text + R"(,"CurrentPositionTime":)" +
                                              sound + R"(,"CurrentTurnInterval":{"Minutes":5}}})").c_str());
        EXPECT_EQ(content.CurrentTurnTime, At("1985-04-30 07:00:00")) << bad;
        EXPECT_EQ(content.CurrentPositionTime, At("1985-04-30 07:00:00")) << bad;
        EXPECT_EQ(content.CurrentTurnInterval, (Game::DateInterval{5, 0})) << bad;
        // Now the position clock is the bad one. This text has no interval either, which is where
        // the third log line below comes from.
        content = Read((R"({"Time":{"CurrentTurnTime":)" + sound + R"(,"CurrentPositionTime":)" + text + "}}").c_str());
        EXPECT_EQ(content.CurrentTurnTime, At("1985-04-30 07:00:00")) << bad;
        EXPECT_EQ(content.CurrentPositionTime, At("1985-04-30 07:00:00")) << bad;
        EXPECT_EQ(content.MovementEndTime, At("1985-04-30 07:00:00")) << bad;
        // Logged() covers both reads, so the lines stand in the order of the two calls.
        EXPECT_EQ(Logged(),
                  (QStringList{"\"CurrentTurnTime\" of the scenario file's \"Time\" is no date and time and is skipped.",
                               "\"CurrentPositionTime\" of the scenario file's \"Time\" is no date and time and is "
                               "skipped.",
                               "Exception at Game.File.Referee.LoadTime"}))
            << bad;
        // Moves the start of the compared log to its present end; without it the next bad text
        // would also find the lines of this one.
        logStart = LogSize();
    }
    // With no sound clock to borrow from, both stay at the fresh game's time. The number 7 is
    // refused just as the empty text is.
    const Game::ScenarioContent neither = Read(R"({"Time":{"CurrentTurnTime":"","CurrentPositionTime":7}})");
    EXPECT_EQ(neither.CurrentTurnTime, At(FreshClock));
    EXPECT_EQ(neither.CurrentPositionTime, At(FreshClock));
}

TEST_F(ScenarioDocument, ABadTurnIsSkippedAndTheRestRead)
{
    // The second turn lacks "TurnInterval" and is dropped, while the third has an empty one and is
    // kept: an empty object is filled from the defaults, a missing key is an error.
    const Game::ScenarioContent content = Read(R"({"Turns":[
        {"TurnTime":"2023-03-15 08:00:00","TurnInterval":{"Minutes":3}},
        {"TurnTime":"2023-03-15 08:03:00"},
        {"TurnTime":"2023-03-15 08:06:00","TurnInterval":{}}]})");
    ASSERT_EQ(content.Turns.size(), 2u);
    EXPECT_EQ(content.Turns.at(1).TurnTime, At("2023-03-15 08:06:00"));
    // Elements are counted from 1 in the log, so the turn at index 1 is reported as element 2.
    EXPECT_EQ(Logged(), (QStringList{"Exception at Game.File.Referee.LoadTurns",
                                     "Element 2 of \"Turns\" in the scenario file could not be read and is skipped."}));
    // An object where the list should be gives no turns rather than failing the read.
    EXPECT_TRUE(Read(R"({"Turns":{}})").Turns.empty());
}

TEST_F(ScenarioDocument, ObjectsMakeUnitsOfTheirLettersAndTakeTheCountersBack)
{
    // The first letter picks the kind of unit in either case. "X005" and the empty text make no
    // unit and no log line, the number 7 is reported as element 5, and "a001" counts as a repeat
    // of "A001" because letter case is ignored there.
    const Game::ScenarioContent content = Read(R"({"Scenario":{"LastId":7,"CurrentTrackNumber":2000},
        "Time":{"CurrentPositionTime":"1982-05-04 14:00:00","CurrentTurnInterval":{}},
        "Objects":["A001","X005","s002","",7,"a001"],
        "Units":[{"IdNum":"A001"},{"IdNum":"s002","TextTags":{}}]})");
    ASSERT_EQ(content.Units.size(), 2u);
    EXPECT_EQ(content.Units.at(0)->IdNum, "A001");
    EXPECT_EQ(content.Units.at(0)->GetKind(), Game::Unit::Kind::Air);
    EXPECT_EQ(content.Units.at(1)->IdNum, "s002");
    EXPECT_EQ(content.Units.at(1)->GetKind(), Game::Unit::Kind::Surface);
    // The entry names no creation time, so the unit takes the scenario's "CurrentPositionTime".
    // The clock therefore has to be read before the units are made.
    EXPECT_EQ(content.Units.at(1)->PositionTimeCreated, At("1982-05-04 14:00:00"));
    // Loading never raises a counter.
    EXPECT_EQ(content.Numbers.LastId, 7);
    EXPECT_EQ(content.Numbers.CurrentTrackNumber, 2000);
    EXPECT_EQ(Logged(), (QStringList{"Element 5 of \"Objects\" in the scenario file could not be read and is skipped.",
                                     "Unit a001 is listed twice in the scenario file; the second is skipped."}));
}

TEST_F(ScenarioDocument, TheIdentityCounterIsNeverBelowAListedIdentity)
{
    // Else the next unit made would take the identity S012 again.
    EXPECT_EQ(Read(R"({"Scenario":{"LastId":3},"Objects":["A002","S012","Bxyz"],
        "Units":[{"IdNum":"A002"},{"IdNum":"S012","TextTags":{}},{"IdNum":"Bxyz"}]})").Numbers.LastId, 12);
    EXPECT_EQ(Read(R"({"Objects":["A002"],"Units":[{"IdNum":"A002"}]})").Numbers.LastId, 2);
    // The largest 64-bit value would overflow at the next unit made, so it is brought down; a
    // negative track number becomes 0.
    const Game::ScenarioContent huge =
        Read(R"({"Scenario":{"LastId":9223372036854775807,"CurrentTrackNumber":-4}})");
    EXPECT_LT(huge.Numbers.LastId, std::int64_t(1) << 60); // room to count on
    EXPECT_EQ(huge.Numbers.CurrentTrackNumber, 0);
}

// A whole number of the section that is none as it stands is skipped with its log line; the rest is read.
TEST_F(ScenarioDocument, ACounterOrPhaseThatIsNoWholeNumberIsSkippedAndTheRestRead)
{
    // The bad values are a number far too large, a fraction, a whole number that is no phase, and
    // a fraction as the counter. The bad key stands between good ones in the text, so keys on both
    // sides of it must survive.
    for (const char* bad : {R"("Phase":9007199254740993)", R"("Phase":0.5)", R"("Phase":3)", R"("LastId":0.5)"}) {
        SCOPED_TRACE(bad);
        const Game::ScenarioContent content = Read(
            (QByteArray(R"({"Scenario":{"ScenarioName":"Kept","CurrentTrackNumber":2000,)") + bad +
             R"(,"TypeOfMap":2,"MapFileName":"Sea.json"}})")
                .constData());
        // A skipped value leaves the default, which for the phase is plotting and for the counter
        // 0. The rows that spoil only one of the two find the other at its default as well,
        // because its key is absent.
        EXPECT_EQ(content.Phase, Game::Status::PlottingPhase);
        EXPECT_EQ(content.Numbers.LastId, 0);
        EXPECT_EQ(content.ScenarioName, "Kept");
        EXPECT_EQ(content.Numbers.CurrentTrackNumber, 2000);
        EXPECT_EQ(mapFile, QStringLiteral("Sea.json"));
        EXPECT_EQ(Logged(), QStringList{"Exception at Game.File.Referee.LoadScenario"});
        logStart = Testing::LogSize();
    }
    // A number written as 2.0 is still whole and is accepted; the form of the number does not
    // matter, its value does.
    EXPECT_EQ(Read(R"({"Scenario":{"Phase":2.0,"LastId":4}})").Phase, Game::Status::PostMovementPhase);
}

TEST_F(ScenarioDocument, ASectionOfTheWrongTypeIsLoggedAndTheOthersRead)
{
    const Game::ScenarioContent content =
        Read(R"({"Scenario":null,"Turns":"many","Objects":["S001"],"Units":[{"IdNum":"S001","TextTags":{}}],
                 "Time":[1]})");
    EXPECT_EQ(content.Units.size(), 1u);
    // The lines come in the order in which the reader takes the sections, with "Time" before
    // "Turns", although "Time" is last in this text.
    EXPECT_EQ(Logged(), (QStringList{"Exception at Game.File.Referee.LoadScenario",
                                     "Exception at Game.File.Referee.LoadTime",
                                     "Exception at Game.File.Referee.LoadTurns"}));
}

TEST_F(ScenarioDocument, AnIdentityWithoutAnEntryMakesNoUnitAndMovesNoCounter)
{
    // A million such identities would be a million blank units, each saved as if the file had held it.
    const Game::ScenarioContent content = Read(R"({"Scenario":{"LastId":12},
        "Objects":["A001","S099","A002"],"Units":[{"IdNum":"A002"},{"IdNum":"A001"},{"IdNum":"s099"}]})");
    ASSERT_EQ(content.Units.size(), 2u);
    // The units stand in the order of "Objects", not in that of their entries, which are given the
    // other way round here.
    EXPECT_EQ(content.Units.at(0)->IdNum, "A001");
    EXPECT_EQ(content.Units.at(1)->IdNum, "A002");
    // S099 makes no unit, so its 99 does not raise the counter either.
    EXPECT_EQ(content.Numbers.LastId, 12);
    // Entries are matched to identities with letter case: the entry "s099" does not serve the
    // listed "S099", and both sides of the failed match are reported.
    EXPECT_EQ(Logged(),
              (QStringList{"Unit S099 has no entry in the unit list of the scenario file and is skipped.",
                           "Unit s099 is not among the scenario's objects and was skipped."}));
    // Without a usable unit list, be it missing or an object instead of a list, no listed identity
    // has an entry and no unit is made.
    EXPECT_TRUE(Read(R"({"Objects":["A001"]})").Units.empty());
    EXPECT_TRUE(Read(R"({"Objects":["A001"],"Units":{"IdNum":"A001"}})").Units.empty());
}

TEST_F(ScenarioDocument, AnEntryThatIsSkippedLeavesNoUnitBehind)
{
    // Kept, the unit would be saved as "Objects" made it: Neutral, at the origin, without its routes.
    for (const char* bad : {R"("Name":7)", R"("PositionTimeCreated":"1985-04-31 06:00:00")"}) {
        // S001 carries the bad value, S002 is sound, and S003 has two entries. Only S001 may be
        // lost, so S002 moves up to index 0.
        const Game::ScenarioContent content = Read((R"({"Objects":["S001","S002","S003"],"Units":[
            {"IdNum":"S001","Side":"Blue","TextTags":{},)" + std::string(bad) + R"(},
            {"IdNum":"S002","Side":"Red","TextTags":{}},
            {"IdNum":"S003","Side":"Blue","TextTags":{}},{"IdNum":"S003","Side":"Red","TextTags":{}}],
            "Formations":[]})").c_str());
        ASSERT_EQ(content.Units.size(), 2u) << bad;
        EXPECT_EQ(content.Units.at(0)->IdNum, "S002");
        EXPECT_EQ(content.Units.at(0)->Side, "Red");
        EXPECT_EQ(content.Units.at(1)->Side, "Blue") << "the first entry of a unit is the one read";
        // The first of the three lines is left uncompared; the other two tell of the dropped unit
        // and of the second entry for S003.
        const QStringList logged = Logged();
        ASSERT_EQ(logged.size(), 3) << bad;
        EXPECT_TRUE(logged.at(1).endsWith("could not be read; the unit was skipped.")) << logged.at(1).toStdString();
        EXPECT_EQ(logged.at(2), "Unit S003 has a second entry in the unit list, which was skipped.");
        logStart = LogSize();
    }
}

TEST_F(ScenarioDocument, SideOfAnyLetterCaseIsStoredInTheProgramsSpelling)
{
    // Testing:: is needed because the fixture's own Read member hides the function of that name.
    for (const auto& [file, side] : {std::pair{"blue", "Blue"}, {"RED", "Red"}, {"referee", "Referee"}})
        EXPECT_EQ(Game::File::DocumentSide(Testing::Read(Value{{"File", file}})), QString::fromLatin1(side)) << file;
    // A word that is no side, a value that is no text and a missing key all give no side, and none
    // of them falls back to the referee.
    EXPECT_FALSE(Game::File::DocumentSide(Testing::Read(Value{{"File", "Movement Orders"}})).has_value());
    EXPECT_FALSE(Game::File::DocumentSide(Testing::Read(Value{{"File", 1}})).has_value());
    EXPECT_FALSE(Game::File::DocumentSide(Testing::Read(Value::object())).has_value());
}

TEST_F(ScenarioDocument, AUnitThatCannotBeWrittenFailsTheDocument)
{
    // JSON has no form for a number that is not a number, so this unit's location cannot be put
    // into the document.
    AddUnit<Game::Unit::CSurfaceUnit>({"Blue", {std::nan(""), 0}});
    // The error is logged and still passed on to the caller. Swallowing it would give a document
    // that lacks a unit but looks complete.
    EXPECT_ANY_THROW(Game::File::Referee::BuildDocument());
    EXPECT_EQ(Logged(), QStringList{"Exception at Game.File.Referee.SaveUnits"});
}

} // namespace
