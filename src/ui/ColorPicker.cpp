#include "ui/ColorPicker.h"

#include <QColorDialog>

std::optional<QColor> ChooseColor(QWidget* parent, const QColor& start, const QString& prompt)
{
    const QColor chosen = QColorDialog::getColor(start, parent, prompt, QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}
