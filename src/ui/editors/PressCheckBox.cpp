#include "ui/editors/PressCheckBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

PressCheckBox::PressCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void PressCheckBox::Flip()
{
    setChecked(!isChecked());
    emit Pressed(isChecked());
}

void PressCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The press takes the focus as a click would, so a field left for the box writes first.
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    Flip();
    event->accept();
}

void PressCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space) {
        QCheckBox::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        Flip();
    event->accept();
}
