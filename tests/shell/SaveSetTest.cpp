// What finishing a folder does with what a killed save left there: a record whose temporaries are whole puts
// them all in place, one that lost a temporary drops the rest so the old files stay, temporaries without a
// record go; and a record is outside input, refused whole when it names anything but its own temporaries and
// bare names of its folder.
#include "TestHome.h"
#include "shell/SaveFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Testing::TempHome;

// The stem of a write by a process that is gone: no process has an id that high.
const QString Stem = QStringLiteral(".korvane-save-4294967295-00000000000000aa");
const QStringList Finals{"a.json", "b.json", "c.json"};

QString Temporary(int index)
{
    return Stem + u'.' + QString::number(index);
}

std::uint64_t Inode(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? std::uint64_t(status.st_ino) : 0;
}

// A folder "game" holding the old a.json, b.json and c.json, the new ones under the temporaries of one write,
// and its record.
class LeftBehind : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(home.Path()).mkdir(QStringLiteral("game"));
        for (int i = 0; i < Finals.size(); ++i) {
            Write(Finals[i], "old");
            Write(Temporary(i), "new");
        }
        Record(RecordOf(Finals));
    }

public:
    QString Path(const QString& name) const { return QDir(folder).filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // A record of the temporaries above onto the names given.
    QByteArray RecordOf(const QStringList& finals) const
    {
        QStringList entries;
        for (int i = 0; i < finals.size(); ++i)
            entries << QStringLiteral(R"({"Temporary":"%1","File":"%2","Id":%3})")
                           .arg(Temporary(i), finals[i])
                           .arg(Inode(Path(Temporary(i))));
        return QStringLiteral(R"({"Files":[%1]})").arg(entries.join(u',')).toUtf8() + '\n';
    }
    void Record(const QByteArray& text) const { Write(Stem + QStringLiteral(".set"), text); }

    // "o" or "n" for each final: which save it holds.
    QString Saves() const
    {
        QString saves;
        for (const QString& name : Finals)
            saves += Read(name) == "old" ? u'o' : Read(name) == "new" ? u'n' : u'?';
        return saves;
    }
    QStringList Names() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    TempHome home;
    const QString folder = home.File(QStringLiteral("game"));
};

struct LeftCase {
    const char* name;
    void (*kill)(LeftBehind& left); // what else the kill left, or what happened to the files since
    const char* saves;
    const char* line; // the one log line, or nothing
};

class LeftStates : public LeftBehind, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(LeftStates, AreFinishedIntoOneSave)
{
    GetParam().kill(*this);
    const QStringList lines = Shell::FinishInterruptedSaves(folder);
    EXPECT_EQ(Saves(), QString::fromLatin1(GetParam().saves));
    QStringList left = Names();
    left.sort();
    EXPECT_EQ(left, Finals) << "nothing of the write is left";
    if (GetParam().line) {
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0], QString::fromLatin1(GetParam().line).arg(folder));
    } else {
        EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
    }
    EXPECT_TRUE(Shell::FinishInterruptedSaves(folder).isEmpty()) << "finished once";
}

const char* Finished = "A save to %1 that was cut short has been finished: a.json, b.json and c.json hold the new save.";
const char* GivenUp = "A save to %1 that was cut short could not be finished, since the new b.json it had written is "
                      "missing: a.json, b.json and c.json keep the old save.";
const char* GivenUpAfterOne = "A save to %1 that was cut short could not be finished, since the new b.json it had "
                              "written is missing: b.json and c.json keep the old save, while a.json holds the new one.";

