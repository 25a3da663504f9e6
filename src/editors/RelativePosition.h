// What the Position panel works out: the units a unit may be placed from, each carried with its picker line;
// the range typed in nautical miles, yards or metres; and the place at a bearing and range from another unit.
#pragma once

#include "editors/FieldLimits.h"
#include "editors/LiveTyping.h"
#include "model/Game.h"

#include <QLocale>
#include <QPointF>
#include <QString>
#include <vector>

namespace Editors {

// The pattern of every number the Position panel writes.
inline constexpr const char* PositionPanelPattern = "##,##0.###";

// A unit the picker offers, with the line it shows.
struct ReferenceUnit {
    Game::UnitPtr unit;
    QString line;
};

// The units `edited` may be placed from, in the order of the unit list: every unit but `edited` that is not
// deleted at the movement clock. In a player's file only those the player's side sees on the map, another side's
// named as its record shows it, as the bearings name it ("4111  (Unknown Subsurface)"): a player learns nothing
// here that the map keeps from him.
std::vector<ReferenceUnit> ReferenceUnits(const Game::UnitPtr& edited);

// The rows of the range list, in their order, by the codes of Game::PerMile.
enum class RangeUnit { NauticalMiles = 0, Yards = 1, Metres = 2 };
// The row's label, which its refusals name: "nmi", "yards", "meters".
const char* RangeUnitText(RangeUnit unit);
// A typed range in nautical miles: an empty text is 0; a number below 0 or beyond the range's limit is refused,
// with the limit in the unit typed.
Typed ReadDistance(const QString& text, RangeUnit unit, const QLocale& locale = QLocale());

// A range row typed into: each text taken sets `miles`, the range the panel holds, unrounded. `shown` is what the
// row showed when the typing began.
class RangeTyping : public LiveTyping {
public:
    RangeTyping(double& miles, RangeUnit unit, const QString& shown, const QLocale& locale = QLocale());
    RangeUnit Unit() const { return unit_; }

protected:
    Outcome Store(const QString& text) override;
    bool Restore() override;

private:
    double& miles_;
    double before_;
    RangeUnit unit_;
    QLocale locale_;
};

// Whether a place lies within the position limits.
bool IsWithinPositionLimits(QPointF place);
// Why a place beyond them is refused.
QString BeyondPositionLimits();

// Moves the unit to the place when it stands elsewhere, as one edit, a movable unit's route timed again from
// there (a failure in that logged as "Exception at ContainerNewPosition.RecalcWaypoints"); true when it wrote.
bool StoreLocation(const Game::UnitPtr& unit, QPointF place);

} // namespace Editors
