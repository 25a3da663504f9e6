#include "files/JsonFileText.h"

#include "files/BadNumberToken.h"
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

OpenedFile OpenForReading(const QString& path)
{
    OpenedFile opened{path, std::make_unique<QFile>(path), {}};
    try {
        Shell::OpenRegularFile(*opened.File);
    } catch (...) {
        opened.File.reset();
        opened.Problem = std::current_exception();
    }
    return opened;
}

FirstLine ReadFirstLine(const QString& path, bool sideFile, qint64 maxSize)
{
    return ReadFirstLine(OpenForReading(path), sideFile, maxSize);
}

FirstLine ReadFirstLine(const OpenedFile& opened, bool sideFile, qint64 maxSize)
{
    if (opened.Problem)
        std::rethrow_exception(opened.Problem);
    QFile& file = *opened.File;
    const QString& path = opened.Path;
    QByteArray first = file.read(1);
    ThrowOnReadError(file, path);
    if (sideFile)
        first = Unscramble(first);
    if (first == "\xEF") {
        QByteArray rest = file.read(2);
        ThrowOnReadError(file, path);
        if ((sideFile ? Unscramble(rest) : rest) == "\xBB\xBF")
            return {FirstLine::Problem::ByteOrderMark, {}};
    }
    if (first != "{")
        return {FirstLine::Problem::NotJson, {}};
    const qint64 size = file.size();
    if (size > maxSize)
        return {FirstLine::Problem::TooLarge, {}};
    // Read straight into an array with room for the parser's padding, so the text is parsed where it lies.
    QByteArray bytes(qsizetype(size) + Shell::Json::Padding, Qt::Uninitialized);
    bytes[0] = first[0];
    const qint64 read = size > 1 ? file.read(bytes.data() + 1, size - 1) : 0;
    ThrowOnReadError(file, path);
    bytes.truncate(1 + qsizetype(std::max<qint64>(read, 0)));
    if (!file.atEnd())
        bytes += file.readAll(); // the file grew since its size was taken
    ThrowOnReadError(file, path);
    // A side file's line end is not shifted, so the line is cut before it is unscrambled.
    bool more = false;
    if (const qsizetype end = bytes.indexOf('\n'); end >= 0) {
        more = bytes.size() > end + 1;
        bytes.truncate(end);
    }
    if (sideFile) {
        // The shift is the same for every byte: the array is unscrambled where it lies, keeping its padding.
        bytes = Unscramble(std::move(bytes));
        bytes[0] = first[0];
    }
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    if (bytes.contains('\0'))
        return {FirstLine::Problem::HoldsNul, {}};
    return {FirstLine::Problem::None, std::move(bytes), more};
}

Shell::Json::Document ReadJsonObject(const QString& path)
{
    return ReadJsonObject(OpenForReading(path));
}

Shell::Json::Document ReadJsonObject(const OpenedFile& opened)
{
    const FirstLine line = ReadFirstLine(opened);
    switch (line.Found) {
    case FirstLine::Problem::NotJson: throw std::runtime_error("the file is not a JSON file");
    case FirstLine::Problem::TooLarge: throw std::runtime_error("the file is too large to be one of the program's");
    case FirstLine::Problem::HoldsNul: throw std::runtime_error("the file holds a NUL byte, which none of ours does");
    case FirstLine::Problem::ByteOrderMark:
        throw std::runtime_error("the file begins with a UTF-8 byte-order mark, which none of ours does");
    case FirstLine::Problem::None: break;
    }
    try {
        Shell::Json::Document document = Shell::Json::Parse(line.Text);
        Shell::Json::ToObject(document);
        return document;
    } catch (const Shell::Json::Error&) {
        // A NaN or an overflowing number is what a hand-edited file most often holds: its field is named.
        if (const std::optional<std::string> bad = DescribeBadNumber(line.Text))
            throw std::runtime_error(*bad);
        throw std::runtime_error("the first line of the file is not one JSON object");
    }
}

QByteArray JsonLine(const Shell::Json::Value& value)
{
    return Shell::Json::Dump(value) + '\n';
}

} // namespace Game::File
