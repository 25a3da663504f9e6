// A fresh program for each view test (ProgramFixture.h) on a canvas of the examples' size, 926 x 672: the display
// reset and the grid tables, default colours, no cursor point, no placed labels.
#pragma once

#include "ProgramFixture.h"
#include "view/Colors.h"
#include "view/Cursor.h"
#include "view/DisplaySettings.h"
#include "view/Grid.h"
#include "view/LabelOverlap.h"

#include "formations/Formation.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Clock.h"
#include "shell/RepeatingFailures.h"

#include <QImage>
#include <QLocale>
#include <gtest/gtest.h>

namespace Testing {

class ViewTest : public ProgramTest {
protected:
    // Before the derived fixtures take their colours.
    ViewTest() { Game::Display::Colors::Reset(); }

    void SetUp() override
    {
        window.canvasSize = QSize(926, 672);
        ProgramTest::SetUp();
        Game::Display::Cursor::SetPoints(0, 0);
        Game::Display::LabelRects.clear();
        Shell::PaintFailures().Forget();
        logStart = LogSize();
    }
    QStringList NewLog() const { return Logged(); }
};

// The view over a scenario: the movement clock at the fresh program's time, units added by the test.
class ViewModelTest : public ViewTest {
protected:
    static Shell::GameTime Clock() { return At(FreshClock); }

    template <class T = Game::Unit::CSurfaceUnit> std::shared_ptr<T> Add(QPointF location, QString side = "Blue")
    {
        auto unit = std::make_shared<T>();
        unit->Location = location;
        unit->Side = side;
        Game::UnitArray.push_back(unit);
        return unit;
    }
};

// The view over a scenario with the world's origin at the canvas's top-left corner: world (x, -y) is canvas (x, y).
class CanvasOriginTest : public ViewModelTest {
protected:
    void SetUp() override
    {
        ViewModelTest::SetUp();
        Game::Display::OffsetX = Game::Display::OffsetY = 0;
    }
    // A unit whose symbol is centred on canvas point (x, y).
    Game::UnitPtr At(int x, int y, QString side = "Blue") { return Add(QPointF(x, -y), side); }
};

} // namespace Testing
