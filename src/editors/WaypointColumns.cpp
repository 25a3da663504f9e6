#include "editors/WaypointColumns.h"

#include <array>

namespace Editors {
namespace {

// The headings as designed; the vertical three are replaced by the kind's.
const std::array<QString, WaypointColumnCount> DesignedHeadings{
    QStringLiteral("Name"),          QStringLiteral("X"),            QStringLiteral("Y"),
    QStringLiteral("Distance"),      QStringLiteral("Course (deg)"), QStringLiteral("Speed (kts)"),
    QStringLiteral("Alt/Depth (m)"), QStringLiteral("Ascent (m)"),   QStringLiteral("Descent (m)"),
    QStringLiteral("Arrive Time")};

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

} // namespace Editors
