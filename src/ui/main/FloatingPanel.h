// A panel that floats over the map canvas, its parent: the user drags it anywhere inside the canvas, and its
// place lives in the settings' bounds it is given, written at every drag step and read back at every update. It
// stays inside the canvas: a place past an edge (a drag, stored bounds from a larger window, a smaller canvas)
// shows it at the nearest place within.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <optional>
#include <QRectF>
#include <QWidget>

class FloatingPanel : public QWidget {
    Q_OBJECT
public:
    // The bounds outlive the panel (module state of the window settings); the name heads its log lines.
    FloatingPanel(QRectF& storedBounds, QWidget* canvas, const char* name);

protected:
    // At the stored place, with this size, inside the canvas.
    void Place(QSize size);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the panel shows for a place asked for.
    QRect Inside(const QRect& wanted) const;

    QRectF& stored_;
    const QByteArray mouseDown_, mouseDrag_, canvasResize_; // "<name>.MouseDown" and so on
    std::optional<QPoint> mouseOffset_; // where the button went down in the panel, while it is held
};
