/*
 * Makes the slider's value the single way from this panel to the map scale: a drag, a page click
 * and the arrows all change that value, and its valueChanged signal hands it to
 * Game::Display::ZoomFromPanel. In the other direction UpdateControls reads the scale in force and
 * SetZoom moves the slider with its signals blocked, so the two directions do not feed each other.
 */
#include "ui/main/ContainerZoom.h"

#include "canvas/ZoomControl.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "ui/main/PanelBox.h"
#include "view/ScreenTransform.h"

#include <QGroupBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

namespace {

// The two arrows stack without a gap: tops at 18 and 30, each 12 high. Auto-repeat makes a held
// arrow click again and again, and each click is a step of one that is applied at once.
QToolButton* Arrow(QWidget* box, Qt::ArrowType type, const QString& name, int top)
{
    auto* arrow = PanelBox::Place(new QToolButton(box), 131, top, 13, 12);
    arrow->setObjectName(name);
    arrow->setArrowType(type);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAutoRepeat(true);
    return arrow;
}

} // namespace

ContainerZoom::ContainerZoom(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ContainerZoom"));
    setToolTip(QStringLiteral("Drag the slider to change map zoom, or click the slider bar to \"page\" the zoom."));
    QGroupBox* box = PanelBox::Make(this, QStringLiteral("Map Zoom"), QSize(150, 55));
    sliderZoom_ = PanelBox::Place(new QSlider(Qt::Horizontal, box), 5, 20, 120, 24);
    sliderZoom_->setObjectName(QStringLiteral("SliderZoom"));
    // Range and first value are set before valueChanged is connected below, so building the panel
    // applies no scale.
    sliderZoom_->setRange(Game::Display::MinZoom, Game::Display::MaxZoom);
    sliderZoom_->setValue(Game::Display::MinZoom);
    sliderZoom_->setSingleStep(1);
    // One page from 100 gives 120 or 80.
    sliderZoom_->setPageStep(20);
    sliderZoom_->setTracking(false); // a dragged thumb applies its scale once, when let go
    sliderZoom_->setTickPosition(QSlider::TicksBelow);
    sliderZoom_->setTickInterval(32);
    upZoom_ = Arrow(box, Qt::UpArrow, QStringLiteral("UpZoom"), 18);
    downZoom_ = Arrow(box, Qt::DownArrow, QStringLiteral("DownZoom"), 30);
    connect(sliderZoom_, &QSlider::valueChanged, this, &ContainerZoom::SliderZoom_ValueChanged);
    connect(upZoom_, &QToolButton::clicked, this, [this] {
        Shell::Guarded("ContainerZoom.UpDownZoom.Up", [this] { ChangeZoom(1); });
    });
    connect(downZoom_, &QToolButton::clicked, this, [this] {
        Shell::Guarded("ContainerZoom.UpDownZoom.Down", [this] { ChangeZoom(-1); });
    });
}

void ContainerZoom::ChangeZoom(int step)
{
    Shell::Guarded("ContainerZoom.ChangeZoom", [this, step] {
        // Widened before the addition so that a large step cannot overflow int; the clamp then
        // brings the sum into range. At 256 a step of 1 gives 257, which is clamped back to 256.
        const long long wanted = (long long)sliderZoom_->value() + step;
        sliderZoom_->setValue(Game::Display::ClampZoom(wanted)); // at a bound, no change and nothing applied
    });
}

void ContainerZoom::SetZoom(int scale)
{
    Shell::Guarded("ContainerZoom.SetZoom", [this, scale] {
        // Setting the value now would pull the thumb from under the pointer; the scale the user
        // lets go at is applied on release.
        if (sliderZoom_->isSliderDown())
            return;
        // Without the blocker, setValue would emit valueChanged and SliderZoom_ValueChanged would
        // apply the scale a second time.
        const QSignalBlocker quiet(sliderZoom_);
        sliderZoom_->setValue(Game::Display::ClampZoom(scale));
    });
}

void ContainerZoom::UpdateControls()
{
    setEnabled(Game::Status::IsScenarioLoaded);
    SetZoom(Game::Display::EffectiveZoom());
}

void ContainerZoom::SliderZoom_ValueChanged(int value)
{
    Shell::Guarded("ContainerZoom.SliderZoom.ValueChanged", [value] { Game::Display::ZoomFromPanel(value); });
}
