// The side files' byte shift: undone exactly, and never turning a byte of the document text into a line end,
// since the reader stops at the first one.
#include "files/SideFileScramble.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::File;

TEST(SideFileScramble, EveryByteComesBack)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(Unscramble(Scramble(all)), all);
    EXPECT_NE(Scramble(all), all);
}

// Every byte is shifted on its own, wherever it lies in the text and whatever the text's length: those shifted
// eight at a time and those of the tail alike.
TEST(SideFileScramble, EachByteIsShiftedAlone)
{
    for (int length : {0, 1, 7, 8, 9, 15, 16, 17, 255, 256, 257, 1000}) {
        QByteArray text;
        for (int i = 0; i < length; ++i)
            text.append(char((i * 37 + length) & 0xFF));
        const QByteArray scrambled = Scramble(text);
        ASSERT_EQ(scrambled.size(), text.size());
        for (int i = 0; i < length; ++i)
            EXPECT_EQ(std::uint8_t(scrambled[i]), std::uint8_t(std::uint8_t(text[i]) + SideFileOffset)) << length << " " << i;
        EXPECT_EQ(Unscramble(scrambled), text) << length;
    }
}

TEST(SideFileScramble, NoByteOfUtf8JsonBecomesALineEnd)
{
    // Compact JSON escapes control characters; UTF-8 uses 0x80 to 0xF4 and never 0xC0, 0xC1 or 0xF5 upward.
    for (int b = 0x20; b <= 0xF4; ++b) {
        const char shifted = Scramble(QByteArray(1, char(b))).at(0);
        EXPECT_NE(shifted, '\n') << b;
        EXPECT_NE(shifted, '\r') << b;
    }
}

TEST(SideFileScramble, SideFileNamesIgnoreLetterCase)
{
    EXPECT_TRUE(IsSideFileName("Blue.KvScn"));
    EXPECT_TRUE(IsSideFileName("red.KVSCN"));
    EXPECT_FALSE(IsSideFileName("Blue.json"));
    EXPECT_FALSE(IsSideFileName("BlueKvScn"));
}

} // namespace
