// A save killed at any step of its write: once the program comes back to the folder (a load of its scenario, or
// a start when it is "Scenarios"), also after the folder was copied elsewhere and back (every inode new), the
// referee file, both side files and the player settings are all of one save, the old or the new, and nothing of
// the write is left beside them. The save runs in a child process that kills itself with SIGKILL at the step the
// test names, at every step in turn. Where a set cannot be finished, nothing of it is touched, nothing of the
// folder is loaded and the user is told which file holds which save; a save under way in another copy of the
// program is left to it, and the lock a killed copy leaves blocks no one, another user of the folder neither.
#include "FakeWindowMain.h"
#include "FilesFixture.h"
#include "ForkingTests.h"
#include "GroupPlayers.h"
#include "app/StartUp.h"
#include "files/ScenarioThreads.h"
#include "shell/App.h"
#include "shell/SaveFile.h"
#include "shell/WorkerThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <grp.h>
#include <iostream>
#include <map>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace Testing;

const QStringList SetNames{"Referee.json", "Blue.KvScn", "Red.KvScn", "player_settings.json"};

using Files = std::map<QString, QByteArray>;

// A user of a shared folder's group, whom a child runs as: root makes them of numbers no account has.
struct User {
    uid_t Uid;
    gid_t Gid;
    mode_t Umask;
};

class KilledSave : public FilesTest {
protected:
    static constexpr int Killed = -1;

    // Every test here saves in a child process.
    void SetUp() override
    {
        FilesTest::SetUp();
        SKIP_A_FORK_UNDER_THE_THREAD_CHECKER();
    }

    // The saving child as any user may run it: the build's own where every folder above it lets others through,
    // else a copy in a folder of the test run's own that does.
    static QString ChildAnyoneRuns()
    {
        static QTemporaryDir copies;
        static const QString program = [] {
            const QString built = QStringLiteral(KORVANE_SAVING_CHILD);
            for (QDir above = QFileInfo(built).dir(); !above.isRoot(); above.cdUp()) {
                struct stat status {};
                if (::stat(QFile::encodeName(above.path()).constData(), &status) != 0 || !(status.st_mode & S_IXOTH)) {
                    const QString copy = QDir(copies.path()).filePath(QStringLiteral("korvane_saving_child"));
                    ::chmod(QFile::encodeName(copies.path()).constData(), 0755);
                    if (!QFile::copy(built, copy) || ::chmod(QFile::encodeName(copy).constData(), 0755) != 0)
                        ADD_FAILURE() << "the saving child could not be copied where every user may run it";
                    return copy;
                }
            }
            return built;
        }();
        return program;
    }

    // The child's exit code, or Killed when SIGKILL ended it. A step below 0 pauses for `pause` seconds.
    static void StartChild(QProcess& child, const QString& folder, int generation, int step,
                           const std::optional<User>& as = std::nullopt, int pause = 2)
    {
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        if (as)
            child.setChildProcessModifier([user = *as] {
                const gid_t groups[] = {user.Gid};
                if (::setgroups(1, groups) != 0 || ::setgid(user.Gid) != 0 || ::setuid(user.Uid) != 0)
                    ::_exit(126);
                ::umask(user.Umask);
            });
        child.start(as ? ChildAnyoneRuns() : QStringLiteral(KORVANE_SAVING_CHILD),
                    {folder, QString::number(generation), QString::number(step), QString::number(pause)});
    }
    static int EndOf(QProcess& child)
    {
        if (!child.waitForFinished(60000))
            return -2;
        if (child.exitStatus() == QProcess::CrashExit)
            return child.exitCode() == SIGKILL ? Killed : -3;
        return child.exitCode();
    }
    static int RunChild(const QString& folder, int generation, int step, const std::optional<User>& as = std::nullopt)
    {
        QProcess child;
        StartChild(child, folder, generation, step, as);
        return EndOf(child);
    }

