// The 29 pictures that ship beside the program: 13 toolbar icons, 12 CWS symbol sheets, the NTDS sheet and the
// three WW2 pictures. Each accessor opens its file once and keeps the picture for the run; it returns nullptr
// when the file is missing or unreadable (logged once).
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#define KORVANE_PICTURES(X)                                                                                    \
    X(PicGrid) X(PicMapText1) X(PicCircles) X(PicArcs) X(PicES) X(PicSonar) X(PicLabels1) X(Formations1)      \
    X(PicTags1) X(PicLeaders1) X(PicTracks1) X(PicBrgRng1) X(Waypoints1)                                        \
    X(blue_color_filled) X(red_color_filled) X(neutral_color_filled) X(unknown_color_filled)                    \
    X(blue_color_unfilled) X(red_color_unfilled) X(neutral_color_unfilled) X(unknown_color_unfilled)            \
    X(blue_mono_filled) X(red_mono_filled) X(neutral_mono_filled) X(unknown_mono_filled)                        \
    X(modern_ntds_symbols) X(ww2) X(commodore_port) X(commodore_starboard)

namespace Pictures {

#define KORVANE_DECLARE_PICTURE(name) const QImage* name();
KORVANE_PICTURES(KORVANE_DECLARE_PICTURE)
#undef KORVANE_DECLARE_PICTURE

// The file names of all 29 pictures, in toolbar order, then the symbol sets.
QStringList FileNames();

// The folder the pictures are read from: beside the program unless set otherwise.
QString Folder();
void SetFolder(const QString& folder);

// The picture of a file name, cached; nullptr when it cannot be opened.
const QImage* Get(const QString& fileName);
// Forgets every cached picture and every miss (tests, or after the folder changed).
void ClearCache();
// How many times a picture file was read from disk since the last ClearCache.
int FileReads();

} // namespace Pictures
