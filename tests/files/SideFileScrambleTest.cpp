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
