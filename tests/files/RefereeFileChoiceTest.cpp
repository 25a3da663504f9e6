// The referee file the save dialog gives: a cancelled dialog gives none, and the side files' own names are
// refused, since the save writes those beside the referee file and would overwrite its own referee text.
#include "ModelFixture.h"
#include "files/ScenarioSaving.h"

namespace {

class RefereeFileChoiceTest : public Testing::ModelTest {};

TEST_F(RefereeFileChoiceTest, SideFileNamesAreRefused)
{
    const struct {
        const char* chosen;
        const char* given;
    } cases[] = {
        {"/games/Referee.json", "/games/Referee.json"},
        {"", ""},
        {"/games/Blue.KvScn", ""},
        {"/games/red.kvscn", ""},
        {"/games/Blue.KvScn.json", "/games/Blue.KvScn.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        window.messages.clear();
        window.chosenFile = QString::fromLatin1(c.chosen);
        EXPECT_EQ(Game::File::ChooseRefereeFile(), QString::fromLatin1(c.given));
        EXPECT_EQ(window.messages.size(), QString::fromLatin1(c.chosen).contains(".KvScn", Qt::CaseInsensitive) &&
                                                  !QString::fromLatin1(c.chosen).endsWith(".json")
                                              ? 1
                                              : 0);
    }
}

} // namespace
