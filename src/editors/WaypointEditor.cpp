/*
 * Edits a unit's route through a table whose rows run parallel to FutureWaypoints, index for
 * index. Typed cells, drags and deletions change the route, then Recalc renews courses, lengths
 * and arrivals and Edited marks the unit. Adding runs apart: PushAddWP appends a row for pending_,
 * which is not yet in the route, the map's hooks preview it with UpdateAddWaypoint, and
 * AddNewWaypoint stores it. While pending_ is set the list has one row more than the route and the
 * other row handlers do nothing. Close takes back the hooks and flags that the constructor set.
 */
#include "editors/WaypointEditor.h"

#include "canvas/CanvasEditors.h"
#include "editors/FieldLimits.h"
#include "editors/RelativePosition.h"
#include "model/Edits.h"
#include "model/RangeBearing.h"
#include "model/Status.h"
#include "movement/WayPointTiming.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/NumberFormat.h"
#include "shell/WindowMainLink.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace Editors {
namespace {

using Game::WayPoint::CWayPoint;
using Game::WayPoint::WayPointPtr;

const QString NoPlaceMessage =
    QStringLiteral("You must select the waypoint location on the map before editing the waypoint.");

// The largest whole number a cell's text is read back as: well inside a 64-bit integer, and exact as a double.
constexpr double LargestWhole = 9.0e15;

// A typed number as the whole-number columns take it: cut toward zero; none beyond what a cell holds.
std::optional<std::int64_t> WholeOf(std::optional<double> value)
{
    // The comparison is negated so that a NaN, which fails every comparison, is turned away along
    // with infinities and numbers that are too large.
    if (!value || !(std::fabs(*value) <= LargestWhole))
        return std::nullopt;
    return static_cast<std::int64_t>(std::trunc(*value));
}

std::optional<std::int64_t> WholeOf(const QString& text)
{
    return WholeOf(Shell::ReadNumber(text));
}

// "NAN", in any letter case, is the one text that stands for 0.
bool IsNotANumber(const QString& text)
{
    return text.trimmed().compare(QStringLiteral("NAN"), Qt::CaseInsensitive) == 0;
}

// What a numeric cell shows after a value went in: the text as typed while it reads as that value, else the value
// in the column's pattern (a speed below 0 taken as 0, a fraction cut from a whole number, "NAN" as 0).
QString ShownText(const QString& typed, double stored, const QString& pattern, bool whole)
{
    if (whole) {
        if (WholeOf(typed) == static_cast<std::int64_t>(stored))
            return typed;
    } else if (Shell::ReadNumber(typed) == stored) {
        // A speed typed as "-5" is stored as 0; the text reads as -5, so the cell gets the
        // pattern's text for 0 instead.
        return typed;
    }
    return Shell::FormatNumber(stored, pattern);
}

// A leg length in the preview: the plain text of the number, without grouping.
QString PlainNumber(double value)
{
    // Six significant digits are kept: 12345.67 shows as 12345.7 where the point is the decimal
    // sign. Recalc later replaces this text with the pattern's.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

double NotBelowZero(double value)
{
    // The order of the arguments matters: with 0.0 first, std::max also gives 0 for a NaN.
    return std::max(0.0, value);
}

std::int64_t NotBelowZero(std::int64_t value)
{
    return std::max<std::int64_t>(0, value);
}

// Where the leg to waypoint r of the unit's route starts: the unit itself for the first.
QPointF LegStart(const Game::Unit::CMovableUnit& unit, std::size_t r)
{
    // The index may equal the route's size. It then names the leg to the waypoint being placed,
    // which starts at the last stored waypoint, or at the unit for an empty route.
    return r == 0 ? unit.Location : unit.FutureWaypoints.at(r - 1)->Location;
}

// A leg's length in the unit's distance unit.
double ShownLength(const Game::Unit::CMovableUnit& unit, QPointF from, QPointF to)
{
    // CalcRange is used here in miles and PerMile as the number of chosen units in one mile, so a
    // leg of 2 miles shows as twice PerMile.
    return Game::CalcRange(from.x(), from.y(), to.x(), to.y()) * Game::PerMile(std::int64_t(unit.WaypointDistance));
}

// The arrival at a waypoint put after the route's last (after the unit, for an empty route).
std::optional<Shell::GameTime> ArrivalAfterRoute(const Game::Unit::CMovableUnit& unit, const CWayPoint& waypoint)
{
    const auto& route = unit.FutureWaypoints;
    return route.empty() ? Game::WayPoint::CalcArriveTime(unit, waypoint)
                         : Game::WayPoint::CalcArriveTime(*route.back(), waypoint);
}

// A click or commit that fails shows the one message; the waypoint keeps what was stored.
template <class R, class Body> R WithPlaceMessage(R failed, Body&& body)
{
    // The body's own result passes through unchanged; only an exception yields the failed value.
    // CellClick passes Selects for it, so a failed click does not open a cell for typing.
    try {
        return body();
    } catch (...) {
        Shell::WindowMain().ShowMessage(NoPlaceMessage);
    }
    return failed;
}

} // namespace

// The editor holds the unit weakly and does not keep a deleted one alive. The kind is copied at
// the start so that headings and flags still work once the unit is gone; a null unit counts as a
// surface unit.
WaypointEditor::WaypointEditor(const Game::Unit::MovableUnitPtr& unit, QObject* parent)
    : QAbstractTableModel(parent), unit_(unit), kind_(unit ? unit->GetKind() : Game::Unit::Kind::Surface)
{
    // The flag, the hooks and the connections are set before the list is filled, so Close has the
    // same things to undo however the filling ends.
    Game::Status::IsWaypointWindowOpen = true;
    InstallHooks();
    FollowChanges();
    Shell::Guarded("WindowWaypoints.ListboxWaypoints.Open", [&] {
        Shell::Check(unit != nullptr, "no movable unit to edit");
        Refill();
        // Opening marks the unit edited only if the recalculation found other timing than was
        // stored.
        if (Recalc(false))
            Edited();
    });
    emit Shell::Changes::Get().GameChanged();
}

WaypointEditor::~WaypointEditor()
{
    // The hooks capture this object, so they must be gone before it is. After an earlier Close
    // this call does nothing.
    Close();
}

Game::Unit::MovableUnitPtr WaypointEditor::MoveUnit() const
{
    return unit_.lock();
}

Game::Unit::CMovableUnit& WaypointEditor::EditedUnit() const
{
    // The lock lasts only for this statement, so the returned reference owns nothing. Use it
    // within one call, while the scenario still holds the unit, and do not store it.
    Game::Unit::CMovableUnit* unit = unit_.lock().get();
    Shell::Check(unit != nullptr, "the edited unit is gone");
    return *unit;
}

std::vector<WayPointPtr>& WaypointEditor::Route() const
{
    return EditedUnit().FutureWaypoints;
}

int WaypointEditor::RouteSize() const
{
    const auto unit = unit_.lock();
    return unit ? int(unit->FutureWaypoints.size()) : 0;
}

bool WaypointEditor::IsWaypointRow(int row) const
{
    // The row of a waypoint being placed is not a waypoint row: with three stored waypoints it has
    // index 3, which equals the route's size. The last test covers a list that is shorter than a
    // route changed elsewhere.
    return row >= 0 && row < RouteSize() && row < int(rows_.size());
}

const QString& WaypointEditor::Cell(int row, int column) const
{
    // A static empty text lets the function return a reference for a cell that does not exist. A
    // reference to a real cell is good only until rows_ changes.
    static const QString none;
    if (row < 0 || row >= int(rows_.size()) || column < 0 || column >= WaypointColumnCount)
        return none;
    return rows_[row].cells[column];
}

// --- the table -------------------------------------------------------------------------------------------------

int WaypointEditor::rowCount(const QModelIndex& parent) const
{
    // A table has no children, so a valid parent has to report no rows; columnCount does the same.
    return parent.isValid() ? 0 : int(rows_.size());
}

int WaypointEditor::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : WaypointColumnCount;
}