void Rename(LeftBehind& left, int index)
{
    ASSERT_EQ(::rename(QFile::encodeName(left.Path(Temporary(index))).constData(),
                       QFile::encodeName(left.Path(Finals[index])).constData()),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    SaveSet, LeftStates,
    ::testing::Values(
        LeftCase{"BeforeTheFirstRename", [](LeftBehind&) {}, "nnn", Finished},
        LeftCase{"BetweenTwoRenames", [](LeftBehind& left) { Rename(left, 0); }, "nnn", Finished},
        LeftCase{"AfterTheLastRename",
                 [](LeftBehind& left) {
                     for (int i = 0; i < 3; ++i)
                         Rename(left, i);
                 },
                 "nnn", Finished},
        LeftCase{"BeforeTheRecord", [](LeftBehind& left) { QFile::remove(left.Path(Stem + ".set")); }, "ooo", nullptr},
        // QSaveFile's own temporary of a temporary, and a record's, killed before they got their names.
        LeftCase{"InsideAWrite",
                 [](LeftBehind& left) {
                     QFile::remove(left.Path(Stem + ".set"));
                     left.Write(Temporary(3) + ".AbCdEf", "half");
                     left.Write(Stem + ".set.GhIjKl", "{\"Fi");
                 },
                 "ooo", nullptr},
        // Lost since (a person tidied the folder): what is not in place yet keeps the old save.
        LeftCase{"ATemporaryLost", [](LeftBehind& left) { QFile::remove(left.Path(Temporary(1))); }, "ooo", GivenUp},
        LeftCase{"ATemporaryLostAfterTheFirstRename",
                 [](LeftBehind& left) {
                     Rename(left, 0);
                     QFile::remove(left.Path(Temporary(1)));
                 },
                 "noo", GivenUpAfterOne}),
    [](const auto& info) { return std::string(info.param.name); });

// A record that a person or a program other than this one put there: nothing it names is touched but the
// record and the temporaries of its own name.
struct RefusedCase {
    const char* name;
    void (*make)(LeftBehind& left);
    const char* reason; // a part of the refusal's reason
};

class RefusedRecords : public LeftBehind, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedRecords, TouchNothingTheyName)
{
    home.Write(QStringLiteral("outside.json"), "outside");
    Write(QStringLiteral("victim.json"), "victim");
    QDir(folder).mkdir(QStringLiteral("sub"));
    Write(QStringLiteral("sub/x.json"), "inside sub");
    GetParam().make(*this);

    const QStringList lines = Shell::FinishInterruptedSaves(folder);
    ASSERT_EQ(lines.size(), 1);
    const QString start = QStringLiteral("A save record in %1 was refused and removed: ").arg(folder);
    EXPECT_TRUE(lines[0].startsWith(start)) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QString::fromLatin1(GetParam().reason))) << lines[0].toStdString();
    EXPECT_EQ(Saves(), "ooo");
    EXPECT_EQ(home.Read(QStringLiteral("outside.json")), "outside");
    EXPECT_EQ(Read(QStringLiteral("victim.json")), "victim");
    EXPECT_EQ(Read(QStringLiteral("sub/x.json")), "inside sub");
    EXPECT_FALSE(QFileInfo(Path(Stem + ".set")).exists() || QFileInfo(Path(Stem + ".set")).isSymLink());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(QFileInfo::exists(Path(Temporary(i)))) << "the record's own temporaries go with it";
}

