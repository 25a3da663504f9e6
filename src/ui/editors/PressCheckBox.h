// A check box that acts on the press, as the unit panels' boxes do: a mouse press anywhere on it, caption
// included, flips it once and announces Pressed; the release, wherever it lands, toggles nothing. Space makes the
// same edit as a press, so box and flag never disagree. A state set by code announces nothing.
#pragma once

#include <QCheckBox>

class PressCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit PressCheckBox(const QString& caption, QWidget* parent = nullptr);

signals:
    // The user flipped the box; `checked` is its new state.
    void Pressed(bool checked);

protected:
    // Neither reaches the base class, which would only toggle on the release: with no press of its own begun,
    // its release handlers do nothing. A double click arrives here as a second press.
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Flip();
};