QVariant WaypointEditor::data(const QModelIndex& index, int role) const
{
    // Editing starts from the same text the cell displays, so both roles share one answer.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return Cell(index.row(), index.column());
}

QVariant WaypointEditor::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return WaypointHeading(section, kind_);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags WaypointEditor::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // While a waypoint is being placed no cell is editable, not even those of the stored
    // waypoints.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The arrival is never typed: a press on it selects the row, which is what lets the row be dragged by it.
    if (!pending_ && IsWaypointRow(index.row()) && index.column() != ArriveColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool WaypointEditor::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // True means the text was accepted, even if it changed nothing. CellAction emits dataChanged
    // itself, also after a refusal, so the cell returns to its stored text.
    return CellAction(index.row(), index.column(), value.toString());
}

void WaypointEditor::CellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    // For an empty route callers pass -1 as the last row, which this test turns into silence.
    if (firstRow <= lastRow)
        emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn), {Qt::DisplayRole});
}

// --- rows and the route ----------------------------------------------------------------------------------------

WaypointEditor::Row WaypointEditor::RowOf(const WayPointPtr& waypoint) const
{
    Shell::Check(waypoint != nullptr, "missing future waypoint");
    Row row;
    // Position, distance, course and arrival stay empty here because they depend on the
    // neighbouring legs; Recalc fills them in.
    row.waypoint = waypoint;
    row.cells[NameColumn] = waypoint->Name;
    row.cells[SpeedColumn] = Shell::FormatNumber(waypoint->Speed, SpeedPattern);
    if (ShowsAssigned(kind_))
        row.cells[AssignedColumn] = Shell::FormatNumber(double(waypoint->AssignedAltitudeDepth), AssignedPattern);
    row.cells[AscentColumn] = Shell::FormatNumber(double(waypoint->Ascent), RatePattern);
    row.cells[DescentColumn] = Shell::FormatNumber(double(waypoint->Descent), RatePattern);
    return row;
}

