// The player settings file: what a referee and a player write, how the display options come back into the ranges
// the painters can use, and the tags and units under control a player's file carries.
#include "FilesFixture.h"
#include "files/PlayerSettings.h"
#include "model/Multiplayer.h"
#include "model/Perception.h"
#include "view/DisplaySettings.h"

namespace {

using namespace Testing;
using Shell::Json::Value;
namespace PS = Game::File::PlayerSettings;
namespace D = Game::Display;

// Tests go both ways through the settings document: BuildDocument turns the values in force into
// JSON, and Read puts JSON into the game folder and loads it again. Display options end up in
// process-wide values, while the name, tags and units under control end up in content, so a test
// looks in the place its keys belong to. Units and PlayerSide have to be in content before Read,
// because the reader uses them to decide what it may take.
class PlayerSettings : public FilesTest {
protected:
    // Reads a settings document onto the content and puts its display values in force.
    void Read(const char* json)
    {
        WriteFile(GamePath("player_settings.json"), Shell::Json::Dump(Value::parse(json)) + '\n');
        // The reader changes content itself but only hands back the display options. They take
        // effect in the call below, so a test that skipped it would see the old display values.
        const auto reading = Game::File::ReadPlayerSettings(home.File("Game"), content);
        if (reading.Display)
            PS::ApplyDisplayOptions(*reading.Display);
    }
    Game::ScenarioContent content;
};

TEST_F(PlayerSettings, ARefereeWritesTheDisplayOptionsOnly)
{
    // No status is set here, so the fixture's own referee mode applies. Two keys in all means no
    // name, side, tags or units under control.
    const Value document = PS::BuildDocument();
    EXPECT_EQ(document.size(), 2u);
    EXPECT_EQ(document["File"], "Player_Settings");
    ASSERT_EQ(document["Display_Options"].size(), 32u);
    // The first and last keys, with the count of 32, pin the order of writing without listing each
    // option.
    EXPECT_EQ(document["Display_Options"].begin().key(), "ShowCities");
    EXPECT_EQ((--document["Display_Options"].end()).key(), "ShowTurnTrackTimes");
}

TEST_F(PlayerSettings, APlayerWritesNameTagsAndUnitsUnderControl)
{
    Game::Status::IsRefereeMode = false;
    Game::Status::PlayerSide = QStringLiteral("Blue");
    D::ShowSide = QStringLiteral("Blue");
    Game::Multiplayer::PlayerName = QStringLiteral("Nelson");
    auto own = AddUnit<Game::Unit::CSurfaceUnit>({"Blue"});
    own->TextTags.Name = true;
    own->TextTags.AdditionalText = QStringLiteral("flag");
    AddUnit<Game::Unit::CSurfaceUnit>({"Red"}); // never perceived: no entry
    auto seen = AddUnit<Game::Unit::CAirUnit>({"Red"});
    // The perception covers one day in 1900. Having been perceived by the side at any time is
    // enough for an entry; it need not still hold.
    auto old = std::make_shared<Game::Perception::CPerception>(QStringLiteral("Blue"), At("1900-01-01 00:00:00"));
    old->PositionTimeEnd = At("1900-01-02 00:00:00");
    seen->PerceptionArray.push_back(old); // ended long ago, still an entry

    const Value document = PS::BuildDocument();
    EXPECT_EQ(document["PlayerName"], "Nelson");
    ASSERT_EQ(document["TextTags"].size(), 2u);
    // A tag row is the IdNum, eight flags and the additional text. Name is the first flag; the
    // fourth was not set above and comes with the new unit.
    EXPECT_EQ(document["TextTags"][0],
              Value::parse(R"(["S001",true,false,false,true,false,false,false,false,"flag"])"));
    // The second entry is the third unit added: the unperceived Red ship between them leaves no
    // gap or empty row.
    EXPECT_EQ(document["TextTags"][1][0], "A003");
    EXPECT_EQ(document["UnitsUnderControl"], Value::array());
}

TEST_F(PlayerSettings, MissingKeysTakeTheReadersDefaults)
{
    // Set to the opposite of the expected defaults, so the checks fail if a missing key merely
    // leaves the old value.
    D::ShowOverlays = D::ShowCities = true;
    D::SymbolScale = 2.0;
    Read(R"({"File":"Player_Settings","Display_Options":{"ShowGrid":true}})");
    EXPECT_TRUE(D::ShowGrid);
    EXPECT_FALSE(D::ShowOverlays);
    EXPECT_FALSE(D::ShowCities);
    EXPECT_DOUBLE_EQ(D::SymbolScale, 1.0);
    EXPECT_EQ(D::OffsetX, 600);
    EXPECT_EQ(D::OffsetY, 300);
    EXPECT_EQ(D::ZoomScale, 1);
    EXPECT_EQ(content.PlayerName, QString()); // a file without a name empties it
}

TEST_F(PlayerSettings, ValuesOutOfRangeAreBroughtIntoIt)
{
    // The values in force are remembered here, because an unusable symbol set or distance unit
    // falls back to them.
    Game::CurrentSymbolSet = 2;
    D::CurrentUnitOfDistance = 1;
    // Two rules apply. A selector that names nothing, such as symbol set 9, is ignored and the
    // value in force stays. A size goes to the nearest limit: zoom 100000 becomes 256, symbol size
    // 5 becomes 8, scale 9.5 becomes 2.0 and thickness 0 becomes 1.
    Read(R"({"Display_Options":{"CurrentSymbolSet":9,"CurrentUnitOfDistance":7,"ZoomScale":100000,
             "SymbolSize":5,"SymbolScale":9.5,"SymbolThickness":0,"GridLineIndex":40,"OffsetX":1e40}})");
    EXPECT_EQ(Game::CurrentSymbolSet, 2);
    EXPECT_EQ(D::CurrentUnitOfDistance, 1);
    EXPECT_EQ(D::ZoomScale, 256);
    EXPECT_EQ(D::SymbolSize, 8);
    EXPECT_DOUBLE_EQ(D::SymbolScale, 2.0);
    EXPECT_EQ(D::SymbolThickness, 1);
    EXPECT_GE(D::GridLineIndex, 0);
    EXPECT_LE(D::GridLineIndex, 8);
    // 1e40 is beyond the built-in integer types, where a plain conversion is undefined, so it has
    // to be bounded first. The check asks only that the sign survives.
    EXPECT_GT(D::OffsetX, 0);

    // A usable set is taken, which shows that 9 was turned down for its value and not because the
    // option is ignored.
    Read(R"({"Display_Options":{"CurrentSymbolSet":4}})");
    EXPECT_EQ(Game::CurrentSymbolSet, 4);
}

