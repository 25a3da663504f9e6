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
    const Shell::FileSet set{{home.File("a.json"), "new a"}, {home.File("b.json"), "new b"}};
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
    EXPECT_EQ(home.Read("a.json"), "new a");
    EXPECT_EQ(home.Read("b.json"), "new b");
    EXPECT_TRUE(finishedMeanwhile.empty());
}

// A finishing of the folder on another thread while a save is between two renames waits for the save, and finds
// nothing to do.
TEST(SaveSet, AFinishingOnAnotherThreadWaitsForASaveUnderWay)
{
    TempHome home;
    const Shell::FileSet set{{home.File("a.json"), "new a"}, {home.File("b.json"), "new b"}};
    home.Write("a.json", "old a");
    home.Write("b.json", "old b");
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
    EXPECT_EQ(home.Read("a.json"), "new a");
    EXPECT_EQ(home.Read("b.json"), "new b");
    EXPECT_TRUE(finishedMeanwhile.empty()) << finishedMeanwhile[0].Text.toStdString();
}

// A replaced file keeps its group, its owner where the process may give it, and its mode, from the moment its
// temporary gets a name; a file no one may write is not replaced, not even by the administrator.
TEST(SaveSet, ANewFileKeepsTheOwnerGroupAndModeOfTheOld)
{
    TempHome home;
    home.Write("a.json", "old a");
    home.Write("b.json", "old b");
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? 1234 : ::geteuid();
    const gid_t group = root ? 5678 : ::getegid();
    for (const char* name : {"a.json", "b.json"}) {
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
    const bool written = Shell::WriteFileSet({{home.File("a.json"), "new a"}, {home.File("b.json"), "new b"}}, &error);
    Shell::SetWriteStepHook({});
    ASSERT_TRUE(written) << error.toStdString();
    ASSERT_FALSE(temporaries.empty());
    EXPECT_EQ(temporaries.front().st_mode & 07777, 0640u) << "once the temporary has its name";
    EXPECT_EQ(temporaries.front().st_gid, group);
    for (const char* name : {"a.json", "b.json"}) {
        const struct stat status = statusOf(home.File(name));
        EXPECT_EQ(status.st_mode & 07777, 0640u) << name;
        EXPECT_EQ(status.st_uid, owner) << name;
        EXPECT_EQ(status.st_gid, group) << name;
    }

    ASSERT_EQ(::chmod(QFile::encodeName(home.File("a.json")).constData(), 0444), 0);
    EXPECT_FALSE(Shell::WriteWholeFile(home.File("a.json"), "newer a", &error));
    EXPECT_EQ(error, home.File("a.json") + ": Permission denied");
    EXPECT_EQ(home.Read("a.json"), "new a");
}

} // namespace
