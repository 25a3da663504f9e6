// A game folder its users share (the Blue and Red players of one machine, a group folder): a save makes its new
// files as a plain creation would (0666 less the umask, or as the folder's default ACL says, in a setgid folder's
// group), the record among them, so that the other player reads them and saves over them; a file it replaces keeps
// its mode and group. The two players are two users of one group, each save made with that user's view of the file
// system (setfsuid), which takes root's powers over files with it.
#include "GroupPlayers.h"
#include "TestHome.h"
#include "shell/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using Testing::BluePlayer;
using Testing::Players;
using Testing::RedPlayer;
constexpr gid_t BluesOwnGroup = 61003;

const QStringList SetNames{"Referee.json", "Blue.KvScn", "Red.KvScn", "player_settings.json"};

// The process's umask for the time of a test.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

// Runs the work as the user and group given, as far as files go, on this thread; root again after it, whatever
// the work threw.
template <class Work> void As(uid_t user, gid_t group, Work&& work)
{
    struct Back {
        ~Back()
        {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    } back;
    ::setfsgid(group);
    ::setfsuid(user);
    work();
}

struct stat StatusOf(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// A default ACL as setfacl -d writes it into the folder's attribute: the owner may read and write, the owning group
// read, others nothing, and the players' group read and write. False where the file system keeps no ACLs.
bool SetDefaultAcl(const QString& folder)
{
    struct Entry {
        std::uint16_t tag, permissions;
        std::uint32_t id;
    };
    constexpr std::uint32_t NoId = 0xffffffff;
    const std::array<Entry, 5> entries{{{0x01, 6, NoId},    // the owner
                                        {0x04, 4, NoId},    // the owning group
                                        {0x08, 6, Players}, // a named group
                                        {0x10, 6, NoId},    // the mask
                                        {0x20, 0, NoId}}};  // others
    QByteArray attribute(4 + 8 * int(entries.size()), '\0');
    qToLittleEndian<std::uint32_t>(2, attribute.data()); // the version of the form
    for (std::size_t i = 0; i < entries.size(); ++i) {
        char* at = attribute.data() + 4 + 8 * i;
        qToLittleEndian(entries[i].tag, at);
        qToLittleEndian(entries[i].permissions, at + 2);
        qToLittleEndian(entries[i].id, at + 4);
    }
    return ::setxattr(QFile::encodeName(folder).constData(), "system.posix_acl_default", attribute.constData(),
                      std::size_t(attribute.size()), 0) == 0;
}

struct FolderCase {
    const char* name;
    mode_t umask;
    mode_t folderMode;
    uid_t folderOwner;
    gid_t blueGroup; // the group Blue's files are made by (the folder's, where it is setgid)
    bool defaultAcl;
    mode_t made;      // the mode of every new file
    bool redMayRead;  // the files let Red read them
    bool redMaySave;  // and the folder lets Red write into it
};

class SharedFolders : public ::testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "two users of one group need the administrator to make them";
        ASSERT_EQ(::chmod(QFile::encodeName(home.Path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir().mkdir(folder));
        const QByteArray path = QFile::encodeName(folder);
        ASSERT_EQ(::chown(path.constData(), GetParam().folderOwner, Players), 0);
        ASSERT_EQ(::chmod(path.constData(), GetParam().folderMode), 0);
        if (GetParam().defaultAcl && !SetDefaultAcl(folder))
            GTEST_SKIP() << "the file system keeps no ACLs: " << std::strerror(errno);
    }

    QString Path(const QString& name) const { return QDir(folder).filePath(name); }
    Shell::FileSet Set(const QByteArray& generation) const
    {
        Shell::FileSet set;
        for (const QString& name : SetNames)
            set.emplace_back(Path(name), generation + ' ' + name.toUtf8());
        return set;
    }

    Testing::TempHome home;
    const QString folder = home.File(QStringLiteral("game"));
};

TEST_P(SharedFolders, TheFirstSaveMakesFilesAsAPlainCreationDoesAndTheOtherPlayerSavesOverThem)
{
    const FolderCase& c = GetParam();
    const Umask umask(c.umask);
    mode_t recordMode = 0;
    bool written = false, exported = false;
    QString error;
    As(BluePlayer, c.blueGroup, [&] {
        Shell::SetWriteStepHook([&] {
            for (const QString& name : QDir(folder).entryList({".korvane-save-*.set"}, QDir::Files | QDir::Hidden))
                recordMode = StatusOf(Path(name)).st_mode & 07777;
        });
        written = Shell::WriteFileSet(Set("first"), &error);
        Shell::SetWriteStepHook({});
        // A single new file, such as an orders export, alike.
        exported = Shell::WriteWholeFile(Path(QStringLiteral("Movement - Blue.json")), "orders", &error);
    });
    ASSERT_TRUE(written && exported) << error.toStdString();
    EXPECT_EQ(recordMode, c.made) << "the record, which the other player reads to finish a save cut short";
    const QStringList made = QStringList(SetNames) << QStringLiteral("Movement - Blue.json");
    for (const QString& name : made) {
        const struct stat status = StatusOf(Path(name));
        EXPECT_EQ(status.st_mode & 07777, c.made) << name.toStdString();
        EXPECT_EQ(status.st_gid, Players) << name.toStdString();
        EXPECT_EQ(status.st_uid, BluePlayer) << name.toStdString();
    }

    std::string read;
    As(RedPlayer, Players, [&] {
        try {
            read = Shell::ReadWholeFile(Path(QStringLiteral("Blue.KvScn"))).toStdString();
        } catch (const std::exception& problem) {
            read = problem.what();
        }
        if (c.redMaySave)
            written = Shell::WriteFileSet(Set("second"), &error);
    });
    EXPECT_EQ(read, c.redMayRead ? "first Blue.KvScn"
                                 : Path(QStringLiteral("Blue.KvScn")).toStdString() + ": Permission denied");
    if (!c.redMaySave)
        return;
    ASSERT_TRUE(written) << error.toStdString();
    for (const QString& name : SetNames) {
        const struct stat status = StatusOf(Path(name));
        EXPECT_EQ(status.st_mode & 07777, c.made) << name.toStdString() << " keeps its mode";
        EXPECT_EQ(status.st_gid, Players) << name.toStdString() << " keeps its group";
        EXPECT_EQ(Shell::ReadWholeFile(Path(name)), "second " + name.toUtf8());
    }
}

INSTANTIATE_TEST_SUITE_P(
    SaveSet, SharedFolders,
    ::testing::Values(
        // Blue's own folder, which others may read, or not where Blue's umask says so.
        FolderCase{"AFolderOfOneUser", 022, 0755, BluePlayer, Players, false, 0644, true, false},
        FolderCase{"AFolderOfOneUserWithAPrivateUmask", 077, 0755, BluePlayer, Players, false, 0600, false, false},
        // A folder of the group, setgid so that its files are the group's whatever the group of their maker.
        FolderCase{"AGroupFolder", 002, 02777, 0, BluesOwnGroup, false, 0664, true, true},
        // A default ACL gives the group its rights whatever the umask.
        FolderCase{"AFolderWithADefaultAcl", 077, 02770, 0, Players, true, 0660, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
