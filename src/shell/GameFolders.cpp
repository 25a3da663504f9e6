#include "shell/GameFolders.h"

#include "shell/Failure.h"

#include <QDir>
#include <QFileInfo>

namespace Game::File {
namespace {
QString mapsFolder;
QString scenariosFolder;

// The folder's place is kept even when it fails, so later reads and saves fail there with their own log lines.
// A file of that name is refused, not taken for the folder.
void Ensure(const QString& name, QString& folder)
{
    const QDir here = QDir::current();
    folder = here.absoluteFilePath(name);
    Shell::Guarded("Game.File.CheckGameFolders", [&] {
        const QFileInfo info(folder);
        if (info.exists() && !info.isDir())
            throw std::runtime_error("not a folder");
        if (!info.exists() && !here.mkpath(name))
            throw std::runtime_error("cannot create folder");
    });
}
} // namespace

// Each folder on its own, so that a bad "Scenarios" still leaves "Maps" made.
void CheckGameFolders()
{
    Ensure(QStringLiteral("Scenarios"), scenariosFolder);
    Ensure(QStringLiteral("Maps"), mapsFolder);
    MapFolder = mapsFolder;
}

QString MapsFolder()
{
    return mapsFolder.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("Maps")) : mapsFolder;
}

QString ScenariosFolder()
{
    return scenariosFolder.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("Scenarios"))
                                     : scenariosFolder;
}

QString SaveFolder()
{
    return GameFolder.isEmpty() ? ScenariosFolder() : GameFolder;
}

QString CurrentMapFolder()
{
    return MapFolder.isEmpty() ? MapsFolder() : MapFolder;
}

} // namespace Game::File
