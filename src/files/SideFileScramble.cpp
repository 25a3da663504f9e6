#include "files/SideFileScramble.h"

namespace Game::File {
namespace {

QByteArray Shift(QByteArray bytes, std::uint8_t by)
{
    for (char& byte : bytes)
        byte = char(std::uint8_t(byte) + by);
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
