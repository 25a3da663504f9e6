// Country, city and water names of the own maps (Game::Map) and of the layered map (NewMap). Names keep their
// size at every zoom: their sizes come from the display's symbol scale alone.
#include "maps/MapPaint.h"
#include "maps/NewMap.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "shell/SameText.h"
#include "shell/ShownText.h"
#include "view/Colors.h"
#include "view/MapText.h"
#include "view/ScreenTransform.h"

#include <QFontMetricsF>
#include <QPainter>
#include <array>
#include <cmath>

namespace Maps {
namespace {

namespace C = Game::Display::Colors;

using Codes = std::array<QString, 4>; // above right, below right, above left, below left
// The order is shared with the places array in CityPainter::Paint, where code i picks place i;
// reorder both code lists and that array together.
const Codes OwnCodes{QStringLiteral("AR"), QStringLiteral("BR"), QStringLiteral("AL"), QStringLiteral("BL")};
const Codes LayeredCodes{QStringLiteral("Above Right"), QStringLiteral("Below Right"), QStringLiteral("Above Left"),
                         QStringLiteral("Below Left")};

double CountrySize() { return 14 * NameScale() * 1.5; }
double WaterSize(bool isMajor) { return isMajor ? 14 * NameScale() * 1.5 : 14 * NameScale(); }

// A dot on the city's point and its name beside it where the code says; an unknown code shows the dot alone.
class CityPainter {
public:
    // The members are set in the order they are declared, and each builds on those before it:
    // half_ on dot_, metrics_ on font_, seen_ on metrics_. At a name scale of 1 the dot is 8, its
    // half 4 and the font 13 pixels. The painter's font is changed here, so the caller saves the
    // painter first.
    explicit CityPainter(QPainter& g)
        : g_(g), dot_(int(8.0 * NameScale())), half_(int(dot_ / 2.0)), fontSize_(13 * NameScale()),
          font_(NameFont(g, fontSize_, false, false)), metrics_(font_, g.device()),
          seen_(Maps::SeenArea(g, int(std::ceil(metrics_.height()))))
    {
        g_.setFont(font_);
    }

    void Paint(const QPointF& location, const QString& whole, const QString& position, const Codes& codes)
    {
        // Cut before it is measured, so that the width used for placing belongs to the text that
        // is drawn.
        const QString name = Shell::ShownText(whole);
        const QColor color = C::CityColor.ToQColor();
        const double sx = Game::Display::GetScreenX(location.x()), sy = Game::Display::GetScreenY(location.y());
        // A city whose dot and name, wherever it stands, lie wholly off the device is not drawn.
        const double w = metrics_.horizontalAdvance(name), reachX = w + dot_, reachY = fontSize_ + dot_;
        // The box reaches equally far to all sides because the position code has not been looked
        // at yet: a name 40 wide with a dot of 8 reaches 48 left and right. An empty seen_ means
        // the visible area is not known, and then every city is drawn.
        if (!seen_.isEmpty() && !QRectF(sx - reachX, sy - reachY, 2 * reachX, 2 * reachY).intersects(seen_))
            return;
        g_.setPen(Qt::NoPen);
        g_.setBrush(color);
        g_.setRenderHint(QPainter::Antialiasing, true);
        // Centred with the exact half: a dot of 9 starts 4.5 before the point, while half_, used
        // for the name, is 4.
        g_.drawEllipse(QRectF(sx - dot_ / 2.0, sy - dot_ / 2.0, dot_, dot_));
        g_.setRenderHint(QPainter::Antialiasing, false);
        g_.setBrush(Qt::NoBrush);
        g_.setPen(color);
        // These are baselines, so a name below must drop by its font size as well. With a dot of 8
        // and a font of 13, above is sy - 4 and below is sy + 2 + 13 = sy + 15.
        const double above = sy - half_, below = sy + half_ / 2.0 + fontSize_;
        // Text is drawn rightwards from its start, so a name on the left starts its whole width
        // further back.
        const double right = sx + half_, left = sx - w - half_;
        const std::array<QPointF, 4> places{QPointF(right, above), QPointF(right, below), QPointF(left, above),
                                            QPointF(left, below)};
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (Shell::SameText(position, codes[i]))
                g_.drawText(places[i], name);
    }

private:
    QPainter& g_;
    const int dot_, half_;
    const double fontSize_;
    const QFont font_;
    // Measured for the painter's own device, so that widths fit the text as drawn there.
    const QFontMetricsF metrics_;
    const QRectF seen_; // where anything drawn may show; empty when nothing can be left out
};

// Runs one pass over a list inside the failure guard. A record whose paint throws ends the loop,
// so the names after it are left out of that pass.
template <class Records, class Paint>
void PaintNames(QPainter& g, const char* where, const Records& records, Paint&& paint)
{
    Shell::PaintFailures().Guard(where, [&] {
        Game::Display::SavedPainter saved(g);
        for (std::size_t i = 0; i < records.size(); ++i)
            paint(records[i]);
    });
}

QPointF ScreenOf(const QPointF& location)
{
    return QPointF(Game::Display::GetScreenX(location.x()), Game::Display::GetScreenY(location.y()));
}

} // namespace
} // namespace Maps

