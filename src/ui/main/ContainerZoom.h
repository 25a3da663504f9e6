// The zoom panel: a slider of the map scale, 1 to 256 pixels per nautical mile, with up and down arrows that step
// it by one. Every change of the slider's value applies that scale once; the slider follows a scale set by other
// means (the map's keys and wheel, a loaded scenario) without applying it again.
#pragma once

#include <QWidget>

class QSlider;
class QToolButton;

class ContainerZoom : public QWidget {
    Q_OBJECT
public:
    explicit ContainerZoom(QWidget* parent = nullptr);

    // Moves the slider by the step, held within 1 to 256; a move applies the new scale.
    void ChangeZoom(int step);
    // Puts the slider at the scale in force, applying nothing; left alone while the user holds the thumb.
    void SetZoom(int scale);
    // Enabled while a scenario is loaded; the slider at the scale in force.
    void UpdateControls();

    QSlider* SliderZoom() const { return sliderZoom_; }
    QToolButton* UpZoom() const { return upZoom_; }
    QToolButton* DownZoom() const { return downZoom_; }

private:
    void SliderZoom_ValueChanged(int value);

    QSlider* sliderZoom_;
    // The up-down arrows, one above the other.
    QToolButton* upZoom_;
    QToolButton* downZoom_;
};
