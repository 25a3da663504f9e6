// What this copy of the program last knew of the scenario file it loaded or saved. Another copy saving into the
// same folder replaces that file under this one; a save of this copy's older game over it says so first.
#pragma once

#include <QString>

namespace Game::File::SeenFiles {

// The file as it stands now is the one this copy has just read or written.
void Note(const QString& path);
// The file is the one noted and has changed since: another save replaced it, or its bytes were written over.
// False for another file, and for one that is gone.
bool ChangedSinceSeen(const QString& path);
// Asks before a save replaces a file that changed since this copy saw it ("Replace" or "Cancel"); true when the
// save may go on.
bool MayReplace(const QString& path);

} // namespace Game::File::SeenFiles
