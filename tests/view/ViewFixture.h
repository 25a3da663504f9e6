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

#include <QImage>
#include <QLocale>
#include <gtest/gtest.h>

namespace Testing {

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.canvasSize = QSize(926, 672);
        QLocale::setDefault(QLocale(QLocale::English));
        Game::Display::Reset();
        Game::Display::SetGridLines();
        Game::Display::Colors::Reset();
        Game::Display::Cursor::SetPoints(0, 0);
        Game::Display::LabelRects.clear();
        logStart = LogSize();
    }
    QStringList NewLog() const { return LogMessagesSince(logStart); }

    FakeWindowMain window;
    int logStart = 0;
};

} // namespace Testing
