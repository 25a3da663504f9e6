// A save killed at any step of its write: once the program comes back to the folder (a load of its scenario, or
// a start when it is "Scenarios"), also after the folder was copied elsewhere and back (every inode new), the
// referee file, both side files and the player settings are all of one save, the old or the new, and nothing of
// the write is left beside them. The save runs in a child process that kills itself with SIGKILL at the step the
// test names, at every step in turn. Where a set cannot be finished, nothing of it is touched and the user is
// told which file holds which save; a save under way in another copy of the program is left to it.
#include "FakeWindowMain.h"
#include "FilesFixture.h"
#include "app/StartUp.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <iostream>
#include <map>

namespace {

using namespace Testing;

const QStringList SetNames{"Referee.json", "Blue.KvScn", "Red.KvScn", "player_settings.json"};

using Files = std::map<QString, QByteArray>;

class KilledSave : public FilesTest {
protected:
    static constexpr int Killed = -1;

    // The child's exit code, or Killed when SIGKILL ended it.
    static void StartChild(QProcess& child, const QString& folder, int generation, int step)
    {
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QStringLiteral(KORVANE_SAVING_CHILD),
                    {folder, QString::number(generation), QString::number(step)});
    }
    static int EndOf(QProcess& child)
    {
        if (!child.waitForFinished(60000))
            return -2;
        if (child.exitStatus() == QProcess::CrashExit)
            return child.exitCode() == SIGKILL ? Killed : -3;
        return child.exitCode();
    }
    static int RunChild(const QString& folder, int generation, int step)
    {
        QProcess child;
        StartChild(child, folder, generation, step);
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
        const Files found = Contents(folder);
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
// on screen and in the log, which file holds which save.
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
            Game::File::LoadFile(dir.filePath(QStringLiteral("Referee.json")));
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

} // namespace
