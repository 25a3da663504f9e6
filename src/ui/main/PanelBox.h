// The frame the control panels of the main window's right-hand column share: a panel of fixed size filled by a
// group box with a bold caption, whose controls keep the plain font.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QGroupBox;
class QWidget;

namespace PanelBox {

// Gives the panel its size and a group box with the caption over all of it; returns the box.
QGroupBox* Make(QWidget* panel, const QString& caption, QSize size);
// A group box with the bold caption at its place in the panel.
QGroupBox* Group(QWidget* panel, const QString& caption, const QRect& place);
// Puts a control of the box at its place (left, top, width, height) in the plain font.
template <class Control> Control* Place(Control* control, int left, int top, int width, int height);

} // namespace PanelBox

#include <QApplication>
#include <QWidget>

template <class Control> Control* PanelBox::Place(Control* control, int left, int top, int width, int height)
{
    // The application's font as it stands would leave the weight to the box: a plain weight of its own.
    QFont plain = QApplication::font();
    plain.setBold(false);
    control->setFont(plain);
    control->setGeometry(left, top, width, height);
    return control;
}
