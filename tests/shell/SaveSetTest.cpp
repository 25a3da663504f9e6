// What a save does while it writes a set: the finishing of its folder, on this thread or another, leaves its
// temporaries alone and waits for its renames; and the new files keep the owner, group and mode of the old.
#include "TestHome.h"
#include "shell/SaveFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Testing::TempHome;

// The finishing of a folder while another save writes its temporaries there (a load on one thread, a save on
// another): the temporaries of that save are left alone.
TEST(SaveSet, AWriteUnderWayIsLeftAloneByTheFinishingOfItsFolder)
{
    TempHome home;
    const Shell::FileSet set{{home.File("Referee.json"), "new referee"}, {home.File("Blue.KvScn"), "new blue"}};
    Shell::JournalLines finishedMeanwhile;
    int step = 0;
    Shell::SetWriteStepHook([&] {
        if (++step <= int(set.size())) // the steps of the temporaries, before the set is put in place
            for (const Shell::JournalLine& line : Shell::FinishInterruptedSaves(home.Path()))
                finishedMeanwhile.push_back(line);
    });
    QString error;
    const bool written = Shell::WriteFileSet(set, &error);
    Shell::SetWriteStepHook({});
    EXPECT_TRUE(written) << error.toStdString();
    EXPECT_EQ(home.Read("Referee.json"), "new referee");
    EXPECT_EQ(home.Read("Blue.KvScn"), "new blue");
    EXPECT_TRUE(finishedMeanwhile.empty());
}

