/*
 * Builds CSV text with one row for every other unit in a list, measured from one chosen unit, and
 * writes it to a file named by that unit's track number and the turn clock. Export takes the
 * selected unit, the unit list and the clock from the game state; FileName and ExportText work
 * only from their arguments. Numbers are written without separators, so the rows need no quoting.
 */
#include "files/RelativePositionExport.h"

#include "model/Game.h"
#include "model/RangeBearing.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "shell/GameFolders.h"
#include "shell/SaveFile.h"

#include <QDir>
#include <QLocale>
#include <cmath>

namespace ExportData::RelativeUnitPositions {
namespace {

using namespace Game::Unit;

// The ten columns stand in the order in which Line appends its fields, so a change to one needs
// the same change in the other.
constexpr const char* Header = "TN,X,Y,Course,Speed,Alt/Depth,Bearing,Range NMI,Range Yards,Range Meters";
constexpr const char* Months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr double YardsPerMile = 2025.0;
constexpr double MetresPerMile = 1852.0;

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The shortest text that reads back as the same double, never in exponent form.
QString Plain(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// Course, speed and altitude or depth of the kinds that have them.
QStringList MotionFields(const CUnit& unit)
{
    const auto* movable = dynamic_cast<const CMovableUnit*>(&unit);
    // Three empty fields rather than none keep the bearing and the ranges under their headings.
    if (!movable)
        return {QString(), QString(), QString()};
    QString vertical;
    if (const auto* air = dynamic_cast<const CAirUnit*>(&unit))
        vertical = Pattern(air->Altitude, 0);
    else if (const auto* boat = dynamic_cast<const CSubsurfaceUnit*>(&unit))
        vertical = Pattern(boat->Depth, 0);
    // The third field stays empty for a movable unit that is neither an air nor a subsurface unit.
    return {Pattern(movable->Course, 0), Pattern(movable->Speed, 0), vertical};
}

QString Line(const CUnit& from, const CUnit& unit)
{
    const double range = Game::CalcRange(&from, &unit);
    // The bearing is cut to whole degrees: 359.6 shows 359, never 360.
    const double bearing = std::floor(Game::CalcBearing(&from, &unit));
    QStringList fields{QString::number(unit.TrackNumber), Plain(unit.Location.x()), Plain(unit.Location.y())};
    fields << MotionFields(unit);
    // One range feeds all three columns: 10 is written as 10, 20250 and 18520.
    fields << Pattern(bearing, 0) << Pattern(range, 2) << Pattern(range * YardsPerMile, 2)
           << Pattern(range * MetresPerMile, 2);
    return fields.join(u',');
}

} // namespace

QString GetDate(const Shell::GameTime& turnTime)
{
    const QDate date = turnTime.ToDateTime().date();
    return TwoDigits(date.day()) + u'-' + QLatin1String(Months[date.month() - 1]) + u'-' +
           QString::number(date.year());
}

QString GetTime(const Shell::GameTime& turnTime)
{
    const QTime time = turnTime.ToDateTime().time();
    return TwoDigits(time.hour()) + TwoDigits(time.minute()) + u'-' + TwoDigits(time.second());
}

QString FileName(const CUnit& from, const Shell::GameTime& turnTime)
{
    return QStringLiteral("TN%1_%2_%3.csv").arg(from.TrackNumber).arg(GetDate(turnTime), GetTime(turnTime));
}

QString Pattern(double value, int decimals)
{
    // An infinite or NaN value becomes an empty field.
    if (!std::isfinite(value))
        return QString();
    QString text = QString::number(value, 'f', decimals);
    // Only a text with a point is trimmed: 12.50 becomes 12.5 and 3.00 becomes 3, while 100 at no
    // decimals keeps its zeros.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // At two decimals -0.001 rounds to -0.00 and is trimmed to -0, which ends here as 0.
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QByteArray ExportText(const CUnit& from, const std::vector<Game::UnitPtr>& units)
{
    QString text = QLatin1String(Header) + u'\n';
    // The chosen unit is left out by its address, not by its track number; null entries are passed
    // over.
    for (const Game::UnitPtr& unit : units)
        if (unit && unit.get() != &from)
            text += Line(from, *unit) + u'\n';
    return text.toUtf8();
}

bool Export()
{
    return Shell::Guarded("ExportData.RelativeUnitPositions.Export", [] {
        const Game::UnitPtr from = Game::Status::SelectedUnit;
        Shell::Check(from != nullptr, "no selected unit");
        const QString path = QDir(Game::File::SaveFolder()).filePath(FileName(*from, Game::Status::CurrentTurnTime));
        QString problem;
        if (!Shell::WriteWholeFile(path, ExportText(*from, Game::UnitArray), &problem))
            throw Shell::Explained(problem);
        return true;
    });
}

} // namespace ExportData::RelativeUnitPositions
