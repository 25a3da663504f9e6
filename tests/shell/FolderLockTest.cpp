// The folder's lock as another process holds it: what its file says of the holder is outside input, shown to the
// user as one short line; and a folder this user may not write into is read without a lock, at once. What stands
// at the lock's name and is no lock file this release makes (a folder, a pipe, a second name of a game file,
// another user's file kept to himself) never lets a save run beside another, is never written through, and a
// load takes its lock without writing or removing anything.
#include "ForkingTests.h"
#include "GroupPlayers.h"
#include "TestHome.h"
#include "shell/SaveFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <utility>

namespace {

using Testing::TempHome;

// Whether another process has taken the lock of the file, waiting a few seconds at most for it to.
bool Taken(const QString& path)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        const bool free = fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!free)
            return true;
        QThread::msleep(5);
    }
    return false;
}

// What a folder another process holds tells the user, once a short wait is over; the lock file says `holder`.
QString BusyLineWith(const TempHome& home, const QByteArray& holder)
{
    home.Write(QStringLiteral(".korvane-save-lock"), holder);
    home.Write(QStringLiteral(".korvane-save-4294967295-00000000000000aa.0"), "a temporary: something to finish");
    // The system's own tool holds the lock the way a copy of the program does, whatever the file says.
    QProcess holding;
    holding.start(QStringLiteral("flock"), {home.File(QStringLiteral(".korvane-save-lock")), "sleep", "30"});
    if (!holding.waitForStarted())
        return QStringLiteral("(flock did not start)");
    if (!Taken(home.File(QStringLiteral(".korvane-save-lock"))))
        return QStringLiteral("(flock did not take the lock)");
    const Shell::JournalLines lines = Shell::FinishInterruptedSaves(home.Path(), {std::chrono::milliseconds(200), {}});
    holding.kill();
    holding.waitForFinished();
    return lines.size() == 1 && lines[0].ForTheUser ? lines[0].Text : QStringLiteral("(not busy)");
}

