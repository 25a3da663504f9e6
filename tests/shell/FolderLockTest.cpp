// The folder's lock as another process holds it: what its file says of the holder is outside input, shown to the
// user as one short line; and a folder this user may not write into is read without a lock, at once.
#include "ForkingTests.h"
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

} // namespace
