/*
 * Gives dialogs access to the main window through its current instance, counting a missing one as
 * quitting, and builds their named, placed push buttons.
 */
#include "ui/dialogs/DialogSupport.h"

#include "ui/main/WindowMain.h"

#include <QPushButton>

namespace Ui {

QWidget* MainWindow()
{
    return WindowMain::Instance();
}

bool IsQuitting()
{
    const WindowMain* window = WindowMain::Instance();
    return !window || window->IsClosing();
}

void FocusMainWindow()
{
    if (IsQuitting())
        return;
    // Not null here: IsQuitting has already returned true for a missing main window.
    WindowMain* window = WindowMain::Instance();
    window->activateWindow();
    window->setFocus();
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

} // namespace Ui