TEST_F(PlayerSettings, AValueOfTheWrongTypeIsSkippedAndTheRestRead)
{
    D::ShowDepthKey = true;
    D::ShowDepths = true;
    D::ZoomScale = 1;
    // A wrong type differs from a missing key: "yes" leaves ShowDepths as it was, where leaving
    // the key out would give it the default.
    Read(R"({"Display_Options":{"ShowCities":"x","ShowDepths":"yes","ShowDepthKey":false,"ZoomScale":2}})");
    EXPECT_TRUE(D::ShowDepths) << "left as it was in force";
    EXPECT_FALSE(D::ShowDepthKey) << "read after the bad ones";
    EXPECT_EQ(D::ZoomScale, 2);
    EXPECT_EQ(Logged(),
              (QStringList{"Display option \"ShowCities\" of the player settings could not be read and is skipped.",
                           "Display option \"ShowDepths\" of the player settings could not be read and is skipped."}));
}

TEST_F(PlayerSettings, TagsGoOntoEveryUnitOfTheirIdNumAndUnitsUnderControlAreReadAfresh)
{
    // Two units share the IdNum S001 and differ only in track number, so a lookup that stops at
    // the first match would leave the second untagged.
    content.Units = {Game::Unit::MakeUnit(Game::Unit::Identity{"S001", 1001, At(FreshClock)}),
                     Game::Unit::MakeUnit(Game::Unit::Identity{"S001", 1002, At(FreshClock)}),
                     Game::Unit::MakeUnit(Game::Unit::Identity{"A002", 1003, At(FreshClock)})};
    content.UnitsUnderControl = {QStringLiteral("1001 kept from before")};
    content.PlayerSide = QStringLiteral("Blue");
    // Only the first tag row is complete. The two short ones cost one log line each, and neither
    // stops the units and name from being read.
    Read(R"({"TextTags":[["S001",false,true,false,false,false,false,false,false,"x"],["Z9",true],["A002",true]],
             "UnitsUnderControl":["1001 Coventry","1001 Coventry","12345 Long"],"PlayerName":"Drake",
             "PlayerSide":"Blue"})");
    EXPECT_TRUE(content.Units.at(0)->TextTags.UnitClass);
    EXPECT_TRUE(content.Units.at(1)->TextTags.UnitClass);
    EXPECT_EQ(content.Units.at(1)->TextTags.AdditionalText, "x");
    EXPECT_EQ(content.Units.at(2)->TextTags, Game::UnitSupport::CTextTag{}); // a short entry changes no tag
    // The repeated line is kept once, the line from before is gone, and "12345 Long" stays
    // although no unit has that number.
    EXPECT_EQ(content.UnitsUnderControl, (QStringList{"1001 Coventry", "12345 Long"}));
    EXPECT_EQ(content.PlayerName, "Drake");
    EXPECT_EQ(Logged(), (QStringList{"Exception at Game.File.PlayerSettings.LoadTextTags",
                                     "Exception at Game.File.PlayerSettings.LoadTextTags"}));
}

