// A fresh view for each test: a fake main window with the canvas size of the examples, the display reset and the
// grid tables, default colours, no cursor point.
#pragma once

#include "FakeWindowMain.h"
#include "TestHome.h"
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

class ViewTest : public ::testing::Test {
protected:
    // Before the derived fixtures take their colours.
    ViewTest() { Game::Display::Colors::Reset(); }

    void SetUp() override
    {
        window.canvasSize = QSize(926, 672);
        QLocale::setDefault(QLocale(QLocale::English));
        Game::Display::Reset();
        Game::Display::SetGridLines();
        Game::Display::Colors::Reset();
        Game::Display::Cursor::SetPoints(0, 0);
        Game::Display::LabelRects.clear();
        Shell::PaintFailures().Forget();
        logStart = LogSize();
    }
    QStringList NewLog() const { return LogMessagesSince(logStart); }

    FakeWindowMain window;
    int logStart = 0;
};

// The view over a scenario: the model cleared, the movement clock at a fixed time, units added by the test.
class ViewModelTest : public ViewTest {
protected:
    void SetUp() override
    {
        Shell::Clock::SetNowSource([] { return QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0)); });
        Game::ClearScenario();
        Game::Status::CurrentPositionTime = Clock();
        ViewTest::SetUp();
    }
    void TearDown() override
    {
        Game::ClearScenario();
        Shell::Clock::SetNowSource({});
    }
    static Shell::GameTime Clock() { return Shell::GameTime::ParseSql(QStringLiteral("2024-05-06 12:00:00")); }

    template <class T = Game::Unit::CSurfaceUnit> std::shared_ptr<T> Add(QPointF location, QString side = "Blue")
    {
        auto unit = std::make_shared<T>();
        unit->Location = location;
        unit->Side = side;
        Game::UnitArray.push_back(unit);
        return unit;
    }
};

} // namespace Testing
