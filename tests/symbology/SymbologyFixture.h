// The symbology tests start from a fresh program (ProgramFixture.h), paint into a 400 x 300 image of the map
// background with the world origin at its centre (10 pixels per mile), and look at what was painted.
#pragma once

#include "ImageProbe.h"
#include "ModelFixture.h"
#include "model/UnitTypes.h"
#include "shell/Pictures.h"
#include "shell/RepeatingFailures.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace Testing {

class SymbologyTest : public ModelTest {
protected:
    static constexpr int Width = 400, Height = 300;

    void SetUp() override
    {
        ModelTest::SetUp();
        Game::Display::ZoomScale = 10;
        Game::Display::OffsetX = Width / 2;
        Game::Display::OffsetY = Height / 2;
        Game::Display::ShowSpeedLeaders = false; // on after the reset; tests that want leaders say so
        Game::CurrentSymbolSet = 0;              // no reset clears it
        Shell::PaintFailures().Forget();
        logStart = LogSize();
    }

    void TearDown() override
    {
        Shell::PaintFailures().Forget();
        ModelTest::TearDown();
    }

    template <class T> std::shared_ptr<T> Add(const char* side, QPointF location = {}, const char* type = nullptr)
    {
        auto unit = std::make_shared<T>();
        unit->Side = QString::fromLatin1(side);
        unit->Location = location;
        if (type)
            unit->UnitType = QString::fromLatin1(type);
        unit->TextTags.TrackNum = false; // no tag unless a test asks for one
        Game::UnitArray.push_back(unit);
        return unit;
    }

    // A record of the side in force now, showing the unit as the given side and type.
    static std::shared_ptr<Game::Perception::CPerception> See(Game::Unit::CUnit& unit, const char* bySide,
                                                               const char* asSide, const char* asType = "")
    {
        auto record = std::make_shared<Game::Perception::CPerception>(QString::fromLatin1(bySide));
        record->ShowAsSide = QString::fromLatin1(asSide);
        record->ShowAsType = QString::fromLatin1(asType);
        unit.PerceptionArray.push_back(record);
        return record;
    }

    // One paint of the canvas, with a fresh painter on the map background.
    QImage Paint(const std::function<void(QPainter&)>& paint) const
    {
        QImage image = Render(QSize(Width, Height), Background(), paint);
        Shell::PaintFailures().EndPass();
        return image;
    }

    static QColor Background() { return Game::Display::Colors::BackgroundColor.ToQColor(); }
    static QColor Color(const QImage& image, int x, int y) { return QColor::fromRgba(image.pixel(x, y)); }
    static bool IsBackground(const QImage& image, int x, int y) { return Color(image, x, y) == Background(); }

    // The bounding box of every pixel that is not the background, inside the given area.
    static QRect Ink(const QImage& image, QRect area = {})
    {
        return PaintedBox(image, Background(), area.isNull() ? image.rect() : area);
    }

    // Pixels of (about) the colour inside the area.
    static int CountColor(const QImage& image, const QColor& color, QRect area = {}, int tolerance = 8)
    {
        if (area.isNull())
            area = image.rect();
        area &= image.rect();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = Color(image, x, y);
                count += std::abs(c.red() - color.red()) <= tolerance &&
                         std::abs(c.green() - color.green()) <= tolerance &&
                         std::abs(c.blue() - color.blue()) <= tolerance;
            }
        return count;
    }

    const Shell::GameTime clock = At(FreshClock);
};

} // namespace Testing
