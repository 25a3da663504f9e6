// The keys of the main window: Escape drops the selection and ends the copy, cursor and relocate modes, the
// arrows pan by the map scroll value, "c" centres on the cursor point, else the selected unit, else the world
// origin, "+" and "-" zoom one step. Every key ends with the cursor point following the view.
#pragma once

#include <QSize>
#include <QString>

namespace Game::Display {

struct KeyResult {
    bool Handled = false;
    bool PointerToArrow = false; // Escape: the copy pointer goes
};

// The key as one character: 27 Escape, 28 to 31 left, right, up and down, otherwise its text. Logs
// "Exception at WindowMain.KeyDown" and reports the key unhandled on failure.
KeyResult KeyDown(const QString& key, QSize canvas);

// One zoom step in (+1) or out (-1) within 1 to 256, keeping the cursor point, the selected unit or the centre in
// the middle of the canvas; the cursor point follows.
void StepZoom(int step, QSize canvas);

} // namespace Game::Display
