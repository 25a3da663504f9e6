/*
 * Sets the held scale inside a guard, before the cursor is updated and DisplayChanged is emitted,
 * so both follow the new view.
 */
#include "view/ZoomControl.h"

#include "shell/Changes.h"
#include "shell/Failure.h"
#include "view/Cursor.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

namespace Game::Display {

void ZoomTo(int scale)
{
    Shell::Guarded("Game.Display.ZoomTo", [scale] {
        ChangeZoom(ClampZoom(scale), CanvasSize.width(), CanvasSize.height());
        Cursor::Update();
        emit Shell::Changes::Get().DisplayChanged();
    });
}

} // namespace Game::Display
