#include "ui/main/ContainerScalebar.h"

#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "shell/WindowSettings.h"

#include <QPainter>

ContainerScalebar::ContainerScalebar(QWidget* canvas) : FloatingPanel(Game::WindowSettings::ScaleBarBounds, canvas, "ContainerScalebar")
{
    hide(); // laid out when first shown: the tables it reads are filled by the first reset
}

void ContainerScalebar::UpdateScalebar()
{
    Shell::Guarded("ContainerScalebar.UpdateScalebar", [this] {
        if (const auto layout = Game::Display::ScaleBarNow())
            layout_ = *layout;
        // Only the place is kept: the width follows the bar.
        Game::WindowSettings::ScaleBarBounds.setSize(QSizeF(layout_.Size));
        Place(layout_.Size);
        update();
    });
}

void ContainerScalebar::paintEvent(QPaintEvent*)
{
    Shell::PaintFailures().Guard("ContainerScalebar.Paint", [this] {
        QPainter painter(this);
        Game::Display::DrawScaleBar(painter, layout_);
    });
}