INSTANTIATE_TEST_SUITE_P(
    SaveSet, RefusedRecords,
    ::testing::Values(
        RefusedCase{"AParentFolder",
                    [](LeftBehind& left) { left.Record(left.RecordOf({"a.json", "../outside.json", "c.json"})); },
                    "outside its folder: \"../outside.json\""},
        RefusedCase{"AnAbsolutePath",
                    [](LeftBehind& left) {
                        left.Record(left.RecordOf({left.home.File(QStringLiteral("outside.json")), "b.json"}));
                    },
                    "outside its folder"},
        RefusedCase{"ASubfolder", [](LeftBehind& left) { left.Record(left.RecordOf({"sub/x.json"})); },
                    "outside its folder: \"sub/x.json\""},
        // A name that would forge a line of the log is shown with its control characters as "?".
        RefusedCase{"AForgingName",
                    [](LeftBehind& left) { left.Record(left.RecordOf({"../x\\n - 2024-01-01 // Scenario saved."})); },
                    "outside its folder: \"../x? - 2024-01-01 // Scenario saved.\""},
        RefusedCase{"TheFolderAbove", [](LeftBehind& left) { left.Record(left.RecordOf({".."})); },
                    "outside its folder: \"..\""},
        RefusedCase{"TheFolderItself", [](LeftBehind& left) { left.Record(left.RecordOf({"."})); },
                    "outside its folder"},
        RefusedCase{"NoName", [](LeftBehind& left) { left.Record(left.RecordOf({""})); }, "outside its folder"},
        RefusedCase{"ANameOfAWrite",
                    [](LeftBehind& left) { left.Record(left.RecordOf({"a.json", Stem + ".set"})); },
                    "outside its folder"},
        RefusedCase{"ATemporaryNotOfItsOwn",
                    [](LeftBehind& left) {
                        left.Record(R"({"Files":[{"Temporary":"victim.json","File":"a.json","Id":0}]})");
                    },
                    "not its own: \"victim.json\""},
        RefusedCase{"ATemporaryOfAnotherWrite",
                    [](LeftBehind& left) {
                        left.Record(R"({"Files":[{"Temporary":".korvane-save-4294967295-00000000000000bb.0","File":"a.json","Id":0}]})");
                    },
                    "not its own"},
        RefusedCase{"ATemporaryElsewhere",
                    [](LeftBehind& left) {
                        left.Record(R"({"Files":[{"Temporary":"../outside.json","File":"a.json","Id":0}]})");
                    },
                    "not its own"},
        RefusedCase{"TheSameTemporaryTwice",
                    [](LeftBehind& left) {
                        const QByteArray entry = QStringLiteral(R"({"Temporary":"%1","File":"a.json","Id":0})")
                                                     .arg(Temporary(0))
                                                     .toUtf8();
                        left.Record("{\"Files\":[" + entry + "," + entry + "]}");
                    },
                    "twice"},
        RefusedCase{"NoJson", [](LeftBehind& left) { left.Record("Files: a.json"); }, "not a record"},
        RefusedCase{"NoList", [](LeftBehind& left) { left.Record("{}"); }, "not a record"},
        RefusedCase{"AnEmptyList", [](LeftBehind& left) { left.Record(R"({"Files":[]})"); }, "names no file"},
        RefusedCase{"ANumberForAName",
                    [](LeftBehind& left) { left.Record(R"({"Files":[{"Temporary":7,"File":"a.json","Id":0}]})"); },
                    "not a record"},
        RefusedCase{"TooLarge",
                    [](LeftBehind& left) { left.Record(QByteArray(100000, ' ') + left.RecordOf(Finals)); },
                    "too large"},
        // A link to a record that would be obeyed elsewhere, and a pipe that would hang a reader.
        RefusedCase{"ALink",
                    [](LeftBehind& left) {
                        left.home.Write(QStringLiteral("record"), left.RecordOf(Finals));
                        QFile::remove(left.Path(Stem + ".set"));
                        ASSERT_TRUE(QFile::link(left.home.File(QStringLiteral("record")), left.Path(Stem + ".set")));
                    },
                    "not a regular file"},
        RefusedCase{"APipe",
                    [](LeftBehind& left) {
                        QFile::remove(left.Path(Stem + ".set"));
                        ASSERT_EQ(::mkfifo(QFile::encodeName(left.Path(Stem + ".set")).constData(), 0600), 0);
                    },
                    "not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The finishing of a folder while another save writes its temporaries there (a load on one thread, a save on
// another): the temporaries of that save are left alone.
TEST(SaveSet, AWriteUnderWayIsLeftAloneByTheFinishingOfItsFolder)
{
    TempHome home;
    const Shell::FileSet set{{home.File("a.json"), "new a"}, {home.File("b.json"), "new b"}};
    QStringList finishedMeanwhile;
    int step = 0;
    Shell::SetWriteStepHook([&] {
        if (++step <= int(set.size())) // the steps of the temporaries, before the set is put in place
            finishedMeanwhile += Shell::FinishInterruptedSaves(home.Path());
    });
    QString error;
    const bool written = Shell::WriteFileSet(set, &error);
    Shell::SetWriteStepHook({});
    EXPECT_TRUE(written) << error.toStdString();
    EXPECT_EQ(home.Read("a.json"), "new a");
    EXPECT_EQ(home.Read("b.json"), "new b");
    EXPECT_TRUE(finishedMeanwhile.isEmpty());
}

// Another copy of the program, still running, may be writing its temporaries: they are its own to finish.
TEST(SaveSet, TheTemporariesOfAnotherRunningCopyAreLeftToIt)
{
    TempHome home;
    const QString running = QStringLiteral(".korvane-save-%1-00000000000000cc.0").arg(::getppid());
    const QString gone = Temporary(0);
    home.Write(running, "its new file");
    home.Write(gone, "a new file of a killed save");
    EXPECT_TRUE(Shell::FinishInterruptedSaves(home.Path()).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(home.File(running)));
    EXPECT_FALSE(QFileInfo::exists(home.File(gone)));
}

} // namespace
