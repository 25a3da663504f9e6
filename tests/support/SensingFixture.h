// The sensing tests start from a fresh program (the model's own resets) and paint into a 1000 x 600 image of the
// map background, the world origin at its centre at one pixel per mile; they look at what a user would see.
#pragma once

#include "ImageProbe.h"
#include "ModelFixture.h"
#include "sensing/Arc.h"
#include "sensing/Bearing.h"
#include "shell/RepeatingFailures.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/LabelOverlap.h"
#include "view/ScreenTransform.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace Testing {

class SensingTest : public ModelTest {
protected:
    static constexpr int Width = 1000, Height = 600;

    void SetUp() override
    {
        window.canvasSize = QSize(Width, Height);
        ModelTest::SetUp();
        Game::Display::Colors::Reset(); // the program's settings: no reset of the game touches them
        Game::Display::ZoomScale = 1;
        Game::Display::OffsetX = Width / 2;
        Game::Display::OffsetY = Height / 2;
        Game::Display::LabelRects.clear();
        Shell::PaintFailures().Forget();
        Shell::TickFailures().Forget();
        logStart = LogSize();
    }

    void TearDown() override
    {
        Shell::PaintFailures().Forget();
        Shell::TickFailures().Forget();
        ModelTest::TearDown();
    }

    template <class T = Game::Unit::CSurfaceUnit>
    std::shared_ptr<T> Unit(const char* side, QPointF location = {}, const char* idNum = nullptr)
    {
        auto unit = Add<T>();
        unit->Side = QString::fromLatin1(side);
        unit->Location = location;
        if (idNum)
            unit->IdNum = QString::fromLatin1(idNum);
        return unit;
    }

    // A world point at a compass bearing and distance from another.
    static QPointF Toward(QPointF from, double degrees, double miles)
    {
        const double r = degrees * M_PI / 180;
        return from + QPointF(miles * std::sin(r), miles * std::cos(r));
    }

    // A bearing of `holder` on `emitter`, in force from an hour ago for a day.
    Game::PassiveBearings::BearingPtr HoldBearing(const Game::Unit::UnitPtr& holder,
                                                  const Game::Unit::UnitPtr& emitter, const char* type = "ES",
                                                  const char* showAs = "Unknown", std::int64_t width = 20,
                                                  std::int64_t length = 100)
    {
        auto bearing = std::make_shared<Game::PassiveBearings::CBearing>();
        bearing->Observer = holder;
        bearing->Emitter = emitter;
        bearing->Type = QString::fromLatin1(type);
        bearing->Label = bearing->Type;
        bearing->ShowAsSide = QString::fromLatin1(showAs);
        bearing->BeamWidth = width;
        bearing->BeamLength = length;
        bearing->PositionTimeStart = clock.AddSeconds(-3600);
        bearing->PositionTimeEnd = clock.AddSeconds(86400);
        holder->BearingArray.push_back(bearing);
        return bearing;
    }

    static Game::RangeGraphics::ArcPtr AddArc(Game::Unit::CUnit& unit, double minRange, double maxRange,
                                              double start, double angle, bool filled = false)
    {
        auto arc = std::make_shared<Game::RangeGraphics::CArc>();
        arc->Label = QStringLiteral("Radar");
        arc->MinRange = minRange;
        arc->MaxRange = maxRange;
        arc->StartAngle = start;
        arc->ArcAngle = angle;
        arc->IsFilled = filled;
        arc->IsVisible = true;
        unit.SensorArray.push_back(arc);
        return arc;
    }

    // One paint of the canvas, with a fresh painter on the map background (or another fill).
    static QImage Paint(const std::function<void(QPainter&)>& paint, QColor fill = Background())
    {
        QImage image = Render(QSize(Width, Height), fill, paint);
        Shell::PaintFailures().EndPass();
        return image;
    }

    static QColor Background() { return Game::Display::Colors::BackgroundColor.ToQColor(); }
    static QColor Pixel(const QImage& image, QPointF at)
    {
        return image.pixelColor(int(std::floor(at.x())), int(std::floor(at.y())));
    }
    static QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
    // The pixel at a compass bearing and pixel distance from the canvas centre.
    static QColor PixelToward(const QImage& image, double degrees, double pixels, QPointF centre = {500, 300})
    {
        const double r = degrees * M_PI / 180;
        return Pixel(image, centre + QPointF(pixels * std::sin(r), -pixels * std::cos(r)));
    }
    // Whether the colour was painted within `slack` pixels of the point.
    static bool InkNear(const QImage& image, QPoint at, QColor color, int slack = 1)
    {
        return !InkBox(image, color, QRect(at - QPoint(slack, slack), at + QPoint(slack, slack))).isEmpty();
    }
    static QRect Ink(const QImage& image, QRect area = {})
    {
        return PaintedBox(image, Background(), area.isNull() ? image.rect() : area);
    }
    // The colour at a transparency in percent, blended over the map background, within one step of rounding.
    static bool IsBlend(QColor seen, QColor color, double opacity, QColor under = Background())
    {
        const auto near = [&](int s, int c, int u) { return std::abs(s - (u + (c - u) * opacity)) <= 2.0; };
        return near(seen.red(), color.red(), under.red()) && near(seen.green(), color.green(), under.green()) &&
               near(seen.blue(), color.blue(), under.blue());
    }

    QStringList NewLog() const { return LogMessagesSince(logStart); }

    const Shell::GameTime clock = At("2024-05-06 12:00:00");
};

} // namespace Testing
