// The waypoint editor's rows and rules. It lists the future waypoints of one movable unit, row r being waypoint r of
// the route, with one more row while a new waypoint waits for its place on the map; every edit goes into the waypoint
// records at once and is announced through Game::MarkEdited. A typed number the files could not hold, or that would put
// a waypoint beyond the position limits, is refused and said why. The window shows this table and wires its controls
// here; the map canvas reaches it through its editor hooks, which it installs while it is open. It names its unit
// without owning it: when the unit is deleted, or the scenario reset or replaced, it drops the waypoint being placed,
// closes and says Gone.
#pragma once

#include "editors/WaypointColumns.h"
#include "model/Unit.h"

#include <QAbstractTableModel>
#include <array>
#include <memory>
#include <vector>

namespace Editors {

class WaypointEditor : public QAbstractTableModel {
    Q_OBJECT
public:
    // Which of the window's buttons can be pressed.
    struct Buttons {
        bool AddWaypoint = true, DeleteWaypoint = true, DeleteAll = true, Import = true;
        bool operator==(const Buttons&) const = default;
    };

    // Opens on the unit (not null): sets and announces the open flag, installs the canvas hooks, fills the rows
    // and re-times the route from the movement clock: an edit only when that changed a stored time or course.
    explicit WaypointEditor(const Game::Unit::MovableUnitPtr& unit, QObject* parent = nullptr);
    ~WaypointEditor() override;

    // The edited unit; null once it is gone.
    Game::Unit::MovableUnitPtr MoveUnit() const;
    Game::Unit::Kind UnitKind() const { return kind_; }
    const Buttons& ButtonStates() const { return buttons_; }
    bool IsAdding() const { return pending_ != nullptr; }
    bool IsClosed() const { return closed_; }
    // How many rows show waypoints of the route (all but the pending one).
    int WaypointRows() const { return RouteSize(); }
    // The row the list shows selected, -1 for none.
    int SelectedRow() const { return selectedRow_; }
    const QString& Cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The commit of an edited cell (CellAction).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // What a click on a cell does.
    enum class Click { Ignored, Selects, Edits };
    Click CellClick(int row, int column);
    // A press in the list on the row (-1 below the rows): outside the waypoint rows it drops the selection.
    void PressAt(int row);
    // Commits a typed text; false when nothing was taken (ignored, or refused: the cell shows what it showed, and
    // a refusal is announced as Refused).
    bool CellAction(int row, int column, const QString& text);
    // Moves the waypoint of row `from` to `newPosition` (its row after the move); a position outside the
    // waypoint rows leaves the order as it was.
    void DragReorderRows(int from, int newPosition);
    void DeleteWaypoint(int row);
    void DeleteAllWaypoints();
    // "Add Waypoint": the pending waypoint and its row, primed from the unit or from the last row.
    void PushAddWP();
    // The live preview of the pending waypoint where the canvas put it.
    void UpdateAddWaypoint();
    // The commit of the pending waypoint at the end of the route.
    void AddNewWaypoint();
    // The route's courses and times, the unit's first leg, and the list's X, Y, Distance, Course and Arrive Time.
    void RecalcWaypoints();
    // The unit of the Distance column; the user's choice is an edit when it changes the unit's.
    void ChooseDistance(Game::Unit::CMovableUnit::WaypointDistances unit);
    // Replaces the route with the waypoints given (the import): one edit.
    void ReplaceRoute(std::vector<Game::WayPoint::WayPointPtr> route);
    // Makes the row the list's selected row; -1, or a row of no waypoint, leaves none.
    void HighlightSelectedWaypoint(int row);
    // "OK": the pending waypoint is dropped and nothing stays selected.
    void PushOK();
    // The editor closes: the pending waypoint is dropped, the hooks removed, the open flag cleared and announced.
    void Close();

signals:
    void ButtonsChanged();
    void AddingChanged(bool adding);
    void SelectedRowChanged(int row);
    // The unit was deleted, or the scenario reset or replaced: the editor has closed.
    void Gone();
    // A text typed into the cell was refused, for the reason given, which names the column.
    void Refused(int row, int column, const QString& why);

private:
    struct Row {
        std::array<QString, WaypointColumnCount> cells;
        Game::WayPoint::WayPointPtr waypoint;
    };

    Game::Unit::CMovableUnit& EditedUnit() const;
    std::vector<Game::WayPoint::WayPointPtr>& Route() const;
    int RouteSize() const;
    bool IsWaypointRow(int row) const;
    // The cells a waypoint's own fields give (name, speed, assigned altitude or depth, ascent, descent).
    Row RowOf(const Game::WayPoint::WayPointPtr& waypoint) const;
    // Whether the rows show the route once, in order (and the pending row last while adding).
    bool RowsShowRoute() const;
    void Refill();
    // Refills when the rows no longer show the route; true when it did.
    bool FollowRoute();
    // Recomputes the route's courses and times and the unit's first leg. After a change of the route all of it
    // is kept; otherwise (the opening, a commit that stored nothing new) a route whose courses and times stand
    // as the file holds them is left exactly as it was. True when it kept the recompute.
    bool Recalc(bool routeChanged);
    void WriteDistances();
    // Empties the route and the rows (the pending one too); true when the route had waypoints.
    bool ClearRoute();
    // Why a typed number (nullopt: no number) is refused for the cell; empty when it is taken.
    QString RefusalOf(int row, int column, std::optional<double> value) const;
    // Where a Distance or Course typed into the row puts its waypoint.
    QPointF PlaceTyped(int row, int column, double value) const;
    // Stores a typed number in the row's waypoint; true when that changed it.
    bool CommitNumber(int row, int column, double value, const QString& typed);
    void SetButtons(const Buttons& buttons);
    void SetSelectedRow(int row);
    void LeaveAddMode();
    void DropPending();
    void Edited();
    void CellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn);
    void InstallHooks();
    void RemoveHooks();
    void FollowChanges();
    void UnitGone();

    std::weak_ptr<Game::Unit::CMovableUnit> unit_;
    Game::Unit::Kind kind_;
    std::vector<Row> rows_;
    Game::WayPoint::WayPointPtr pending_;
    Buttons buttons_;
    int selectedRow_ = -1;
    bool closed_ = false;
};

} // namespace Editors