// A finishing of the folder on another thread while a save is between two renames waits for the save, and finds
// nothing to do.
TEST(SaveSet, AFinishingOnAnotherThreadWaitsForASaveUnderWay)
{
    TempHome home;
    const Shell::FileSet set{{home.File("Referee.json"), "new referee"}, {home.File("Blue.KvScn"), "new blue"}};
    home.Write("Referee.json", "old referee");
    home.Write("Blue.KvScn", "old blue");
    Shell::JournalLines finishedMeanwhile;
    std::thread finisher;
    int step = 0;
    Shell::SetWriteStepHook([&] {
        if (++step == 4) { // the first rename
            finisher = std::thread([&] { finishedMeanwhile = Shell::FinishInterruptedSaves(home.Path()); });
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });
    QString error;
    const bool written = Shell::WriteFileSet(set, &error);
    Shell::SetWriteStepHook({});
    ASSERT_TRUE(finisher.joinable());
    finisher.join();
    EXPECT_TRUE(written) << error.toStdString();
    EXPECT_EQ(home.Read("Referee.json"), "new referee");
    EXPECT_EQ(home.Read("Blue.KvScn"), "new blue");
    EXPECT_TRUE(finishedMeanwhile.empty()) << finishedMeanwhile[0].Text.toStdString();
}

// A replaced file keeps its group, its owner where the process may give it, and its mode, from the moment its
// temporary gets a name; a file no one may write is not replaced, not even by the administrator.
TEST(SaveSet, ANewFileKeepsTheOwnerGroupAndModeOfTheOld)
{
    TempHome home;
    home.Write("Referee.json", "old referee");
    home.Write("Blue.KvScn", "old blue");
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? 1234 : ::geteuid();
    const gid_t group = root ? 5678 : ::getegid();
    for (const char* name : {"Referee.json", "Blue.KvScn"}) {
        ASSERT_EQ(::chown(QFile::encodeName(home.File(name)).constData(), owner, group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(home.File(name)).constData(), 0640), 0);
    }
    const auto statusOf = [](const QString& path) {
        struct stat status {};
        ::lstat(QFile::encodeName(path).constData(), &status);
        return status;
    };
    std::vector<struct stat> temporaries;
    Shell::SetWriteStepHook([&] {
        for (const QString& name : QDir(home.Path()).entryList({".korvane-save-*.0"}, QDir::Files | QDir::Hidden))
            temporaries.push_back(statusOf(home.File(name)));
    });
    QString error;
    const Shell::FileSet set{{home.File("Referee.json"), "new referee"}, {home.File("Blue.KvScn"), "new blue"}};
    const bool written = Shell::WriteFileSet(set, &error);
    Shell::SetWriteStepHook({});
    ASSERT_TRUE(written) << error.toStdString();
    ASSERT_FALSE(temporaries.empty());
    EXPECT_EQ(temporaries.front().st_mode & 07777, 0640u) << "once the temporary has its name";
    EXPECT_EQ(temporaries.front().st_gid, group);
    for (const char* name : {"Referee.json", "Blue.KvScn"}) {
        const struct stat status = statusOf(home.File(name));
        EXPECT_EQ(status.st_mode & 07777, 0640u) << name;
        EXPECT_EQ(status.st_uid, owner) << name;
        EXPECT_EQ(status.st_gid, group) << name;
    }

    ASSERT_EQ(::chmod(QFile::encodeName(home.File("Referee.json")).constData(), 0444), 0);
    EXPECT_FALSE(Shell::WriteWholeFile(home.File("Referee.json"), "newer referee", &error));
    EXPECT_EQ(error, home.File("Referee.json") + ": Permission denied");
    EXPECT_EQ(home.Read("Referee.json"), "new referee");
}

// The sets a save writes (a scenario with its side files and settings, a set-up file or an automatic save with
// the settings), cut short after their record, are finished wherever the folder went; a set of any other files is
// refused before anything is written, since no record could name it.
TEST(SaveSet, OnlyTheSetsASaveWritesAreWrittenTogether)
{
    const struct {
        QStringList names;
        const char* refused; // the file at fault and why, or nothing for a set a save writes
    } cases[] = {
        {{"Referee.json", "Blue.KvScn", "Red.KvScn", "player_settings.json"}, nullptr},
        {{"Setup.JSON", "player_settings.json"}, nullptr},
        {{"Referee Turn 1985-03-05 09_30_00", "player_settings.json"}, nullptr},
        {{"Referee.json", "Other.json"}, "Other.json: the set names a second scenario file"},
        {{"korvane", "Blue.KvScn"}, "korvane: the set names a file no save writes"},
        {{"Referee Turn 1985-03-05", "Blue.KvScn"}, "Referee Turn 1985-03-05: the set names a file no save writes"},
        {{"Blue.KvScn", "Red.KvScn", "Blue.KvScn"}, "Blue.KvScn: the set names the same file twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.join(u", ").toStdString());
        TempHome home;
        const QDir game(home.File(QStringLiteral("game")));
        const QDir copy(home.File(QStringLiteral("copy")));
        ASSERT_TRUE(game.mkpath(QStringLiteral(".")) && copy.mkpath(QStringLiteral(".")));
        Shell::FileSet set;
        for (const QString& name : c.names) {
            home.Write(QStringLiteral("game/") + name, "old");
            set.emplace_back(game.filePath(name), "new " + name.toUtf8());
        }
        // The folder as a kill after the record leaves it, copied elsewhere (the lock is no part of it).
        int step = 0;
        Shell::SetWriteStepHook([&] {
            if (++step != int(set.size()) + 1)
                return;
            for (const QString& name : game.entryList(QDir::Files | QDir::Hidden))
                if (name != QStringLiteral(".korvane-save-lock"))
                    QFile::copy(game.filePath(name), copy.filePath(name));
        });
        QString error;
        const bool written = Shell::WriteFileSet(set, &error);
        Shell::SetWriteStepHook({});
        if (c.refused) {
            EXPECT_FALSE(written);
            EXPECT_EQ(error, game.filePath(QString::fromLatin1(c.refused)));
            for (const QString& name : c.names)
                EXPECT_EQ(home.Read(QStringLiteral("game/") + name), "old") << name.toStdString();
            continue;
        }
        ASSERT_TRUE(written) << error.toStdString();
        const Shell::JournalLines lines = Shell::FinishInterruptedSaves(copy.path());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].Text.contains(QStringLiteral("has been finished"))) << lines[0].Text.toStdString();
        for (const QString& name : c.names)
            EXPECT_EQ(home.Read(QStringLiteral("copy/") + name), "new " + name.toUtf8()) << name.toStdString();
    }
}

} // namespace
