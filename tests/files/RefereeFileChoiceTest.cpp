// The referee file the save dialog gives: a cancelled dialog gives none, and the names of the files the save
// writes beside the referee file (the side files, the player settings) are refused in any letter case, since
// the save would write that file over its own referee text; a name without the ".json" ending gets it.
#include "ModelFixture.h"
#include "files/ScenarioSaving.h"

#include <QFileInfo>

namespace {

class RefereeFileChoiceTest : public Testing::ModelTest {};

TEST_F(RefereeFileChoiceTest, TheNamesOfTheSetsOtherFilesAreRefused)
{
    const struct {
        const char* chosen;
        const char* refusedAs; // the file the message names, or none when the choice is given
        const char* given = nullptr; // the file given, where it is not the one chosen
    } cases[] = {
        {"/games/Referee.json", nullptr},
        {"", nullptr},
        {"/games/Blue.KvScn", "a side file"},
        {"/games/red.kvscn", "a side file"},
        {"/games/Blue.KvScn.json", nullptr},
        {"/games/player_settings.json", "the player settings file"},
        {"/games/Player_Settings.JSON", "the player settings file"},
        {"/games/player_settings.json.json", nullptr},
        {"/games/REFEREE.JSON", nullptr},
        {"/games/Referee", nullptr, "/games/Referee.json"},
        {"/games/Turn 3.final", nullptr, "/games/Turn 3.final.json"},
        {"/games/Referee.json.txt", nullptr, "/games/Referee.json.txt.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        window.messages.clear();
        window.chosenFile = QString::fromLatin1(c.chosen);
        EXPECT_EQ(Game::File::ChooseRefereeFile(),
                  c.refusedAs ? QString() : c.given ? QString::fromLatin1(c.given) : window.chosenFile);
        if (!c.refusedAs) {
            EXPECT_TRUE(window.messages.isEmpty());
            continue;
        }
        EXPECT_EQ(window.messages,
                  QStringList{QStringLiteral("\"%1\" is the name of %2, which the save writes beside the referee file. "
                                             "Choose another name for the referee scenario.")
                                  .arg(QFileInfo(window.chosenFile).fileName(), QLatin1String(c.refusedAs))});
    }
}

} // namespace