    // Everything in the folder, hidden files included, by name.
    static Files Contents(const QString& folder)
    {
        Files files;
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            QFile file(dir.filePath(name));
            files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not readable)");
        }
        return files;
    }

    // The files a save of that generation writes, written by the child into a folder of their own.
    Files Reference(int generation)
    {
        const QString folder = home.File(QStringLiteral("Reference %1").arg(generation));
        QDir().mkpath(folder);
        EXPECT_EQ(RunChild(folder, generation, 0), 0);
        const Files files = Contents(folder);
        EXPECT_EQ(QStringList(SetNames).size(), qsizetype(files.size()));
        return files;
    }

    static void Replace(const QString& folder, const Files& files)
    {
        QDir dir(folder);
        dir.removeRecursively();
        QDir().mkpath(folder);
        for (const auto& [name, bytes] : files) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
    }
};

// The folder copied with the tool given (its content the same, every inode new), and the copy put in its place.
void CopiedBack(const QString& folder, const QStringList& copy)
{
    const QString copied = folder + QStringLiteral(" copy");
    ASSERT_EQ(QProcess::execute(copy.front(), copy.mid(1) << folder << copied), 0);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().rename(copied, folder));
}

struct ComingBack {
    const char* name;
    QString (*folder)(const TempHome& home);
    void (*comeBack)(const QString& folder);
    bool startsTheLog;
    QStringList copy; // the copy the folder goes through after the kill, none when empty
};

class KilledSaves : public KilledSave, public ::testing::WithParamInterface<ComingBack> {};

TEST_P(KilledSaves, LeaveOneSaveOrTheOtherAtEveryStep)
{
    const Files oldSet = Reference(1);
    const Files newSet = Reference(2);
    for (const QString& name : SetNames)
        ASSERT_NE(oldSet.at(name), newSet.at(name)) << name.toStdString() << " is the same in both saves";
    const QString folder = GetParam().folder(home);

    int kills = 0, allOld = 0, allNew = 0, mixed = 0;
    for (int step = 1;; ++step) {
        Replace(folder, oldSet);
        const int exit = RunChild(folder, 2, step);
        if (exit != Killed) {
            EXPECT_EQ(exit, 0) << "step " << step;
            EXPECT_TRUE(Contents(folder) == newSet) << "a save that was not killed";
            break;
        }
        ++kills;
        bool recordLeft = false;
        for (const auto& [name, bytes] : Contents(folder))
            recordLeft = recordLeft || name.endsWith(QStringLiteral(".set"));
        if (!GetParam().copy.isEmpty())
            CopiedBack(folder, GetParam().copy);
        const int logStart = GetParam().startsTheLog ? 0 : LogSize();
        GetParam().comeBack(folder);
        const QStringList logged = LogMessagesSince(logStart);
        const QString finished = QStringLiteral("A save to %1 that was cut short has been finished: ").arg(folder);
        EXPECT_EQ(logged.filter(finished).size(), recordLeft ? 1 : 0) << "step " << step;
        Files found = Contents(folder);
        // A load removes nothing to take its lock: the lock file of a save killed after its last step stays,
        // blocking no one, until the next save takes it over.
        found.erase(QStringLiteral(".korvane-save-lock"));
        if (found == oldSet) {
            ++allOld;
        } else if (found == newSet) {
            ++allNew;
        } else {
            ++mixed;
            const auto from = [&](const QString& name, const QByteArray& bytes) {
                const auto is = [&](const Files& set) { return set.contains(name) && set.at(name) == bytes; };
                return name + (is(oldSet) ? " old" : is(newSet) ? " new" : " other");
            };
            QStringList which;
            for (const auto& [name, bytes] : found)
                which << from(name, bytes);
            ADD_FAILURE() << "killed at step " << step << ": " << which.join(u", ").toStdString();
        }
        Game::Reset();
    }
    std::cout << "[ KILLS    ] " << GetParam().name << ": " << kills << " kills, " << allOld << " all old, "
              << allNew << " all new, " << mixed << " mixed\n";
    RecordProperty("kills", kills);
    RecordProperty("mixed", mixed);
    EXPECT_EQ(mixed, 0);
    // At least one kill after each temporary is written and after each rename.
    EXPECT_GE(kills, 2 * int(SetNames.size()));
    EXPECT_GT(allOld, 0);
    EXPECT_GT(allNew, 0);
}

