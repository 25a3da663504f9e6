// The spinning wheel over the middle of the map canvas while a scenario loads or saves. It turns on its own
// timer, so it keeps turning as long as the user-interface thread is free, which the file threads keep it.
#pragma once

#include <QTimer>
#include <QWidget>

class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget* canvas);

    // Shows (and starts turning) or hides the wheel, centred on the canvas.
    void SetBusy(bool busy);
    // Keeps it at the middle of the canvas.
    void Centre();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer turn_;
    int step_ = 0;
};
