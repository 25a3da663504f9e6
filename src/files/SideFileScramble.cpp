#include "files/SideFileScramble.h"

#include <cstdint>
#include <cstring>

namespace Game::File {
namespace {

// Eight bytes at a time, each shifted on its own: the low seven bits of each are added apart from its top bit,
// whose sum then needs no carry. A side file is the whole referee document, megabytes for a large scenario.
void Shift(const char* from, char* to, qsizetype size, std::uint8_t by)
{
    constexpr std::uint64_t Low = 0x7F7F7F7F7F7F7F7Full, High = 0x8080808080808080ull;
    const std::uint64_t add = by * 0x0101010101010101ull;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, from + i, sizeof word);
        word = ((word & Low) + (add & Low)) ^ ((word ^ add) & High);
        std::memcpy(to + i, &word, sizeof word);
    }
    for (; i < size; ++i)
        to[i] = char(std::uint8_t(from[i]) + by);
}

QByteArray Shift(QByteArray bytes, std::uint8_t by)
{
    Shift(bytes.constData(), bytes.data(), bytes.size(), by);
    return bytes;
}

} // namespace

QByteArray Scramble(QByteArray bytes)
{
    return Shift(std::move(bytes), SideFileOffset);
}

void ScrambleInto(QByteArrayView bytes, char* to)
{
    Shift(bytes.data(), to, bytes.size(), SideFileOffset);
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