void Load(const QString& folder)
{
    EXPECT_TRUE(Game::File::LoadFile(QDir(folder).filePath(QStringLiteral("Referee.json"))));
}

INSTANTIATE_TEST_SUITE_P(
    SaveFile, KilledSaves,
    ::testing::Values(
        ComingBack{"LoadOfTheScenario", [](const TempHome& home) { return home.File(QStringLiteral("Game")); }, Load,
                   false, {}},
        ComingBack{"LoadOfTheScenarioCopiedWithCpR",
                   [](const TempHome& home) { return home.File(QStringLiteral("Game")); }, Load, false,
                   {"cp", "-r"}},
        ComingBack{"Start", [](const TempHome& home) { return home.File(QStringLiteral("Scenarios")); },
                   [](const QString&) { App::EventOpen(); }, true, {}},
        ComingBack{"StartCopiedWithCpA", [](const TempHome& home) { return home.File(QStringLiteral("Scenarios")); },
                   [](const QString&) { App::EventOpen(); }, true, {"cp", "-a"}},
        // The start leaves the game folders to the load of their scenarios.
        ComingBack{"StartThenLoadOfTheGameInScenarios",
                   [](const TempHome& home) { return home.File(QStringLiteral("Scenarios/Game 1")); },
                   [](const QString& folder) {
                       App::EventOpen();
                       Load(folder);
                   },
                   true, {"cp", "-r"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The steps of the write of the four files: a temporary each, the record, a rename each.
constexpr int AfterTheRecord = 5;
constexpr int AfterTheSecondRename = 7;

// A set that lost a temporary after the kill: the load and the start leave all of it as it is and tell the user,
// on screen and in the log, which file holds which save; the load loads nothing of the folder.
TEST_F(KilledSave, ASetThatCannotBeFinishedIsLeftWholeAndShownAtTheLoadAndTheStart)
{
    const Files oldSet = Reference(1);
    const Files newSet = Reference(2);
    for (const QString& folder : {home.File(QStringLiteral("Game")), home.File(QStringLiteral("Scenarios"))}) {
        Replace(folder, oldSet);
        ASSERT_EQ(RunChild(folder, 2, AfterTheSecondRename), Killed);
        QDir dir(folder);
        QStringList temporaries = dir.entryList({QStringLiteral(".korvane-save-*.[0-9]")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(temporaries.size(), 2);
        temporaries.sort();
        ASSERT_TRUE(dir.remove(temporaries.last())); // the new player settings
        Files left = Contents(folder);
        left.erase(QStringLiteral(".korvane-save-lock")); // the lock of the killed save, no part of the set

        FakeWindowMain window;
        int logStart = LogSize();
        if (folder.endsWith(QStringLiteral("Game"))) {
            EXPECT_FALSE(Game::File::LoadFile(dir.filePath(QStringLiteral("Referee.json"))));
            EXPECT_FALSE(Game::Status::IsScenarioLoaded) << "nothing of a folder of two saves";
        } else {
            App::EventOpen();
            logStart = 0; // the start begins the log anew: all of it is the start's
            EXPECT_TRUE(window.messages.isEmpty()) << "not before the window shows";
            App::ShowStartNotices();
        }
        const QString said = QStringLiteral(
            "A save to %1 that was cut short could not be finished: the new player_settings.json it had written is "
            "missing. Referee.json and Blue.KvScn hold the newer save; Red.KvScn and player_settings.json hold the "
            "older save. Nothing of it was renamed or removed: its record and the new files it had written stay in "
            "the folder, under names that begin \".korvane-save-\".").arg(folder);
        EXPECT_EQ(Contents(folder), left) << "nothing renamed or removed";
        ASSERT_FALSE(window.messages.isEmpty());
        EXPECT_EQ(window.messages.front(), said);
        EXPECT_TRUE(LogMessagesSince(logStart).contains(said));
        Game::Reset();
    }
}

// A group folder (setgid, its players sharing through a umask of 002), each player's save a program of its own
// run as that player: Blue's first save makes files the group may read and write, Blue's next save is killed after
// its record, and Red's save finishes it (reading Blue's record and files) and goes through, every file keeping
// the mode and the group a plain creation gave it.
TEST_F(KilledSave, ASaveKilledInAGroupFolderIsFinishedByTheOtherPlayer)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "two users of one group need the administrator to make them";
    const Files oldSet = Reference(1);
    const Files newSet = Reference(2);
    // Each player starts in a folder of his own.
    ASSERT_EQ(::chmod(QFile::encodeName(home.Path()).constData(), 0755), 0);
    const QString folder = home.File(QStringLiteral("Group"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, Players), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02770), 0);
    const auto runAs = [&](uid_t player, int generation, int step) {
        const QString start = home.File(QStringLiteral("start %1").arg(player));
        QDir().mkpath(start);
        ::chmod(QFile::encodeName(start).constData(), 0777);
        QProcess child;
        child.setWorkingDirectory(start);
        StartChild(child, folder, generation, step, User{player, Players, 002});
        return EndOf(child);
    };
    const auto expectShared = [&](uid_t owner) {
        for (const QString& name : SetNames) {
            struct stat status {};
            ASSERT_EQ(::lstat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, 0664u) << name.toStdString();
            EXPECT_EQ(status.st_gid, Players) << name.toStdString();
            EXPECT_EQ(status.st_uid, owner) << name.toStdString();
        }
    };

    ASSERT_EQ(runAs(BluePlayer, 1, 0), 0);
    expectShared(BluePlayer);
    ASSERT_EQ(runAs(BluePlayer, 2, AfterTheRecord), Killed);
    EXPECT_EQ(runAs(RedPlayer, 1, 0), 0) << "Red's save finishes Blue's and goes through";
    Files found = Contents(folder);
    found.erase(QStringLiteral(".korvane-save-lock"));
    EXPECT_TRUE(found == oldSet) << "Red's save, whole, and nothing of Blue's left";
    expectShared(RedPlayer);
}

// Another copy of the program saving into the folder holds its lock: a load meanwhile waits for the save to end,
// and neither finishes nor undoes nor deletes any of it.
TEST_F(KilledSave, ASaveUnderWayInAnotherCopyIsLeftToIt)
{
    const Files oldSet = Reference(1);
    const Files newSet = Reference(2);
    const QString folder = home.File(QStringLiteral("Game"));
    for (const int pauseAt : {AfterTheRecord, AfterTheSecondRename}) {
        Replace(folder, oldSet);
        QProcess child;
        StartChild(child, folder, 2, -pauseAt);
        QElapsedTimer waited;
        waited.start();
        const auto recorded = [&] {
            for (const auto& [name, bytes] : Contents(folder))
                if (name.endsWith(QStringLiteral(".set")))
                    return true;
            return false;
        };
        while (!recorded() && waited.elapsed() < 20000)
            QThread::msleep(5);
        ASSERT_TRUE(recorded()) << "the other copy reached its record";
        const int logStart = LogSize();
        EXPECT_TRUE(Game::File::LoadFile(QDir(folder).filePath(QStringLiteral("Referee.json"))));
        EXPECT_EQ(EndOf(child), 0) << "the other copy's save went through";
        EXPECT_TRUE(Contents(folder) == newSet);
        EXPECT_TRUE(LogMessagesSince(logStart).filter(QStringLiteral("cut short")).isEmpty());
        Game::Reset();
    }
}

// Waits (twenty seconds at most) until the folder holds what the test waits for.
bool Reaches(const std::function<bool()>& reached)
{
    QElapsedTimer waited;
    waited.start();
    while (!reached() && waited.elapsed() < 20000)
        QThread::msleep(5);
    return reached();
}

// How the program names another copy of itself that holds a folder: a child run by the same user here.
QString HolderText(const QProcess& child)
{
    const passwd* user = ::getpwuid(::geteuid());
    return QStringLiteral("process %1 of %2 on %3")
        .arg(child.processId())
        .arg(user ? QString::fromLocal8Bit(user->pw_name) : QStringLiteral("user %1").arg(::geteuid()))
        .arg(QSysInfo::machineHostName());
}

// The folder of a game two users of one group share: in the group, open to it (setgid, as such folders are),
// its files the first user's and writable by the group.
void Share(const QString& folder, uid_t owner)
{
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, Players), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02775), 0);
    for (const QString& name : SetNames) {
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        ASSERT_EQ(::chown(path.constData(), owner, Players), 0);
        ASSERT_EQ(::chmod(path.constData(), 0664), 0);
    }
}

// A game folder two users of one group share, each user's saves made with the umask of the case (077 keeps a
// new file to its maker alone).
class AnotherUsersSave : public KilledSave, public ::testing::WithParamInterface<mode_t> {
protected:
    void SetUp() override
    {
        KilledSave::SetUp();
        if (IsSkipped())
            return;
        if (::geteuid() != 0)
            GTEST_SKIP() << "two users of one group are made by root, and the tests do not run as root here";
        newSet = Reference(2);
        Replace(folder, Reference(1));
        ASSERT_EQ(::chmod(QFile::encodeName(home.Path()).constData(), 0755), 0);
        ASSERT_NO_FATAL_FAILURE(Share(folder, first.Uid));
    }

    const QString folder = home.File(QStringLiteral("Shared"));
    const User first{BluePlayer, Players, GetParam()};
    const User second{RedPlayer, Players, GetParam()};
    Files newSet;
};

// The first user's save killed between its renames leaves its lock and its record: the second user then saves at
// once, finishing the killed save first, and nothing of either is left but his files.
TEST_P(AnotherUsersSave, KilledLeavesALockThatBlocksNoOne)
{
    ASSERT_EQ(RunChild(folder, 2, AfterTheSecondRename, first), Killed);
    ASSERT_TRUE(Contents(folder).contains(QStringLiteral(".korvane-save-lock"))) << "the lock the kill left";

    EXPECT_EQ(RunChild(folder, 2, 0, second), 0) << "the second user's save";
    const Files found = Contents(folder);
    for (const QString& name : SetNames)
        EXPECT_TRUE(found.contains(name) && found.at(name) == newSet.at(name)) << name.toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral(".korvane-save-lock")));
}

