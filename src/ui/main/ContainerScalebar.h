// The scale bar floating over the map: four segments of the scale-bar length of the zoom in force, labelled in
// nautical miles, sized by the display scale. UpdateScalebar follows the zoom and the display settings.
#pragma once

#include "ui/main/FloatingPanel.h"
#include "view/ScaleBar.h"

class ContainerScalebar : public FloatingPanel {
    Q_OBJECT
public:
    explicit ContainerScalebar(QWidget* canvas);

    // At its stored place, laid out for the zoom, grid row and display scale in force. With no scale-bar row for
    // the grid row (logged) it keeps its last face.
    void UpdateScalebar();

    const Game::Display::ScaleBarLayout& Layout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Game::Display::ScaleBarLayout layout_;
};
