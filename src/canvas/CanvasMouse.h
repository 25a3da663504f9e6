// The mouse on the map canvas: a press selects, shows the cursor point, centres, starts a measurement, picks a
// waypoint or grabs the unit to relocate, by the modes in force; drags move what the press grabbed; the wheel
// zooms. The canvas widget hands its events here and carries out the result.
#pragma once

#include <QPointF>
#include <QSize>
#include <optional>
#include <qnamespace.h>

namespace Game::Display {

struct MouseResult {
    bool Claimed = false; // the drags and the release of this press come here
    bool Repaint = false;
    std::optional<Qt::CursorShape> Pointer;
};

class CanvasMouse {
public:
    struct Press {
        int X = 0, Y = 0;
        bool Contextual = false; // the right button or the platform's equivalent
        bool Shift = false;
    };

    MouseResult Down(const Press& press, QSize canvas);
    MouseResult Drag(int x, int y);
    MouseResult Up();
    // A move with no button held.
    MouseResult Move(int x, int y);
    // deltaY above 0 when the wheel turns toward the user (zoom out); 0 or below zooms in.
    MouseResult Wheel(int deltaY, QSize canvas);
    // The wheel amount as Down expects it from Qt's: Qt counts a turn away from the user as positive.
    static int WheelDelta(int qtAngleDeltaY) { return -qtAngleDeltaY; }

    // The grab offset from the grabbed waypoint's or unit's canvas point to the pointer, whole pixels.
    QPointF MouseOffset;

private:
    QPointF Dragged(int x, int y) const;
};

// After the selected movable unit was put down at a new place: it heads for its first future waypoint, and its
// whole route is timed again from there (WayPoint::RetimeRouteFromNewPlace; none at a speed of 0 on the way).
// Logs "Exception at WindowMain.RecalcWaypoints" for no movable unit selected.
void RecalcWaypoints();

} // namespace Game::Display
