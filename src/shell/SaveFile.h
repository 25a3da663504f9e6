// Writing a whole file safely: the bytes go to a temporary beside it and replace the old file only when all of
// them were written, so a crash or a full disk mid-write leaves the old file whole.
#pragma once

#include <QByteArray>
#include <QString>

namespace Shell {

// Returns false (and leaves the old file as it was) when the file cannot be written; `error` gets the reason.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Reads a whole file; throws std::runtime_error when it cannot be opened.
QByteArray ReadWholeFile(const QString& path);

} // namespace Shell