// The referee writes no notes, names or units under control: those a player's settings hold stay his.
TEST_F(PlayerSettings, TheRefereeTakesNothingOfAPlayersOwn)
{
    // The IdNum matches the tag row below, so the tag would land on this unit if the referee were
    // not excluded.
    content.Units = {Game::Unit::MakeUnit(Game::Unit::Identity{"S001", 1001, At(FreshClock)})};
    content.PlayerSide = QStringLiteral("Referee");
    Read(R"({"TextTags":[["S001",true,true,false,false,false,false,false,false,"BLUEPLAN"]],
             "UnitsUnderControl":["1001 Coventry"],"PlayerName":"Drake","PlayerSide":"Blue"})");
    EXPECT_EQ(content.Units.at(0)->TextTags, Game::UnitSupport::CTextTag{});
    EXPECT_TRUE(content.UnitsUnderControl.isEmpty());
    EXPECT_EQ(content.PlayerName, QString());
}

TEST_F(PlayerSettings, SavingWithoutAGameFolderWritesNothing)
{
    // The folder has to be cleared after the fixture's setup. The failure comes back as false and
    // a log line.
    Game::File::GameFolder.clear();
    EXPECT_FALSE(Game::File::SavePlayerSettings());
    EXPECT_EQ(Logged(), QStringList{"Exception at Game.File.SavePlayerSettings"});
}

TEST_F(PlayerSettings, AMissingFileIsLoggedAndChangesNothing)
{
    // The test writes no file first. PlayerName then holds no value at all, unlike the empty text
    // left by a file that was found but gave no name.
    const auto reading = Game::File::ReadPlayerSettings(home.File("Game"), content);
    EXPECT_FALSE(reading.Found);
    EXPECT_FALSE(content.PlayerName.has_value());
    EXPECT_EQ(Logged(), QStringList{"Could not find a Player Settings file."});
}

