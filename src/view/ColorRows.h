// The rows of the colour editor: the 29 display colours in the order a user looks for them, each with its caption
// and the prompt of its picker. A row is told by its number alone, whatever its caption says: a map may name a
// depth band "Background".
#pragma once

#include "view/Colors.h"

#include <QString>

namespace Game::Display::Colors {

inline constexpr int RowCount = 29;

// The caption of a row; the five depth rows show the names of the bands in force. Empty outside 0 to 28.
QString RowCaption(int row);
// What the colour picker of a row asks. Empty outside 0 to 28.
QString RowPrompt(int row);
// The colour a row shows and edits; nullptr outside 0 to 28.
Color* RowColor(int row);

// Sets a row's colour; a change is announced (DisplayChanged), so the map and the depth key follow. False when
// nothing changed.
bool SetRowColor(int row, Color color);
// Every colour back to its default, announced.
void ResetToDefaults();

} // namespace Game::Display::Colors
