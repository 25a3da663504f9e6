/*
 * Paints the bearing and arc layer and its label layer, each kind under its own switch. Later
 * calls paint over earlier ones, so weapon arcs lie above sensor arcs and both above the bearing
 * wedges.
 */
#include "sensing/SensingLayers.h"

#include "sensing/ArcDrawing.h"
#include "sensing/BearingDrawing.h"
#include "view/DisplaySettings.h"
#include "view/LabelOverlap.h"

namespace Game::Sensing {

void DrawBearingsAndArcs(QPainter& g)
{
    if (Display::ShowEs)
        PassiveBearings::DrawBearings(g, QStringLiteral("ES"));
    if (Display::ShowSonar)
        PassiveBearings::DrawBearings(g, QStringLiteral("Sonar"));
    if (Display::ShowSensors)
        RangeGraphics::DrawSensors(g);
    if (Display::ShowWeapons)
        RangeGraphics::DrawWeapons(g);
}

void DrawLabels(QPainter& g)
{
    if (!Display::ShowLabels)
        return;
    // Must come before the first label call, or places taken in the previous paint would still
    // count.
    Display::LabelRects.clear();
    if (Display::ShowEs)
        PassiveBearings::DrawLabels(g, QStringLiteral("ES"));
    if (Display::ShowSonar)
        PassiveBearings::DrawLabels(g, QStringLiteral("Sonar"));
    if (Display::ShowSensors)
        RangeGraphics::DrawSensorLabels(g);
    if (Display::ShowWeapons)
        RangeGraphics::DrawWeaponLabels(g);
}

} // namespace Game::Sensing
