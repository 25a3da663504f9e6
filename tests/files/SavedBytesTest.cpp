// The bytes a save writes are the files' form: key order, number forms and escapes stay as they are whatever
// way the texts are built. The benchmark's played scenario of 1,000 units is held by the digests of its four
// files (too large to keep in the project); the shipped sample game is held by its own files (SampleGameTest).
#include "FilesFixture.h"
#include "PlayedScenario.h"
#include "shell/App.h"

#include <QCryptographicHash>

namespace {

using namespace Testing;

// The version the program writes changes from release to release; the rest of the bytes must not.
QByteArray WithoutVersion(QByteArray text)
{
    const QByteArray version = "\"Korvane Version\":" + Shell::Json::Dump(Shell::Json::FromString(App::Version));
    return text.replace(version, "\"Korvane Version\":\"\"");
}

std::string Digest(const QString& path, const QByteArray& bytes)
{
    QByteArray text = bytes;
    if (Game::File::IsSideFileName(path))
        text = Game::File::Unscramble(text.chopped(1)) + '\n'; // the line end is not shifted
    return QCryptographicHash::hash(WithoutVersion(text), QCryptographicHash::Sha256).toHex().toStdString();
}

class SavedBytes : public FilesTest {};

TEST_F(SavedBytes, ThePlayedScenarioSavesTheSameBytes)
{
    Played::BuildScenario(1000);
    const std::optional<Game::File::SavePlan> plan = Game::File::PlanSave(GamePath("Referee.json"));
    ASSERT_TRUE(plan.has_value());
    const std::vector<std::pair<QString, std::string>> expected{
        {"Referee.json", "cd652343394d98064d9f278e3778ad37fab652c75395eeb5c2057c70287078f6"},
        {"Blue.KvScn", "fa2f22eab674692fd227962cff51ff8034651e813056758802b0506e7f27a000"},
        {"Red.KvScn", "d5fb084d645263c0a914d00cd67bfa4658364e6e2f9431639dd86abeed691c7e"},
        {"player_settings.json", "d0717ea9ee7606ba7ca27e1fbee9814797375db3958578c16e683912a873b32b"},
    };
    ASSERT_EQ(plan->Files.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [path, bytes] = plan->Files[i];
        EXPECT_EQ(path, GamePath(expected[i].first));
        EXPECT_EQ(Digest(path, bytes), expected[i].second) << expected[i].first.toStdString() << ", "
                                                            << bytes.size() << " bytes";
    }
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

} // namespace
