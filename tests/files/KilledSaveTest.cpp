// A save killed at any step of its write: once the program comes back to the folder (a load of its scenario, or
// a start when it is "Scenarios" or a folder in it), the referee file, both side files and the player settings
// are all of one save, the old or the new, and nothing of the write is left beside them. The save runs in a
// child process that kills itself with SIGKILL at the step the test names, at every step in turn.
#include "FilesFixture.h"
#include "app/StartUp.h"

#include <QProcess>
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
    static int RunChild(const QString& folder, int generation, int step)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QStringLiteral(KORVANE_SAVING_CHILD),
                    {folder, QString::number(generation), QString::number(step)});
        if (!child.waitForFinished(60000))
            return -2;
        if (child.exitStatus() == QProcess::CrashExit)
            return child.exitCode() == SIGKILL ? Killed : -3;
        return child.exitCode();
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

struct ComingBack {
    const char* name;
    QString (*folder)(const TempHome& home);
    void (*comeBack)(const QString& folder);
    bool startsTheLog;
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

INSTANTIATE_TEST_SUITE_P(
    SaveFile, KilledSaves,
    ::testing::Values(
        ComingBack{"LoadOfTheScenario",
                   [](const TempHome& home) { return home.File(QStringLiteral("Game")); },
                   [](const QString& folder) {
                       EXPECT_TRUE(Game::File::LoadFile(QDir(folder).filePath(QStringLiteral("Referee.json"))));
                   },
                   false},
        ComingBack{"Start", [](const TempHome& home) { return home.File(QStringLiteral("Scenarios")); },
                   [](const QString&) { App::EventOpen(); }, true},
        ComingBack{"StartWithTheGameInScenarios",
                   [](const TempHome& home) { return home.File(QStringLiteral("Scenarios/Game 1")); },
                   [](const QString&) { App::EventOpen(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
