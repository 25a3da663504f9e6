/*
 * Turns a row of a fixed topic table into the path of an HTML page on disk. Captions and FileNames
 * walk that table in the same order, so an index into either list is a valid row for PagePath,
 * which asks Folder on each call and so follows a later SetFolder at once.
 */
#include "shell/HelpPages.h"

#include "shell/FolderLookup.h"

#include <QCoreApplication>
#include <QDir>
#include <array>
#include <stdexcept>

namespace Shell::HelpPages {
namespace {

struct Topic {
    const char* Caption;
    const char* File;
};

// The size is spelled out: a twelfth entry does not compile until it is raised, and an entry taken
// out without lowering it leaves null pointers in the last place.
constexpr std::array<Topic, 11> Topics{{
    {"Introduction", "introduction.html"},
    {"Getting Started", "getting_started.html"},
    {"The Display", "display.html"},
    {"Menus", "menus.html"},
    {"Units", "units.html"},
    {"Creating and Modifying Units", "creating_modifying_units.html"},
    {"Importing and Exporting Units", "import_export_units.html"},
    {"Copying and Pasting Units", "copy_paste_units.html"},
    {"Waypoints", "waypoints.html"},
    {"Game Play", "game_play.html"},
    {"Tips and Tricks", "tips_tricks.html"},
}};

// Set and read on the user-interface thread only, like the window that reads the pages.
QString& ChosenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QStringList Captions()
{
    QStringList captions;
    for (const Topic& t : Topics)
        captions << QString::fromLatin1(t.Caption);
    return captions;
}

QStringList FileNames()
{
    QStringList names;
    for (const Topic& t : Topics)
        names << QString::fromLatin1(t.File);
    return names;
}

QString Folder()
{
    if (!ChosenFolder().isEmpty())
        return ChosenFolder();
    // applicationDirPath needs an application object; without one the folder is taken relative to
    // the working folder.
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QStringLiteral(".");
    return QDir(program).filePath(QStringLiteral("Help Files"));
}

void SetFolder(const QString& folder)
{
    ChosenFolder() = folder;
}

QString PagePath(int row)
{
    if (row < 0 || row >= int(Topics.size()))
        return {};
    const QDir folder(Folder());
    // Subfolders alone count as empty here, while a single hidden file does not.
    if (!folder.exists() || folder.isEmpty(QDir::Files | QDir::Hidden))
        throw std::runtime_error("no help pages are installed");
    return FindInFolder(folder.path(), QString::fromLatin1(Topics[std::size_t(row)].File));
}

} // namespace Shell::HelpPages
