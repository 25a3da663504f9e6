// The map canvas of the main window: paints the layer table from one snapshot per frame, keeping its own cached
// pictures, hands the mouse to the canvas's mouse rules and shows the context menu of the selected unit. The map
// pictures are made at a new size once the size has settled, not on every step of a live resize.
#pragma once

#include "canvas/CanvasLayers.h"
#include "canvas/CanvasMouse.h"

#include <QImage>
#include <QSize>
#include <QTimer>
#include <QWidget>

class QMenu;

class CanvasMap : public QWidget {
    Q_OBJECT
public:
    explicit CanvasMap(QWidget* parent = nullptr);

    // The change signals' refreshes: the next paint draws the units again, or everything again.
    void UnitsChanged();
    void MapChanged();
    // The pointer shows copy mode, whichever command began or ended it.
    void FollowCopyMode();

    // The context menu as it would be offered now; nullptr when it offers nothing. The caller owns it.
    QMenu* ContextMenu();

    const Game::Display::CanvasCaches& Caches() const { return caches_; }
    // The size the map pictures were last made for.
    QSize SettledSize() const { return settled_; }
    // Makes the map pictures for the size now and repaints (the settle timer, and tests).
    void Settle();

    // How long a size must hold before the map pictures follow it.
    static constexpr int SettleMilliseconds = 150;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Apply(const Game::Display::MouseResult& result);
    void ResizeMapPictures(QSize size);
    void PaintIntoFrame(const QRect& exposed);

    Game::Display::CanvasCaches caches_;
    QImage frame_; // what the last paint showed, at the window's pixel density
    Game::Display::CanvasMouse mouse_;
    bool claimed_ = false;
    QTimer settleTimer_;
    QSize settled_;
};
