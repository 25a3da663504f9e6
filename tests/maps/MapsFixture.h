// A fresh program for each map test (ProgramFixture.h) on a small canvas, 200 x 150, with the world origin at its
// top left corner at 1 pixel per mile and both map pictures sized to the canvas (as the canvas does), and helpers
// to render a frame into an image, as one paint of the canvas, and look at it.
#pragma once

#include "ProgramFixture.h"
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

class MapsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        window.canvasSize = QSize(200, 150);
        ProgramTest::SetUp();
        Game::Display::ZoomScale = 1;
        Game::Display::OffsetX = Game::Display::OffsetY = 0;
        SizePictures();
        Shell::PaintFailures().Forget();
    }

    QStringList NewLog() const { return Logged(); }

    // What the canvas does when its pictures are not of its size.
    void SizePictures() const
    {
        Game::Map::ResizePicture(window.canvasSize.width(), window.canvasSize.height());
        NewMap::ResizePicture(window.canvasSize.width(), window.canvasSize.height());
    }

    // Paints with `paint` onto a canvas of the test's size filled with the background colour.
    QImage Render(const std::function<void(QPainter&)>& paint, QColor fill = QColor()) const
    {
        QImage image = Testing::Render(window.canvasSize, fill.isValid() ? fill : Background(), paint);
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

    static Shell::Json::Document Doc(const char* text) { return Shell::Json::Parse(text); }
};

} // namespace Testing
