// The side files "Blue.KvScn" and "Red.KvScn" hold the whole referee document with every byte raised by one fixed
// offset: scrambled so a player does not read the other side's units by accident, not encrypted.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace Game::File {

// Chosen so that no byte of compact UTF-8 JSON (printable ASCII and the bytes of UTF-8 sequences; control
// characters are escaped) turns into a line feed or carriage return: only 0xF9 and 0xFC would, and neither
// occurs in UTF-8.
inline constexpr std::uint8_t SideFileOffset = 0x11;

QByteArray Scramble(QByteArray bytes);
// The bytes scrambled into `to`, which has room for them: a side file's text made in one pass over its source.
void ScrambleInto(QByteArrayView bytes, char* to);
QByteArray Unscramble(QByteArray bytes);

// Whether a file name marks a side file: it ends in ".KvScn", letter case ignored.
bool IsSideFileName(const QString& fileName);

} // namespace Game::File
