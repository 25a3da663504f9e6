// What finishing a folder does with what a killed save left there: a record whose temporaries hold what it
// names puts them all in place, wherever the folder has gone since; one that cannot be finished (a temporary
// lost or changed, a file the user put in place) touches nothing and says which file holds which save;
// temporaries without a record go; and a record is outside input, refused whole when it names anything but its
// own temporaries and bare names of its folder.
#include "TestHome.h"
#include "shell/App.h"
#include "shell/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

using Testing::TempHome;

// The stem of a write by a process that is gone: no process has an id that high.
const QString Stem = QStringLiteral(".korvane-save-4294967295-00000000000000aa");
const QStringList Finals{"Referee.json", "Blue.KvScn", "Red.KvScn"};

QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

QString Temporary(int index)
{
    return Stem + u'.' + QString::number(index);
}

std::uint64_t Inode(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? std::uint64_t(status.st_ino) : 0;
}

// A folder "game" holding the old Referee.json, Blue.KvScn and Red.KvScn, the new ones under the temporaries of one
// write, and its record.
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
    // A record of the temporaries above ("new") onto the names given, each replacing "old".
    QByteArray RecordOf(const QStringList& finals) const
    {
        const auto content = [](const QByteArray& bytes) {
            XXH128_canonical_t digest;
            XXH128_canonicalFromHash(&digest, XXH3_128bits(bytes.constData(), std::size_t(bytes.size())));
            return QStringLiteral(R"("Size":%1,"Digest":"%2")")
                .arg(bytes.size())
                .arg(QString::fromLatin1(
                    QByteArray(reinterpret_cast<const char*>(digest.digest), sizeof digest.digest).toHex()));
        };
        QStringList entries;
        for (int i = 0; i < finals.size(); ++i)
            entries << QStringLiteral(R"({"Temporary":"%1","File":"%2",%3,"Old":{%4}})")
                           .arg(Temporary(i), finals[i], content("new"), content("old"));
        return QStringLiteral(R"({"Digest":"XXH3-128","Files":[%1]})").arg(entries.join(u',')).toUtf8() + '\n';
    }
    // The same in the form of the program's earlier records, which knew a renamed file by its inode (or by none,
    // as a file given its old number again has it).
    QByteArray EarlierRecordOf(const QStringList& finals, bool anyInode = false) const
    {
        QStringList entries;
        for (int i = 0; i < finals.size(); ++i)
            entries << QStringLiteral(R"({"Temporary":"%1","File":"%2","Id":%3})")
                           .arg(Temporary(i), finals[i])
                           .arg(anyInode ? 0 : Inode(Path(Temporary(i))));
        return QStringLiteral(R"({"Files":[%1]})").arg(entries.join(u',')).toUtf8() + '\n';
    }
    // Every file written anew under its name, as a copy of the folder (cp -r, a backup, a sync) has them: the
    // same content under other inode numbers.
    void CopyInPlace() const
    {
        // Each copy is made while its original still holds its inode, so that the number cannot come back.
        for (const QString& name : Names()) {
            Write(name + QStringLiteral(".copy"), Read(name));
            ASSERT_EQ(::rename(QFile::encodeName(Path(name + QStringLiteral(".copy"))).constData(),
                               QFile::encodeName(Path(name)).constData()),
                      0);
        }
    }
    void Record(const QByteArray& text) const { Write(Stem + QStringLiteral(".set"), text); }
    // Waits until a file changed now has a later change time than the record: the file system's clock moves in
    // steps of a few milliseconds.
    void AfterTheRecord() const
    {
        const auto changed = [](const QString& path) {
            struct stat status {};
            ::lstat(QFile::encodeName(path).constData(), &status);
            return std::pair(status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
        };
        const QString probe = home.File(QStringLiteral("probe"));
        for (int tries = 0; tries < 1000; ++tries) {
            home.Write(QStringLiteral("probe"), "probe");
            if (changed(probe) > changed(Path(Stem + ".set")))
                return;
            QThread::msleep(1);
        }
        FAIL() << "the file system's clock stands still";
    }
    // A backup written over the file in place, its time of change set back a day, as cp -a, or cp and touch -d, do.
    void RestoreInPlace(const QString& name) const
    {
        Write(name, "a backup");
        const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 86400, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Path(name)).constData(), times, 0), 0);
    }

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
        QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

    TempHome home;
    const QString folder = home.File(QStringLiteral("game"));
};

