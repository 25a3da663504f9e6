// What the dialogs share: the main window they belong to, whether the program is quitting (the main window is
// closing every other window, or is gone), and giving it the focus back when a dialog closes otherwise; and their
// push buttons, named and placed as the layout says.
#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace Ui {

// The main window, when one is open.
QWidget* MainWindow();
bool IsQuitting();
// Makes the main window the active window again, unless the program is quitting.
void FocusMainWindow();

QPushButton* Button(const char* name, const QString& caption, QWidget* parent, QRect place);

} // namespace Ui
