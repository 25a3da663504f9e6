#include "files/JsonFileText.h"

#include "files/SideFileScramble.h"
#include "shell/SaveFile.h"

#include <QFile>
#include <stdexcept>

namespace Game::File {
namespace {
// A file opened from its descriptor has no name of its own: the path is given.
void ThrowOnReadError(const QFile& file, const QString& path)
{
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(path.toStdString() + ": " + file.errorString().toStdString());
}
} // namespace

FirstLine ReadFirstLine(const QString& path, bool sideFile, qint64 maxSize)
{
    QFile file(path);
    Shell::OpenRegularFile(file);
    QByteArray first = file.read(1);
    ThrowOnReadError(file, path);
    if (sideFile)
        first = Unscramble(first);
    if (first != "{")
        return {FirstLine::Problem::NotJson, {}};
    if (file.size() > maxSize)
        return {FirstLine::Problem::TooLarge, {}};
    QByteArray bytes = first + file.readAll();
    ThrowOnReadError(file, path);
    // A side file's line end is not shifted, so the line is cut before it is unscrambled.
    if (const qsizetype end = bytes.indexOf('\n'); end >= 0)
        bytes.truncate(end);
    if (sideFile)
        bytes = first + Unscramble(bytes.mid(1));
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    if (bytes.contains('\0'))
        return {FirstLine::Problem::HoldsNul, {}};
    return {FirstLine::Problem::None, std::move(bytes)};
}

Shell::Json::Value ReadJsonObject(const QString& path)
{
    const FirstLine line = ReadFirstLine(path);
    if (line.Found != FirstLine::Problem::None)
        throw std::runtime_error("not a JSON file of the program");
    Shell::Json::Value value = Shell::Json::Parse(line.Text);
    Shell::Json::ToObject(value);
    return value;
}

QByteArray JsonLine(const Shell::Json::Value& value)
{
    return Shell::Json::Dump(value) + '\n';
}

} // namespace Game::File
