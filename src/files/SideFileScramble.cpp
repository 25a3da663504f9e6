#include "files/SideFileScramble.h"

#include <cstdint>
#include <cstring>

namespace Game::File {
namespace {

// Eight bytes at a time, each shifted on its own: the low seven bits of each are added apart from its top bit,
// whose sum then needs no carry. A side file is the whole referee document, megabytes for a large scenario.
QByteArray Shift(QByteArray bytes, std::uint8_t by)
{
    constexpr std::uint64_t Low = 0x7F7F7F7F7F7F7F7Full, High = 0x8080808080808080ull;
    const std::uint64_t add = by * 0x0101010101010101ull;
    char* at = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, at + i, sizeof word);
        word = ((word & Low) + (add & Low)) ^ ((word ^ add) & High);
        std::memcpy(at + i, &word, sizeof word);
    }
    for (; i < size; ++i)
        at[i] = char(std::uint8_t(at[i]) + by);
    return bytes;
}

} // namespace

QByteArray Scramble(QByteArray bytes)
{
    return Shift(std::move(bytes), SideFileOffset);
}

QByteArray Unscramble(QByteArray bytes)
{
    return Shift(std::move(bytes), std::uint8_t(256 - SideFileOffset));
}

bool IsSideFileName(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".KvScn"), Qt::CaseInsensitive);
}

} // namespace Game::File
