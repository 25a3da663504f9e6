// The spinning wheel over the middle of the map canvas while a scenario loads or saves. It turns on its own
// timer, so it keeps turning as long as the user-interface thread is free, which the file threads keep it. Under
// it, a line says what the job waits for, when it waits (another copy of the program saving into its folder).
#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget* canvas);

    // Shows (and starts turning) or hides the wheel, centred on the canvas; hiding it clears its line.
    void SetBusy(bool busy);
    // The line under the wheel while it shows; empty for none.
    void SetCaption(const QString& text);
    QLabel* Caption() const { return caption_; }
    // Keeps it at the middle of the canvas.
    void Centre();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer turn_;
    int step_ = 0;
    QLabel* caption_;
};
