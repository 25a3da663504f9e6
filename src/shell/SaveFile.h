// Whole-file reading and writing for every file the user can reach. A write goes to a temporary beside the file
// and replaces the old file only when all bytes are on the disk, so a crash or a full disk keeps the old file
// whole. A read opens only regular files, so a pipe or a device in a file's place cannot hang or flood it.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace Shell {

// Returns false (and leaves the old file as it was) when the file cannot be written; `error` gets the reason.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Opens the file for reading when it is a regular file (a link to one counts); throws std::runtime_error when
// it is missing, cannot be opened or is anything else (a folder, a pipe, a device).
void OpenRegularFile(QFile& file);

// Reads a whole regular file; throws std::runtime_error as OpenRegularFile does.
QByteArray ReadWholeFile(const QString& path);

} // namespace Shell
