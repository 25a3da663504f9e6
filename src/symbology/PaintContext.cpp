// The per-repaint view of the units: settings read once, records and memberships looked up once per unit.
#include "symbology/PaintContext.h"

#include "formations/Formation.h"
#include "model/Game.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "shell/SameText.h"
#include "symbology/UnitColor.h"
#include "view/DisplaySettings.h"
#include "view/FormationSwitch.h"
#include "view/ScreenTransform.h"

namespace Game::SymbolGenerator {

// The comma expression checks the pointer before it is dereferenced. Members are initialised in
// the order the class declares them, so `unit` must stay first and `kind` ahead of
// `neutralReference`, which read them. The lifetime is half open: a unit created at 10:00 and
// deleted at 11:00 is active at 10:00 but not at 11:00.
UnitView::UnitView(const Unit::UnitPtr& pointer, const PaintContext& context)
    : unit((Shell::Check(pointer != nullptr, "missing unit"), *pointer)), kind(unit.GetKind()),
      otherSide(!context.showAll && !SameSide(context.showSide, unit.Side)),
      neutralReference(kind == Unit::Kind::ReferencePoint && SideIndex(unit.Side) == 2),
      active(unit.PositionTimeCreated <= context.clock && context.clock < unit.PositionTimeDeleted),
      movable(dynamic_cast<Unit::CMovableUnit*>(&unit)), context_(context)
{
}

const Perception::CPerception* UnitView::Record() const
{
    // The optional tells whether the lookup was made, the pointer inside it what was found. A null
    // result is kept too, so a unit without a record is not looked up again.
    if (!record_)
        record_ = unit.GetCurrentPerception(context_.showSide, false);
    return record_->get();
}

const QColor& UnitView::Color() const
{
    if (!color_)
        color_ = GetUnitColor(*this);
    return *color_;
}

const Perception::CPerception& UnitView::RequiredRecord() const
{
    const Perception::CPerception* record = Record();
    Shell::Check(record != nullptr, "no perception record in force");
    return *record;
}

PaintContext PaintContext::Current()
{
    // The two side flags are worked out from the names copied just before them, so those copies
    // must come first.
    PaintContext context;
    context.metrics = SymbolMetrics::Current();
    context.showSide = Display::ShowSide;
    context.showAll = Shell::SameText(context.showSide, QStringLiteral("All"));
    context.playerSide = Status::PlayerSide;
    context.referee = Shell::SameText(context.playerSide, QStringLiteral("Referee"));
    context.friendSymbols = Display::UseFriendSymbols;
    context.clock = Status::CurrentPositionTime;
    context.replay = Status::IsReplayMode;
    context.symbolSet = Game::CurrentSymbolSet;
    context.showFormations = Display::ShowFormations;
    return context;
}

const std::vector<UnitView>& PaintContext::Views() const
{
    if (!views_) {
        // Built aside and stored only when complete: if a missing unit throws halfway, `views_`
        // stays empty and the next call starts afresh.
        std::vector<UnitView> views;
        views.reserve(Game::UnitArray.size());
        for (const Unit::UnitPtr& unit : Game::UnitArray)
            views.emplace_back(unit, *this);
        views_ = std::move(views);
    }
    return *views_;
}

void PaintContext::ForEachMemberInForce(const MemberVisit& visit) const
{
    Formations::ForEachMemberInForce(clock, [&](const Formations::FormationPtr& formation,
                                                const Formations::MemberPtr& member) {
        // The locked pointer keeps the unit alive while `visit` runs; a membership whose unit is
        // gone is skipped.
        if (const Unit::UnitPtr unit = member->Unit.lock())
            visit(*formation, *member, unit);
        return true;
    });
}

bool PaintContext::PassesMemberTest(const Unit::CUnit& unit) const
{
    // Tested before the walk, so a unit the switch does not act on passes without its formations
    // being read.
    if (!Display::FormationSwitchActsOn(unit.Side, playerSide))
        return true;
    if (!members_) {
        // One walk of the formations per repaint: the first membership found for a unit decides.
        QHash<const Unit::CUnit*, Station> members;
        ForEachMemberInForce([&](const Formations::cFormation&, const Formations::cFormationMember& member,
                                 const Unit::UnitPtr& memberUnit) {
            // QHash::insert would replace the station already stored, and the last membership
            // would decide instead of the first.
            if (members.contains(memberUnit.get()))
                return;
            // A membership without positions is only noted here; the failure is raised below, when
            // that very unit is asked about.
            Station station = Station::None;
            if (!member.Positions.empty())
                station = Formations::HoldsCentreStation(member, clock) ? Station::Centre : Station::Other;
            members.insert(memberUnit.get(), station);
        });
        members_ = std::move(members);
    }
    const auto found = members_->constFind(&unit);
    if (found == members_->constEnd())
        return true;
    Shell::Check(*found != Station::None, "formation member without a station");
    return *found == Station::Centre;
}

void PaintContext::SetVisibleArea(const QPainter& g)
{
    // Cleared first, so each early return leaves every unit counted as near the view.
    visible_.reset();
    const QPaintDevice* device = g.device();
    if (!device || !g.worldTransform().isIdentity())
        return;
    // At scale 1, an unclipped 800 by 600 device gives an area from (-300, -300) to (1100, 900).
    const double margin = 300 * metrics.scale;
    QRectF area(0, 0, device->width(), device->height());
    if (g.hasClipping())
        area &= g.clipBoundingRect();
    visible_ = area.adjusted(-margin, -margin, margin, margin);
}

bool PaintContext::IsNearView(const Unit::CUnit& unit) const
{
    return !visible_ || visible_->contains(Display::CalcScreenPoint(unit.Location));
}

const QImage* PaintContext::Picture(PictureAccessor accessor) const
{
    // Keyed by the function's address; a null picture is remembered as well.
    for (const auto& [known, picture] : pictures_)
        if (known == accessor)
            return picture;
    pictures_.emplace_back(accessor, accessor());
    return pictures_.back().second;
}

bool SameSide(const QString& a, const QString& b)
{
    return a == b || Shell::SameText(a, b);
}

QString ShownAsSide(const Perception::CPerception& record)
{
    if (SideIndex(record.ShowAsSide) >= 0)
        return record.ShowAsSide;
    return QStringLiteral("Unknown");
}

int SideIndex(const QString& side)
{
    static const QString names[] = {QStringLiteral("Blue"), QStringLiteral("Red"), QStringLiteral("Neutral"),
                                    QStringLiteral("Unknown")};
    // A full exact pass comes before the slower comparison. The position found is the result, and
    // UnitView relies on "Neutral" being 2.
    for (int i = 0; i < 4; ++i)
        if (side == names[i])
            return i;
    for (int i = 0; i < 4; ++i)
        if (Shell::SameText(side, names[i]))
            return i;
    return -1;
}

bool ShownAtClock(const Unit::CUnit& unit, const PaintContext& context)
{
    if (context.clock < unit.PositionTimeCreated)
        return false;
    if (unit.PositionTimeDeleted < context.clock)
        return unit.ShowSunk;
    if (unit.PositionTimeDeleted == context.clock)
        return context.replay;
    return true;
}

bool SideMaySeeSymbol(const UnitView& view)
{
    if (!view.otherSide)
        return true;
    // Decided without the record: Blue never sees the symbol of a Red reference point, though
    // SideMaySeeUnit admits it once a record is in force.
    if (view.kind == Unit::Kind::ReferencePoint)
        return view.neutralReference;
    return view.Record() != nullptr;
}

bool SideMaySeeUnit(const UnitView& view)
{
    return !view.otherSide || view.neutralReference || view.Record() != nullptr;
}

bool IsSunkGhost(const UnitView& view)
{
    // Also true before the unit's creation, so ShownAtClock must still decide whether it is drawn
    // at all.
    return !view.active && view.unit.ShowSunk;
}

} // namespace Game::SymbolGenerator
