// One of the two information panels of the right-hand column (SCENARIO INFO, SELECTED UNIT): a framed canvas
// that paints the text its source gives, afresh on every paint. The texts come from the core (canvas/InfoPanels.h).
#pragma once

#include "canvas/InfoPanels.h"

#include <QWidget>
#include <functional>

class InfoPanel : public QWidget {
    Q_OBJECT
public:
    using Source = std::function<Game::Display::PanelText()>;
    // `where` names the paint's failure line ("WindowMain.CanvasGameInfo.Paint").
    InfoPanel(const QString& objectName, QSize size, Source source, const char* where, QWidget* parent);

    // The text the panel shows now.
    Game::Display::PanelText Text() const { return source_(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source source_;
    const char* where_;
};
