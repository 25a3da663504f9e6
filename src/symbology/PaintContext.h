// What one repaint of the units knows before it draws: the display and game settings of the moment, and for each
// unit what the side shown may see of it. Each unit's perception record in force and its formation membership
// are looked up at most once per repaint, so the whole pass stays linear in the number of units.
#pragma once

#include "model/Perception.h"
#include "model/Unit.h"
#include "shell/GameTime.h"
#include "symbology/SymbolMetrics.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QHash>
#include <functional>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace Formations {
class cFormation;
class cFormationMember;
} // namespace Formations

namespace Game::SymbolGenerator {

class PaintContext;

// One unit as the side shown sees it during one repaint.
class UnitView {
public:
    UnitView(const Unit::UnitPtr& unit, const PaintContext& context);

    Unit::CUnit& unit;
    const Unit::Kind kind;
    // The side shown is not "All" and is not the unit's own side.
    const bool otherSide;
    // A reference point of side "Neutral": every side sees it, without a perception record.
    const bool neutralReference;
    // The unit exists at the movement clock (Game::IsUnitActive).
    const bool active;

    // The side shown's perception record in force at the movement clock, or nullptr; looked up on first use.
    const Perception::CPerception* Record() const;
    // The record, for a line that cannot go on without one: throws when there is none.
    const Perception::CPerception& RequiredRecord() const;

    // The unit's colour for the side shown (GetUnitColor), worked out on first use.
    const QColor& Color() const;

    const PaintContext& Context() const { return context_; }
    bool IsMovable() const { return movable != nullptr; }
    Unit::CMovableUnit* movable;

private:
    const PaintContext& context_;
    mutable std::optional<Perception::PerceptionPtr> record_;
    mutable std::optional<QColor> color_;
};

class PaintContext {
public:
    // The settings of this moment; units are viewed by Views(). Views refer to their context, which therefore
    // stays where it was made once they exist.
    static PaintContext Current();
    PaintContext() = default;
    PaintContext(PaintContext&&) = default;
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

    SymbolMetrics metrics;
    QString showSide;      // "All", "Blue" or "Red"
    bool showAll = true;   // the side shown is "All"
    QString playerSide;    // "Referee", "Blue" or "Red"
    bool referee = false;  // the player side is "Referee"
    bool friendSymbols = false;
    Shell::GameTime clock; // the movement clock
    bool replay = false;
    std::int64_t symbolSet = 0;
    bool showFormations = false;

    // Every unit of Game::UnitArray in list order, viewed once; a missing unit is a failure of the caller.
    const std::vector<UnitView>& Views() const;

    // The member test of formations shown as such: true unless the first membership in force that holds the unit
    // (formations and members in list order) holds a station other than the centre at the clock (its station in
    // force, else its latest: Formations::HoldsCentreStation). In a player's file
    // another side's unit always passes (Display::FormationSwitchActsOn). Throws for a formation or membership
    // without its time stamp, or a membership without a station, as reading them fails.
    bool PassesMemberTest(const Unit::CUnit& unit) const;

    // Calls visit(formation, member, unit) for each membership in force whose unit is still there, formations and
    // members in list order. Throws for a formation or membership without its time stamp.
    using MemberVisit = std::function<void(const Formations::cFormation&, const Formations::cFormationMember&,
                                           const Unit::UnitPtr&)>;
    void ForEachMemberInForce(const MemberVisit& visit) const;

    // A picture accessor's picture, asked for once per repaint: a sheet is cut for every unit.
    using PictureAccessor = const QImage* (*)();
    const QImage* Picture(PictureAccessor accessor) const;

    // Units whose point lies farther than a tag's width outside what the painter can reach are left out of the
    // symbol, tag, name and mark layers: a zoomed-in map shows few of its units. Tracks and leaders, which may
    // cross the map from a unit outside it, are always drawn.
    void SetVisibleArea(const QPainter& g);
    bool IsNearView(const Unit::CUnit& unit) const;


private:
    enum class Station { Centre, Other, None };
    mutable std::optional<std::vector<UnitView>> views_;
    mutable std::optional<QHash<const Unit::CUnit*, Station>> members_;
    mutable std::vector<std::pair<PictureAccessor, const QImage*>> pictures_;
    std::optional<QRectF> visible_; // none: everything counts as visible
};

// Side names compared as Shell::SameText compares them, the spelling the program writes tried first: a repaint
// compares a thousand units' sides several times over.
bool SameSide(const QString& a, const QString& b);
// 0 to 3 for "Blue", "Red", "Neutral" and "Unknown" (the order of the sheets and colours by side), else -1.
int SideIndex(const QString& side);
// The side a record shows its unit as, one of the four: a record read with any other side ("Hostile", or none)
// shows it as "Unknown", the side its perception panel shows for it, so every record in force is drawn.
QString ShownAsSide(const Perception::CPerception& record);

// Tests 1 to 3 of the symbols and tracks: created at or before the clock; after its deletion only when shown as
// sunk; at the very instant of its deletion only during a turn replay.
bool ShownAtClock(const Unit::CUnit& unit, const PaintContext& context);

// Test 4 of the symbols: the side shown may see the unit's symbol (its own side, "All", a neutral reference
// point, or another side's unit other than a reference point through a record in force).
bool SideMaySeeSymbol(const UnitView& view);

// The side shown may see the unit's tag, track or leaders: not of another side, a neutral reference point, or
// another side's unit (reference points too) with a record in force.
bool SideMaySeeUnit(const UnitView& view);

// A unit drawn after its deletion because it is shown as sunk: its symbol and track are drawn at half strength.
bool IsSunkGhost(const UnitView& view);

} // namespace Game::SymbolGenerator
