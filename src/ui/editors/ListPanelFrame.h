// The frame of the unit panels built on one list (the arcs, the bearings): the list 20 pixels in from the top and
// the sides, and a row of 110 x 22 buttons 42 pixels above the foot, kept there as the panel is resized.
#pragma once

#include <vector>

class QPushButton;
class QWidget;

namespace ListPanelFrame {

// A button of the row; Return in the panel does not press it.
QPushButton* MakeButton(QWidget* panel, const char* name, const char* caption);
// Puts the list and the buttons, left to right, at their places in the panel as it now stands.
void Lay(QWidget* panel, QWidget* list, const std::vector<QPushButton*>& buttons);

} // namespace ListPanelFrame