bool WaypointEditor::RowsShowRoute() const
{
    const auto unit = unit_.lock();
    if (!unit)
        return rows_.empty();
    // Only which waypoints stand in which order is compared, by pointer. A waypoint whose fields
    // changed in place still counts as shown.
    const auto& route = unit->FutureWaypoints;
    // Two stored waypoints plus one being placed need three rows.
    if (rows_.size() != route.size() + (pending_ ? 1 : 0))
        return false;
    for (std::size_t r = 0; r < route.size(); ++r)
        if (rows_[r].waypoint != route[r])
            return false;
    return true;
}

void WaypointEditor::Refill()
{
    std::vector<Row> rows;
    for (const WayPointPtr& waypoint : Route())
        rows.push_back(RowOf(waypoint));
    // The texts of the waypoint being placed exist only in its old row, so that row is copied over
    // before rows_ is replaced.
    if (pending_ && !rows_.empty() && rows_.back().waypoint == pending_)
        rows.push_back(rows_.back());
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    // Row numbers from before the reset may now mean other waypoints, so the selection is dropped.
    SetSelectedRow(-1);
}

bool WaypointEditor::FollowRoute()
{
    if (RowsShowRoute())
        return false;
    Refill();
    return true;
}

// The argument says whether the caller has already changed the route. The result says whether the
// unit has to be marked edited, which can be true for a change in timing alone; marking is left to
// the caller.
bool WaypointEditor::Recalc(bool routeChanged)
{
    // The loops below index rows_ by the route's positions, so the list must have a row for each
    // waypoint first.
    FollowRoute();
    Game::Unit::CMovableUnit& unit = EditedUnit();
    auto& route = unit.FutureWaypoints;
    // Taken before the recalculation, because it holds what Changed compares with and what Restore
    // puts back.
    const Game::WayPoint::RouteTiming before(unit);

    Game::WayPoint::RecalcWaypoints(unit);
    // The unit goes at the first row's speed as the list shows it.
    if (!route.empty())
        unit.Speed = NotBelowZero(Shell::ReadNumber(rows_.front().cells[SpeedColumn]).value_or(route.front()->Speed));

    // Compared only after the unit's speed is set above, so that speed can count as a change too.
    const bool retimed = before.Changed(unit);
    // The route stands as it was computed: nothing is written, the unit's own course and speed stay too.
    if (!routeChanged && !retimed)
        before.Restore(unit);
    // This runs after a Restore as well, so the cells show the values that are really stored. The
    // row of a waypoint being placed lies past the route and is not touched.
    for (std::size_t r = 0; r < route.size(); ++r) {
        const CWayPoint& waypoint = *route[r];
        auto& cells = rows_[r].cells;
        cells[XColumn] = Shell::FormatNumber(waypoint.Location.x(), PositionPattern);
        cells[YColumn] = Shell::FormatNumber(waypoint.Location.y(), PositionPattern);
        cells[DistanceColumn] =
            Shell::FormatNumber(ShownLength(unit, LegStart(unit, r), waypoint.Location), DistancePattern);
        cells[CourseColumn] = Shell::FormatNumber(waypoint.Course, CoursePattern);
        cells[ArriveColumn] = ArriveText(waypoint.PositionTime);
    }
    CellsChanged(0, int(route.size()) - 1, XColumn, ArriveColumn);
    return routeChanged || retimed;
}

void WaypointEditor::RecalcWaypoints()
{
    // The map reaches this through its hook. Recalc's result is dropped, so nothing is marked
    // edited here.
    Shell::Guarded("WindowWaypoints.RecalcWaypoints", [this] { Recalc(true); });
}

void WaypointEditor::WriteDistances()
{
    const Game::Unit::CMovableUnit& unit = EditedUnit();
    // The smaller count leaves out the row of a waypoint being placed and stays in bounds if the
    // route has grown elsewhere.
    const std::size_t rows = std::min(unit.FutureWaypoints.size(), rows_.size());
    for (std::size_t r = 0; r < rows; ++r)
        rows_[r].cells[DistanceColumn] = Shell::FormatNumber(
            ShownLength(unit, LegStart(unit, r), unit.FutureWaypoints[r]->Location), DistancePattern);
    CellsChanged(0, int(rows) - 1, DistanceColumn, DistanceColumn);
}

// --- the list's handlers ---------------------------------------------------------------------------------------

WaypointEditor::Click WaypointEditor::CellClick(int row, int column)
{
    return WithPlaceMessage(Click::Selects, [&] {
        if (pending_ || closed_ || !IsWaypointRow(row))
            return Click::Ignored;
        Game::Status::SelectedWaypoint = Route().at(std::size_t(row));
        SetSelectedRow(row);
        emit Shell::Changes::Get().SelectionChanged();
        // The arrival is computed, so a click there selects the row but opens no editor.
        return column == ArriveColumn ? Click::Selects : Click::Edits;
    });
}

void WaypointEditor::PressAt(int row)
{
    Shell::Guarded("WindowWaypoints.ListboxWaypoints.MouseDown", [&] {
        // A press on a waypoint's row is left to CellClick; only one outside the rows clears the
        // selection.
        if (pending_ || closed_ || IsWaypointRow(row))
            return;
        Game::Status::SelectedWaypoint.reset();
        SetSelectedRow(-1);
        emit Shell::Changes::Get().SelectionChanged();
    });
}

