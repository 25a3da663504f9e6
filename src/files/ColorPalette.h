// Palette files: the 29 display colours as one line of JSON, the same object as the "Colors" of config.json, so
// a palette saved here loads back on any machine. Failures are told to the user through the main window.
#pragma once

#include <QString>

namespace Game::File::Palette {

// Reads a palette as every JSON file of the program is read (a file that does not begin with "{", is too large
// or does not parse on its first line is no palette) and sets the colours from it, announced. A file that is no
// palette shows "Error loading color palette." and changes no colour; keys it lacks take what LoadColors gives.
bool LoadPalette(const QString& path);
// Writes the colours whole or not at all; on failure the old file stays and "Error saving color palette." shows.
bool SavePalette(const QString& path);

// The colour editor's buttons: the file is asked for first ("Load Color Palette", "Save Color Palette"); a
// cancelled choice does nothing and says nothing.
bool LoadChosenPalette();
bool SaveChosenPalette();

} // namespace Game::File::Palette
