// config.json: what a written file reads back as, and what a damaged one does (logs once, keeps defaults).
#include "FakeWindowMain.h"
#include "TestHome.h"
#include "app/ControlOptions.h"
#include "shell/App.h"
#include "shell/Json.h"
#include "shell/WindowSettings.h"
#include "JsonReading.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
namespace WS = Game::WindowSettings;

class ControlOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App::CreateErrorLog();
        App::ResetControlOptions();
    }
    void TearDown() override { App::ResetControlOptions(); }

    // Loads and returns the messages it logged.
    QStringList Load()
    {
        const int before = Testing::LogSize();
        App::LoadControlOptions();
        return Testing::LogMessagesSince(before);
    }

    void ExpectDefaults() const
    {
        EXPECT_FALSE(App::IsAutoSave);
        EXPECT_TRUE(App::IsScrollWheelActive);
        EXPECT_EQ(App::MapScrollValue, 100);
        EXPECT_EQ(WS::MainWindowBounds, QRectF(20, 20, 1125, 850));
        EXPECT_FALSE(WS::IsMaximized);
        EXPECT_EQ(WS::ScaleBarBounds, QRectF(25, 25, 192, 65));
        EXPECT_EQ(WS::DepthKeyBounds, QRectF(25, 130, 165, 127)) << "under the scale bar, not over it";
    }

    Testing::TempHome home;
};

// A save killed between writing its temporary and the rename leaves the temporary: the next start removes it,
// but not another running copy's save under way, nor files of other names.
TEST_F(ControlOptionsTest, StartRemovesTheTemporariesOfKilledSaves)
{
    const QStringList stale{"config.json.aB3dE9", "config.json.ZZZZZZ"};
    const QStringList kept{"config.json.young1", "config.json.toolong7", "config.json.bak", "other.json.aB3dE9",
                           "config.json"};
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& name : stale + kept) {
        home.Write(name, "{}\n");
        if (name != QStringLiteral("config.json.young1")) {
            QFile file(home.File(name));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
        }
    }
    EXPECT_TRUE(Load().isEmpty());
    for (const QString& name : stale)
        EXPECT_FALSE(QFile::exists(home.File(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(home.File(name))) << name.toStdString();
}

TEST_F(ControlOptionsTest, NoFileReadsNothingAndLogsNothing)
{
    EXPECT_TRUE(Load().isEmpty());
    ExpectDefaults();
}

TEST_F(ControlOptionsTest, WrittenFileIsOneCompactLineInKeyOrderAndReadsBack)
{
    App::IsAutoSave = true;
    App::IsScrollWheelActive = false;
    App::MapScrollValue = 250;
    WS::MainWindowBounds = QRectF(101, 102, 900, 700);
    WS::IsMaximized = true;
    WS::ScaleBarBounds.moveTo(400, 410);
    WS::DepthKeyBounds.moveTo(500, 510);
    App::SaveControlOptions();

    const QByteArray text = home.Read("config.json");
    ASSERT_TRUE(text.endsWith('\n'));
    EXPECT_EQ(text.count('\n'), 1);
    const Shell::Json::Value doc = Testing::Tree(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Auto_Save", "Scroll_Wheel_Active", "Map_Scroll_Value", "Colors",
                                              "Window Settings", "Scale Bar", "Depth Key"}));
    EXPECT_EQ(Shell::Json::Dump(doc["Window Settings"]),
              QByteArray(R"({"Left":101.0,"Top":102.0,"Width":900.0,"Height":700.0,"IsMaximized":true})"));

    App::ResetControlOptions();
    EXPECT_TRUE(Load().isEmpty());
    EXPECT_TRUE(App::IsAutoSave);
    EXPECT_FALSE(App::IsScrollWheelActive);
    EXPECT_EQ(App::MapScrollValue, 250);
    EXPECT_EQ(WS::MainWindowBounds, QRectF(101, 102, 900, 700));
    EXPECT_TRUE(WS::IsMaximized);
    EXPECT_EQ(WS::ScaleBarBounds, QRectF(400, 410, 192, 65));
    EXPECT_EQ(WS::DepthKeyBounds, QRectF(500, 510, 165, 127));
}

struct PartialCase {
    const char* name;
    const char* text;
    QRectF mainWindow, scaleBar;
};

class PartialFiles : public ControlOptionsTest, public ::testing::WithParamInterface<PartialCase> {};

TEST_P(PartialFiles, MissingKeysFallBack)
{
    home.Write("config.json", GetParam().text);
    EXPECT_TRUE(Load().isEmpty());
    EXPECT_EQ(WS::MainWindowBounds, GetParam().mainWindow);
    EXPECT_EQ(WS::ScaleBarBounds, GetParam().scaleBar);
}