bool WaypointEditor::CellAction(int row, int column, const QString& text)
{
    return WithPlaceMessage(false, [&] {
        // The arrival is the last column, so this range admits just the columns that can be typed.
        if (pending_ || closed_ || !IsWaypointRow(row) || column < NameColumn || column >= ArriveColumn)
            return false;
        bool changed = false;
        if (column == NameColumn) {
            CWayPoint& waypoint = *Route().at(std::size_t(row));
            // A name affects no timing, so it is stored without a recalculation; an empty one is
            // accepted.
            changed = waypoint.Name != text;
            waypoint.Name = text;
            rows_[row].cells[NameColumn] = text;
        } else {
            // A text that is no number leaves the value empty. RefusalOf has to turn that down,
            // because the commit below dereferences it.
            const std::optional<double> value = IsNotANumber(text) ? 0.0 : Shell::ReadNumber(text);
            // The check comes before any write, so a refused value leaves waypoint and route as
            // they were.
            if (const QString refusal = RefusalOf(row, column, value); !refusal.isEmpty()) {
                CellsChanged(row, row, column, column); // the cell shows what it showed
                emit Refused(row, column, refusal);
                return false;
            }
            // The test after the commit relies on the column order: X, Y, distance, course and
            // speed come before the vertical columns, which need no recalculation. Recalc may also
            // report a change where the commit saw none.
            changed = CommitNumber(row, column, *value, text);
            // What moves a waypoint or changes its timing moves the rest of the route with it.
            if (column <= SpeedColumn)
                changed = Recalc(changed);
        }
        CellsChanged(row, row, column, column);
        if (changed)
            Edited();
        return true;
    });
}

// Decides without changing anything; an empty result means the value may be committed. Distance
// and course are judged by the place they would move the waypoint to, not by their own size.
QString WaypointEditor::RefusalOf(int row, int column, std::optional<double> value) const
{
    Typed typed;
    switch (column) {
    case XColumn:
    case YColumn: typed = CheckWithin(value, Measure::Position); break;
    case DistanceColumn:
    case CourseColumn:
        if (!value)
            typed.refusal = QStringLiteral("Type a number.");
        else if (!IsWithinPositionLimits(PlaceTyped(row, column, *value)))
            typed.refusal = BeyondPositionLimits();
        break;
    // A speed below 0 is taken as 0.
    case SpeedColumn:
        typed = CheckWithin(value ? std::optional<double>(NotBelowZero(*value)) : value, Measure::Speed);
        break;
    default: typed = CheckWithin(value, VerticalMeasure(kind_), true); break;
    }
    if (typed.refusal.isEmpty())
        return {};
    // An unreadable course gives "Course (deg): Type a number."
    return QStringLiteral("%1: %2").arg(WaypointFieldName(column, kind_), typed.refusal);
}

// Both the check and the commit use this function, so the place that was checked is the place that
// gets stored.
QPointF WaypointEditor::PlaceTyped(int row, int column, double value) const
{
    const Game::Unit::CMovableUnit& unit = EditedUnit();
    const CWayPoint& waypoint = *unit.FutureWaypoints.at(std::size_t(row));
    const QPointF from = LegStart(unit, std::size_t(row));
    const double perMile = Game::PerMile(std::int64_t(unit.WaypointDistance));
    // A typed distance is turned into miles and laid off along the waypoint's present course from
    // the start of its leg.
    if (column == DistanceColumn)
        return Game::WayPoint::CalcLocationOfWaypoint(from, value / perMile, waypoint.Course);
    // The leg keeps the length its row shows and swings round its start.
    const std::optional<double> shown = Shell::ReadNumber(rows_[row].cells[DistanceColumn]);
    // The real range is used only when the distance cell cannot be read.
    const double miles = shown ? *shown / perMile
                               : Game::CalcRange(from.x(), from.y(), waypoint.Location.x(), waypoint.Location.y());
    return Game::WayPoint::CalcLocationOfWaypoint(from, miles, value);
}

