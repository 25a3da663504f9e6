// The map cursor's point and its painters.
#include "view/Cursor.h"

#include "shell/Failure.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

namespace Game::Display::Cursor {

double MapX = 0, MapY = 0;
int ScreenX = 0, ScreenY = 0;

void SetPoints(int x, int y)
{
    Shell::Guarded("Game.Display.Cursor.SetPoints", [&] {
        ScreenX = x;
        ScreenY = y;
        const QPointF world = CalcWorldPoint(QPointF(x, y));
        MapX = world.x();
        MapY = world.y();
    });
}

void Update()
{
    Shell::Guarded("Game.Display.Cursor.Update", [] {
        ScreenX = GetScreenX(MapX);
        ScreenY = GetScreenY(MapY);
    });
}

} // namespace Game::Display::Cursor
