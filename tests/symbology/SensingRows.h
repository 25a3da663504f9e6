// The bearing and arc rows of the canvas layer table, painted as the canvas paints them (each under its switch and
// its failure line, with the painter's state kept), for the tests and the benchmark that look at those layers alone.
#pragma once

#include "canvas/CanvasLayers.h"
#include "canvas/FrameSnapshot.h"
#include "shell/RepeatingFailures.h"
#include "view/MapText.h"

#include <QPainter>
#include <cstring>
#include <stdexcept>

namespace Testing::SensingRows {

enum class Rows {
    BearingsAndArcs, // the wedges and the sensor and weapon arcs, in the unit picture
    Labels,          // the emptying of the label list and the labels of wedges and arcs, drawn in every frame
};

inline bool IsSensingRow(const Game::Display::CanvasLayer& row)
{
    return std::strncmp(row.Name, "Game.PassiveBearings.", 21) == 0 ||
           std::strncmp(row.Name, "Game.RangeGraphics.", 19) == 0;
}

inline void PaintRow(QPainter& g, const Game::Display::CanvasLayer& row, const Game::Display::FrameSnapshot& frame)
{
    Shell::PaintFailures().Guard(row.Name, [&] {
        if (!row.Shown(frame))
            return;
        const Game::Display::SavedPainter saved(g);
        row.Paint(g, frame);
    });
}

// The rows of that part of the table in its order. The labels start with the row just before the first label row,
// the one that empties the label list.
inline void Paint(QPainter& g, const Game::Display::FrameSnapshot& frame, Rows rows)
{
    using Game::Display::LayerCache;
    const auto& table = Game::Display::CanvasLayers();
    const LayerCache cache = rows == Rows::Labels ? LayerCache::None : LayerCache::UnitPicture;
    bool emptied = rows != Rows::Labels;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& row = table.at(i);
        if (row.Cache != cache || !IsSensingRow(row))
            continue;
        if (!emptied) {
            if (i == 0 || table.at(i - 1).Cache != LayerCache::None || IsSensingRow(table.at(i - 1)))
                throw std::logic_error("no row empties the label list before the labels");
            PaintRow(g, table.at(i - 1), frame);
            emptied = true;
        }
        PaintRow(g, row, frame);
    }
}

inline void Paint(QPainter& g, Rows rows)
{
    const QPaintDevice* device = g.device();
    Paint(g, Game::Display::FrameSnapshot::Take(QSize(device->width(), device->height())), rows);
}

} // namespace Testing::SensingRows
