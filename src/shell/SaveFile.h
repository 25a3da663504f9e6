// Whole-file reading and writing for every file the user can reach. A write goes to a temporary beside the file
// and replaces the old file only when all bytes are on the disk, so a crash or a full disk keeps the old file
// whole. A read opens only regular files, so a pipe or a device in a file's place cannot hang or flood it.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

class QFile;

namespace Shell {

// Returns false (and leaves the old file as it was) when the file cannot be written; `error` gets the reason.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Files that belong together (a scenario and its side files): the temporary of every one is written and synced to
// the disk before the first of them replaces its old file, and then they replace theirs one right after the
// other. A failure before that (a full disk, a file that cannot be made, a kill) leaves every old file as it was
// and no temporary behind. False when any could not be written; `error` names the file and says why.
using FileSet = std::vector<std::pair<QString, QByteArray>>;
bool WriteFileSet(const FileSet& files, QString* error = nullptr);

// Opens the file for reading when it is a regular file (a link to one counts); throws std::runtime_error when
// it is missing, cannot be opened or is anything else (a folder, a pipe, a device). The error's text is the path,
// ": " and the reason ("Permission denied", "not a regular file").
void OpenRegularFile(QFile& file);

// Reads a whole regular file; throws std::runtime_error as OpenRegularFile does, and when reading fails.
QByteArray ReadWholeFile(const QString& path);

} // namespace Shell
