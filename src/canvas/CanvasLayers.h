// The painting order of the map canvas: one table of layers, bottom first, each with when it is shown and whether
// it lies in one of the canvas's cached pictures, painted from one snapshot of the frame. The map and the grid
// beneath the units are kept in one picture, and everything up to and with the units in a second one, so a frame
// draws again only what changed: a moving cursor or ruler is two blits and a few lines, moving units leave the
// map alone.
#pragma once

#include "canvas/FrameSnapshot.h"

#include <QImage>
#include <vector>

class QPainter;

namespace Game::Display {

// Which cached picture a layer lies in.
enum class LayerCache {
    MapPicture,  // beneath the units: the view, the map data and the switches of the map say what it shows
    UnitPicture, // up to and with the units: also redrawn when the canvas is told that units changed
    None,        // drawn in every frame
};

struct CanvasLayer {
    const char* Name; // the failure line's dotted name
    bool (*Shown)(const FrameSnapshot&);
    void (*Paint)(QPainter&, const FrameSnapshot&);
    LayerCache Cache;
    // Sets its own pixels only through the frame's pixel batch, which it may join: the batch is not set before it.
    bool Batched = false;
};

// Every layer in painting order.
const std::vector<CanvasLayer>& CanvasLayers();

// The cached pictures of one canvas: each canvas keeps its own, so two canvases paint two views. A picture is
// kept once a second frame in a row asks for what it shows; until then its layers are drawn straight onto the
// canvas, so a frame in a run of changing ones (panning, a move) costs no copy into a picture it would not use.
class CanvasCaches {
public:
    // Units, routes, bearings or arcs changed: the unit picture is drawn again, the map picture kept.
    void UnitsChanged() { units_.Forget(); }
    // The map or anything else changed in a way no key shows: both pictures are drawn again.
    void Forget()
    {
        map_.Forget();
        units_.Forget();
    }
    // How many times the layers of each picture were drawn, into it or straight onto the canvas.
    int MapRenders() const { return map_.renders; }
    int UnitRenders() const { return units_.renders; }

private:
    friend void PaintFrame(QPainter& g, const FrameSnapshot& frame, CanvasCaches& caches);

    template <class Key> struct Picture {
        QImage image;
        Key key, directKey;
        bool valid = false, drawnDirect = false; // held in image; drawn onto the canvas by the last frame
        int renders = 0;

        bool Current(const Key& k) const { return valid && key == k; } // the key holds the size
        bool AskedTwice(const Key& k) const { return drawnDirect && directKey == k; }
        void Forget() { valid = drawnDirect = false; }
        void Kept(const Key& k)
        {
            key = k;
            valid = true;
            drawnDirect = false;
            ++renders;
        }
        void DrawnDirect(const Key& k)
        {
            directKey = k;
            valid = false;
            drawnDirect = true;
            ++renders;
        }
    };
    Picture<MapLayersKey> map_;
    Picture<UnitLayersKey> units_;
};

// Lays the exposed part of a picture the canvas's size onto the canvas as it is, at the picture's pixel density.
void Blit(QPainter& g, const QImage& picture, const QRect& exposed);

// One paint of the canvas: the background, and with a scenario loaded every layer shown, from the cached
// pictures where they still hold. A failing layer is logged once while it keeps failing (Shell::PaintFailures)
// and the layers above it are painted; the caller ends the paint's pass.
void PaintFrame(QPainter& g, const FrameSnapshot& frame, CanvasCaches& caches);

} // namespace Game::Display
