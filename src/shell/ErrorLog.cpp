#include "shell/ErrorLog.h"

#include "shell/Clock.h"
#include "shell/SaveFile.h"

#include <QFile>
#include <QFileInfo>

namespace Shell {
namespace {
const QString FailureMessage = QStringLiteral("Exception at App.SaveErrorLog");

QByteArray Encoded(const QString& line)
{
    return line.toUtf8() + '\n';
}
} // namespace

ErrorLog::ErrorLog(QString filePath) : path_(std::move(filePath)) {}

QString ErrorLog::MakeLine(const QString& message)
{
    return QStringLiteral(" - ") + Clock::Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
           QStringLiteral(" // ") + message;
}

void ErrorLog::Create(const QString& startMessage)
{
    QMutexLocker lock(&mutex_);
    lines_ = {MakeLine(startMessage)};
    if (!RewriteFile())
        bytesInFile_ = -1;
}

void ErrorLog::Log(const QString& message)
{
    Log(QStringList{message});
}

void ErrorLog::Log(const QStringList& messages)
{
    if (messages.isEmpty())
        return;
    QMutexLocker lock(&mutex_);
    QStringList lines;
    lines.reserve(messages.size());
    for (const QString& message : messages)
        lines.append(MakeLine(message));
    lines_ += lines;
    if (QFileInfo::exists(path_) && !WriteLines(lines))
        RecordFailure();
}

void ErrorLog::Rewrite()
{
    QMutexLocker lock(&mutex_);
    if (!RewriteFile())
        RecordFailure();
}

QStringList ErrorLog::Lines() const
{
    QMutexLocker lock(&mutex_);
    return lines_;
}

// Appends when the file is still the one we wrote; anything else (edited, replaced) is rewritten whole.
bool ErrorLog::WriteLines(const QStringList& lines)
{
    const QFileInfo info(path_);
    if (bytesInFile_ < 0 || !info.isFile() || info.size() != bytesInFile_)
        return RewriteFile();
    QFile file(path_);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Encoded(line);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    bytesInFile_ += bytes.size();
    return true;
}

bool ErrorLog::RewriteFile()
{
    QByteArray bytes;
    for (const QString& line : std::as_const(lines_))
        bytes += Encoded(line);
    // The log leaves the sets of its folder to the start: what finishing them did would come back to the log.
    if (!WriteWholeFile(path_, bytes, nullptr, LeftSets::Leave))
        return false;
    bytesInFile_ = bytes.size();
    return true;
}

// A failed write is logged once and the file tried once more; a second failure stays in memory only.
void ErrorLog::RecordFailure()
{
    lines_.append(MakeLine(FailureMessage));
    if (!RewriteFile())
        bytesInFile_ = -1;
}

} // namespace Shell
