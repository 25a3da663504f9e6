// The water depth key floating over the map: the five depth colours with the names of their bands, sized by the
// display scale. UpdateDepthKey follows the colours, the map's band names and the display settings.
#pragma once

#include "ui/main/FloatingPanel.h"
#include "view/DepthKey.h"

class ContainerDepthLevels : public FloatingPanel {
    Q_OBJECT
public:
    explicit ContainerDepthLevels(QWidget* canvas);

    // At its stored place, laid out for the display scale, colours and band names in force.
    void UpdateDepthKey();

    const Game::Display::DepthKeyLayout& Layout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Game::Display::DepthKeyLayout layout_;
};
