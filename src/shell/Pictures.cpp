/*
 * Loads pictures by file name into one mutex-guarded cache that all callers share. The accessors
 * generated from KORVANE_PICTURES go through Get, which asks Folder for the place, then searches,
 * decodes and stores under the lock. SetFolder empties the cache, since entries are keyed by file
 * name without the folder.
 */
#include "shell/Pictures.h"

#include "shell/App.h"
#include "shell/FolderLookup.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <memory>

namespace Pictures {
namespace {
struct Cache {
    QMutex mutex;
    QString folder;
    QString programFolder; // worked out once: beside the program
    // A null entry remembers a miss, so a missing sheet is not looked up again on every paint.
    QHash<QString, std::shared_ptr<const QImage>> pictures;
    int reads = 0;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

QString DefaultFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString(".");
}
} // namespace

#define KORVANE_DEFINE_PICTURE(name)                                                                           \
    const QImage* name() { return Get(QStringLiteral(#name ".png")); }
KORVANE_PICTURES(KORVANE_DEFINE_PICTURE)
#undef KORVANE_DEFINE_PICTURE

QStringList FileNames()
{
    QStringList names;
#define KORVANE_NAME_PICTURE(name) names << QStringLiteral(#name ".png");
    KORVANE_PICTURES(KORVANE_NAME_PICTURE)
#undef KORVANE_NAME_PICTURE
    return names;
}

QString Folder()
{
    Cache& cache = TheCache();
    QMutexLocker lock(&cache.mutex);
    if (!cache.folder.isEmpty())
        return cache.folder;
    if (cache.programFolder.isEmpty())
        cache.programFolder = DefaultFolder();
    return cache.programFolder;
}

void SetFolder(const QString& folder)
{
    {
        QMutexLocker lock(&TheCache().mutex);
        TheCache().folder = folder;
    }
    // The block above has let the mutex go by here; ClearCache takes it again, and one thread
    // cannot lock a plain QMutex twice.
    ClearCache();
}

const QImage* Get(const QString& fileName)
{
    // Asked before the lock below, because Folder takes the same mutex and would deadlock.
    const QString folder = Folder();
    Cache& cache = TheCache();
    QMutexLocker lock(&cache.mutex);
    if (auto it = cache.pictures.constFind(fileName); it != cache.pictures.constEnd())
        return it->get();
    std::shared_ptr<const QImage> picture;
    const QString path = Shell::FindInFolder(folder, fileName);
    if (!path.isEmpty()) {
        // Counts a file that was found even when it then fails to decode; a name not found adds
        // nothing.
        ++cache.reads;
        QImage image(path);
        if (!image.isNull())
            picture = std::make_shared<const QImage>(std::move(image));
    }
    cache.pictures.insert(fileName, picture);
    if (!picture) {
        lock.unlock();
        App::SaveErrorLog(QStringLiteral("Could not open the picture ") + fileName);
    }
    // The cache owns the picture, so the pointer holds only until ClearCache or SetFolder.
    return picture.get();
}

void ClearCache()
{
    Cache& cache = TheCache();
    QMutexLocker lock(&cache.mutex);
    cache.pictures.clear();
    cache.reads = 0;
}

int FileReads()
{
    QMutexLocker lock(&TheCache().mutex);
    return TheCache().reads;
}

} // namespace Pictures