TEST(FolderLock, WhatALockFileSaysOfItsHolderIsShownAsOneShortLine)
{
    SKIP_A_FORK_UNDER_THE_THREAD_CHECKER();
    if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
        GTEST_SKIP() << "no flock command on this system to hold a lock with";
    const QString forged = QStringLiteral(" - 2024-05-06 12:00:00 // Scenario Forged successfully loaded.");
    const struct {
        const char* name;
        QByteArray file;
        QString holder; // as the busy line names it
    } cases[] = {
        {"this release's", R"({"Process":4242,"User":"alice","Machine":"castor"})" "\n",
         "another copy of the program (process 4242 of alice on castor)"},
        {"the earlier release's", "4242\nkorvane\ncastor\n{0b1c-uuid}\n",
         "another copy of the program (process 4242 on castor)"},
        {"a line break in a name", QByteArray(R"({"Process":7,"User":"eve\n)") + forged.toUtf8() + R"(","Machine":"m"})",
         "another copy of the program (process 7 of eve  - 2024-05-06 12:00:00 // Scenario Forged successfully load… "
         "on m)"},
        {"a long name", R"({"Process":7,"User":")" + QByteArray(900, 'x') + R"(","Machine":"m"})",
         "another copy of the program (process 7 of " + QString(63, u'x') + "… on m)"},
        {"a file of megabytes", R"({"Process":7,"User":")" + QByteArray(4 << 20, 'x') + R"(","Machine":"m"})",
         "another copy of the program"},
        {"not one of ours", "\x01\x02\xff garbage", "another copy of the program"},
        {"no process", R"({"Process":0,"User":"alice","Machine":"castor"})", "another copy of the program"},
        {"nothing yet", "", "another copy of the program"},
    };
    for (const auto& c : cases) {
        TempHome home;
        const QString line = BusyLineWith(home, c.file);
        EXPECT_TRUE(line.startsWith(QStringLiteral("The folder %1 is busy: %2 is saving into this folder. ")
                                        .arg(home.Path(), c.holder)))
            << c.name << ": " << line.toStdString();
        EXPECT_FALSE(line.contains(u'\n')) << c.name;
        EXPECT_TRUE(QFileInfo::exists(home.File(QStringLiteral(".korvane-save-4294967295-00000000000000aa.0"))))
            << c.name << ": nothing finished while another holds the folder";
    }
}

// A folder the user may read but not write into (a game a referee hands out on a share): no lock can be made
// there, and none is needed, for nothing can be written there either. Its files are read at once.
TEST(FolderLock, AFolderThisUserMayNotWriteIntoIsHeldAtOnceWithoutALock)
{
    TempHome home;
    QDir(home.Path()).mkdir(QStringLiteral("game"));
    const QString folder = home.File(QStringLiteral("game"));
    ASSERT_EQ(::chmod(QFile::encodeName(home.Path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    // Root may write anywhere: the test reads as "nobody".
    const bool asNobody = ::geteuid() == 0;
    if (asNobody)
        ::setfsuid(65534);
    QElapsedTimer took;
    took.start();
    const Shell::FolderHold hold(folder);
    const qint64 elapsed = took.elapsed();
    if (asNobody)
        ::setfsuid(0);
    EXPECT_TRUE(hold.Whole());
    EXPECT_TRUE(hold.Lines().empty());
    EXPECT_LT(elapsed, 1000) << "no wait for a lock that cannot be made";
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

const QString LockName = QStringLiteral(".korvane-save-lock");

struct stat StatusOf(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// A game folder with the referee's file of an older save.
class AtTheLockName : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkdir(folder));
        home.Write(QStringLiteral("game/Referee.json"), "the older game");
    }
    QString Path(const QString& name) const { return QDir(folder).filePath(name); }
    Shell::FileSet NewSet() const
    {
        return {{Path(QStringLiteral("Referee.json")), "the newer game"}, {Path(QStringLiteral("Blue.KvScn")), "blue"}};
    }
    // Holds the lock of the file the way a copy of the program does, in a process of its own that a kill ends
    // (the command it runs does not keep the lock).
    bool Hold(QProcess& holding, const QString& path)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
            return false;
        holding.start(QStringLiteral("flock"), {"--nonblock", "--close", path, "sleep", "30"});
        return holding.waitForStarted() && Taken(path);
    }

    TempHome home;
    const QString folder = home.File(QStringLiteral("game"));
    const QString lock = QDir(folder).filePath(LockName);
    const Shell::LockWait shortWait{std::chrono::milliseconds(300), {}};
};

// A folder or a pipe at the lock's name: no lock can be had of it, so a save is refused with the reason, touching
// nothing; a load reads the folder, which no save can change while it stands there.
TEST_F(AtTheLockName, AFolderOrAPipeThereRefusesEverySaveWithItsReason)
{
    const std::pair<const char*, std::function<int(const QByteArray&)>> cases[] = {
        {"is a folder", [](const QByteArray& path) { return ::mkdir(path.constData(), 0777); }},
        {"is a pipe", [](const QByteArray& path) { return ::mkfifo(path.constData(), 0666); }},
    };
    for (const auto& [said, make] : cases) {
        ASSERT_EQ(make(QFile::encodeName(lock)), 0) << said;
        QString error;
        EXPECT_FALSE(Shell::WriteFileSet(NewSet(), &error, Shell::LeftSets::Finish, shortWait)) << said;
        EXPECT_TRUE(error.contains(lock + QStringLiteral(", the name of the folder's lock, ") + said))
            << error.toStdString();
        EXPECT_EQ(home.Read(QStringLiteral("game/Referee.json")), "the older game") << said;
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("Blue.KvScn")))) << said;
        EXPECT_TRUE(Shell::FolderHold(folder, shortWait).Whole()) << said;
        EXPECT_TRUE(QFileInfo(lock).exists() && !QFileInfo(lock).isFile()) << said << ": left as it stands";
        ASSERT_EQ(::remove(QFile::encodeName(lock).constData()), 0);
    }
}

// `ln Referee.json .korvane-save-lock`: a load takes its lock without writing into the file; a save takes the
// second name away, logged, and keeps its own lock, and the referee's file stays whole.
TEST_F(AtTheLockName, ASecondNameOfAGameFileThereIsNeverWrittenThrough)
{
    ASSERT_EQ(::link(QFile::encodeName(Path(QStringLiteral("Referee.json"))).constData(),
                     QFile::encodeName(lock).constData()),
              0);
    {
        const Shell::FolderHold hold(folder);
        EXPECT_TRUE(hold.Whole());
    }
    EXPECT_EQ(home.Read(QStringLiteral("game/Referee.json")), "the older game") << "after the load";
    EXPECT_EQ(StatusOf(lock).st_nlink, 2u) << "a load removes nothing";

    const int logged = Testing::LogSize();
    QString error;
    ASSERT_TRUE(Shell::WriteWholeFile(Path(QStringLiteral("Blue.KvScn")), "blue", &error)) << error.toStdString();
    EXPECT_EQ(home.Read(QStringLiteral("game/Referee.json")), "the older game") << "after the save";
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_TRUE(Testing::LogMessagesSince(logged).contains(
        QStringLiteral("Removed %1, a second name of another file, which stood at the name of the folder's lock; "
                       "that file is left as it was.").arg(lock)))
        << Testing::LogMessagesSince(logged).join(u'\n').toStdString();
}

