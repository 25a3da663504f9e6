// Texts written on the map: the font at a pixel size, text extents as the painters place them, the
// half-transparent background box behind labels, and the bearing and distance readouts shared by the cursor,
// the range and bearing labels and the ruler.
#pragma once

#include <QFont>
#include <QLocale>
#include <QRectF>
#include <QString>

#include <QPainter>

namespace Game::Display {

// Saves the painter's state and restores it however the painting ends.
class SavedPainter {
public:
    explicit SavedPainter(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~SavedPainter() { painter_.restore(); }
    SavedPainter(const SavedPainter&) = delete;
    SavedPainter& operator=(const SavedPainter&) = delete;

private:
    QPainter& painter_;
};

// The painter's font at `pixels` pixels, not bold.
QFont MapFont(const QPainter& painter, double pixels);
// The application's font at `points` points, for the texts of the panels that float over the map: laid out and
// painted in the same font, so every text fits the box made for it.
QFont PanelFont(double points, bool bold = false);
double TextWidth(const QFont& font, const QString& text);
// The height of the text laid out in a width of 1000 pixels (one line for the map's labels).
double TextHeight(const QFont& font, const QString& text);
// The painter's fillRect of a solid colour; on a plain picture without antialiasing the pixels are set straight, as
// the painter sets them, and the answer is true.
bool FillBox(QPainter& painter, const QRectF& box, const QColor& color);
// A box of the background colour at half transparency, when label backgrounds are on.
void FillLabelBox(QPainter& painter, const QRectF& box);

// Writes the bearing and range lines centred under a point, the first line's box starting `gap` pixels below it,
// in the cursor colour over their label boxes. The font is the painter's.
void DrawBearingRangeLines(QPainter& painter, QPointF under, double gap, const QString& bearing,
                           const QString& range);

// "036.9 deg": degrees with at least three whole digits and at most one decimal.
QString BearingText(double degrees, const QLocale& locale = QLocale());
// The range in the distance unit: "5.0 nmi", "10,127 yds", "9,260 m"; empty for another unit.
QString RangeText(double nauticalMiles, int unitOfDistance, const QLocale& locale = QLocale());

} // namespace Game::Display
