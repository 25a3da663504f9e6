// The map ruler: measurements of bearing and range dragged between two map points, kept in world miles so they
// follow pans and zooms, drawn with a circle at each end and the readout beside the end. They belong to the view
// only: no file stores them and no reset clears them.
#pragma once

#include <QPointF>
#include <memory>
#include <vector>

class QPainter;

namespace Measurement {

struct cMeasurement {
    QPointF Start, Finish; // nautical miles, x east, y north
    double Range = 0;      // nautical miles from Start to Finish
    double Bearing = 0;    // degrees clockwise from north, 0 up to 360
};

extern bool IsAddMode;   // armed: the next plain press starts a measurement
extern bool IsMeasuring; // a measurement is being dragged
extern std::vector<std::shared_ptr<cMeasurement>> MeasurementArray; // oldest first
extern std::shared_ptr<cMeasurement> NewMeasurement;                // the one being dragged, also in the array

void CalcBearing(cMeasurement* measurement);
void CalcRange(cMeasurement* measurement);
// A new measurement at the map cursor point; the ruler is then measuring.
void StartMeasurement();
// Moves the end of the dragged measurement to the map cursor point (a failure passes to the caller).
void UpdateMeasurement();
// Paints every measurement (a failure passes to the caller).
void Draw(QPainter& painter);

} // namespace Measurement