INSTANTIATE_TEST_SUITE_P(
    ControlOptions, PartialFiles,
    ::testing::Values(
        PartialCase{"OnlyLeft", R"({"Window Settings":{"Left":300}})", {300, 10, 1125, 850}, {25, 25, 192, 65}},
        PartialCase{"NoWindowSettings", R"({"Auto_Save":true})", {20, 20, 1125, 850}, {25, 25, 192, 65}},
        PartialCase{"ScaleBarLeftOnly", R"({"Scale Bar":{"Left":400}})", {20, 20, 1125, 850}, {400, 25, 192, 65}},
        PartialCase{"ScaleBarTopOnly", R"({"Scale Bar":{"Top":300}})", {20, 20, 1125, 850}, {25, 300, 192, 65}},
        PartialCase{"OnlyTheFirstLineCounts", "{\"Window Settings\":{\"Top\":42}}\n{\"Auto_Save\":1}",
                    {10, 42, 1125, 850}, {25, 25, 192, 65}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    QByteArray text;
};

class BadFiles : public ControlOptionsTest, public ::testing::WithParamInterface<BadCase> {};

// A file that cannot be used as a whole logs one line and changes nothing; the program still starts.
TEST_P(BadFiles, LogOnceAndKeepEveryDefault)
{
    home.Write("config.json", GetParam().text);
    EXPECT_EQ(Load(), QStringList{"Exception at App.LoadControlOptions()"});
    ExpectDefaults();
}

INSTANTIATE_TEST_SUITE_P(
    ControlOptions, BadFiles,
    ::testing::Values(BadCase{"Empty", ""}, BadCase{"PrettyPrinted", "{\n  \"Auto_Save\": true\n}\n"},
                      BadCase{"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
                      BadCase{"NotAnObject", "[1,2,3]"}, BadCase{"Null", "null"},
                      BadCase{"OverflowingScroll", R"({"Map_Scroll_Value":1e400})"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadValue {
    const char* name;
    QByteArray text;
    const char* key; // as the log line names it
    QRectF window{20, 20, 1125, 850};
};

class BadValues : public ControlOptionsTest, public ::testing::WithParamInterface<BadValue> {};

// One value that cannot be used is skipped with its line; the others keep their defaults here.
TEST_P(BadValues, AreSkippedEachWithItsLine)
{
    home.Write("config.json", GetParam().text);
    EXPECT_EQ(Load(), QStringList{QStringLiteral("%1 in config.json could not be read and is skipped.")
                                      .arg(QLatin1String(GetParam().key))});
    EXPECT_EQ(WS::MainWindowBounds, GetParam().window);
    WS::MainWindowBounds = QRectF(20, 20, 1125, 850);
    ExpectDefaults();
}

INSTANTIATE_TEST_SUITE_P(
    ControlOptions, BadValues,
    ::testing::Values(BadValue{"WrongTypeFirst", R"({"Auto_Save":"yes"})", "\"Auto_Save\""},
                      BadValue{"HugeScroll", R"({"Map_Scroll_Value":1e300})", "\"Map_Scroll_Value\""},
                      BadValue{"WindowNotAnObject", R"({"Window Settings":5})", "\"Window Settings\""},
                      BadValue{"HugeLeft", R"({"Window Settings":{"Left":1e300}})", "\"Window Settings\" \"Left\"",
                               {20, 10, 1125, 850}},
                      BadValue{"ZeroWidth", R"({"Window Settings":{"Width":0}})", "\"Window Settings\" \"Width\"",
                               {10, 10, 1125, 850}},
                      BadValue{"ScaleBarNotAnObject", R"({"Scale Bar":"left"})", "\"Scale Bar\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlOptionsTest, ABadValueIsSkippedAndTheRestRead)
{
    // Read up to the bad value only, the rest would take its defaults and the close write them back.
    home.Write("config.json", R"({"Auto_Save":"x","Scroll_Wheel_Active":false,"Map_Scroll_Value":"abc",)"
                              R"("Window Settings":{"Left":300,"Width":0,"Height":700},"Scale Bar":{"Left":400}})");
    EXPECT_EQ(Load(), (QStringList{"\"Auto_Save\" in config.json could not be read and is skipped.",
                                   "\"Map_Scroll_Value\" in config.json could not be read and is skipped.",
                                   "\"Window Settings\" \"Width\" in config.json could not be read and is skipped."}));
    EXPECT_FALSE(App::IsScrollWheelActive);
    EXPECT_EQ(App::MapScrollValue, 100);
    EXPECT_EQ(WS::MainWindowBounds, QRectF(300, 10, 1125, 700));
    EXPECT_EQ(WS::ScaleBarBounds, QRectF(400, 25, 192, 65));
}

TEST_F(ControlOptionsTest, ScrollValueIsKeptUsable)
{
    home.Write("config.json", R"({"Map_Scroll_Value":-5000000})");
    Load();
    EXPECT_EQ(App::MapScrollValue, 1);
}

// What stands in config.json's place, as the file system has it without following a link.
struct InTheWay {
    const char* name;
    bool (*make)(const Testing::TempHome& home); // false where this system cannot make it
    const char* reason;
};

// The type of what is at the path and of what a link there points at, and the bytes of a regular file it reaches.
QString Kind(const QString& path)
{
    struct stat status {};
    const QString target = QFileInfo(path).symLinkTarget();
    QString kind = ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? QString::number(status.st_mode, 8)
                                                                               : QStringLiteral("missing");
    if (!target.isEmpty())
        kind += QStringLiteral(" -> ") + target + u' ' + Kind(target);
    else if (QFile file(path); QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
        kind += u' ' + QString::fromUtf8(file.readAll());
    return kind;
}

class ConfigInTheWay : public ControlOptionsTest, public ::testing::WithParamInterface<InTheWay> {};

// A failed write is logged and told with its reason and changes nothing in memory; a link or a device in the
// file's place is never written through nor replaced.
TEST_P(ConfigInTheWay, IsLeftAsItIsAndTheReasonLoggedAndTold)
{
    if (!GetParam().make(home))
        GTEST_SKIP() << "this system does not let the test make it";
    const QString before = Kind(home.File("config.json"));
    App::IsAutoSave = true;
    const int logged = Testing::LogSize();
    Testing::FakeWindowMain window;
    App::SaveControlOptions();
    const QString why = QStringLiteral("config.json: ") + QString::fromLatin1(GetParam().reason);
    EXPECT_EQ(Testing::LogMessagesSince(logged), (QStringList{"Exception at App.SaveControlOptions()", why}));
    EXPECT_EQ(window.messages, QStringList{"Could not save application settings file.\n\n" + why});
    EXPECT_TRUE(App::IsAutoSave);
    EXPECT_EQ(Kind(home.File("config.json")), before);
}

INSTANTIATE_TEST_SUITE_P(
    ControlOptions, ConfigInTheWay,
    ::testing::Values(
        InTheWay{"Folder", [](const Testing::TempHome& home) { return QDir(home.Path()).mkdir("config.json"); },
                 "is a folder"},
        InTheWay{"LinkToAFile",
                 [](const Testing::TempHome& home) {
                     home.Write("elsewhere.json", "not the settings\n");
                     return QFile::link(home.File("elsewhere.json"), home.File("config.json"));
                 },
                 "is a symbolic link"},
        // A device of the test's own where the system lets it make one, else the system's null device.
        InTheWay{"LinkToADevice",
                 [](const Testing::TempHome& home) {
                     const QByteArray device = QFile::encodeName(home.File("device"));
                     const bool made = ::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
                     return QFile::link(made ? home.File("device") : QStringLiteral("/dev/null"),
                                        home.File("config.json"));
                 },
                 "is a symbolic link"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a typed scroll value gives: a whole number held to the range config.json reads back, so a value saved
// never reads back changed; anything else keeps the value in force.
TEST_F(ControlOptionsTest, ATypedScrollValueIsHeldToWhatReadsBack)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English));
    const std::pair<const char*, std::int64_t> cases[] = {
        {"250", 250},    {" 250 ", 250},   {"+7", 7},       {"1", 1},        {"10000", 10000},
        {"0", 1},        {"-50", 1},       {"10001", 10000}, {"12,000", 10000}, {"99999999999999999999", 10000},
        {"-99999999999999999999", 1},      {"", 33},        {"12.5", 33},    {"abc", 33},
        {"25 0", 33},    {"inf", 33},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(App::ScrollValueFromText(QString::fromUtf8(typed), 33), expected) << typed;

    for (const auto& [typed, expected] : cases) {
        App::MapScrollValue = 33;
        App::ApplyControlOptions(true, false, QString::fromUtf8(typed));
        App::ResetControlOptions();
        EXPECT_TRUE(Load().isEmpty()) << typed;
        EXPECT_EQ(App::MapScrollValue, expected) << typed;
        EXPECT_TRUE(App::IsAutoSave) << typed;
        EXPECT_FALSE(App::IsScrollWheelActive) << typed;
    }
    QLocale::setDefault(before);
}

} // namespace
