/*
 * Settles the absolute paths of the two game folders once and keeps them in file-level variables
 * that the getters read.
 */
#include "files/GameFolders.h"

#include "shell/Failure.h"

#include <QDir>

namespace Game::File {
namespace {
QString mapsFolder;
QString scenariosFolder;

QString Ensure(const QString& name)
{
    QDir here = QDir::current();
    if (!here.exists(name) && !here.mkpath(name))
        throw std::runtime_error("cannot create folder");
    return here.absoluteFilePath(name);
}
} // namespace

void CheckGameFolders()
{
    Shell::Guarded("Game.File.CheckGameFolders", [] {
        // Each variable is assigned only after Ensure returns, so a throw leaves it empty.
        scenariosFolder = Ensure(QStringLiteral("Scenarios"));
        mapsFolder = Ensure(QStringLiteral("Maps"));
    });
}

QString MapsFolder()
{
    // An empty variable means no stored path: the answer then follows the working folder at each
    // call, while a stored one stays fixed.
    return mapsFolder.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("Maps")) : mapsFolder;
}

QString ScenariosFolder()
{
    return scenariosFolder.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("Scenarios"))
                                     : scenariosFolder;
}

} // namespace Game::File
