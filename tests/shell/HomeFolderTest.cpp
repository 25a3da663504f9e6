// Where the program keeps its files, and which outside names may reach a file in a folder.
#include "TestHome.h"
#include "shell/App.h"
#include "shell/FolderLookup.h"
#include "shell/GameFolders.h"
#include "shell/HomeFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(HomeFolder, ProgramFolderWhenWritableElseDataFolder)
{
    Testing::TempHome program;
    Testing::TempHome data;
    EXPECT_EQ(Shell::HomeFolder::Choose(program.Path(), data.Path()), program.Path());
    EXPECT_EQ(Shell::HomeFolder::Choose(program.File("no-such-folder"), data.Path()), data.Path());
    program.Write("a-file", "x");
    EXPECT_EQ(Shell::HomeFolder::Choose(program.File("a-file"), data.Path()), data.Path());
}

TEST(HomeFolder, EnterMakesItTheWorkingFolder)
{
    Testing::TempHome scratch;
    const QString data = scratch.File("user/data/Korvane");
    QString problem;
    ASSERT_TRUE(Shell::HomeFolder::Enter(scratch.File("missing"), data, &problem));
    EXPECT_EQ(QDir::currentPath(), QDir(data).canonicalPath());
    EXPECT_TRUE(problem.isEmpty());
}

// The program can still run where it was started, but the log says where its files went.
TEST(HomeFolder, AHomeThatCannotBeMadeLeavesTheWorkingFolderAndSaysSo)
{
    Testing::TempHome scratch;
    scratch.Write("blocker", "a file where a folder should be made");
    const QString data = scratch.File("blocker/Korvane");
    QString problem;
    EXPECT_FALSE(Shell::HomeFolder::Enter(scratch.File("missing"), data, &problem));
    EXPECT_EQ(QDir::currentPath(), scratch.Path());
    EXPECT_EQ(problem, QStringLiteral("Cannot use the home folder \"%1\"; working in \"%2\"")
                           .arg(QDir::toNativeSeparators(data), QDir::toNativeSeparators(scratch.Path())));
}

TEST(HomeFolder, GameFoldersAreCreatedWhenMissing)
{
    Testing::TempHome home;
    App::CreateErrorLog();
    Game::File::CheckGameFolders();
    EXPECT_TRUE(QDir(home.File("Maps")).exists());
    EXPECT_TRUE(QDir(home.File("Scenarios")).exists());
    Game::File::CheckGameFolders(); // and left alone when present
    EXPECT_EQ(Game::File::MapsFolder(), home.File("Maps"));
    EXPECT_EQ(Testing::LogMessages(), QStringList{"Korvane 2.3 launched"});
}

// A file in a game folder's place is refused and logged; the other folder is still made.
TEST(HomeFolder, AFileNamedAsAGameFolderIsRefused)
{
    for (const char* name : {"Maps", "Scenarios"}) {
        Testing::TempHome home;
        home.Write(name, "not a folder");
        App::CreateErrorLog();
        Game::File::CheckGameFolders();
        EXPECT_EQ(Testing::LogMessagesSince(1), QStringList{"Exception at Game.File.CheckGameFolders"}) << name;
        EXPECT_EQ(home.Read(name), QByteArray("not a folder")) << name;
        const QString other = QString::fromLatin1(name) == "Maps" ? "Scenarios" : "Maps";
        EXPECT_TRUE(QDir(home.File(other)).exists()) << name;
        EXPECT_EQ(Game::File::MapsFolder(), home.File("Maps")) << name;
    }
}

TEST(FolderLookup, OnlyBareNamesReachAFile)
{
    for (const char* bad : {"", ".", "..", "../secret.png", "/etc/passwd", "sub/x.png", "..\\x.png", "C:x.png",
                            "a\nb.png"})
        EXPECT_FALSE(Shell::IsBareFileName(QString::fromUtf8(bad))) << bad;
    for (const char* good : {"Europe Map.json", "x..y.png", ".hidden", "Nordsee_2.map"})
        EXPECT_TRUE(Shell::IsBareFileName(QString::fromUtf8(good))) << good;

    Testing::TempHome folder;
    folder.Write("Baltic.PNG", "x");
    EXPECT_EQ(Shell::FindInFolder(folder.Path(), "baltic.png"), folder.File("Baltic.PNG"));
    EXPECT_EQ(Shell::FindInFolder(folder.Path(), "../" + QDir(folder.Path()).dirName() + "/Baltic.PNG"), QString());
    EXPECT_EQ(Shell::FindInFolder(folder.Path(), "missing.png"), QString());
}

} // namespace
