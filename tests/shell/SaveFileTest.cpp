// Every save of the program goes through one writer, every read of a user's file through one reader: a full
// disk keeps the old file whole, and only regular files are read.
#include "FullDisk.h"
#include "TestHome.h"
#include "app/ControlOptions.h"
#include "shell/App.h"
#include "shell/Clock.h"
#include "shell/SaveFile.h"
#include "shell/WindowSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <condition_variable>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray OldText = "the old file, whole\n";

class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!disk.Mounted())
            GTEST_SKIP() << disk.Reason().toStdString();
        Shell::Clock::SetNowSource([] { return QDateTime(QDate(2026, 12, 26), QTime(9, 0, 0)); });
    }
    void TearDown() override
    {
        Shell::Clock::SetNowSource({});
        App::ResetControlOptions();
    }

    Testing::FullDisk disk;
};

struct FillCase {
    const char* name;
    qint64 freeBytes;    // left free on the disk before the save
    qint64 payloadBytes; // what the save writes
};

class SaveOnFullDisk : public FullDiskTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SaveOnFullDisk, FailsAndKeepsTheOldFileWhole)
{
    disk.Write("saved.json", OldText);
    disk.Fill(GetParam().freeBytes);
    QString error;
    EXPECT_FALSE(Shell::WriteWholeFile(disk.File("saved.json"), QByteArray(GetParam().payloadBytes, 'n'), &error));
    // The system's reason, also when the disk fills part-way through the file.
    EXPECT_EQ(error, disk.File("saved.json") + ": No space left on device");
    EXPECT_EQ(disk.Read("saved.json"), OldText);
    EXPECT_EQ(disk.Names(), QStringList{"saved.json"}); // no temporary left behind

    disk.Free();
    EXPECT_TRUE(Shell::WriteWholeFile(disk.File("saved.json"), "new\n"));
    EXPECT_EQ(disk.Read("saved.json"), QByteArray("new\n"));
}

