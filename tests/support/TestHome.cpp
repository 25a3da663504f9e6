/*
 * Moves the process into a temporary folder for a test's lifetime and reads the error log as bare
 * messages; a LogSize taken before an action and passed to LogMessagesSince afterwards yields what
 * was logged in between.
 */
#include "TestHome.h"

#include "shell/App.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace Testing {

TempHome::TempHome() : previous_(QDir::currentPath())
{
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
        throw std::runtime_error("cannot make a temporary home folder");
}

TempHome::~TempHome()
{
    // Leaves the folder before dir_ is destroyed and removes it, since some systems refuse to
    // delete a current folder.
    QDir::setCurrent(previous_);
}

void TempHome::Write(const QString& name, const QByteArray& bytes) const
{
    QFile file(File(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

QByteArray TempHome::Read(const QString& name) const
{
    QFile file(File(name));
    // A missing file therefore reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    // Subfolders are skipped, and QFile::copy never overwrites a file already there.
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files))
        QFile::copy(file.filePath(), QDir(to).filePath(file.fileName()));
}

QStringList LogMessages()
{
    return LogMessagesSince(0);
}

QStringList LogMessagesSince(int from)
{
    QStringList messages;
    const QStringList lines = App::ErrorLog();
    for (int i = from; i < lines.size(); ++i) {
        // The first separator cuts: "stamp // a // b" gives cut 5, so "a // b" from index 9.
        const qsizetype cut = lines[i].indexOf(QStringLiteral(" // "));
        messages << (cut < 0 ? lines[i] : lines[i].mid(cut + 4));
    }
    return messages;
}

int LogSize()
{
    return int(App::ErrorLog().size());
}

} // namespace Testing
