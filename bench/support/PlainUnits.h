// The units of a scene as a plain Qt program would draw them, with plain painter calls: each unit's symbol and tag
// made once by the program into a picture of its own, cut to its ink; each frame then draws every unit's track and
// two leaders as lines, and every unit's picture at its place now. The floor the program's unit layers are held to.
#pragma once

#include "model/Game.h"
#include "model/Status.h"
#include "shell/RepeatingFailures.h"
#include "symbology/SymbolGenerator.h"
#include "symbology/UnitColor.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>
#include <cmath>
#include <vector>

namespace Bench {

class PlainUnits {
public:
    // Makes the pictures of the units in Game::UnitArray at the view in force.
    PlainUnits()
    {
        namespace D = Game::Display;
        const auto units = Game::UnitArray;
        const bool tracks = D::ShowTracks, leaders = D::ShowSpeedLeaders;
        D::ShowTracks = D::ShowSpeedLeaders = false;
        const int offsetX = D::OffsetX, offsetY = D::OffsetY;
        for (const Game::UnitPtr& unit : units) {
            // Each unit alone, its symbol and tag only, at the middle of a picture of its own.
            D::OffsetX = offsetX;
            D::OffsetY = offsetY;
            const QPointF at = D::CalcScreenPoint(unit->Location);
            D::OffsetX = offsetX + Middle.x() - int(at.x());
            D::OffsetY = offsetY + Middle.y() - int(at.y());
            Game::UnitArray = {unit};
            QImage picture(PictureSize, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter g(&picture);
            Game::SymbolGenerator::Draw(g);
            g.end();
            QRect ink;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (picture.pixel(x, y) != 0)
                        ink |= QRect(x, y, 1, 1);
            pictures_.push_back(picture.copy(ink));
            corners_.push_back(ink.topLeft() - Middle);
            colors_.push_back(Game::SymbolGenerator::GetUnitColor(unit));
        }
        D::OffsetX = offsetX;
        D::OffsetY = offsetY;
        D::ShowTracks = tracks;
        D::ShowSpeedLeaders = leaders;
        Game::UnitArray = units;
        Shell::PaintFailures().EndPass();
    }

    void Paint(QPainter& g) const
    {
        namespace D = Game::Display;
        const QColor speedColor = D::Colors::SpeedLeaderColor.ToQColor();
        const double hours = double(Game::Status::CurrentTurnInterval.TotalSeconds()) / 3600;
        QPolygonF track;
        for (std::size_t i = 0; i < Game::UnitArray.size(); ++i) {
            const auto* unit = static_cast<const Game::Unit::CMovableUnit*>(Game::UnitArray[i].get());
            const QPointF at = D::CalcScreenPoint(unit->Location);
            track.clear();
            for (const auto& waypoint : unit->PastWaypoints)
                track << D::CalcScreenPoint(waypoint->Location);
            track << at;
            g.setPen(QPen(colors_[i], 1));
            g.drawPolyline(track);
            const double a = qDegreesToRadians(unit->Course);
            const QPointF along(std::sin(a), -std::cos(a));
            g.drawLine(at, at + along * 16);
            g.setPen(QPen(speedColor, 1));
            g.drawLine(at, at + along * std::round(unit->Speed * hours * D::ZoomScale));
        }
        // The symbols and tags over every line, as the program lays them.
        for (std::size_t i = 0; i < Game::UnitArray.size(); ++i)
            g.drawImage(D::CalcScreenPoint(Game::UnitArray[i]->Location).toPoint() + corners_[i], pictures_[i]);
    }

private:
    static constexpr QSize PictureSize{200, 90};
    static constexpr QPoint Middle{60, 45};
    std::vector<QImage> pictures_;
    std::vector<QPoint> corners_; // of each picture, from its unit's place
    std::vector<QColor> colors_;
};

} // namespace Bench