// While the first user's save is under way (held between its renames), the second user's save waits for it and
// then gives up, touching nothing: the lock is his to take only once no process holds it.
TEST_P(AnotherUsersSave, UnderWayKeepsTheFolderFromTheOther)
{
    QProcess held;
    StartChild(held, folder, 2, -AfterTheSecondRename, first, 300);
    ASSERT_TRUE(Reaches([&] { return Contents(folder).at(QStringLiteral("Blue.KvScn")) == newSet.at("Blue.KvScn"); }));
    const Files during = Contents(folder);
    EXPECT_EQ(RunChild(folder, 1, 0, second), 1) << "the second user's save fails";
    EXPECT_TRUE(Contents(folder) == during) << "nothing of the first save touched";
    held.kill();
    EXPECT_EQ(EndOf(held), Killed);
}

INSTANTIATE_TEST_SUITE_P(SaveFile, AnotherUsersSave, ::testing::Values(mode_t(022), mode_t(077)),
                         [](const auto& info) { return info.param == 022 ? "Umask022" : "Umask077"; });

// Another copy of the program held between two renames of its save, as a debugger holds it: a load meanwhile
// waits, says so after a moment, and then loads nothing of the folder, telling the user which copy holds it and
// which file holds which save; a save meanwhile is refused with that copy named. Once the copy is killed, the
// lock it leaves blocks no one: the next load finishes its save and loads it.
TEST_F(KilledSave, ALoadWhileAnotherCopyIsHeldBetweenItsRenamesLoadsNothingOfTheFolder)
{
    const Files newSet = Reference(2);
    const QString folder = home.File(QStringLiteral("Game"));
    const QString referee = QDir(folder).filePath(QStringLiteral("Referee.json"));
    Replace(folder, Reference(1));
    QProcess child;
    StartChild(child, folder, 2, -AfterTheSecondRename, std::nullopt, 300);
    ASSERT_TRUE(Reaches([&] { return Contents(folder).at(QStringLiteral("Blue.KvScn")) == newSet.at("Blue.KvScn"); }))
        << "the other copy's second rename";
    const Files held = Contents(folder);
    const QString holder = HolderText(child);

    Game::File::ScenarioThreads threads;
    QStringList told;
    QObject::connect(&threads.Thread(), &Shell::WorkerThread::Told, [&](const QString& text) { told << text; });
    std::optional<bool> installed;
    QObject::connect(&threads, &Game::File::ScenarioThreads::LoadFinished, [&](bool ok) { installed = ok; });
    ASSERT_TRUE(threads.StartLoad(referee));
    QElapsedTimer waited;
    waited.start();
    while (!installed && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(installed.has_value());
    EXPECT_FALSE(*installed);
    EXPECT_FALSE(Game::Status::IsScenarioLoaded);
    EXPECT_EQ(told, QStringList{QStringLiteral("Waiting for another copy of the program (%1) to end its save into %2.")
                                    .arg(holder, folder)});
    const QString busy = QStringLiteral("The folder %1 is busy: another copy of the program (%2) is saving into this "
                                        "folder. Referee.json and Blue.KvScn hold the newer save; Red.KvScn and "
                                        "player_settings.json hold the older save. Nothing in it was read or changed "
                                        "for now.").arg(folder, holder);
    EXPECT_EQ(window.messages, QStringList{QStringLiteral("Could not load scenario file.\n\n") + busy});
    EXPECT_TRUE(LogMessagesSince(logStart).contains(busy));
    EXPECT_TRUE(LogMessagesSince(logStart).filter(QStringLiteral("successfully loaded")).isEmpty());
    EXPECT_EQ(Contents(folder), held) << "nothing finished, undone or removed";

    window.messages.clear();
    EXPECT_FALSE(Game::File::SaveFile(referee));
    ASSERT_EQ(window.messages.size(), 1);
    EXPECT_TRUE(window.messages.front().endsWith(
        QStringLiteral("%1: another copy of the program (%2) is saving into this folder").arg(folder, holder)))
        << window.messages.front().toStdString();
    EXPECT_EQ(Contents(folder), held);

    child.kill();
    ASSERT_EQ(EndOf(child), Killed);
    Game::Reset();
    EXPECT_TRUE(Game::File::LoadFile(referee));
    EXPECT_EQ(Game::Status::ScenarioName, QStringLiteral("New"));
    EXPECT_TRUE(Contents(folder) == newSet);
}

// A save killed after its first rename, the user's backup of the scenario file copied over it since: the folder
// is two saves and loads nothing; a whole save then (another copy's) leaves one save, which loads from then on,
// the set that was cut short kept beside it and never finished over it.
TEST_F(KilledSave, AWholeSaveBesideASetThatCouldNotBeFinishedLoads)
{
    const Files oldSet = Reference(1);
    const QString folder = home.File(QStringLiteral("Game"));
    const QString referee = QDir(folder).filePath(QStringLiteral("Referee.json"));
    Replace(folder, oldSet);
    ASSERT_EQ(RunChild(folder, 2, AfterTheRecord + 1), Killed);
    QFile backup(referee);
    ASSERT_TRUE(backup.open(QIODevice::WriteOnly | QIODevice::Truncate));
    backup.write(oldSet.at(QStringLiteral("Referee.json")) + '\n');
    backup.close();
    EXPECT_FALSE(Game::File::LoadFile(referee)) << "a folder of two saves";
    Game::Reset();

    ASSERT_EQ(RunChild(folder, 1, 0), 0);
    for (int load = 0; load < 2; ++load) {
        window.messages.clear();
        EXPECT_TRUE(Game::File::LoadFile(referee)) << "load " << load;
        EXPECT_EQ(Game::Status::ScenarioName, QStringLiteral("Old"));
        EXPECT_TRUE(window.messages.isEmpty()) << window.messages.join(u'\n').toStdString();
        Game::Reset();
    }
    const Files found = Contents(folder);
    for (const auto& [name, bytes] : oldSet)
        EXPECT_TRUE(found.at(name) == bytes) << name.toStdString();
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                            [](const auto& file) { return file.first.endsWith(QStringLiteral(".kept")); }),
              1)
        << "the set cut short is kept";
}