// A load shares the folder's lock with other loads and takes it without making, writing or removing a file: a
// folder without a lock file has none while a load holds it, and the lock file a killed save left stays as it
// was (the start, or the next save, takes it away).
TEST_F(AtTheLockName, ALoadWritesAndRemovesNothingToTakeItsLock)
{
    const QByteArray left = R"({"Process":4242,"User":"alice","Machine":"castor"})" "\n";
    for (const bool leftByAKill : {false, true}) {
        if (leftByAKill)
            home.Write(QStringLiteral("game/") + LockName, left);
        const auto before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const struct stat was = StatusOf(lock);
        {
            const Shell::FolderHold hold(folder);
            const Shell::FolderHold another(folder, {std::chrono::milliseconds(0), {}});
            EXPECT_TRUE(hold.Whole());
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      before)
                << "while held, with a lock file left: " << leftByAKill;
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), before);
        if (leftByAKill) {
            EXPECT_EQ(StatusOf(lock).st_ino, was.st_ino);
            EXPECT_EQ(home.Read(QStringLiteral("game/") + LockName), left);
        }
    }
}

// The Blue and Red players of a group folder, each with the umask that keeps new files to their maker.
class PrivateLockFile : public AtTheLockName {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "two users of one group need the administrator to make them";
        AtTheLockName::SetUp();
        ASSERT_EQ(::chmod(QFile::encodeName(home.Path()).constData(), 0755), 0);
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, Testing::Players), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02777), 0);
        // As the last release left it, or Blue's copy makes it at umask 077.
        home.Write(QStringLiteral("game/") + LockName, "4242\nkorvane\ncastor\n{0b1c-uuid}\n");
        ASSERT_EQ(::chown(QFile::encodeName(lock).constData(), Testing::BluePlayer, Testing::Players), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), 0600), 0);
    }
    template <class Work> static void As(uid_t user, Work&& work)
    {
        ::setfsgid(Testing::Players);
        ::setfsuid(user);
        work();
        ::setfsuid(0);
        ::setfsgid(0);
    }
};

// Red may not open Blue's lock file to test it: while a living process holds it, Red's save waits and is refused,
// and the file stays; once no process holds it, Red's save removes it, says so in the log, and saves.
TEST_F(PrivateLockFile, AnotherUsersIsNeverRemovedWhileALivingProcessHoldsIt)
{
    SKIP_A_FORK_UNDER_THE_THREAD_CHECKER();
    QProcess holding;
    if (!Hold(holding, lock))
        GTEST_SKIP() << "no flock command on this system to hold a lock with";
    const struct stat was = StatusOf(lock);
    bool saved = true;
    QString error;
    As(Testing::RedPlayer, [&] { saved = Shell::WriteFileSet(NewSet(), &error, Shell::LeftSets::Finish, shortWait); });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains(QStringLiteral("another copy of the program is saving into this folder")))
        << error.toStdString();
    EXPECT_EQ(StatusOf(lock).st_ino, was.st_ino) << "the held lock file stays";
    EXPECT_EQ(home.Read(QStringLiteral("game/Referee.json")), "the older game");
    holding.kill();
    holding.waitForFinished();

    const int logged = Testing::LogSize();
    As(Testing::RedPlayer, [&] { saved = Shell::WriteFileSet(NewSet(), &error, Shell::LeftSets::Finish, shortWait); });
    EXPECT_TRUE(saved) << error.toStdString();
    EXPECT_EQ(home.Read(QStringLiteral("game/Referee.json")), "the newer game");
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_TRUE(Testing::LogMessagesSince(logged).contains(
        QStringLiteral("Removed the lock file %1 that user %2 left and no process holds.").arg(lock).arg(Testing::BluePlayer)))
        << Testing::LogMessagesSince(logged).join(u'\n').toStdString();
}

// Blue's own save takes his old lock file over with one every user of the folder may lock, so that Red's copy
// tests it and waits, rather than find a file it cannot open.
TEST_F(PrivateLockFile, ItsOwnersSaveHoldsOneTheOtherPlayerMayTest)
{
    struct stat during {};
    QByteArray holder;
    bool saved = false;
    QString error;
    As(Testing::BluePlayer, [&] {
        Shell::SetWriteStepHook([&] {
            if (holder.isEmpty()) {
                during = StatusOf(lock);
                holder = home.Read(QStringLiteral("game/") + LockName);
            }
        });
        saved = Shell::WriteFileSet(NewSet(), &error);
        Shell::SetWriteStepHook({});
    });
    ASSERT_TRUE(saved) << error.toStdString();
    EXPECT_TRUE(holder.startsWith(R"({"Process":)")) << holder.toStdString();
    EXPECT_EQ(during.st_mode & 0060, mode_t(0060)) << "the group's to read and lock, as the folder is";
    EXPECT_EQ(during.st_gid, Testing::Players);
}

} // namespace
