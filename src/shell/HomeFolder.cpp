#include "shell/HomeFolder.h"

#include <QDir>
#include <QTemporaryFile>

namespace Shell::HomeFolder {

bool IsWritable(const QString& folder)
{
    if (!QDir(folder).exists())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".korvane-write-test-XXXXXX")));
    return probe.open();
}

QString Choose(const QString& programFolder, const QString& dataFolder)
{
    return IsWritable(programFolder) ? programFolder : dataFolder;
}

bool Enter(const QString& programFolder, const QString& dataFolder)
{
    const QString home = Choose(programFolder, dataFolder);
    return QDir().mkpath(home) && QDir::setCurrent(home);
}

} // namespace Shell::HomeFolder