// Another copy held before its record (its new files all beside the old ones) or at its last step (its record gone,
// every file new): a load meanwhile tells which, and reads nothing.
TEST_F(KilledSave, AFolderHeldBeforeTheRecordOrAtTheLastStepIsToldAsItIs)
{
    const Files newSet = Reference(2);
    const QString folder = home.File(QStringLiteral("Game"));
    const struct {
        int step;
        bool (*reached)(const Files& found, const Files& newSet);
        const char* standing;
    } cases[] = {
        {4,
         [](const Files& found, const Files&) {
             return std::count_if(found.begin(), found.end(), [](const auto& file) {
                        return file.first.startsWith(QStringLiteral(".korvane-save-")) &&
                               file.first.back().isDigit();
                    }) == 4;
         },
         "None of the files of its save is in place yet"},
        {11,
         [](const Files& found, const Files& newSet) {
             return std::all_of(newSet.begin(), newSet.end(), [&](const auto& file) {
                        return found.contains(file.first) && found.at(file.first) == file.second;
                    }) &&
                    std::none_of(found.begin(), found.end(),
                                 [](const auto& file) { return file.first.endsWith(QStringLiteral(".set")); });
         },
         "No save is part-way in place in it"},
    };
    for (const auto& held : cases) {
        Replace(folder, Reference(1));
        QProcess child;
        StartChild(child, folder, 2, -held.step, std::nullopt, 300);
        ASSERT_TRUE(Reaches([&] { return held.reached(Contents(folder), newSet); })) << "step " << held.step;
        const Shell::FolderHold hold(folder, {std::chrono::milliseconds(200), {}});
        EXPECT_FALSE(hold.Whole());
        ASSERT_EQ(hold.Lines().size(), 1u);
        EXPECT_EQ(hold.Lines()[0].Text,
                  QStringLiteral("The folder %1 is busy: another copy of the program (%2) is saving into this folder. "
                                 "%3. Nothing in it was read or changed for now.")
                      .arg(folder, HolderText(child), QString::fromLatin1(held.standing)));
        child.kill();
        EXPECT_EQ(EndOf(child), Killed);
    }
}

