/*
 * Builds one line of text from a unit's fields and changes nothing.
 */
#include "editors/UnitLine.h"

#include "model/Unit.h"

namespace Game::Editors {

// Track 12, name Alpha, class Frigate and number 1 give "12  Alpha  (Frigate)"; without a class
// the line ends after the name.
QString UnitLine(const Unit::CUnit& unit)
{
    QString line = QString::number(unit.TrackNumber) + QStringLiteral("  ") + unit.Name;
    if (unit.UnitClass.isEmpty())
        return line;
    line += QStringLiteral("  (");
    if (unit.Number > 1)
        line += QString::number(unit.Number) + QStringLiteral("x ");
    return line + unit.UnitClass + QLatin1Char(')');
}

} // namespace Game::Editors
