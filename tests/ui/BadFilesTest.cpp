// Files a hostile tester hands the real window, offscreen: a name of twenty megabytes shows cut in the title, and a
// pipe, a file that holds a NUL or one cut short is refused with its reason in the log and a message the user sees
// once.
#include "ModalAnswers.h"
#include "TestHome.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "files/SideFileScramble.h"
#include "model/Status.h"
#include "shell/App.h"
#include "shell/WorkerThread.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"

#include <QAction>
#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Testing::AnswerFileDialog;
using Testing::RunUntil;

class BadFilesTest : public Testing::WindowMainTest {
protected:
    void SetUp() override
    {
        WindowMainTest::SetUp();
        window = &WindowMain::Get();
        QDir().mkpath(home.File("Game"));
    }
    void TearDown() override
    {
        Game::Status::IsScenarioSaved = true;
        WindowMainTest::TearDown();
    }

    // Chooses the menu item and answers its file dialog with the path; true once the load has ended.
    bool Load(const QString& item, const QString& path)
    {
        window->EnableMenuItems();
        QAction* action = MainMenuBar::Item(window->menuBar(), item);
        if (!action->isEnabled())
            return false;
        AnswerFileDialog(path);
        action->trigger();
        return RunUntil([&] { return !window->FileThread().IsBusy(); });
    }

    QString Path(const char* name) const { return home.File(QStringLiteral("Game/") + QLatin1String(name)); }

    WindowMain* window = nullptr;
};

QByteArray Document(const char* side, const QString& name)
{
    return QByteArray(R"({"File":")") + side + R"(","Scenario":{"ScenarioName":")" + name.toUtf8() +
           R"("},"Objects":["S001"],"Units":[{"IdNum":"S001","Side":"Blue","Name":")" + name.toUtf8() +
           R"(","TextTags":{"TagName":true,"AdditionalText":")" + name.toUtf8() + R"("}}]})";
}

// The title holds the program's name, a few hundred characters of the scenario's and an ellipsis, whatever the
// file gave: an unbounded title breaks the connection to the display.
TEST_F(BadFilesTest, ANameOfTwentyMegabytesShowsCutInTheTitle)
{
    // Twenty megabytes in the referee file; the side files' names need not be as long to break a title.
    const QString north(20 << 20, u'N'), east(2 << 20, u'E'), south(2 << 20, u'S');
    home.Write(QStringLiteral("Game/Referee.json"), Document("Referee", north) + '\n');
    home.Write(QStringLiteral("Game/Blue.KvScn"), Game::File::Scramble(Document("Blue", east)) + '\n');
    home.Write(QStringLiteral("Game/Red.KvScn"), Game::File::Scramble(Document("Red", south)) + '\n');

    const auto expectCut = [&](QChar letter) {
        const QString title = window->windowTitle();
        EXPECT_TRUE(title.startsWith(QStringLiteral("Korvane "))) << title.left(80).toStdString();
        EXPECT_LE(title.size(), 400);
        EXPECT_TRUE(title.contains(QString(100, letter) + QChar(0x2026)));
        const QString logged = App::ErrorLog().last();
        EXPECT_LE(logged.size(), 1100) << "the log line is cut too";
        EXPECT_TRUE(logged.endsWith(QChar(0x2026)));
        // The canvas, the tag of the unit named so, and the panels paint.
        EXPECT_FALSE(window->grab().isNull());
    };
    ASSERT_TRUE(Load(MainMenuBar::FileLoadScenario, Path("Referee.json")));
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);
    expectCut(u'N');
    window->grab().save(Testing::PictureFile(QStringLiteral("long_scenario_name.png")));

    MainMenuBar::Item(window->menuBar(), MainMenuBar::FileQuitScenario)->trigger();
    ASSERT_FALSE(Game::Status::IsScenarioLoaded);
    ASSERT_TRUE(Load(MainMenuBar::FileLoadScenario, Path("Blue.KvScn")));
    ASSERT_TRUE(Load(QStringLiteral("FileUpdateCurrentScenario"), Path("Red.KvScn")));
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);
    EXPECT_EQ(Game::Status::PlayerSide, QStringLiteral("Red"));
    expectCut(u'S');
}

TEST_F(BadFilesTest, APipeAFileHoldingANulOrOneCutShortIsRefusedAndTheUserIsToldWhy)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("Pipe.json")).constData(), 0600), 0);
    home.Write(QStringLiteral("Game/Nul.json"), QByteArray("{\"File\":\"Referee\",\"N\":\"\0\"}\n", 27));
    // A save or a copy that never finished: one line, cut short.
    home.Write(QStringLiteral("Game/Cut.json"), Document("Referee", QStringLiteral("Cut")).chopped(20) + '\n');
    const struct {
        const char* file;
        QString reason;
    } cases[] = {
        {"Pipe.json", QStringLiteral("The selected file could not be read: %1: not a regular file.").arg(Path("Pipe.json"))},
        {"Nul.json", QStringLiteral("The selected file holds a NUL byte, which no Korvane scenario file does.")},
        {"Cut.json", QStringLiteral("The selected file ends too soon: its scenario is cut short.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Testing::MessageBoxAnswers boxes;
        const int from = Testing::LogSize();
        ASSERT_TRUE(Load(MainMenuBar::FileLoadScenario, Path(c.file)));
        EXPECT_FALSE(Game::Status::IsScenarioLoaded);
        const QStringList logged = Testing::LogMessagesSince(from);
        EXPECT_TRUE(logged.contains(c.reason)) << logged.join('\n').toStdString();
        EXPECT_EQ(logged.last(), QStringLiteral("Scenario did not load."));
        ASSERT_TRUE(RunUntil([&] { return !boxes.texts.isEmpty(); }, 2000));
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Could not load scenario file.\n\n") + c.reason});
    }
}

} // namespace