// A settings file is a few kilobytes, well inside Qt's write buffer; a scenario can be far larger.
INSTANTIATE_TEST_SUITE_P(SaveFile, SaveOnFullDisk,
                         ::testing::Values(FillCase{"NoRoomSmallFile", 0, 2000},
                                           FillCase{"NoRoomLargeFile", 0, 100000},
                                           FillCase{"RoomForAPartOnly", 16384, 60000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A set whose last file finds no room: every file of the set keeps its old content, none is half new.
TEST_F(FullDiskTest, ASetThatDoesNotFitKeepsEveryOldFile)
{
    const QStringList names{"referee.json", "Blue.KvScn", "Red.KvScn"};
    for (const QString& name : names)
        disk.Write(name, OldText);
    disk.Fill(3 * 4096);
    const Shell::FileSet set{{disk.File("referee.json"), QByteArray(2000, 'r')},
                             {disk.File("Blue.KvScn"), QByteArray(2000, 'b')},
                             {disk.File("Red.KvScn"), QByteArray(60000, 'x')}};
    QString error;
    EXPECT_FALSE(Shell::WriteFileSet(set, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Red.KvScn"))) << error.toStdString();
    for (const QString& name : names)
        EXPECT_EQ(disk.Read(name), OldText) << name.toStdString();
    QStringList left = disk.Names();
    left.sort();
    EXPECT_EQ(left, (QStringList{"Blue.KvScn", "Red.KvScn", "referee.json"})) << "no temporary left behind";

    disk.Free();
    EXPECT_TRUE(Shell::WriteFileSet(set));
    for (const auto& [path, bytes] : set)
        EXPECT_EQ(Shell::ReadWholeFile(path), bytes);
}

// Room for the new files but not for the record of the set: nothing is replaced, and the folder is named.
TEST_F(FullDiskTest, ASetWithoutRoomForItsRecordKeepsEveryOldFile)
{
    const QStringList names{"Blue.KvScn", "Red.KvScn", "referee.json"};
    for (const QString& name : names)
        disk.Write(name, OldText);
    disk.Fill(4 * 4096); // a page for each new file, and one for the folder's lock
    QString error;
    EXPECT_FALSE(Shell::WriteFileSet({{disk.File("referee.json"), QByteArray(2000, 'r')},
                                      {disk.File("Blue.KvScn"), QByteArray(2000, 'b')},
                                      {disk.File("Red.KvScn"), QByteArray(2000, 'x')}},
                                     &error));
    EXPECT_EQ(error, QFileInfo(disk.File("referee.json")).absolutePath() + ": No space left on device");
    for (const QString& name : names)
        EXPECT_EQ(disk.Read(name), OldText) << name.toStdString();
    QStringList left = disk.Names();
    left.sort();
    EXPECT_EQ(left, names) << "no temporary left behind";
}

TEST_F(FullDiskTest, SettingsSavedOnAFullDiskAreLoggedAndTheOldFileStays)
{
    App::CreateErrorLog();
    App::SaveControlOptions();
    const QByteArray saved = disk.Read("config.json");
    ASSERT_FALSE(saved.isEmpty());

    disk.Fill();
    Game::WindowSettings::MainWindowBounds = QRectF(300, 300, 900, 700);
    const int before = Testing::LogSize();
    App::SaveControlOptions();
    EXPECT_EQ(Testing::LogMessagesSince(before),
              (QStringList{"Exception at App.SaveControlOptions()", "config.json: No space left on device"}));
    EXPECT_EQ(disk.Read("config.json"), saved);
}

// Appends may still fit in the file's last page; a whole rewrite needs new room, and must not cost the file.
TEST_F(FullDiskTest, LogKeepsItsFileThroughAFullDiskAndCatchesUpAfter)
{
    App::CreateErrorLog();
    App::SaveErrorLog("before the disk filled");
    const QByteArray before = disk.Read("app_error_log.txt");
    ASSERT_TRUE(before.endsWith("before the disk filled\n"));

    disk.Fill();
    App::SaveErrorLog(); // the whole rewrite
    EXPECT_EQ(disk.Read("app_error_log.txt"), before);
    App::SaveErrorLog("while it is full");
    EXPECT_TRUE(disk.Read("app_error_log.txt").startsWith(before));
    EXPECT_EQ(disk.Names(), QStringList{"app_error_log.txt"});

    disk.Free();
    App::SaveErrorLog("room again");
    QByteArray expected;
    for (const QString& line : App::ErrorLog())
        expected += line.toUtf8() + '\n';
    EXPECT_EQ(disk.Read("app_error_log.txt"), expected);
    EXPECT_TRUE(Testing::LogMessages().contains(QStringLiteral("while it is full")));
}

// Every few seconds opens the pipe's writing end and closes it again, so that a reader blocked in open() wakes
// up with an empty file: a fault shows as a failed test, not a test run that never ends.
class PipeUnblocker {
public:
    explicit PipeUnblocker(QString path)
        : thread_([this, path = std::move(path)] {
              std::unique_lock lock(mutex_);
              while (!done_.wait_for(lock, std::chrono::seconds(3), [this] { return finished_; })) {
                  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0)
                      ::close(fd);
              }
          })
    {
    }
    ~PipeUnblocker()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

struct NotAFileCase {
    const char* name;
    void (*make)(const QString& path);
};

class NotRegularFiles : public ::testing::TestWithParam<NotAFileCase> {};

TEST_P(NotRegularFiles, AreRefusedAtOnce)
{
    Testing::TempHome home;
    const QString path = home.File("config.json");
    GetParam().make(path);
    PipeUnblocker unblocker(path);
    EXPECT_THROW(Shell::ReadWholeFile(path), std::runtime_error);

    App::CreateErrorLog();
    App::ResetControlOptions();
    const int before = Testing::LogSize();
    App::LoadControlOptions();
    EXPECT_EQ(Testing::LogMessagesSince(before), QStringList{"Exception at App.LoadControlOptions()"});
    EXPECT_EQ(App::MapScrollValue, 100);
}

INSTANTIATE_TEST_SUITE_P(
    SaveFile, NotRegularFiles,
    ::testing::Values(
        NotAFileCase{"Pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
        NotAFileCase{"Folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }},
        // Never saved to: a save through a link replaces the file it points at.
        NotAFileCase{"LinkToADevice", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/null", p)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// What stands at a path, without following a link: its type, device numbers, link target and the bytes it or
// the file its link points at holds.
struct Place {
    mode_t type = 0;
    dev_t device = 0;
    QString linkTarget;
    QByteArray bytes;
    bool operator==(const Place&) const = default;
};

Place Look(const QString& path)
{
    Place place;
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return place;
    place.type = status.st_mode & S_IFMT;
    place.device = status.st_rdev;
    place.linkTarget = QFileInfo(path).symLinkTarget();
    const QFileInfo followed(path);
    if (followed.isFile()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            place.bytes = file.readAll();
    }
    return place;
}

// A character device of our own, like /dev/null: only root may make one. Empty where the system refuses.
QString MakeDevice(const Testing::TempHome& home, const QString& name)
{
    const QString path = home.File(name);
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0 ? path : QString();
}

struct NotReplacedCase {
    const char* name;
    const char* reason;
    // Puts what the case names in the path's place; false when this system cannot make it.
    bool (*make)(const Testing::TempHome& home, const QString& path);
};

class NotReplaced : public ::testing::TestWithParam<NotReplacedCase> {
protected:
    void SetUp() override
    {
        home.Write("kept.json", OldText);
        if (!GetParam().make(home, path))
            GTEST_SKIP() << "this system does not let the test make it";
        before = Look(path);
        target = Look(before.linkTarget);
    }
    void ExpectUntouched()
    {
        EXPECT_TRUE(Look(path) == before) << "the path is as it was";
        EXPECT_TRUE(Look(before.linkTarget) == target) << "the link's target is as it was";
        EXPECT_EQ(home.Read("kept.json"), OldText);
        const QStringList names =
            QDir(home.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names)
            EXPECT_FALSE(name.startsWith(QStringLiteral(".korvane-save-"))) << "left behind: " << name.toStdString();
    }

    Testing::TempHome home;
    const QString path = home.File("saved.json");
    Place before, target;
};

// A save replaces only a regular file, by a rename; it never writes through a link or into a device.
TEST_P(NotReplaced, RefusesTheFileWithItsReason)
{
    QString error;
    EXPECT_FALSE(Shell::WriteWholeFile(path, "new\n", &error));
    EXPECT_EQ(error, path + QStringLiteral(": ") + QString::fromLatin1(GetParam().reason));
    ExpectUntouched();
}

TEST_P(NotReplaced, RefusesTheWholeSetItBelongsTo)
{
    QString error;
    EXPECT_FALSE(Shell::WriteFileSet({{home.File("Blue.KvScn"), "new\n"}, {path, "new\n"}}, &error));
    EXPECT_EQ(error, path + QStringLiteral(": ") + QString::fromLatin1(GetParam().reason));
    ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    SaveFile, NotReplaced,
    ::testing::Values(
        NotReplacedCase{"LinkToAFile", "is a symbolic link",
                        [](const Testing::TempHome& home, const QString& path) {
                            home.Write("elsewhere.json", "the link's target\n");
                            return QFile::link(home.File("elsewhere.json"), path);
                        }},
        NotReplacedCase{"LinkToADevice", "is a symbolic link",
                        [](const Testing::TempHome& home, const QString& path) {
                            const QString device = MakeDevice(home, "device");
                            return QFile::link(device.isEmpty() ? QStringLiteral("/dev/null") : device, path);
                        }},
        NotReplacedCase{"DanglingLink", "is a symbolic link",
                        [](const Testing::TempHome& home, const QString& path) {
                            return QFile::link(home.File("missing.json"), path);
                        }},
        NotReplacedCase{"Pipe", "not a regular file",
                        [](const Testing::TempHome&, const QString& path) {
                            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                        }},
        NotReplacedCase{"Folder", "is a folder",
                        [](const Testing::TempHome&, const QString& path) { return QDir().mkdir(path); }},
        NotReplacedCase{"Device", "not a regular file",
                        [](const Testing::TempHome& home, const QString& path) {
                            return !MakeDevice(home, QFileInfo(path).fileName()).isEmpty();
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFile, AReplacedFileKeepsItsPermissionsAndAMissingOneIsMade)
{
    Testing::TempHome home;
    home.Write("Referee.json", OldText);
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(home.File("Referee.json"), own));
    EXPECT_TRUE(Shell::WriteFileSet({{home.File("Referee.json"), "new\n"}, {home.File("Blue.KvScn"), "made\n"}}));
    EXPECT_EQ(home.Read("Referee.json"), "new\n");
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(home.File("Referee.json")) & ~user, own);
    EXPECT_EQ(home.Read("Blue.KvScn"), "made\n");
}

TEST(SaveFile, ReadsRegularFilesAndLinksToThem)
{
    Testing::TempHome home;
    home.Write("real.json", "{}\n");
    ASSERT_TRUE(QFile::link(home.File("real.json"), home.File("link.json")));
    EXPECT_EQ(Shell::ReadWholeFile(home.File("real.json")), QByteArray("{}\n"));
    EXPECT_EQ(Shell::ReadWholeFile(QStringLiteral("link.json")), QByteArray("{}\n"));
    EXPECT_THROW(Shell::ReadWholeFile(home.File("missing.json")), std::runtime_error);
}

} // namespace