// Whether this process holds the file open within ten seconds: a thread's reading of it has begun.
bool HeldOpenSoon(const QString& path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        const QDir descriptors(QStringLiteral("/proc/self/fd"));
        for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::AllEntries | QDir::System))
            if (descriptor.symLinkTarget() == file)
                return true;
        QThread::msleep(5);
    }
    return false;
}

// A save that puts its files in place while a load reads the folder (a long scenario file, here of a million
// entries the load skips): the load reads the scenario file and the player settings of one save, both as they
// were when it began.
TEST_F(KilledSave, ALoadReadsOneSaveWhileAnotherIsPutInPlaceMeanwhile)
{
    Files oldSet = Reference(1);
    const Files newSet = Reference(2);
    Shell::Json::Value document = Testing::Tree(oldSet.at(QStringLiteral("Referee.json")).trimmed());
    for (int i = 0; i < 1000000; ++i)
        document["Units"].push_back({{"IdNum", "X9"}});
    oldSet[QStringLiteral("Referee.json")] = Shell::Json::Dump(document) + '\n';
    const QString folder = home.File(QStringLiteral("Game"));
    Replace(folder, oldSet);

    const Game::File::LoadRequest request = Game::File::PrepareLoad(QDir(folder).filePath("Referee.json"));
    std::optional<Game::File::LoadedScenario> loaded;
    std::atomic<bool> reading = true;
    std::thread loader([&] {
        loaded = Game::File::ReadScenarioFile(request);
        reading = false;
    });
    const bool began = HeldOpenSoon(QDir(folder).filePath("Referee.json"));
    Shell::FileSet save;
    for (const QString& name : SetNames)
        save.emplace_back(QDir(folder).filePath(name), newSet.at(name));
    const bool written = Shell::WriteFileSet(save);
    const bool meanwhile = reading;
    loader.join();
    ASSERT_TRUE(began) << "the load opened the scenario file before the save";
    ASSERT_TRUE(written);
    ASSERT_TRUE(meanwhile) << "the save was put in place while the load read";
    ASSERT_TRUE(loaded && loaded->Display);
    EXPECT_EQ(loaded->Content.ScenarioName, QStringLiteral("Old"));
    for (const auto& [key, value] : *loaded->Display) {
        if (key == std::string_view("ZoomScale")) {
            EXPECT_EQ(value, 2) << "the settings of the save the scenario file is of";
        }
    }
    EXPECT_TRUE(Contents(folder) == newSet);
}

