/*
 * Turns a key into a dropped selection, a pan, a centring or a zoom step. KeyDown notes the view
 * before it acts and compares it afterwards, so one place decides whether the display signal goes
 * out. StepZoom also serves the mouse wheel.
 */
#include "canvas/CanvasKeys.h"

#include "canvas/ZoomControl.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "view/Cursor.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <limits>
#include <tuple>

namespace Game::Display {
namespace {

constexpr char16_t Escape = 27, Left = 28, Right = 29, Up = 30, Down = 31;

int ScrollStep()
{
    // The setting is wider than int: a value that does not fit throws, and KeyDown then reports
    // the key unhandled instead of panning by a cut-off number.
    const std::int64_t step = App::MapScrollValue;
    Shell::Check(step >= std::numeric_limits<int>::min() && step <= std::numeric_limits<int>::max(),
                 "map scroll value out of range");
    return int(step);
}

void DropSelectionAndModes()
{
    Status::SelectedUnit = nullptr;
    Game::CopiedUnit = nullptr;
    Status::IsCopyMode = false;
    ShowCursor = false;
    Status::IsRelocateMode = false;
    // The signals come after the last assignment, so listeners find the modes and the selection
    // already cleared.
    emit Shell::Changes::Get().SelectionChanged();
    emit Shell::Changes::Get().GameChanged();
}

void Centre(QSize canvas)
{
    // The cursor point is already in screen pixels; a unit's location is in world units and needs
    // converting.
    if (ShowCursor)
        CenterOnScreenPoint(Cursor::ScreenX, Cursor::ScreenY, canvas);
    else if (const UnitPtr& unit = Status::SelectedUnit)
        CenterOnScreenPoint(GetScreenX(unit->Location.x()), GetScreenY(unit->Location.y()), canvas);
    else
        ResetCenter(canvas);
}

} // namespace

void StepZoom(int step, QSize canvas)
{
    // The sum is made in long long, so a large step cannot overflow int before the clamp: at zoom
    // 256 a step of +1 asks for 257 and stays at 256.
    ZoomTo(ClampZoom((long long)EffectiveZoom() + step), canvas);
}

KeyResult KeyDown(const QString& key, QSize canvas)
{
    return Shell::Guarded(
        "WindowMain.KeyDown",
        [&] {
            KeyResult result;
            const auto before = std::tuple(EffectiveZoom(), OffsetX, OffsetY);
            // An empty key becomes 0, which matches no case.
            switch (key.isEmpty() ? u'\0' : key.at(0).unicode()) {
            case Escape:
                if (!Status::IsUnitWindowOpen) {
                    DropSelectionAndModes();
                    result.PointerToArrow = true;
                }
                break;
            case Left: UpdateOffsetX(ScrollStep()); break;
            case Right: UpdateOffsetX(-ScrollStep()); break;
            case Up: UpdateOffsetY(ScrollStep()); break;
            case Down: UpdateOffsetY(-ScrollStep()); break;
            default: break;
            }
            if (key.compare(QStringLiteral("c"), Qt::CaseInsensitive) == 0)
                Centre(canvas);
            else if (key == QStringLiteral("+"))
                StepZoom(1, canvas);
            else if (key == QStringLiteral("-"))
                StepZoom(-1, canvas);
            Cursor::Update();
            // A "+" at the largest zoom, for example, leaves all three values alone and sends no
            // signal.
            if (before != std::tuple(EffectiveZoom(), OffsetX, OffsetY))
                emit Shell::Changes::Get().DisplayChanged();
            // Set for keys without any action too.
            result.Handled = true;
            return result;
        },
        KeyResult{});
}

} // namespace Game::Display
