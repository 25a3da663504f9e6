/*
 * Holds the one set of hooks, built empty on first use.
 */
#include "canvas/CanvasEditors.h"

namespace Game::Display {

CanvasEditorHooks& CanvasEditors()
{
    static CanvasEditorHooks hooks;
    return hooks;
}

} // namespace Game::Display