// Writes a value that RefusalOf has already accepted and tells whether it differed from the stored
// one.
bool WaypointEditor::CommitNumber(int row, int column, double value, const QString& typed)
{
    Game::Unit::CMovableUnit& unit = EditedUnit();
    const auto& route = unit.FutureWaypoints;
    CWayPoint& waypoint = *route.at(std::size_t(row));
    QString& cell = rows_[row].cells[column];
    const auto moveTo = [&](QPointF at) {
        // QPointF compares with a small tolerance, so rounding noise in a recomputed place does
        // not count as a move.
        const bool moved = waypoint.Location != at;
        waypoint.Location = at;
        return moved;
    };
    const auto setWhole = [&](std::int64_t& field, std::int64_t whole, const QString& pattern) {
        const bool differs = field != whole;
        field = whole;
        // The vertical columns get no Recalc after them, so the cell's text has to be written
        // here.
        cell = ShownText(typed, double(whole), pattern, true);
        return differs;
    };
    switch (column) {
    // Typed positions are cut to whole numbers: 12.9 becomes 12 and -3.5 becomes -3. The cell is
    // not written here, since Recalc rewrites X and Y.
    case XColumn: return moveTo(QPointF(std::trunc(value), waypoint.Location.y()));
    case YColumn: return moveTo(QPointF(waypoint.Location.x(), std::trunc(value)));
    case DistanceColumn: return moveTo(PlaceTyped(row, column, value));
    case CourseColumn: {
        const QPointF place = PlaceTyped(row, column, value);
        const bool turned = waypoint.Course != value;
        waypoint.Course = value;
        // moveTo must stand first: with the operands swapped, a changed course would end the
        // expression early and the waypoint would not move.
        return moveTo(place) || turned;
    }
    case SpeedColumn: {
        const double speed = NotBelowZero(value);
        const bool differs = waypoint.Speed != speed;
        waypoint.Speed = speed;
        cell = ShownText(typed, speed, SpeedPattern, false);
        return differs;
    }
    // WholeOf gives nothing beyond LargestWhole, so this dereference relies on the limits checked
    // in RefusalOf.
    case AssignedColumn: return setWhole(waypoint.AssignedAltitudeDepth, *WholeOf(value), AssignedPattern);
    // A rate below 0 would never reach the assigned altitude or depth.
    case AscentColumn: return setWhole(waypoint.Ascent, NotBelowZero(*WholeOf(value)), RatePattern);
    case DescentColumn: return setWhole(waypoint.Descent, NotBelowZero(*WholeOf(value)), RatePattern);
    default: return false;
    }
}

void WaypointEditor::DragReorderRows(int from, int newPosition)
{
    Shell::Guarded("WindowWaypoints.ListboxWaypoints.DragReorderRows", [&] {
        // Both ends must be stored waypoints. With no waypoint being placed, the route and the
        // rows can be rotated alike.
        if (pending_ || closed_ || !IsWaypointRow(from) || !IsWaypointRow(newPosition))
            return;
        if (from != newPosition) {
            auto& route = Route();
            // Qt wants the row before which the moved one will stand, counted before the move:
            // from 1 to 3 passes 4, from 3 to 1 passes 1. Equal positions, which Qt would reject,
            // are excluded above.
            beginMoveRows({}, from, from, {}, newPosition > from ? newPosition + 1 : newPosition);
            // One rotation each, so the waypoint is never lost nor held twice.
            const auto rotate = [&](auto& items) {
                // With A B C D, moving 1 to 3 gives A C D B, and moving 3 to 1 gives A D B C.
                if (from < newPosition)
                    std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + newPosition + 1);
                else
                    std::rotate(items.begin() + newPosition, items.begin() + from, items.begin() + from + 1);
            };
            rotate(route);
            rotate(rows_);
            endMoveRows();
            // The rows are written again as the list is filled, so every row of the kind reads alike.
            for (std::size_t r = 0; r < route.size(); ++r)
                rows_[r] = RowOf(route[r]);
            CellsChanged(0, int(route.size()) - 1, NameColumn, ArriveColumn);
            // The rewritten rows have empty position, course and arrival cells until this fills
            // them, and each leg may have a new start.
            Recalc(true);
            Edited();
        }
        // A row dropped where it was picked up is still selected, but nothing is marked edited.
        SetSelectedRow(newPosition);
    });
}

void WaypointEditor::DeleteWaypoint(int row)
{
    Shell::Guarded("WindowWaypoints.PushDeleteWP.Action", [&] {
        if (pending_ || closed_ || !IsWaypointRow(row))
            return;
        auto& route = Route();
        // The shared selection is cleared first so that it does not go on holding the deleted
        // waypoint.
        Game::Status::SelectedWaypoint.reset();
        Buttons buttons = buttons_;
        buttons.Import = true;
        SetButtons(buttons);
        // Both erasures stand between the begin and end calls, so a view told of the removal finds
        // route and rows in step.
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        route.erase(route.begin() + row);
        endRemoveRows();
        SetSelectedRow(-1);
        // The waypoint after the deleted one now starts its leg from the one before it, so course,
        // length and arrivals change down the route.
        Recalc(true);
        Edited();
        emit Shell::Changes::Get().SelectionChanged();
    });
}

void WaypointEditor::DeleteAllWaypoints()
{
    Shell::Guarded("WindowWaypoints.DeleteAllWaypoints", [&] {
        // Clearing an empty route marks nothing as edited.
        if (!closed_ && ClearRoute())
            Edited();
    });
}

bool WaypointEditor::ClearRoute()
{
    auto& route = Route();
    // Read before the clearing, since this is the result the caller uses to decide on marking.
    const bool hadRoute = !route.empty();
    if (!rows_.empty()) {
        Game::Status::SelectedWaypoint.reset();
        // The waypoint being placed goes first, while its row is still there to be found and
        // removed; this also ends the adding mode.
        DropPending();
        beginResetModel();
        rows_.clear();
        route.clear();
        endResetModel();
        SetSelectedRow(-1);
        emit Shell::Changes::Get().SelectionChanged();
    }
    Buttons buttons = buttons_;
    // The two delete buttons keep the state they had.
    buttons.AddWaypoint = buttons.Import = true;
    SetButtons(buttons);
    return hadRoute;
}

