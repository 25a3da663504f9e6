// How every JSON file of the program is read and written: one line of compact JSON and a line end, read back
// from its first line only. A file picked for reading is checked for a leading "{" before it is read whole, and
// a file too large to be one of ours is refused before any of it is read.
#pragma once

#include "shell/Json.h"

#include <QByteArray>
#include <QString>
#include <exception>
#include <memory>

class QFile;

namespace Game::File {

// The limit of every JSON file but the scenario files, whose limit follows the machine's memory
// (files/ScenarioFileLimit.h): far above any map, settings, template or orders file.
inline constexpr qint64 MaxJsonFileSize = qint64(256) << 20;

struct FirstLine {
    // HoldsNul: a NUL byte in the line, which no file of ours holds (the writer escapes every control character).
    // ByteOrderMark: the line begins with the UTF-8 byte-order mark, which no writer of ours puts there.
    enum class Problem { None, NotJson, TooLarge, HoldsNul, ByteOrderMark };
    Problem Found = Problem::None;
    QByteArray Text; // the first line without its line end; empty when there is a problem
    bool MoreLines = false; // the file goes on after the line: a line that cannot be read is not one cut short
};

// A regular file opened now and read later, as it was when it was opened: a save that replaces it meanwhile puts
// a new file under its name and leaves this one whole. Where it could not be opened, why, thrown by its reading.
struct OpenedFile {
    QString Path;
    std::unique_ptr<QFile> File;
    std::exception_ptr Problem;
};
OpenedFile OpenForReading(const QString& path);

// Reads a regular file's first line, unscrambled for a side file. Throws std::runtime_error when the file cannot
// be opened or read; its text is the path, ": " and the reason.
FirstLine ReadFirstLine(const QString& path, bool sideFile = false, qint64 maxSize = MaxJsonFileSize);
FirstLine ReadFirstLine(const OpenedFile& file, bool sideFile = false, qint64 maxSize = MaxJsonFileSize);

// The first line parsed as a JSON object; throws std::runtime_error when the file cannot be read, does not begin
// with "{", is too large, holds a NUL or does not parse, its text the reason ("the file is not a JSON file"; for a
// number no JSON can carry, its field: "Speed": NaN is not a number).
Shell::Json::Document ReadJsonObject(const QString& path);
Shell::Json::Document ReadJsonObject(const OpenedFile& file);

// A value's one-line text with its line end.
QByteArray JsonLine(const Shell::Json::Value& value);

} // namespace Game::File
