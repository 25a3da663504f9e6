// What the display options window chooses: the rows of its four pop-ups with the values each writes, and its two
// switches. Every choice writes its setting and announces DisplayChanged once, so the canvas, the scale bar, the
// depth key and every window that shows display values follow it; the window itself keeps nothing.
#pragma once

#include <QStringList>

namespace Game::Display::Choices {

enum class Popup { SymbolSet, SymbolSize, SymbolScale, UnitOfDistance };

// The row texts of a pop-up, in order.
QStringList Rows(Popup popup);
// The row that shows the setting in force; -1 when its value is none of the rows' (a symbol set of 5, a scale of
// 1.25), which the window then shows with no row selected.
int CurrentRow(Popup popup);
// Writes the row's value, a scale row its thickness with it, and announces the change. A row out of range writes
// and announces nothing.
void Choose(Popup popup, int row);

// The friendly symbols are a Red player's choice: never offered in referee mode or to Blue.
bool FriendSymbolsOffered();
// The window's opening: where the choice is not offered the switch goes off, announced when it was on, so the map
// stops drawing friendly symbols the window shows as off.
void OpenFriendSymbols();
// The two switches; each announces a change.
void SetUseFriendSymbols(bool on);
void SetShowLabelBackground(bool on);

} // namespace Game::Display::Choices
