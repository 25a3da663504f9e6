// korvane_artwork <folder>: draws every picture the program ships with into the folder.
#include "Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // Qt needs this object before any text is painted, as some pictures do.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: korvane_artwork <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    bool ok = Artwork::DrawToolbarIcons(folder);
    // The call stands left of && so it runs even after an earlier failure; one failed set still
    // makes the exit status 1.
    ok = Artwork::DrawSymbolSheets(folder) && ok;
    ok = Artwork::DrawNtdsSheet(folder) && ok;
    ok = Artwork::DrawWw2Pictures(folder) && ok;
    return ok ? 0 : 1;
}
