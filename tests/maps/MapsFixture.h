// A fresh map state for each test: a fake main window with a small canvas, the display and colours reset,
// referee mode, both maps reset and their pictures sized to the canvas (as the canvas does), and helpers to
// render a frame into an image, as one paint of the canvas, and look at it.
#pragma once

#include "FakeWindowMain.h"
#include "TestHome.h"
#include "maps/Map.h"
#include "maps/MapContent.h"
#include "maps/MiscShapes.h"
#include "maps/NewMap.h"
#include "model/Status.h"
#include "shell/Json.h"
#include "shell/RepeatingFailures.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"

#include "ImageProbe.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace Testing {

inline QColor Rgb(const Game::Display::Colors::Color& color)
{
    return color.ToQColor();
}

class MapsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.canvasSize = QSize(200, 150);
        QLocale::setDefault(QLocale(QLocale::English));
        Game::Display::Reset();
        Game::Display::Colors::Reset();
        Game::Display::ZoomScale = 1;
        Game::Display::OffsetX = Game::Display::OffsetY = 0;
        Game::Status::IsRefereeMode = true;
        Game::Map::Reset();
        NewMap::Reset();
        SizePictures();
        Shell::PaintFailures().Forget();
        logStart = LogSize();
    }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::English)); }

    QStringList NewLog() const { return LogMessagesSince(logStart); }

    // What the canvas does when its pictures are not of its size.
    void SizePictures() const
    {
        Game::Map::ResizePicture(window.canvasSize.width(), window.canvasSize.height());
        NewMap::ResizePicture(window.canvasSize.width(), window.canvasSize.height());
    }

    // Paints with `paint` onto a canvas of the test's size filled with the background colour.
    QImage Render(const std::function<void(QPainter&)>& paint, QColor fill = QColor()) const
    {
        QImage image(window.canvasSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(fill.isValid() ? fill : Rgb(Game::Display::Colors::BackgroundColor));
        QPainter painter(&image);
        paint(painter);
        painter.end();
        Shell::PaintFailures().EndPass();
        return image;
    }

    static QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

    static QRect InkBox(const QImage& image, QColor color, QRect area) { return Testing::InkBox(image, color, area); }
    static QRect PaintedBox(const QImage& image, QColor background, QRect area)
    {
        return Testing::PaintedBox(image, background, area);
    }
    static QColor Background() { return Rgb(Game::Display::Colors::BackgroundColor); }

    static Shell::Json::Value Doc(const char* text) { return Shell::Json::Value::parse(text); }

    FakeWindowMain window;
    int logStart = 0;
};

} // namespace Testing
