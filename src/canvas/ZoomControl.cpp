/*
 * Changes the map scale in one guarded step and leaves the announcement to the caller, except for
 * the panel's change.
 */
#include "canvas/ZoomControl.h"

#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/WindowMainLink.h"
#include "view/Cursor.h"
#include "view/ScreenTransform.h"

namespace Game::Display {

void ZoomTo(int scale, QSize canvas)
{
    Shell::Guarded("Game.Display.ZoomTo", [&] {
        ChangeZoom(ClampZoom(scale), canvas.width(), canvas.height());
        // Must follow ChangeZoom, since the cursor's new place depends on the new scale.
        Cursor::Update();
    });
}

void ZoomFromPanel(int scale)
{
    ZoomTo(scale, Shell::WindowMain().CanvasSize());
    // Sent even when the zoom failed, as ZoomTo logs the failure and returns.
    emit Shell::Changes::Get().DisplayChanged();
}

} // namespace Game::Display