struct LeftCase {
    const char* name;
    void (*kill)(LeftBehind& left); // what else the kill left, or what happened to the files since
    const char* saves;
    const char* line; // the one log line, or nothing
    bool stays;       // a set that cannot be finished: all of it stays, and the user is told
};

class LeftStates : public LeftBehind, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(LeftStates, AreFinishedIntoOneSaveOrLeftWhole)
{
    GetParam().kill(*this);
    const QStringList before = Names();
    const Shell::JournalLines lines = Shell::FinishInterruptedSaves(folder);
    EXPECT_EQ(Saves(), QString::fromLatin1(GetParam().saves));
    if (GetParam().stays)
        EXPECT_EQ(Names(), before) << "nothing of the set is renamed or removed";
    else
        EXPECT_EQ(Names(), Sorted(Finals)) << "nothing of the write is left";
    if (GetParam().line) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Text, QString::fromLatin1(GetParam().line).arg(folder));
        EXPECT_EQ(lines[0].ForTheUser, GetParam().stays);
    } else {
        EXPECT_TRUE(lines.empty()) << lines[0].Text.toStdString();
    }
    const Shell::JournalLines again = Shell::FinishInterruptedSaves(folder);
    if (GetParam().stays) {
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].Text, lines[0].Text) << "said again, and still touches nothing";
        EXPECT_EQ(Names(), before);
    } else {
        EXPECT_TRUE(again.empty()) << "finished once";
    }
}

const char* Finished =
    "A save to %1 that was cut short has been finished: Referee.json, Blue.KvScn and Red.KvScn hold the new save.";
#define KEPT_WHOLE                                                                                                 \
    " Nothing of it was renamed or removed: its record and the new files it had written stay in the folder, under " \
    "names that begin \".korvane-save-\"."
#define CUT_SHORT "A save to %1 that was cut short could not be finished: "
const char* LostAfterOne = CUT_SHORT "the new Blue.KvScn it had written is missing. Referee.json holds the newer save; "
                                     "Blue.KvScn and Red.KvScn hold the older save." KEPT_WHOLE;
const char* Changed = CUT_SHORT "the new Blue.KvScn it had written is not what it wrote. Referee.json holds the newer "
                                "save; Blue.KvScn and Red.KvScn hold the older save." KEPT_WHOLE;
const char* Restored = CUT_SHORT "Blue.KvScn holds neither the old save nor the new one. Referee.json holds the newer "
                                 "save; Red.KvScn holds the older save; Blue.KvScn holds neither." KEPT_WHOLE;
const char* Removed = CUT_SHORT "Red.KvScn is missing. Referee.json and Blue.KvScn hold the older save; Red.KvScn is "
                                "not there." KEPT_WHOLE;
// The earlier form, which cannot tell a file by its content, and a file that was put in place after its record.
const char* ChangedSinceAnEarlierRecord = CUT_SHORT "Referee.json was changed after the save was cut short. Blue.KvScn "
                                                    "and Red.KvScn hold the older save; Referee.json holds what was put "
                                                    "there since." KEPT_WHOLE;
const char* ALinkInPlace = CUT_SHORT "Referee.json is not a regular file. Blue.KvScn and Red.KvScn hold the older "
                                     "save; Referee.json holds neither." KEPT_WHOLE;
// What a write killed before its record leaves, removed.
#define LEFT_BY_A_WRITE "Removed from %1, left by a save that was cut short and that no record puts in place: "
#define TEMPORARY(n) ".korvane-save-4294967295-00000000000000aa." #n
const char* LeftTemporaries = LEFT_BY_A_WRITE TEMPORARY(0) ", " TEMPORARY(1) " and " TEMPORARY(2) ".";
const char* LeftInsideAWrite = LEFT_BY_A_WRITE TEMPORARY(0) ", " TEMPORARY(1) ", " TEMPORARY(2) ", " TEMPORARY(
    3.AbCdEf) " and " TEMPORARY(set.GhIjKl) ".";