// One folder, one settings file, two players: a side file takes the name, the units under control and the text
// tags only from settings its own side wrote, whether the file names its side or, written before it did, the
// units it names tell: a side's file names its own units and, among the tags, those its side was ever shown.
TEST_F(PlayerSettings, NothingOfThePlayersOwnIsTakenFromTheOtherSides)
{
    struct Case {
        const char* name;
        const char* loaded;
        const char* written; // "PlayerSide" of the file, or none
        // The one line under control. It is matched to a unit by its number: 1001 is the Blue
        // unit, and 12345 is nobody's.
        const char* controlled;
        const char* tagged; // the IdNum of the file's one text tag
        // Name, units under control and tag are accepted or refused together, so one flag covers
        // all three.
        bool taken;
    };
    // Neighbouring rows differ in one point where possible. The last two both load Red with no
    // side written: a tag on S001, a Blue unit never shown to Red, refuses the file, while a tag
    // on Red's own S002 lets it through. The third row has the same units as the last, but a
    // written side of "blue" decides alone.
    const Case cases[] = {
        {"written for the side", "Blue", "Blue", "1001 Coventry", "S002", true},
        {"written for the other side", "Red", "Blue", "1001 Coventry", "S002", false},
        {"written for the other side, naming no unit", "Red", "blue", "12345 Gone", "S002", false},
        {"named in another case", "Blue", "BLUE", "1001 Coventry", "S001", true},
        {"no side written, own units", "Blue", nullptr, "1001 Coventry", "S002", true},
        {"no side written, the other side's units", "Red", nullptr, "1001 Coventry", "S002", false},
        {"no side written, a tag of a unit the side was never shown", "Red", nullptr, "12345 Gone", "S001", false},
        {"no side written, no unit of the scenario", "Red", nullptr, "12345 Gone", "S002", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read adds to content, so a name or tag taken in one case would otherwise show up in the
        // next.
        content = Game::ScenarioContent();
        content.PlayerSide = QString::fromLatin1(c.loaded);
        auto blue = Game::Unit::MakeUnit(Game::Unit::Identity{"S001", 1001, At(FreshClock)});
        blue->Side = QStringLiteral("Blue");
        auto red = Game::Unit::MakeUnit(Game::Unit::Identity{"S002", 1002, At(FreshClock)});
        red->Side = QStringLiteral("Red");
        // Only Blue has seen the other side. A Blue file may thus tag S002, as in the fifth row,
        // but a Red file cannot have tagged S001.
        red->PerceptionArray.push_back(std::make_shared<Game::Perception::CPerception>(QStringLiteral("Blue")));
        content.Units = {blue, red};
        Value document = Value::parse(R"({"File":"Player_Settings","PlayerName":"Drake","UnitsUnderControl":[],
                                          "TextTags":[[null,true,false,false,false,false,false,false,false,"PLAN"]]})");
        document["UnitsUnderControl"].push_back(c.controlled);
        document["TextTags"][0][0] = c.tagged;
        // Without a side the key is left out altogether, not written as null, which sends the
        // reader to the units named in the file.
        if (c.written)
            document["PlayerSide"] = c.written;
        Read(Shell::Json::Dump(document).constData());
        // A refused file still sets the name, to an empty text.
        EXPECT_EQ(content.PlayerName, c.taken ? QStringLiteral("Drake") : QString());
        EXPECT_EQ(content.UnitsUnderControl, c.taken ? QStringList{QString::fromLatin1(c.controlled)} : QStringList());
        // The tag is looked for on the unit the row names, which can belong to either side.
        const Game::UnitPtr& tagged = QLatin1String(c.tagged) == QLatin1String("S001") ? blue : red;
        EXPECT_EQ(tagged->TextTags.AdditionalText, c.taken ? QStringLiteral("PLAN") : QString());
        EXPECT_EQ(tagged->TextTags.Name, c.taken);
    }
}

TEST_F(PlayerSettings, APlayerWritesHisSide)
{
    Game::Status::IsRefereeMode = false;
    Game::Status::PlayerSide = QStringLiteral("Red");
    EXPECT_EQ(PS::BuildDocument()["PlayerSide"], "Red");
}

} // namespace