struct HomeLock {
    const char* name;
    QByteArray lock; // what the lock file in the home folder says; empty: a living copy holds the folder
};
void PrintTo(const HomeLock& lock, std::ostream* out)
{
    *out << lock.name;
}

class StartBesideALock : public KilledSave, public ::testing::WithParamInterface<HomeLock> {};

// The program's home on a share another machine uses: a lock file in it names another machine, fresh, in the
// form of the earlier release or of this one, and no process holds it; or a living copy holds the home folder.
// The start is held a second at most, the log writes every line to its file meanwhile, the sets cut short in
// "Scenarios" are finished, and a home folder held is told on screen, with the copy that holds it.
TEST_P(StartBesideALock, IsHeldASecondAtMostAndTellsAFolderItCannotFinish)
{
    const Files oldSet = Reference(1);
    const Files newSet = Reference(2);
    const QString scenarios = home.File(QStringLiteral("Scenarios"));
    Replace(scenarios, oldSet);
    ASSERT_EQ(RunChild(scenarios, 2, AfterTheSecondRename), Killed);
    const QString lock = home.File(QStringLiteral(".korvane-save-lock"));
    QProcess child;
    QString busy;
    if (GetParam().lock.isEmpty()) {
        for (const auto& [name, bytes] : oldSet)
            home.Write(name, bytes);
        StartChild(child, home.Path(), 2, -AfterTheRecord, std::nullopt, 300);
        const auto recorded = [&] { return !QDir(home.Path()).entryList({"*.set"}, QDir::Hidden | QDir::Files).isEmpty(); };
        ASSERT_TRUE(Reaches(recorded)) << "the other copy's record";
        busy = QStringLiteral("The folder %1 is busy: another copy of the program (%2) is saving into this folder. "
                              "Referee.json, Blue.KvScn, Red.KvScn and player_settings.json hold the older save. "
                              "Nothing in it was read or changed for now.").arg(home.Path(), HolderText(child));
    } else {
        home.Write(QStringLiteral(".korvane-save-lock"), GetParam().lock);
    }

    QElapsedTimer started;
    started.start();
    App::EventOpen();
    for (const char* line : {"one", "two", "three"})
        App::SaveErrorLog(QString::fromLatin1(line));
    // The waits this bounds are ten seconds each without the mend: no measure of speed, the wait the user sees.
    EXPECT_LT(started.elapsed(), 5000);
    App::ShowStartNotices();
    const QByteArray logFile = home.Read(QStringLiteral("app_error_log.txt"));
    for (const char* line : {"launched", "three", "that was cut short has been finished"})
        EXPECT_TRUE(logFile.contains(line)) << line << " in the log file";
    EXPECT_TRUE(Contents(scenarios) == newSet);
    if (busy.isEmpty()) {
        EXPECT_TRUE(window.messages.isEmpty()) << window.messages.join(u'\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(lock)) << "a lock of no living process goes";
    } else {
        EXPECT_EQ(window.messages, QStringList{busy});
        EXPECT_TRUE(logFile.contains(busy.toUtf8()));
        child.kill();
        EXPECT_EQ(EndOf(child), Killed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SaveFile, StartBesideALock,
    ::testing::Values(HomeLock{"AnEarlierReleasesLockOfAnotherMachine", "4242\nkorvane\nelsewhere.invalid\n"},
                      HomeLock{"ALockOfAnotherMachine",
                               R"({"Process":4242,"User":"alice","Machine":"elsewhere.invalid"})" "\n"},
                      HomeLock{"AHomeFolderAnotherCopyHolds", {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