namespace Game::Map {

namespace C = Display::Colors;

void DrawCities(QPainter& g)
{
    Shell::PaintFailures().Guard("Game.Map.DrawCities", [&] {
        // Must come before the CityPainter, whose constructor already changes the painter's font.
        Game::Display::SavedPainter saved(g);
        // One for the whole pass, so the font, its metrics and the visible area are worked out
        // once and not for each city.
        Maps::CityPainter painter(g);
        for (std::size_t i = 0; i < Cities.size(); ++i) {
            const CCity& city = Cities[i];
            painter.Paint(city.Location, city.Name, city.Position, Maps::OwnCodes);
        }
    });
}

void DrawCountries(QPainter& g)
{
    // Made once for the list; DrawName finds its kept layouts by comparing font and device, so an
    // equal font at the next painting reuses them.
    const QFont font = Maps::NameFont(g, Maps::CountrySize(), true, false);
    Maps::PaintNames(g, "Game.Map.DrawCountries", Countries, [&](const CCountry& country) {
        const QPointF at = Maps::ScreenOf(country.Location);
        Maps::DrawName(g, country.Name, font, C::CountryColor.ToQColor(), at.x(), at.y());
    });
}

void DrawWaters(QPainter& g)
{
    // Both sizes are made before the loop and each water picks one: 21 pixels for a major and 14
    // for a minor at a name scale of 1.
    const QFont major = Maps::NameFont(g, Maps::WaterSize(true), true, true);
    const QFont minor = Maps::NameFont(g, Maps::WaterSize(false), true, true);
    Maps::PaintNames(g, "Game.Map.DrawWaters", Waters, [&](const CWater& water) {
        const QPointF at = Maps::ScreenOf(water.Location);
        Maps::DrawName(g, water.Name, water.IsMajor ? major : minor, C::WaterLabelColor.ToQColor(), at.x(), at.y());
    });
}

} // namespace Game::Map

namespace NewMap {

namespace C = Game::Display::Colors;

void DrawCities(QPainter& g)
{
    Shell::PaintFailures().Guard("NewMap.DrawCities", [&] {
        Game::Display::SavedPainter saved(g);
        Maps::CityPainter painter(g);
        for (std::size_t i = 0; i < Cities.size(); ++i) {
            const cCity& city = Cities[i];
            if (city.IsVisible)
                painter.Paint(city.Location, city.Name, city.Position, Maps::LayeredCodes);
        }
    });
}

void DrawCountries(QPainter& g)
{
    const QFont font = Maps::NameFont(g, Maps::CountrySize(), true, false);
    Maps::PaintNames(g, "NewMap.DrawCountries", Countries, [&](const cCountry& country) {
        // Leaves the paint function for this record only; the loop in PaintNames goes on with the
        // next country.
        if (!country.IsVisible)
            return;
        const QPointF at = Maps::ScreenOf(country.Location);
        // The name turns about its location, clockwise for positive degrees. DrawName takes out
        // whole turns, so 370 is drawn as 10 and 360 as an unturned name.
        Maps::DrawName(g, country.Name, font, C::CountryColor.ToQColor(), at.x(), at.y(), double(country.Rotation));
    });
}

void DrawWaters(QPainter& g)
{
    const QFont major = Maps::NameFont(g, Maps::WaterSize(true), true, true);
    const QFont minor = Maps::NameFont(g, Maps::WaterSize(false), true, true);
    Maps::PaintNames(g, "NewMap.DrawWaters", Waters, [&](const cWater& water) {
        if (!water.IsVisible)
            return;
        const QPointF at = Maps::ScreenOf(water.Location);
        Maps::DrawName(g, water.Name, water.IsMajor ? major : minor, C::WaterLabelColor.ToQColor(), at.x(), at.y(),
                       double(water.Rotation));
    });
}

} // namespace NewMap
