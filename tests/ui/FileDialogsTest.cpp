// Where the real window's file dialogs open and what a typed name becomes: never among the program's pictures,
// but in "Scenarios" while no scenario file was used, then in the game folder; a name typed without an ending
// gets the ending of the dialog's filter.
#include "ModalAnswers.h"
#include "TestHome.h"
#include "WindowMainFixture.h"
#include "files/ScenarioFiles.h"
#include "model/Status.h"
#include "shell/GameFolders.h"
#include "shell/WorkerThread.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"

#include <QAction>
#include <QDir>
#include <gtest/gtest.h>

namespace {

class FileDialogsTest : public Testing::WindowMainTest {
protected:
    void SetUp() override
    {
        WindowMainTest::SetUp();
        window = &WindowMain::Get();
        Game::File::GameFolder.clear();
    }
    void TearDown() override
    {
        Game::Status::IsScenarioSaved = true;
        Game::File::GameFolder.clear();
        WindowMainTest::TearDown();
    }

    // The folder the item's dialog opened in; the dialog is cancelled.
    QString FolderOf(const QString& item)
    {
        QString folder = QStringLiteral("(no dialog)");
        Testing::AnswerModal<QFileDialog>([&](QFileDialog* dialog) {
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        window->EnableMenuItems();
        QAction* action = MainMenuBar::Item(window->menuBar(), item);
        EXPECT_TRUE(action->isEnabled()) << item.toStdString();
        action->trigger();
        Testing::RunUntil([&] { return !window->FileThread().IsBusy(); });
        return folder;
    }

    WindowMain* window = nullptr;
};

TEST_F(FileDialogsTest, DialogsOpenInScenariosThenInTheGameFolder)
{
    EXPECT_EQ(FolderOf(MainMenuBar::FileLoadScenario), QDir(Game::File::ScenariosFolder()).absolutePath());

    QDir().mkpath(home.File("Game"));
    home.Write(QStringLiteral("Game/Referee.json"), R"({"File":"Referee","Scenario":{"ScenarioName":"Drill"}})"
                                                    "\n");
    Testing::AnswerFileDialog(home.File("Game/Referee.json"));
    MainMenuBar::Item(window->menuBar(), MainMenuBar::FileLoadScenario)->trigger();
    ASSERT_TRUE(Testing::RunUntil([&] { return Game::Status::IsScenarioLoaded; }));

    const QString game = QDir(home.File("Game")).absolutePath();
    for (const QString& item : {MainMenuBar::FileSaveMapScreenshot, MainMenuBar::FileSaveScenario})
        EXPECT_EQ(FolderOf(item), game) << item.toStdString();
}

// "Save Setup File" with the JSON filter: "Setup" typed is saved as "Setup.json"; a name with the ending keeps it,
// and one with another ending gets it too, since the folder's journal knows the scenario file of a save by it.
TEST_F(FileDialogsTest, ANameTypedWithoutAnEndingGetsTheFiltersEnding)
{
    Game::File::GameFolder = home.Path();
    Game::Status::IsScenarioLoaded = true;
    for (const auto& [typed, written] : {std::pair{"Setup", "Setup.json"}, std::pair{"Turn 1.json", "Turn 1.json"},
                                         std::pair{"Turn 1.txt", "Turn 1.txt.json"}}) {
        Testing::AnswerFileDialog(home.File(QString::fromLatin1(typed)));
        EXPECT_TRUE(Game::File::SaveSetupFile()) << typed;
        EXPECT_TRUE(QFileInfo::exists(home.File(QString::fromLatin1(written)))) << written;
    }
    EXPECT_FALSE(QFileInfo::exists(home.File(QStringLiteral("Setup"))));
    EXPECT_FALSE(QFileInfo::exists(home.File(QStringLiteral("Turn 1.txt"))));
}

} // namespace
