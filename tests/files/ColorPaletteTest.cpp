// Palette files: a palette saved loads back equal; a file that is no palette (binary, too large, spread over
// several lines, not JSON, naming no colour, missing) is told to the user and changes no colour; keys a palette
// lacks take what LoadColors gives them; a save that fails keeps the old file and says so.
#include "FullDisk.h"
#include "ProgramFixture.h"
#include "SignalRecorder.h"
#include "files/ColorPalette.h"
#include "files/JsonFileText.h"
#include "view/Colors.h"
#include "JsonReading.h"

#include <QDir>
#include <QFile>

namespace C = Game::Display::Colors;
namespace Palette = Game::File::Palette;
using Shell::Json::Value;

namespace {

const QString LoadFailed = QStringLiteral("Error loading color palette.");
const QString SaveFailed = QStringLiteral("Error saving color palette.");

class ColorPalette : public Testing::ProgramTest {
protected:
    // Every colour made different from its default and from the others.
    static void ColourEverything()
    {
        for (int i = 0; const char* key : {"BackgroundColor", "GridColor", "Depth5Color", "WaterLabelColor"}) {
            Value colors = C::SaveColors();
            colors[key] = C::Color::Rgb(0x10 + i, 0x20 + i, 0x30 + i).ToText().toStdString();
            C::LoadColors(Testing::Read(colors));
            ++i;
        }
        C::RedForColor = C::Color{0x7F123456}; // a transparency byte too
    }
};

TEST_F(ColorPalette, ASavedPaletteIsOneLineAndLoadsBackEqual)
{
    ColourEverything();
    const Value chosen = C::SaveColors();
    ASSERT_TRUE(Palette::SavePalette(home.File("mine.json")));
    const QByteArray text = home.Read(QStringLiteral("mine.json"));
    EXPECT_EQ(text.count('\n'), 1);
    EXPECT_TRUE(text.endsWith('\n'));

    C::Reset();
    Testing::SignalRecorder changes;
    ASSERT_TRUE(Palette::LoadPalette(home.File("mine.json")));
    EXPECT_EQ(C::SaveColors(), chosen);
    EXPECT_EQ(changes.Names(), QStringList{"DisplayChanged"});
    EXPECT_TRUE(window.messages.isEmpty());
}

TEST_F(ColorPalette, AFileThatIsNoPaletteIsToldAndChangesNoColour)
{
    const Value other = [] {
        Value colors = C::SaveColors();
        colors["BackgroundColor"] = "&h00FF0000";
        return colors;
    }();
    const QByteArray line = Game::File::JsonLine(other);
    QDir().mkpath(home.File("folder.json"));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"binary.json", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"lines.json", QByteArray(Shell::Json::Value(other).dump(2).c_str())},
        {"cut.json", line.left(line.size() / 2)},
        {"empty.json", QByteArray()},
        {"array.json", "[1, 2, 3]\n"},
        {"scenario.json", "{\"File\":\"Referee\",\"Scenario\":{},\"Colors\":{}}\n"},
        // Every colour named and each refused: loaded, it would say nothing and change nothing.
        {"refused.json", "{\"BackgroundColor\":\"x\",\"GridColor\":true,\"Depth5Color\":1.5}\n"},
        {"missing.json", QByteArray()},
        {"folder.json", QByteArray()},
        {"huge.json", QByteArray()},
    };
    for (const auto& c : cases) {
        const QString path = home.File(QString::fromLatin1(c.name));
        if (QByteArray(c.name) == "huge.json") {
            // Beginning as a palette does, but larger than any file of the program: not read at all.
            home.Write(QStringLiteral("huge.json"), line);
            QFile file(path);
            ASSERT_TRUE(file.resize(Game::File::MaxJsonFileSize + 1));
        } else if (QByteArray(c.name) != "missing.json" && QByteArray(c.name) != "folder.json") {
            home.Write(QString::fromLatin1(c.name), c.bytes);
        }
        window.messages.clear();
        Testing::SignalRecorder changes;
        EXPECT_FALSE(Palette::LoadPalette(path)) << c.name;
        EXPECT_EQ(window.messages, QStringList{LoadFailed}) << c.name;
        EXPECT_EQ(C::BackgroundColor, C::Color::Rgb(0x46, 0x46, 0x46)) << c.name;
        EXPECT_TRUE(changes.Names().isEmpty()) << c.name;
    }
}

// What a palette does not name takes what LoadColors gives a missing key: the default, and black for the fifth
// depth band, as files have always been read.
TEST_F(ColorPalette, KeysAPaletteLacksTakeWhatLoadColorsGives)
{
    ColourEverything();
    home.Write(QStringLiteral("few.json"), "{\"GridColor\":\"&h00123456\",\"Unknown\":1}\n");
    ASSERT_TRUE(Palette::LoadPalette(home.File("few.json")));
    EXPECT_EQ(C::GridColor, C::Color::Rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(C::BackgroundColor, C::Color::Rgb(0x46, 0x46, 0x46));
    EXPECT_EQ(C::RedForColor, C::Color::Rgb(0xFF, 0x30, 0x31));
    EXPECT_EQ(C::Depth5Color, C::Color::Rgb(0, 0, 0));
    EXPECT_TRUE(window.messages.isEmpty());
}

TEST_F(ColorPalette, ASaveThatFailsIsToldWithItsReasonAndKeepsTheOldFile)
{
    const QString missing = home.File("no such folder/mine.json");
    EXPECT_FALSE(Palette::SavePalette(missing));
    EXPECT_EQ(window.messages, QStringList{SaveFailed + "\n\n" + missing + ": No such file or directory"});

    Testing::FullDisk disk(64);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    ASSERT_TRUE(Palette::SavePalette(disk.File("mine.json")));
    const QByteArray old = disk.Read("mine.json");
    ColourEverything();
    disk.Fill();
    window.messages.clear();
    EXPECT_FALSE(Palette::SavePalette(disk.File("mine.json")));
    EXPECT_EQ(window.messages, QStringList{SaveFailed + "\n\n" + disk.File("mine.json") + ": No space left on device"});
    EXPECT_EQ(disk.Read("mine.json"), old);
}

// The buttons ask for the file first; a cancelled choice does nothing and says nothing.
TEST_F(ColorPalette, ACancelledChoiceDoesNothing)
{
    Testing::SignalRecorder changes;
    window.chosenFile.clear();
    EXPECT_FALSE(Palette::LoadChosenPalette());
    EXPECT_FALSE(Palette::SaveChosenPalette());
    EXPECT_TRUE(window.messages.isEmpty());
    EXPECT_TRUE(changes.Names().isEmpty());
    EXPECT_TRUE(QDir(home.Path()).entryList(QDir::Files).filter(QStringLiteral(".json")).isEmpty());

    window.chosenFile = home.File("chosen.json");
    EXPECT_TRUE(Palette::SaveChosenPalette());
    EXPECT_TRUE(Palette::LoadChosenPalette());
}

} // namespace