void Rename(LeftBehind& left, int index)
{
    ASSERT_EQ(::rename(QFile::encodeName(left.Path(Temporary(index))).constData(),
                       QFile::encodeName(left.Path(Finals[index])).constData()),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    SaveSet, LeftStates,
    ::testing::Values(
        LeftCase{"BeforeTheFirstRename", [](LeftBehind&) {}, "nnn", Finished, false},
        LeftCase{"BetweenTwoRenames", [](LeftBehind& left) { Rename(left, 0); }, "nnn", Finished, false},
        LeftCase{"AfterTheLastRename",
                 [](LeftBehind& left) {
                     for (int i = 0; i < 3; ++i)
                         Rename(left, i);
                 },
                 "nnn", Finished, false},
        LeftCase{"BeforeTheRecord", [](LeftBehind& left) { QFile::remove(left.Path(Stem + ".set")); }, "ooo",
                 LeftTemporaries, false},
        // QSaveFile's own temporary of a temporary, and a record's, killed before they got their names.
        LeftCase{"InsideAWrite",
                 [](LeftBehind& left) {
                     QFile::remove(left.Path(Stem + ".set"));
                     left.Write(Temporary(3) + ".AbCdEf", "half");
                     left.Write(Stem + ".set.GhIjKl", "{\"Fi");
                 },
                 "ooo", LeftInsideAWrite, false},
        // The folder copied after the kill (a backup, a sync, a stick that gives new inode numbers at every
        // mount): the files are known by what they hold.
        LeftCase{"CopiedBetweenTwoRenames",
                 [](LeftBehind& left) {
                     Rename(left, 0);
                     left.CopyInPlace();
                 },
                 "nnn", Finished, false},
        LeftCase{"CopiedAfterTheLastRenameButOne",
                 [](LeftBehind& left) {
                     Rename(left, 0);
                     Rename(left, 1);
                     left.CopyInPlace();
                 },
                 "nnn", Finished, false},
        LeftCase{"CopiedAfterTheLastRename",
                 [](LeftBehind& left) {
                     for (int i = 0; i < 3; ++i)
                         Rename(left, i);
                     left.CopyInPlace();
                 },
                 "nnn", Finished, false},
        // A copy that kept a temporary beside its renamed file (a sync that saw both names): one copy goes.
        LeftCase{"ATemporaryBesideItsRenamedFile",
                 [](LeftBehind& left) {
                     Rename(left, 0);
                     left.Write(Temporary(0), "new");
                 },
                 "nnn", Finished, false},
        // The earlier form of the record, still finished where the folder stayed in place.
        LeftCase{"AnEarlierRecordBetweenTwoRenames",
                 [](LeftBehind& left) {
                     left.Record(left.EarlierRecordOf(Finals));
                     Rename(left, 0);
                 },
                 "nnn", Finished, false},
        // Lost since (a person tidied the folder): the new files that are left stay beside the old ones.
        LeftCase{"ATemporaryLostAfterTheFirstRename",
                 [](LeftBehind& left) {
                     Rename(left, 0);
                     QFile::remove(left.Path(Temporary(1)));
                 },
                 "noo", LostAfterOne, true},
        LeftCase{"ATemporaryChanged",
                 [](LeftBehind& left) {
                     Rename(left, 0);
                     left.Write(Temporary(1), "other");
                 },
                 "noo", Changed, true},
        // The user put other files in place since (a backup restored): they are never replaced.
        LeftCase{"AFileRestoredSinceTheKill",
                 [](LeftBehind& left) {
                     Rename(left, 0);
                     left.Write(Finals[1], "a backup");
                 },
                 "n?o", Restored, true},
        LeftCase{"AFileRemovedSinceTheKill", [](LeftBehind& left) { QFile::remove(left.Path(Finals[2])); }, "oo?",
                 Removed, true},
        LeftCase{"AnEarlierRecordCopiedBetweenTwoRenames",
                 [](LeftBehind& left) {
                     left.Record(left.EarlierRecordOf(Finals));
                     Rename(left, 0);
                     left.CopyInPlace();
                 },
                 "noo",
                 CUT_SHORT "the new Referee.json it had written is missing; Blue.KvScn was changed after the save was "
                           "cut short; Red.KvScn was changed after the save was cut short. Referee.json holds the "
                           "newer or the older save; Blue.KvScn and Red.KvScn hold what was put there since." KEPT_WHOLE,
                 true},
        // The earlier form knows no content: a file the user put in place after the kill is told by its times.
        LeftCase{"AnEarlierRecordBeforeAFileThatWasPutInPlace",
                 [](LeftBehind& left) {
                     left.Record(left.EarlierRecordOf(Finals));
                     left.AfterTheRecord();
                     left.Write(QStringLiteral("mine"), "mine");
                     ASSERT_EQ(::rename(QFile::encodeName(left.Path(QStringLiteral("mine"))).constData(),
                                        QFile::encodeName(left.Path(Finals[0])).constData()),
                               0);
                 },
                 "?oo", ChangedSinceAnEarlierRecord, true},
        LeftCase{"AnEarlierRecordBeforeAFileThatWasRestoredInPlace",
                 [](LeftBehind& left) {
                     left.Record(left.EarlierRecordOf(Finals));
                     left.AfterTheRecord();
                     left.Write(Finals[0], "a backup");
                 },
                 "?oo", ChangedSinceAnEarlierRecord, true},
        // Restored in place (as cp does) after its temporary had been renamed to it: the same inode.
        LeftCase{"AnEarlierRecordBeforeARenamedFileThatWasRestoredInPlace",
                 [](LeftBehind& left) {
                     left.Record(left.EarlierRecordOf(Finals));
                     Rename(left, 0);
                     left.AfterTheRecord();
                     left.Write(Finals[0], "a backup");
                 },
                 "?oo", ChangedSinceAnEarlierRecord, true},
        // Restored so that its bytes seem older than the record (cp -a, or cp and touch -d), some seconds after the
        // kill: only its change tells it.
        LeftCase{"AnEarlierRecordBeforeARenamedFileRestoredInPlaceWithAnOlderTime",
                 [](LeftBehind& left) {
                     left.Record(left.EarlierRecordOf(Finals));
                     Rename(left, 0);
                     QThread::sleep(4);
                     left.RestoreInPlace(Finals[0]);
                 },
                 "?oo", ChangedSinceAnEarlierRecord, true},
        LeftCase{"AnEarlierRecordBeforeARenamedFileRemovedAndRestoredUnderItsNumberWithAnOlderTime",
                 [](LeftBehind& left) {
                     left.Record(left.EarlierRecordOf(Finals, true));
                     Rename(left, 0);
                     left.AfterTheRecord();
                     ASSERT_TRUE(QFile::remove(left.Path(Finals[0])));
                     left.RestoreInPlace(Finals[0]);
                 },
                 "?oo", ChangedSinceAnEarlierRecord, true},
        // A link is no file a save put there, and nothing is renamed over it.
        LeftCase{"AnEarlierRecordBeforeALink",
                 [](LeftBehind& left) {
                     left.Record(left.EarlierRecordOf(Finals));
                     left.home.Write(QStringLiteral("elsewhere.json"), "elsewhere");
                     ASSERT_TRUE(QFile::remove(left.Path(Finals[0])));
                     ASSERT_TRUE(QFile::link(left.home.File(QStringLiteral("elsewhere.json")), left.Path(Finals[0])));
                 },
                 "?oo", ALinkInPlace, true},
        LeftCase{"ALink",
                 [](LeftBehind& left) {
                     left.home.Write(QStringLiteral("elsewhere.json"), "elsewhere");
                     ASSERT_TRUE(QFile::remove(left.Path(Finals[0])));
                     ASSERT_TRUE(QFile::link(left.home.File(QStringLiteral("elsewhere.json")), left.Path(Finals[0])));
                 },
                 "?oo", ALinkInPlace, true}),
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
    Write(QStringLiteral("korvane"), "the program");
    QDir(folder).mkdir(QStringLiteral("sub"));
    Write(QStringLiteral("sub/x.json"), "inside sub");
    GetParam().make(*this);

    const Shell::JournalLines lines = Shell::FinishInterruptedSaves(folder);
    ASSERT_EQ(lines.size(), 2u);
    const QString start = QStringLiteral("A save record in %1 was refused and removed: ").arg(folder);
    EXPECT_TRUE(lines[0].Text.startsWith(start)) << lines[0].Text.toStdString();
    EXPECT_TRUE(lines[0].Text.contains(QString::fromLatin1(GetParam().reason))) << lines[0].Text.toStdString();
    EXPECT_EQ(lines[1].Text, QString::fromLatin1(LeftTemporaries).arg(folder)) << "its temporaries, which it names";
    EXPECT_EQ(Saves(), "ooo");
    EXPECT_EQ(home.Read(QStringLiteral("outside.json")), "outside");
    EXPECT_EQ(Read(QStringLiteral("victim.json")), "victim");
    EXPECT_EQ(Read(QStringLiteral("korvane")), "the program");
    EXPECT_EQ(Read(QStringLiteral("sub/x.json")), "inside sub");
    EXPECT_FALSE(QFileInfo(Path(Stem + ".set")).exists() || QFileInfo(Path(Stem + ".set")).isSymLink());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(QFileInfo::exists(Path(Temporary(i)))) << "the record's own temporaries go with it";
    EXPECT_TRUE(Shell::FinishInterruptedSaves(folder).empty()) << "refused once, not at every start";
}

INSTANTIATE_TEST_SUITE_P(
    SaveSet, RefusedRecords,
    ::testing::Values(
        RefusedCase{"AParentFolder",
                    [](LeftBehind& left) {
                        left.Record(left.RecordOf({"Referee.json", "../outside.json", "Red.KvScn"}));
                    },
                    "outside its folder: \"../outside.json\""},
        RefusedCase{"AnAbsolutePath",
                    [](LeftBehind& left) {
                        left.Record(left.RecordOf({left.home.File(QStringLiteral("outside.json")), "Blue.KvScn"}));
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
                    [](LeftBehind& left) { left.Record(left.RecordOf({"Referee.json", Stem + ".set"})); },
                    "outside its folder"},
        RefusedCase{"ATemporaryNotOfItsOwn",
                    [](LeftBehind& left) {
                        left.Record(R"({"Files":[{"Temporary":"victim.json","File":"Referee.json","Id":0}]})");
                    },
                    "not its own: \"victim.json\""},
        RefusedCase{"ATemporaryOfAnotherWrite",
                    [](LeftBehind& left) {
                        left.Record(R"({"Files":[{"Temporary":".korvane-save-4294967295-00000000000000bb.0",)"
                                    R"("File":"Referee.json","Id":0}]})");
                    },
                    "not its own"},
        RefusedCase{"ATemporaryElsewhere",
                    [](LeftBehind& left) {
                        left.Record(R"({"Files":[{"Temporary":"../outside.json","File":"Referee.json","Id":0}]})");
                    },
                    "not its own"},
        RefusedCase{"TheSameTemporaryTwice",
                    [](LeftBehind& left) {
                        const QByteArray entry = QStringLiteral(R"({"Temporary":"%1","File":"Referee.json","Id":0})")
                                                     .arg(Temporary(0))
                                                     .toUtf8();
                        left.Record("{\"Files\":[" + entry + "," + entry + "]}");
                    },
                    "twice"},
        // Only the files a save writes together: the side files, the player settings and one scenario file.
        RefusedCase{"TheProgram", [](LeftBehind& left) { left.Record(left.RecordOf({"Blue.KvScn", "korvane"})); },
                    "it names a file no save writes: \"korvane\""},
        RefusedCase{"TheProgramInTheEarlierForm",
                    [](LeftBehind& left) {
                        left.Record(QStringLiteral(R"({"Files":[{"Temporary":"%1","File":"korvane","Id":0}]})")
                                        .arg(Temporary(0))
                                        .toUtf8());
                    },
                    "it names a file no save writes: \"korvane\""},
        RefusedCase{"AnotherEnding", [](LeftBehind& left) { left.Record(left.RecordOf({"Referee.txt"})); },
                    "it names a file no save writes: \"Referee.txt\""},
        RefusedCase{"TwoScenarioFiles",
                    [](LeftBehind& left) { left.Record(left.RecordOf({"Referee.json", "victim.json"})); },
                    "it names a second scenario file: \"victim.json\""},
        RefusedCase{"TheSameFileTwice",
                    [](LeftBehind& left) { left.Record(left.RecordOf({"Blue.KvScn", "Red.KvScn", "Blue.KvScn"})); },
                    "it names the same file twice: \"Blue.KvScn\""},
        RefusedCase{"NoJson", [](LeftBehind& left) { left.Record("Files: Referee.json"); }, "not a record"},
        RefusedCase{"NoList", [](LeftBehind& left) { left.Record("{}"); }, "not a record"},
        RefusedCase{"AnEmptyList", [](LeftBehind& left) { left.Record(R"({"Files":[]})"); }, "names no file"},
        RefusedCase{"ANumberForAName",
                    [](LeftBehind& left) {
                        left.Record(R"({"Files":[{"Temporary":7,"File":"Referee.json","Id":0}]})");
                    },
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

// A set that cannot be finished beside files that hold one of its saves whole (a temporary lost, a backup of the
// renamed file restored): the folder is read, the record is set aside with its temporaries and told once, and it is
// never finished, even where it could be again.
struct AsideCase {
    const char* name;
    void (*kill)(LeftBehind& left);
    const char* problem;
};

class SetAsideRecords : public LeftBehind, public ::testing::WithParamInterface<AsideCase> {};

TEST_P(SetAsideRecords, LeaveAFolderOfOneSaveWhole)
{
    GetParam().kill(*this);
    const Shell::JournalLines lines = Shell::FinishInterruptedSaves(folder);
    EXPECT_EQ(Saves(), "ooo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, QStringLiteral("A save to %1 that was cut short could not be finished: %2. Referee.json, "
                                            "Blue.KvScn and Red.KvScn hold the older save, which the folder holds "
                                            "whole and is read. Its record and the new files it had written stay in "
                                            "the folder, under names that begin \".korvane-save-\", and are never "
                                            "put in place.")
                                 .arg(folder, QString::fromLatin1(GetParam().problem)));
    EXPECT_TRUE(lines[0].ForTheUser);
    EXPECT_TRUE(lines[0].FilesWhole);
    EXPECT_TRUE(Names().contains(Stem + ".kept")) << "the record stays";
    EXPECT_FALSE(Names().contains(Stem + ".set"));
    EXPECT_TRUE(Shell::FolderHold(folder).Whole()) << "told once, and the folder is read";

    // Its new files all back in their places: still never put in place.
    for (int i = 0; i < Finals.size(); ++i)
        Write(Temporary(i), "new");
    EXPECT_TRUE(Shell::FinishInterruptedSaves(folder).empty());
    EXPECT_EQ(Saves(), "ooo");
}

INSTANTIATE_TEST_SUITE_P(
    SaveSet, SetAsideRecords,
    ::testing::Values(AsideCase{"ATemporaryLost", [](LeftBehind& left) { QFile::remove(left.Path(Temporary(1))); },
                                "the new Blue.KvScn it had written is missing"},
                      AsideCase{"TheRenamedFileRestoredFromABackup",
                                [](LeftBehind& left) {
                                    Rename(left, 0);
                                    left.Write(Finals[0], "old");
                                },
                                "the new Referee.json it had written is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole save over a set that could not be finished (a backup of one file restored since the kill) sets it aside:
// the folder is read from then on, and the set is never finished over the newer save.
TEST_F(LeftBehind, AWholeSaveSetsAsideASetThatCouldNotBeFinished)
{
    Rename(*this, 0);
    Write(Finals[0], "a backup");
    ASSERT_EQ(Shell::FinishInterruptedSaves(folder).size(), 1u);
    EXPECT_FALSE(Shell::FolderHold(folder).Whole());
    App::CreateErrorLog();
    const int before = Testing::LogSize();

    Shell::FileSet save;
    for (const QString& name : Finals)
        save.emplace_back(Path(name), "newest");
    ASSERT_TRUE(Shell::WriteFileSet(save));
    EXPECT_TRUE(Testing::LogMessagesSince(before).contains(
        QStringLiteral("A save to %1 that was cut short is older than the save now in place there. Its record and "
                       "the new files it had written stay in the folder, under names that begin \".korvane-save-\", "
                       "and are never put in place.")
            .arg(folder)));
    EXPECT_TRUE(Shell::FinishInterruptedSaves(folder).empty());
    EXPECT_TRUE(Shell::FolderHold(folder).Whole());
    for (const QString& name : Finals)
        EXPECT_EQ(Read(name), "newest") << name.toStdString();
    EXPECT_TRUE(Names().contains(Stem + ".kept"));
    EXPECT_TRUE(Names().contains(Temporary(1)) && Names().contains(Temporary(2))) << "its new files stay";
}

// The same with a record this user cannot read (another user's, kept to himself): a save of every file a game's
// save writes sets it aside, for him and for its owner.
TEST_F(LeftBehind, AWholeSaveSetsAsideARecordThisUserCannotRead)
{
    Rename(*this, 0);
    Write(Finals[0], "a backup");
    Write(QStringLiteral("player_settings.json"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(Path(Stem + ".set")).constData(), 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(home.Path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    Shell::FileSet save;
    for (const QString& name : Finals + QStringList{QStringLiteral("player_settings.json")}) {
        ASSERT_EQ(::chmod(QFile::encodeName(Path(name)).constData(), 0666), 0);
        save.emplace_back(Path(name), "newest");
    }
    // Root reads everything: a test run as root reads and saves as "nobody".
    const bool asNobody = ::geteuid() == 0;
    if (asNobody)
        ::setfsuid(65534);
    const bool refused = !Shell::FolderHold(folder).Whole();
    const bool written = Shell::WriteFileSet(save);
    const bool whole = Shell::FolderHold(folder).Whole();
    if (asNobody)
        ::setfsuid(0);
    EXPECT_TRUE(refused) << "a record that cannot be read, before the save";
    ASSERT_TRUE(written);
    EXPECT_TRUE(whole);
    ASSERT_EQ(::chmod(QFile::encodeName(Path(Stem + ".kept")).constData(), 0600), 0);
    EXPECT_TRUE(Shell::FolderHold(folder).Whole()) << "nor is it finished by its owner";
    EXPECT_EQ(Read(Finals[0]), "newest");
}

// A record in the home folder never names a file the program keeps there for itself, and no save writes one as a
// part of a set.
TEST(SaveSet, ARecordNamingTheProgramsSettingsIsRefused)
{
    TempHome home;
    home.Write(QStringLiteral("config.json"), "the settings");
    home.Write(QStringLiteral("Blue.KvScn"), "old");
    home.Write(Temporary(0), "new");
    home.Write(Temporary(1), "new");
    const auto content = [](const QByteArray& bytes) {
        XXH128_canonical_t digest;
        XXH128_canonicalFromHash(&digest, XXH3_128bits(bytes.constData(), std::size_t(bytes.size())));
        return QStringLiteral(R"("Size":%1,"Digest":"%2")")
            .arg(bytes.size())
            .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest.digest), sizeof digest.digest).toHex()));
    };
    home.Write(Stem + ".set", QStringLiteral(R"({"Digest":"XXH3-128","Files":[)"
                                             R"({"Temporary":"%1","File":"config.json",%3,"Old":{%4}},)"
                                             R"({"Temporary":"%2","File":"Blue.KvScn",%3,"Old":{%5}}]})")
                                  .arg(Temporary(0), Temporary(1), content("new"), content("the settings"),
                                       content("old"))
                                  .toUtf8());
    const Shell::JournalLines lines = Shell::FinishInterruptedSaves(home.Path());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].Text, QStringLiteral("A save record in %1 was refused and removed: it names a file the program "
                                            "keeps for itself: \"config.json\".")
                                 .arg(home.Path()));
    EXPECT_EQ(home.Read(QStringLiteral("config.json")), "the settings");
    EXPECT_EQ(home.Read(QStringLiteral("Blue.KvScn")), "old");

    QString error;
    EXPECT_FALSE(Shell::WriteFileSet({{home.File(QStringLiteral("config.json")), "a scenario"},
                                      {home.File(QStringLiteral("Blue.KvScn")), "a side"}},
                                     &error));
    EXPECT_EQ(error, home.File(QStringLiteral("config.json")) +
                         QStringLiteral(": the set names a file the program keeps for itself"));
    EXPECT_EQ(home.Read(QStringLiteral("config.json")), "the settings");
}

// A record the system would not hand over (no permission to read it, here; an I/O error, too many open files)
// is no hostile one: it and its temporaries stay for a time it can be read, and the user is told.
TEST_F(LeftBehind, ARecordThatCannotBeReadIsLeftWithItsTemporaries)
{
    const QStringList before = Names();
    ASSERT_EQ(::chmod(QFile::encodeName(Path(Stem + ".set")).constData(), 0600), 0);
    // The folder is open to all, the record to its owner only; read by another user (root reads everything, so
    // a test run as root reads as "nobody").
    ASSERT_EQ(::chmod(QFile::encodeName(home.Path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const bool asNobody = ::geteuid() == 0;
    if (asNobody)
        ::setfsuid(65534);
    const Shell::JournalLines lines = Shell::FinishInterruptedSaves(folder);
    if (asNobody)
        ::setfsuid(0);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(Saves(), "ooo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, QStringLiteral("A save record in %1 could not be read: Permission denied. It and the new "
                                            "files it names stay as they are, and are finished once it can be read.")
                                 .arg(folder));
    EXPECT_TRUE(lines[0].ForTheUser);

    ASSERT_EQ(Shell::FinishInterruptedSaves(folder).size(), 1u) << "finished once it can be read";
    EXPECT_EQ(Saves(), "nnn");
    EXPECT_EQ(Names(), Sorted(Finals));
}

// The log's own writes leave the sets of its folder to the start, which logs what it did with them.
TEST_F(LeftBehind, TheLogsOwnWritesLeaveTheSetsOfItsFolder)
{
    Shell::ErrorLog log(Path(QStringLiteral("log.txt")));
    log.Create(QStringLiteral("started"));
    log.Rewrite();
    EXPECT_EQ(Saves(), "ooo");
    const Shell::JournalLines lines = Shell::FinishInterruptedSaves(folder);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, QString::fromLatin1(Finished).arg(folder));
}

// A save's own finishing of its folder goes to the log.
TEST_F(LeftBehind, ASaveLogsWhatTheFinishingOfItsFolderDid)
{
    App::CreateErrorLog();
    const int before = Testing::LogSize();
    ASSERT_TRUE(Shell::WriteWholeFile(Path(QStringLiteral("d.json")), "d"));
    EXPECT_EQ(Saves(), "nnn");
    EXPECT_TRUE(Testing::LogMessagesSince(before).contains(QString::fromLatin1(Finished).arg(folder)));
}

// The folder's lock says whether a write is under way: a temporary left without a record by a process that is
// gone goes, even where its process id now belongs to another process (after a reboot).
TEST(SaveSet, ALeftoverTemporaryGoesEvenWhenItsProcessIdIsInUseAgain)
{
    TempHome home;
    const QString reused = QStringLiteral(".korvane-save-%1-00000000000000cc.0").arg(::getppid());
    const QString gone = Temporary(0);
    home.Write(reused, "a new file of a killed save");
    home.Write(gone, "a new file of another");
    QStringList said;
    for (const Shell::JournalLine& line : Shell::FinishInterruptedSaves(home.Path()))
        said << line.Text;
    const QString removed = QStringLiteral(LEFT_BY_A_WRITE "%2.").arg(home.Path());
    EXPECT_EQ(Sorted(said), Sorted({removed.arg(reused), removed.arg(gone)}));
    EXPECT_FALSE(QFileInfo::exists(home.File(reused)));
    EXPECT_FALSE(QFileInfo::exists(home.File(gone)));
}

// Only the names a write makes are removed: one with more after it (a copy a person kept, another program's file)
// stays, and so does a name of the prefix that is no write's at all.
TEST(SaveSet, OnlyTheNamesAWriteMakesAreRemoved)
{
    TempHome home;
    const QStringList others{Stem + ".set.bak", Temporary(0) + ".bak", Temporary(1) + ".AbCdEfG", Stem + ".0x",
                             ".korvane-save-notes"};
    for (const QString& name : others)
        home.Write(name, "someone else's");
    home.Write(Temporary(2), "new");
    const Shell::JournalLines lines = Shell::FinishInterruptedSaves(home.Path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, QStringLiteral(LEFT_BY_A_WRITE TEMPORARY(2) ".").arg(home.Path()));
    EXPECT_FALSE(QFileInfo::exists(home.File(Temporary(2))));
    for (const QString& name : others)
        EXPECT_EQ(home.Read(name), "someone else's") << name.toStdString();
}

// A folder named like a record is no record, and no one's to remove with what it holds: the start passes it by,
// and a save into its folder tells it once.
TEST(SaveSet, AFolderNamedLikeARecordIsLeftAndToldOnce)
{
    TempHome home;
    ASSERT_TRUE(QDir(home.Path()).mkdir(Stem + ".set"));
    home.Write(Stem + ".set/inside", "the user's");
    EXPECT_TRUE(Shell::FinishInterruptedSaves(home.Path()).empty());
    App::CreateErrorLog();
    const int before = Testing::LogSize();
    for (const char* text : {"first", "second"})
        ASSERT_TRUE(Shell::WriteWholeFile(home.File(QStringLiteral("Referee.json")), text));
    EXPECT_EQ(Testing::LogMessagesSince(before),
              QStringList{QStringLiteral("A save record in %1 was refused: not a regular file. It could not be "
                                         "removed (Is a directory) and stays as it is.")
                              .arg(home.Path())});
    EXPECT_EQ(home.Read(Stem + ".set/inside"), "the user's");
}

} // namespace
