// The frame the control panels of the main window's right-hand column share: a panel of fixed size filled by a
// group box with a bold caption, whose controls keep the plain font.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace PanelBox {

// Gives the panel its size and a group box with the caption over all of it; returns the box.
QGroupBox* Make(QWidget* panel, const QString& caption, QSize size);
// A group box with the bold caption at its place in the panel.
QGroupBox* Group(QWidget* panel, const QString& caption, const QRect& place);
// Puts a control of the box at its place (left, top, width, height) in the plain font.
template <class Control> Control* Place(Control* control, int left, int top, int width, int height);
// The same for a control that the window finds by its name.
template <class Control> Control* Place(Control* control, const char* name, const QRect& place);

// The width a control needs for its text in its font and style: a button for the longest of its captions, any
// other control (a pop-up) for what it holds; never less than the design's width.
int Fitting(QAbstractButton* button, int design, const QStringList& captions);
int Fitting(QWidget* control, int design);
// A text field as wide as its placeholder needs to show whole.
int Fitting(QLineEdit* field, int design);
// Makes the panel and its box as wide as the controls need, keeping the design's width at the least.
void Widen(QWidget* panel, QGroupBox* box, int width);
// Widens a panel of the column to the column's width, so the panels line up: its box grows with it, the controls
// of the box's right half move right, one that spans the middle grows. A panel as wide already is left alone.
void Stretch(QWidget* panel, int width);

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

template <class Control> Control* PanelBox::Place(Control* control, const char* name, const QRect& place)
{
    control->setObjectName(QString::fromLatin1(name));
    return Place(control, place.left(), place.top(), place.width(), place.height());
}
