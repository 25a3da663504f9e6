/*
 * Keeps the ruler's measurements, drags the latest one with the map cursor and paints them all.
 * StartMeasurement puts one object in both the array and NewMeasurement, so what UpdateMeasurement
 * changes is what Draw paints. Bearing and range are recalculated whenever the end moves, and Draw
 * only converts the points to pixels and prints the stored values. StartMeasurement has to run
 * before UpdateMeasurement.
 */
#include "view/Measurement.h"

#include "model/RangeBearing.h"
#include "shell/Failure.h"
#include "shell/NumberFormat.h"
#include "view/Colors.h"
#include "view/Cursor.h"
#include "view/MapText.h"
#include "view/ScreenTransform.h"

#include <QPainter>

namespace Measurement {

bool IsAddMode = false;
bool IsMeasuring = false;
std::vector<std::shared_ptr<cMeasurement>> MeasurementArray;
std::shared_ptr<cMeasurement> NewMeasurement;

namespace {

constexpr double TextPixels = 12; // the ruler's text does not follow the display scale

QPointF CursorPoint()
{
    return QPointF(Game::Display::Cursor::MapX, Game::Display::Cursor::MapY);
}

void DrawLabels(QPainter& painter, const cMeasurement& m, const QPointF& f)
{
    const QString bearing = Shell::FormatNumber(m.Bearing, QStringLiteral("0.#")) + QStringLiteral(" deg");
    const QString range = Shell::FormatNumber(m.Range, QStringLiteral("#,##0.##")) + QStringLiteral(" nmi");
    const QFont& font = painter.font();
    const double hb = Game::Display::TextHeight(font, bearing), hr = Game::Display::TextHeight(font, range);
    const double bx = f.x() - Game::Display::TextWidth(font, bearing) / 2;
    const double rx = f.x() - Game::Display::TextWidth(font, range) / 2;
    // An end in the northern half gets its labels above it, out of the line's way.
    if (m.Bearing < 90 || m.Bearing > 270) {
        // The range sits nearest the end and the bearing one line higher: for an end at y 200 and
        // a line height of 15, the baselines are 188 and 173.
        painter.drawText(QPointF(bx, f.y() - 12 - hr), bearing);
        painter.drawText(QPointF(rx, f.y() - 12), range);
    } else {
        // Bearings of exactly 90 and 270 come here too. The text size is added because drawText
        // places the baseline, not the top.
        painter.drawText(QPointF(bx, f.y() + 10 + TextPixels), bearing);
        painter.drawText(QPointF(rx, f.y() + 10 + TextPixels + hb), range);
    }
}

} // namespace

void CalcBearing(cMeasurement* measurement)
{
    // A failure is logged and stops here, leaving a bearing of 0, so the drag goes on.
    try {
        Shell::Check(measurement != nullptr, "no measurement");
        // The Game:: prefix picks the model's calculation from two points rather than this
        // function of the same name.
        measurement->Bearing = Game::CalcBearing(measurement->Start, measurement->Finish);
    } catch (...) {
        Shell::LogException(QStringLiteral("Measurement.CalcBearing"));
        if (measurement)
            measurement->Bearing = 0;
    }
}

void CalcRange(cMeasurement* measurement)
{
    try {
        Shell::Check(measurement != nullptr, "no measurement");
        measurement->Range = Game::CalcRange(measurement->Start.x(), measurement->Start.y(),
                                             measurement->Finish.x(), measurement->Finish.y());
    } catch (...) {
        Shell::LogException(QStringLiteral("Measurement.CalcRange"));
        if (measurement)
            measurement->Range = 0;
    }
}

void StartMeasurement()
{
    auto measurement = std::make_shared<cMeasurement>();
    MeasurementArray.push_back(measurement);
    measurement->Start = CursorPoint();
    measurement->Finish = CursorPoint();
    CalcBearing(measurement.get());
    CalcRange(measurement.get());
    NewMeasurement = measurement;
    IsAddMode = false;
    IsMeasuring = true;
}

void UpdateMeasurement()
{
    // Fails when no measurement was started, before anything is changed.
    Shell::Check(NewMeasurement != nullptr, "no measurement being dragged");
    // The end must move first, since both calculations read it.
    NewMeasurement->Finish = CursorPoint();
    CalcBearing(NewMeasurement.get());
    CalcRange(NewMeasurement.get());
}

void Draw(QPainter& painter)
{
    const Game::Display::SavedPainter saved(painter);
    painter.setPen(QPen(Game::Display::Colors::CursorColor.Opaque().ToQColor(), 1));
    painter.setBrush(Qt::NoBrush);
    // Set before the loop because DrawLabels measures its texts with the painter's current font.
    painter.setFont(Game::Display::MapFont(painter, TextPixels));
    for (const std::shared_ptr<cMeasurement>& m : MeasurementArray) {
        // An empty entry ends the drawing with the earlier measurements already painted; the
        // painter's state is still restored.
        Shell::Check(m != nullptr, "missing measurement");
        const QPointF s = Game::Display::CalcScreenPoint(m->Start);
        const QPointF f = Game::Display::CalcScreenPoint(m->Finish);
        painter.drawLine(s, f);
        // Seven pixels from three before the point: for x 50 the circle's box runs from 47 to 54.
        painter.drawEllipse(QRectF(s.x() - 3, s.y() - 3, 7, 7));
        painter.drawEllipse(QRectF(f.x() - 3, f.y() - 3, 7, 7));
        DrawLabels(painter, *m, f);
    }
}

} // namespace Measurement
