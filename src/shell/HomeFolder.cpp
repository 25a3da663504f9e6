#include "shell/HomeFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace Shell::HomeFolder {

const QString SettingsFile = QStringLiteral("config.json");
const QString LogFile = QStringLiteral("app_error_log.txt");

bool IsOwnFile(const QString& folder, const QString& name)
{
    // Named as a file system that folds case would find them.
    if (name.compare(SettingsFile, Qt::CaseInsensitive) != 0 && name.compare(LogFile, Qt::CaseInsensitive) != 0)
        return false;
    const QString home = QDir::current().canonicalPath();
    return !home.isEmpty() && QFileInfo(folder).canonicalFilePath() == home;
}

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

bool Enter(const QString& programFolder, const QString& dataFolder, QString* problem)
{
    const QString home = Choose(programFolder, dataFolder);
    if (!home.isEmpty() && QDir().mkpath(home) && QDir::setCurrent(home))
        return true;
    if (problem)
        *problem = QStringLiteral("Cannot use the home folder \"%1\"; working in \"%2\"")
                       .arg(QDir::toNativeSeparators(home), QDir::toNativeSeparators(QDir::currentPath()));
    return false;
}

} // namespace Shell::HomeFolder
