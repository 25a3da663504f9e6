// What the option windows of the Customize menu share: a floating window of fixed size above the main window,
// without title-bar buttons, shown without blocking it, that closes through its own buttons (Escape closes it
// too) and then hands the keyboard focus back to the main window, unless the program is shutting down. Its
// close is never refused, and it is deleted once closed.
#pragma once

#include <QDialog>

class OptionsWindow : public QDialog {
    Q_OBJECT
protected:
    // `name` is the object name the window and its failure lines go by.
    OptionsWindow(const QString& name, const QString& title);
    // Fixes the size to what the layout needs, no less than the designed size.
    void FixSize(QSize designed);

    void closeEvent(QCloseEvent* event) override;
    // Escape closes through closeEvent, as every other way of closing does.
    void reject() override;
};
