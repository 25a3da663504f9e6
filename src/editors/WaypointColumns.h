// The waypoint list's ten columns: their headings for each movable kind and the patterns of their numbers, so
// the editor and anything that lists a route write the cells alike.
#pragma once

#include "model/Unit.h"
#include "shell/GameTime.h"

#include <QRectF>
#include <QString>
#include <optional>

namespace Editors {

enum WaypointColumn : int {
    NameColumn,
    XColumn,
    YColumn,
    DistanceColumn,
    CourseColumn,
    SpeedColumn,
    AssignedColumn, // the assigned altitude or depth
    AscentColumn,
    DescentColumn,
    ArriveColumn,
    WaypointColumnCount
};

inline const QString PositionPattern = QStringLiteral("##,##0.####");
inline const QString DistancePattern = QStringLiteral("##,##0.###");
inline const QString CoursePattern = QStringLiteral("000.###");
inline const QString SpeedPattern = QStringLiteral("#,##0.#");
inline const QString AssignedPattern = QStringLiteral("###,##0");
inline const QString RatePattern = QStringLiteral("##,##0");

// The heading of a column over the waypoints of a unit of the kind: aircraft and subsurface units name their
// assigned altitude or depth, the other movable kinds put "-" over the three vertical columns.
QString WaypointHeading(int column, Game::Unit::Kind kind);

// The name a message gives the column: its heading, or the designed one where the kind shows "-".
QString WaypointFieldName(int column, Game::Unit::Kind kind);

// Whether the list shows the kind's assigned altitude or depth (aircraft and subsurface units).
bool ShowsAssigned(Game::Unit::Kind kind);

// An arrival as the list shows it: the SQL date-time, or "None".
QString ArriveText(const std::optional<Shell::GameTime>& time);

// The widest text the column shows for a route that stays inside the area (world miles): a position at its far
// edge or a leg across it, in yards, with every decimal its pattern keeps, and any arrival; empty for the columns
// whose values the area does not bound, which keep what their heading and design give.
QString WidestCell(int column, const QRectF& area);

} // namespace Editors
