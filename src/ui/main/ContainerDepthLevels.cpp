#include "ui/main/ContainerDepthLevels.h"

#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "shell/WindowSettings.h"

#include <QPainter>

ContainerDepthLevels::ContainerDepthLevels(QWidget* canvas)
    : FloatingPanel(Game::WindowSettings::DepthKeyBounds, canvas, "ContainerDepthLevels")
{
    hide(); // laid out when first shown: the tables it reads are filled by the first reset
}

void ContainerDepthLevels::UpdateDepthKey()
{
    Shell::Guarded("ContainerDepthLevels.UpdateDepthKey", [this] {
        layout_ = Game::Display::DepthKeyNow();
        // Only the place is kept: the size follows the display scale.
        Game::WindowSettings::DepthKeyBounds.setSize(QSizeF(layout_.Size));
        Place(layout_.Size);
        update();
    });
}

void ContainerDepthLevels::paintEvent(QPaintEvent*)
{
    Shell::PaintFailures().Guard("ContainerDepthLevels.Paint", [this] {
        QPainter painter(this);
        Game::Display::DrawDepthKey(painter, layout_);
    });
}