// --- adding on the map -----------------------------------------------------------------------------------------

void WaypointEditor::PushAddWP()
{
    Shell::Guarded("WindowWaypoints.PushAddWP.Action", [&] {
        if (pending_ || closed_)
            return;
        // The last row's texts are read below at the route's last index, so the rows must match
        // the route first.
        FollowRoute();
        Game::Unit::CMovableUnit& unit = EditedUnit();
        const auto& route = unit.FutureWaypoints;
        auto waypoint = std::make_shared<CWayPoint>();
        Row row;
        row.waypoint = waypoint;
        // The new leg inherits from the route's last row, or from the unit when there is none. The row is
        // made whole before the mode begins, so the mode never stands without its row.
        const Row* last = route.empty() ? nullptr : &rows_.at(route.size() - 1);
        const CWayPoint* lastPoint = last ? route.back().get() : nullptr;
        const std::optional<Game::Unit::VerticalFields> vertical = unit.Vertical();
        auto& cells = row.cells;
        // The speed is taken from the last row as shown, so the new leg repeats what the user
        // sees; the stored speed serves only if that text cannot be read.
        waypoint->Speed = NotBelowZero(last ? Shell::ReadNumber(last->cells[SpeedColumn]).value_or(lastPoint->Speed)
                                            : unit.Speed);
        cells[SpeedColumn] = last ? ShownText(last->cells[SpeedColumn], waypoint->Speed, SpeedPattern, false)
                                  : Shell::FormatNumber(waypoint->Speed, SpeedPattern);
        if (vertical && ShowsAssigned(kind_))
            waypoint->AssignedAltitudeDepth =
                last ? WholeOf(last->cells[AssignedColumn]).value_or(lastPoint->AssignedAltitudeDepth)
                     : *vertical->Assigned;
        const auto inherit = [&](int column, std::int64_t lastValue, const std::int64_t* unitRate) {
            if (last)
                return NotBelowZero(WholeOf(last->cells[column]).value_or(lastValue));
            // A unit without vertical fields gives its first waypoint rates of 0.
            return vertical && unitRate ? NotBelowZero(*unitRate) : std::int64_t(0);
        };
        waypoint->Ascent = inherit(AscentColumn, last ? lastPoint->Ascent : 0, vertical ? vertical->RateUp : nullptr);
        waypoint->Descent =
            inherit(DescentColumn, last ? lastPoint->Descent : 0, vertical ? vertical->RateDown : nullptr);
        const auto shown = [&](int column, std::int64_t value, const QString& pattern) {
            // Text inherited from the last row is kept as it stands while it reads as the
            // inherited value.
            return last ? ShownText(last->cells[column], double(value), pattern, true)
                        : Shell::FormatNumber(double(value), pattern);
        };
        cells[AssignedColumn] = ShowsAssigned(kind_) ? shown(AssignedColumn, waypoint->AssignedAltitudeDepth,
                                                             AssignedPattern)
                                                     : QStringLiteral("0");
        cells[AscentColumn] = shown(AscentColumn, waypoint->Ascent, RatePattern);
        cells[DescentColumn] = shown(DescentColumn, waypoint->Descent, RatePattern);

        // Set before the row is inserted, so a view that asks for flags during the insertion
        // already finds the cells closed to typing.
        pending_ = waypoint;
        Game::Status::IsAddingWaypoint = true;
        // The selection and pending_ share one object, so a location set through the selection is
        // what UpdateAddWaypoint reads.
        Game::Status::SelectedWaypoint = waypoint;
        // The four buttons go off together. LeaveAddMode puts back three of them; Import comes
        // back when a waypoint is deleted or the route is cleared.
        SetButtons({false, false, false, false});
        const int at = int(rows_.size());
        beginInsertRows({}, at, at);
        rows_.push_back(std::move(row));
        endInsertRows();
        emit AddingChanged(true);
        emit Shell::Changes::Get().SelectionChanged();
    });
}

void WaypointEditor::UpdateAddWaypoint()
{
    Shell::Guarded("WindowWaypoints.UpdateAddWaypoint", [&] {
        if (!pending_ || closed_ || rows_.empty())
            return;
        const Game::Unit::CMovableUnit& unit = EditedUnit();
        const auto& route = unit.FutureWaypoints;
        CWayPoint& waypoint = *pending_;
        const int r = int(rows_.size()) - 1;
        auto& cells = rows_[r].cells;
        // The new waypoint is not in the route yet, so its leg starts at the last stored waypoint.
        const QPointF from = LegStart(unit, route.size());
        const QPointF at = waypoint.Location;
        cells[XColumn] = Shell::FormatNumber(at.x(), PositionPattern);
        cells[YColumn] = Shell::FormatNumber(at.y(), PositionPattern);
        cells[DistanceColumn] = PlainNumber(ShownLength(unit, from, at));
        // The course goes into the cell only; AddNewWaypoint reads it back from there into the
        // waypoint.
        cells[CourseColumn] = Shell::FormatNumber(Game::CalcBearing(from, at), CoursePattern);
        waypoint.PositionTime = ArrivalAfterRoute(unit, waypoint);
        cells[ArriveColumn] = ArriveText(waypoint.PositionTime);
        CellsChanged(r, r, XColumn, ArriveColumn);
    });
}

