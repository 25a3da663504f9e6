/*
 * Chooses the headings and sample texts for the waypoint list from a column number and a unit
 * kind. Three vertical headings come from a small table by kind; the rest, and the kinds missing
 * from that table, use the designed headings. The functions keep no state, so they can be called
 * in any order.
 */
#include "editors/WaypointColumns.h"

#include "model/RangeBearing.h"
#include "shell/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Editors {
namespace {

// The headings as designed; the vertical three are replaced by the kind's.
const std::array<QString, WaypointColumnCount> DesignedHeadings{
    QStringLiteral("Name"),          QStringLiteral("X"),            QStringLiteral("Y"),
    QStringLiteral("Distance"),      QStringLiteral("Course (deg)"), QStringLiteral("Speed (kts)"),
    QStringLiteral("Alt/Depth (m)"), QStringLiteral("Ascent (m)"),   QStringLiteral("Descent (m)"),
    QStringLiteral("Arrive Time")};

// What one movable kind puts over the three vertical columns, and whether its assigned value is
// shown.
struct KindColumns {
    Game::Unit::Kind kind;
    const char* assigned;
    const char* ascent;
    const char* descent;
    bool showsAssigned;
};

constexpr KindColumns Kinds[] = {
    {Game::Unit::Kind::Air, "Assign Alt (m)", "Ascent (m)", "Descent (m)", true},
    {Game::Unit::Kind::Subsurface, "Asgn Depth (m)", "Ascent (m)", "Descent (m)", true},
    {Game::Unit::Kind::Surface, "-", "-", "-", false},
    {Game::Unit::Kind::LandFormation, "-", "-", "-", false},
    {Game::Unit::Kind::Vehicle, "-", "-", "-", false},
};

// Gives nullptr for kinds without a row, such as the installation or the sonobuoy; callers must
// test for it.
const KindColumns* RowOf(Game::Unit::Kind kind)
{
    for (const KindColumns& row : Kinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

} // namespace

QString WaypointHeading(int column, Game::Unit::Kind kind)
{
    // The bounds are tested before the array is indexed; a column such as -1 or 10 gives an empty
    // heading.
    if (column < 0 || column >= WaypointColumnCount)
        return {};
    const KindColumns* row = RowOf(kind);
    if (!row)
        return DesignedHeadings[column];
    switch (column) {
    case AssignedColumn: return QString::fromLatin1(row->assigned);
    case AscentColumn: return QString::fromLatin1(row->ascent);
    case DescentColumn: return QString::fromLatin1(row->descent);
    default: return DesignedHeadings[column];
    }
}

QString WaypointFieldName(int column, Game::Unit::Kind kind)
{
    const QString heading = WaypointHeading(column, kind);
    // A column out of range has an empty heading, not "-", so DesignedHeadings is not indexed with
    // it. For a surface unit the ascent column gives "Ascent (m)".
    return heading == QStringLiteral("-") ? DesignedHeadings[column] : heading;
}

bool ShowsAssigned(Game::Unit::Kind kind)
{
    const KindColumns* row = RowOf(kind);
    return row && row->showsAssigned;
}

QString ArriveText(const std::optional<Shell::GameTime>& time)
{
    return time ? time->ToSql() : QStringLiteral("None");
}

QString WidestCell(int column, const QRectF& area)
{
    // Below zero, with every decimal showing: the widest a number of that size is written.
    const auto widest = [](double size, const QString& pattern) {
        // A far edge at 123.4 becomes -123.8888: the whole part stays, the sign is added and the
        // four decimals of the position pattern are filled.
        return Shell::FormatNumber(-(std::floor(size) + 0.8888), pattern);
    };
    switch (column) {
    case XColumn: return widest(std::max(std::fabs(area.left()), std::fabs(area.right())), PositionPattern);
    case YColumn: return widest(std::max(std::fabs(area.top()), std::fabs(area.bottom())), PositionPattern);
    case DistanceColumn:
        // The diagonal is the longest straight leg inside the area: 3 by 4 miles gives 5, turned
        // into yards. Yards give the largest number of the three distance units, and a length
        // needs no sign.
        return Shell::FormatNumber(std::floor(std::hypot(area.width(), area.height()) * Game::YardsPerMile) + 0.888,
                                   DistancePattern);
    case CourseColumn: return Shell::FormatNumber(359.888, CoursePattern);
    case ArriveColumn: return QStringLiteral("8888-88-88 88:88:88");
    default: return {};
    }
}

} // namespace Editors
