/*
 * Remembers one file by its absolute path and a stamp from stat, and compares a fresh stamp with
 * it before a save replaces the file. Note has to follow each load or save, since it overwrites
 * what was remembered before.
 */
#include "files/SeenFiles.h"

#include "shell/WindowMainLink.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <sys/stat.h>

namespace Game::File::SeenFiles {
namespace {

// Which file stands at a path and when its bytes last changed: a save replaces it by a rename (another file), a
// copy writes over its bytes (another time, mostly another size).
struct Stamp {
    // Inode numbers are unique only within a device, so both are kept.
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;
    bool operator==(const Stamp&) const = default;
};

struct Seen {
    QString path;
    Stamp stamp;
};

std::optional<Seen> seen;

QString Absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

std::optional<Stamp> StampOf(const QString& path)
{
    struct stat status{};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    // Whole nanoseconds: 2 s and 5 ns give 2000000005, so writes within one second can still
    // differ.
    return Stamp{status.st_dev, status.st_ino, status.st_size,
                 std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

} // namespace

void Note(const QString& path)
{
    const std::optional<Stamp> stamp = StampOf(path);
    // A file that cannot be examined clears the memory, so no outdated stamp is compared later.
    if (stamp)
        seen = Seen{Absolute(path), *stamp};
    else
        seen.reset();
}

bool ChangedSinceSeen(const QString& path)
{
    if (!seen || seen->path != Absolute(path))
        return false;
    const std::optional<Stamp> now = StampOf(path);
    return now && *now != seen->stamp;
}

bool MayReplace(const QString& path)
{
    if (!ChangedSinceSeen(path))
        return true;
    const Shell::ThreeButtonQuestion question{
        QStringLiteral("\"%1\" was changed by another copy of the program since this copy loaded or saved it. "
                       "Replace it?")
            .arg(QFileInfo(path).fileName()),
        QStringLiteral("Replacing it loses what the other copy saved there, such as a turn it played since."),
        QStringLiteral("Replace"),
        QString(),
        QStringLiteral("Cancel"),
    };
    // Any answer but the action button stops the save.
    return Shell::WindowMain().Ask(question) == Shell::Answer::Action;
}

} // namespace Game::File::SeenFiles