void WaypointEditor::AddNewWaypoint()
{
    Shell::Guarded("WindowWaypoints.AddNewWaypoint", [&] {
        if (!pending_ || closed_)
            return;
        // Copied because LeaveAddMode empties pending_.
        const WayPointPtr waypoint = pending_;
        // The mode ends before the checks below, so a failure there does not leave the buttons
        // off.
        LeaveAddMode();
        Game::Unit::CMovableUnit& unit = EditedUnit();
        auto& route = unit.FutureWaypoints;
        Shell::Check(!rows_.empty() && rows_.back().waypoint == waypoint, "no row for the waypoint being placed");
        const int r = int(rows_.size()) - 1;
        auto& cells = rows_[r].cells;
        // What the row shows is what is stored: the bearing to the three decimals shown, the speed as shown.
        waypoint->Name = cells[NameColumn];
        // A bearing of 45.12345 is shown and stored as 45.123; a cell that cannot be read gives 0.
        waypoint->Course = Shell::ReadNumber(cells[CourseColumn]).value_or(0);
        waypoint->Speed = NotBelowZero(Shell::ReadNumber(cells[SpeedColumn]).value_or(waypoint->Speed));
        if (ShowsAssigned(kind_))
            waypoint->AssignedAltitudeDepth = WholeOf(cells[AssignedColumn]).value_or(waypoint->AssignedAltitudeDepth);
        // Computed before the waypoint joins the route: afterwards the route's last waypoint would
        // be this one, and its arrival would be reckoned from itself.
        waypoint->PositionTime = ArrivalAfterRoute(unit, *waypoint);
        cells[ArriveColumn] = ArriveText(waypoint->PositionTime);
        route.push_back(waypoint);
        if (Game::Status::SelectedWaypoint == waypoint)
            Game::Status::SelectedWaypoint.reset();
        // Unlike the list's own handlers, this neither recalculates the route nor marks the unit
        // edited.
        CellsChanged(r, r, NameColumn, ArriveColumn);
        emit Shell::Changes::Get().SelectionChanged();
    });
}

void WaypointEditor::LeaveAddMode()
{
    // Remembered so that AddingChanged is sent only when a waypoint was really being placed; the
    // flag and the buttons are set in either case.
    const bool was = pending_ != nullptr;
    pending_.reset();
    Game::Status::IsAddingWaypoint = false;
    Buttons buttons = buttons_;
    buttons.AddWaypoint = buttons.DeleteWaypoint = buttons.DeleteAll = true;
    SetButtons(buttons);
    if (was)
        emit AddingChanged(false);
}

void WaypointEditor::DropPending()
{
    if (!pending_)
        return;
    // The row and the selection are compared with pending_ here, so LeaveAddMode, which clears it,
    // has to come after them.
    if (!rows_.empty() && rows_.back().waypoint == pending_) {
        const int r = int(rows_.size()) - 1;
        beginRemoveRows({}, r, r);
        rows_.pop_back();
        endRemoveRows();
    }
    if (Game::Status::SelectedWaypoint == pending_)
        Game::Status::SelectedWaypoint.reset();
    LeaveAddMode();
    emit Shell::Changes::Get().SelectionChanged();
}

// --- the rest of the window's controls -------------------------------------------------------------------------

void WaypointEditor::ChooseDistance(Game::Unit::CMovableUnit::WaypointDistances distance)
{
    using D = Game::Unit::CMovableUnit::WaypointDistances;
    const char* where = distance == D::Yards    ? "WindowWaypoints.RadioYards.Action"
                        : distance == D::Metres ? "WindowWaypoints.RadioMeters.Action"
                                                : "WindowWaypoints.RadioNmi.Action";
    Shell::Guarded(where, [&] {
        Game::Unit::CMovableUnit& unit = EditedUnit();
        const bool differs = unit.WaypointDistance != distance;
        unit.WaypointDistance = distance;
        // The lengths are written anew even for the same unit. Waypoints stay where they are; only
        // their distance texts change.
        WriteDistances();
        if (differs)
            Edited();
    });
}

void WaypointEditor::ReplaceRoute(std::vector<WayPointPtr> route)
{
    if (closed_)
        return;
    // Ends any adding and clears the selection before the old route goes. There is no guard here,
    // so a failure reaches the caller.
    ClearRoute();
    // Null entries are dropped because RowOf refuses them.
    std::erase(route, nullptr);
    Route() = std::move(route);
    Refill();
    Recalc(true);
    Edited();
}

