// Where the program keeps its files, and which outside names may reach a file in a folder.
#include "TestHome.h"
#include "shell/App.h"
#include "shell/FolderLookup.h"
#include "shell/GameFolders.h"
#include "shell/HomeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <string_view>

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

// An installed copy: its home in the user's data folder gets the maps and the sample game shipped beside the
// program, whole, while what the user keeps there under a shipped name, in any letter case, stays his.
TEST(HomeFolder, AHomeApartFromTheProgramGetsWhatItShipsAndKeepsTheUsersFiles)
{
    Testing::TempHome program;
    Testing::TempHome home;
    for (const char* folder : {"Maps", "Scenarios/Sample Game", "Scenarios/Other Game"}) {
        QDir().mkpath(program.File(QLatin1String(folder)));
        if (std::string_view(folder) != "Scenarios/Sample Game")
            QDir().mkpath(home.File(QLatin1String(folder)));
    }
    program.Write("Maps/europe_10m.json", "shipped map\n");
    program.Write("Maps/atlantic.json", "shipped atlantic\n");
    program.Write("Scenarios/Sample Game/Referee.json", "shipped referee\n");
    program.Write("Scenarios/Sample Game/Blue.KvScn", "shipped blue\n");
    program.Write("Scenarios/Other Game/Referee.json", "other\n");
    ASSERT_TRUE(QFile::setPermissions(program.File("Maps/atlantic.json"), QFileDevice::ReadOwner));
    home.Write("Maps/Europe_10m.json", "the user's own map\n");
    home.Write("Scenarios/Other Game/Referee.json", "the user's game\n");

    EXPECT_EQ(Shell::HomeFolder::Seed(program.Path(), home.Path()), QStringList());
    EXPECT_EQ(home.Read("Maps/atlantic.json"), "shipped atlantic\n");
    EXPECT_TRUE(QFileInfo(home.File("Maps/atlantic.json")).isWritable()) << "the user's copy, not read-only";
    EXPECT_EQ(home.Read("Maps/Europe_10m.json"), "the user's own map\n");
    EXPECT_FALSE(QFileInfo::exists(home.File("Maps/europe_10m.json")));
    EXPECT_EQ(home.Read("Scenarios/Sample Game/Referee.json"), "shipped referee\n");
    EXPECT_EQ(home.Read("Scenarios/Sample Game/Blue.KvScn"), "shipped blue\n");
    EXPECT_EQ(QDir(home.File("Scenarios/Other Game")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Referee.json"});
    EXPECT_EQ(home.Read("Scenarios/Other Game/Referee.json"), "the user's game\n");
    EXPECT_EQ(QDir(home.File("Scenarios")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"Other Game", "Sample Game"})) << "no passing folder left behind";

    // A game the user played on in its folder, one file of it gone: never filled up with a shipped one.
    home.Write("Scenarios/Sample Game/Referee.json", "the user's turn 5\n");
    ASSERT_TRUE(QFile::remove(home.File("Scenarios/Sample Game/Blue.KvScn")));
    EXPECT_EQ(Shell::HomeFolder::Seed(program.Path(), home.Path()), QStringList());
    EXPECT_EQ(home.Read("Scenarios/Sample Game/Referee.json"), "the user's turn 5\n");
    EXPECT_FALSE(QFileInfo::exists(home.File("Scenarios/Sample Game/Blue.KvScn")));

    // The program's own folder as its home: nothing to copy.
    EXPECT_EQ(Shell::HomeFolder::Seed(program.Path(), program.Path()), QStringList());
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
