// A document the parser refuses part way (cut short, a number past the doubles, a broken escape) is refused by
// each reader of the program's files with the reader's own line, as every other unreadable file of its kind; the
// readers that give a reason name the field of a number past the doubles.
#include "FilesFixture.h"
#include "files/MapFileLookup.h"
#include "files/MovementOrders.h"
#include "files/PlayerSettings.h"
#include "files/UnitTemplates.h"

namespace {

using namespace Testing;

class RefusedDocuments : public FilesTest {};

TEST_F(RefusedDocuments, EachReaderLogsItsOwnLine)
{
    struct Reader {
        const char* file;
        bool scrambled;
        std::function<void(const QString& path)> read;
        QStringList log;
        bool givesReason = false; // the log's last line is the reason below
    };
    const QStringList scenario{"Exception at Game.File.LoadFile",
                               "The selected file does not hold its scenario as one line of JSON."};
    const Reader readers[] = {
        {"Referee.json", false, [](const QString& path) { EXPECT_FALSE(Game::File::LoadFile(path)); }, scenario},
        {"Blue.KvScn", true, [](const QString& path) { EXPECT_FALSE(Game::File::LoadFile(path)); }, scenario},
        {"Orders.json", false,
         [](const QString& path) { EXPECT_FALSE(Game::File::MovementOrders::ImportMoveOrders(path)); },
         {"Exception at Game.File.MovementOrders.LoadMoveOrders"}, true},
        {"Unit.json", false, [](const QString& path) { EXPECT_FALSE(Game::File::UnitFiles::ReadTemplate(path)); },
         {"Exception at Game.File.UnitFiles.ImportUnit"}, true},
        {"player_settings.json", false,
         [](const QString& path) {
             Game::ScenarioContent content;
             EXPECT_TRUE(Game::File::ReadPlayerSettings(QFileInfo(path).absolutePath(), content).Found);
         },
         {"Exception at Game.File.LoadPlayerSettings"}},
        {"Sea.json", false,
         [](const QString& path) {
             const QString folder = QFileInfo(path).absolutePath();
             EXPECT_TRUE(Game::File::LookUpMap(QStringLiteral("Sea.json"), {folder, {}, {}}).Found);
         },
         {"Exception at Game.File.LoadMapFromScenarioFolder"}},
    };
    const QString notJson = QStringLiteral("The first line of the file is not one JSON object.");
    const struct {
        QByteArray bad;
        QString reason;
        bool cutShort; // a scenario's load says the file ends too soon
    } bads[] = {
        {"{\"File\":\"Referee\",\"Scenario\":{\"ScenarioName\":\"Cu", notJson, true},
        {"{\"File\":\"Referee\",\"Scale\":1e400}", "\"Scale\": 1e400 is too large a number.", false},
        {"{\"File\":\"Referee\",\"Name\":\"\\ud800\"}", notJson, false},
    };
    const QStringList cutScenario{"Exception at Game.File.LoadFile",
                                  "The selected file ends too soon: its scenario is cut short."};
    for (const auto& [bad, reason, cutShort] : bads) {
        for (const Reader& reader : readers) {
            const QString path = GamePath(QString::fromLatin1(reader.file));
            WriteFile(path, (reader.scrambled ? Game::File::Scramble(bad) : bad) + '\n');
            const int from = LogSize();
            reader.read(path);
            QStringList log = cutShort && reader.log == scenario ? cutScenario : reader.log;
            // The scenario reader names a lone surrogate for what it is.
            if (log == scenario && bad.contains("\\ud800"))
                log.back() = "The selected file holds an escaped half of a UTF-16 surrogate pair without its other "
                             "half, which is no character.";
            EXPECT_EQ(LogMessagesSince(from), reader.givesReason ? log + QStringList{reason} : log)
                << reader.file << " " << bad.toStdString();
            QFile::remove(path);
        }
    }
}

} // namespace