void WaypointEditor::HighlightSelectedWaypoint(int row)
{
    // A row that is no stored waypoint clears the highlight. The shared SelectedWaypoint is left
    // alone.
    Shell::Guarded("WindowWaypoints.HighlightSelectedWaypoint", [&] { SetSelectedRow(IsWaypointRow(row) ? row : -1); });
}

void WaypointEditor::PushOK()
{
    Shell::Guarded("WindowWaypoints.PushOK.Action", [&] {
        // Typed cells were stored as they were accepted, so there is nothing left to save; only an
        // unfinished waypoint is discarded.
        DropPending();
        Game::Status::IsAddingWaypoint = false;
        Game::Status::SelectedWaypoint.reset();
        Game::Status::SelectedUnit.reset();
        emit Shell::Changes::Get().SelectionChanged();
    });
}

void WaypointEditor::Close()
{
    if (closed_)
        return;
    Shell::Guarded("WindowWaypoints.Close", [&] {
        DropPending();
        // A waypoint picked on the route is no longer picked once the route is not being edited.
        const auto unit = unit_.lock();
        // Only a waypoint of this unit's route is deselected; one picked elsewhere stays selected.
        if (Game::Status::SelectedWaypoint && unit &&
            std::ranges::find(unit->FutureWaypoints, Game::Status::SelectedWaypoint) != unit->FutureWaypoints.end()) {
            Game::Status::SelectedWaypoint.reset();
            emit Shell::Changes::Get().SelectionChanged();
        }
    });
    // From here the handlers that test closed_ do nothing, and a second Close returns at once.
    closed_ = true;
    // Cut off before GameChanged goes out, so the closed editor no longer reacts to announcements.
    disconnect(&Shell::Changes::Get(), nullptr, this, nullptr);
    RemoveHooks();
    Game::Status::IsWaypointWindowOpen = false;
    emit Shell::Changes::Get().GameChanged();
}

// --- plumbing --------------------------------------------------------------------------------------------------

void WaypointEditor::SetButtons(const Buttons& buttons)
{
    // Equal states send no signal, so callers may set the buttons freely.
    if (buttons == buttons_)
        return;
    buttons_ = buttons;
    emit ButtonsChanged();
}

void WaypointEditor::SetSelectedRow(int row)
{
    if (row == selectedRow_)
        return;
    selectedRow_ = row;
    emit SelectedRowChanged(row);
}

void WaypointEditor::Edited()
{
    // Does nothing once the unit is gone.
    if (const auto unit = unit_.lock())
        Game::MarkEdited(unit);
}

void WaypointEditor::InstallHooks()
{
    // The hooks are one shared set, so only one waypoint editor should be open at a time: a second
    // would take them over, and closing either clears them.
    Game::Display::CanvasEditorHooks& hooks = Game::Display::CanvasEditors();
    hooks.AddNewWaypoint = [this] { AddNewWaypoint(); };
    hooks.UpdateAddWaypoint = [this] { UpdateAddWaypoint(); };
    hooks.RecalcWaypoints = [this] { RecalcWaypoints(); };
    hooks.HighlightWaypointRow = [this](int row) { HighlightSelectedWaypoint(row); };
}

void WaypointEditor::RemoveHooks()
{
    Game::Display::CanvasEditorHooks& hooks = Game::Display::CanvasEditors();
    hooks.AddNewWaypoint = nullptr;
    hooks.UpdateAddWaypoint = nullptr;
    hooks.RecalcWaypoints = nullptr;
    hooks.HighlightWaypointRow = nullptr;
}

void WaypointEditor::FollowChanges()
{
    using Shell::Changes;
    const auto isMine = [this](const Shell::ChangedUnit& changed) {
        const auto unit = unit_.lock();
        // Once the weak pointer has expired there is nothing left to compare, so a deletion is
        // then taken as this unit's.
        return !unit || changed == unit;
    };
    connect(&Changes::Get(), &Changes::UnitDeleted, this, [this, isMine](const Shell::ChangedUnit& unit) {
        if (isMine(unit))
            UnitGone();
    });
    connect(&Changes::Get(), &Changes::ScenarioReset, this, [this] { UnitGone(); });
    connect(&Changes::Get(), &Changes::ScenarioLoaded, this, [this] { UnitGone(); });
    // Whatever else changed the route, the rows show it again.
    connect(&Changes::Get(), &Changes::UnitChanged, this, [this](const Shell::ChangedUnit& unit) {
        // Catches a unit that went without its deletion being noticed here.
        if (unit_.expired()) {
            UnitGone();
            return;
        }
        // A change announced without a unit is taken to concern this one too. If the rows already
        // show the route, FollowRoute returns false and nothing is recalculated.
        if (!unit || unit == unit_.lock())
            Shell::Guarded("WindowWaypoints.UpdateListbox", [this] {
                if (FollowRoute())
                    Recalc(true);
            });
    });
}

void WaypointEditor::UnitGone()
{
    if (closed_)
        return;
    // Closing first means that whoever hears Gone finds the hooks and the open flag already
    // released; a second notice ends at the test above.
    Close();
    emit Gone();
}

} // namespace Editors
