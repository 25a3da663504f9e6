/*
 * Picks the folder the program works in by trying to create a file there, makes it the current
 * folder, and fills it with shipped entries it lacks. IsOwnFile compares against the current
 * folder, so it answers for the home only once Enter has succeeded. Seed takes both folders as
 * arguments and turns an exception from one entry into a line of its result, so the entries after
 * it are still tried.
 */
#include "shell/HomeFolder.h"

#include "shell/SaveFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace Shell::HomeFolder {
namespace {

// The shipped folders a home gets: what the help and the first dialogs send the user to.
const char* const SeededFolders[] = {"Maps", "Scenarios"};

bool HoldsName(const QDir& folder, const QString& name)
{
    // Hidden and system entries are listed too, since they occupy a name as much as visible ones
    // do.
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return names.contains(name, Qt::CaseInsensitive);
}

// A new file of the plain creation's mode (the shipped one may be read-only), its bytes the shipped file's.
void CopyFile(const QString& from, const QString& to)
{
    QString problem;
    if (!WriteWholeFile(to, ReadWholeFile(from), &problem, LeftSets::Leave))
        throw std::runtime_error(problem.toStdString());
}

void CopyTree(const QString& from, const QString& to)
{
    QDirIterator entries(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // The path below the source is kept: with from "S/A" and to "T", the entry "S/A/sub/x"
        // goes to "T/sub/x".
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(entry.filePath()));
        if (entry.isDir()) {
            if (!QDir().mkpath(target))
                throw std::runtime_error("cannot create " + target.toStdString());
        } else {
            // For a file directly in the source this creates the target folder itself, which
            // SeedEntry has not made.
            QDir().mkpath(QFileInfo(target).path());
            CopyFile(entry.filePath(), target);
        }
    }
}

// One shipped entry into the home's folder, by way of a passing name in it.
void SeedEntry(const QFileInfo& shipped, const QDir& into)
{
    const QString target = into.filePath(shipped.fileName());
    // Made inside the destination folder, so the rename below stays on one file system. The
    // destructor removes the folder with whatever is left in it, also when a copy throws.
    QTemporaryDir passing(into.filePath(QStringLiteral(".korvane-seed-XXXXXX")));
    if (!passing.isValid())
        throw std::runtime_error("cannot create a folder in " + into.path().toStdString());
    const QString copy = passing.filePath(shipped.fileName());
    if (shipped.isDir())
        CopyTree(shipped.filePath(), copy);
    else
        CopyFile(shipped.filePath(), copy);
    if (!QDir().rename(copy, target))
        throw std::runtime_error("cannot rename it into " + into.path().toStdString());
}

} // namespace

const QString SettingsFile = QStringLiteral("config.json");
const QString LogFile = QStringLiteral("app_error_log.txt");

bool IsOwnFile(const QString& folder, const QString& name)
{
    // Named as a file system that folds case would find them.
    if (name.compare(SettingsFile, Qt::CaseInsensitive) != 0 && name.compare(LogFile, Qt::CaseInsensitive) != 0)
        return false;
    // Canonical paths resolve links and relative parts, so the home is recognised however it was
    // reached. A path that does not exist gives an empty one, hence the test that keeps two empty
    // paths from matching.
    const QString home = QDir::current().canonicalPath();
    return !home.isEmpty() && QFileInfo(folder).canonicalFilePath() == home;
}

bool IsWritable(const QString& folder)
{
    if (!QDir(folder).exists())
        return false;
    // The X's become a unique name, so no existing file is touched, and the probe is deleted when
    // it goes out of scope.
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
    // mkpath also succeeds for a folder that is already there. setCurrent comes last, so an
    // earlier failure has moved nothing.
    if (!home.isEmpty() && QDir().mkpath(home) && QDir::setCurrent(home))
        return true;
    if (problem)
        *problem = QStringLiteral("Cannot use the home folder \"%1\"; working in \"%2\"")
                       .arg(QDir::toNativeSeparators(home), QDir::toNativeSeparators(QDir::currentPath()));
    return false;
}

QStringList Seed(const QString& programFolder, const QString& home)
{
    QStringList problems;
    // Two folders that are both missing compare equal as empty paths and end here too.
    if (QFileInfo(programFolder).canonicalFilePath() == QFileInfo(home).canonicalFilePath())
        return problems;
    for (const char* folder : SeededFolders) {
        const QDir shipped(QDir(programFolder).filePath(QLatin1String(folder)));
        const QDir into(QDir(home).filePath(QLatin1String(folder)));
        if (!shipped.exists() || !QDir().mkpath(into.path()))
            continue;
        for (const QFileInfo& entry : shipped.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
            // A shipped "Europe.map" is skipped when the home holds "europe.MAP".
            if (HoldsName(into, entry.fileName()))
                continue;
            try {
                SeedEntry(entry, into);
            } catch (const std::exception& problem) {
                problems << QStringLiteral("Could not copy \"%1\" into \"%2\": %3")
                                .arg(QDir::toNativeSeparators(entry.filePath()), QDir::toNativeSeparators(into.path()),
                                     QString::fromStdString(problem.what()));
            }
        }
    }
    return problems;
}

} // namespace Shell::HomeFolder
