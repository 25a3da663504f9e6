#include "ui/ColorPicker.h"

#include <QColorDialog>
#include <QPointer>

std::optional<QColor> ChooseColor(QWidget* parent, const QColor& start, const QString& prompt)
{
    const QPointer<QWidget> owner = parent ? parent->window() : nullptr;
    const QColor chosen = QColorDialog::getColor(start, parent, prompt, QColorDialog::DontUseNativeDialog);
    // A window manager gives the keyboard to the main window when the picker closes, not to a tool window such
    // as the colour editor that asked: it goes back to the window the colour was chosen for.
    if (owner && owner->isVisible())
        owner->activateWindow();
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}
