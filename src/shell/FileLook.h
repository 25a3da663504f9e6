// How the save journal looks at a file: opened without following a link, never blocked by a pipe, and known by
// its size and digest; the same open serves SaveFile.cpp's reading, which follows a link. Shared by those files
// only: callers use shell/SaveSet.h and shell/SaveFile.h.
#pragma once

#include "shell/SaveSet.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace Shell::SaveSet::Detail {

// A save digests its old and its new files: XXH3's 128 bits tell two versions of a file apart as surely as a
// cryptographic digest would, at the speed of memory rather than a fraction of the disk's.
inline constexpr std::string_view DigestName = "XXH3-128";

// The system's words for an error number ("Permission denied").
QString SystemReason(int error);

// What is at a path, looked at without following a link: its content and ownership when it is a regular file.
struct Found {
    enum Kind { Missing, File, NotAFile, Unreadable } Is = Missing;
    Content Held;
    Ownership Owned;
    QString Why; // for NotAFile and Unreadable
    std::uint64_t Id = 0;
    // When its bytes (Modified) and anything of it, its name among them (Changed), last changed: nanoseconds since
    // the epoch, as the file system keeps them.
    std::int64_t Modified = 0;
    std::int64_t Changed = 0;
    // When the file was made, where the file system tells it; 0 where not.
    std::int64_t Born = 0;
};

#ifdef Q_OS_UNIX
// Opens a regular file for reading, never blocked by a pipe without a writer (the descriptor stays non-blocking);
// a link is followed only where `followLink` says. -1 with `found` telling what is there instead, and why.
int OpenRegular(const QString& path, bool followLink, Found& found, struct stat& status);
#endif

// What is at the path; its content only where `digest` asks for it.
Found Look(const QString& path, bool digest = true);

// The bytes of a small regular file, read from the one descriptor it was opened by (at most one byte past
// `most`): nothing, with `found` telling why, where there is none, it cannot be read, or it holds more than `most`
// bytes (then `tooLarge` is the reason).
std::optional<QByteArray> SmallFileBytes(const QString& path, qint64 most, const QString& tooLarge, Found& found);

} // namespace Shell::SaveSet::Detail
