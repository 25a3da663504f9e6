// What the map shows of every unit at one second of a game, to the referee or to a player, how two such seconds
// differ, and the text form tools/playedgame writes it in and the tests read it back from: a line each,
// "S <second>" for a turn's start once its move began or "R <second>" for a second a replay showed, then each
// unit's x, y, course, speed, Number and altitude or depth. A second counts from the first turn's start.
#pragma once

#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "symbology/PaintContext.h"
#include "symbology/SideSight.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Testing::Played {

// One unit, and whether the map draws it at all (a unit deleted, and not shown sunk, it does not), whether only
// through its formation's centre, and whether a station places it. The text form holds none of the flags.
struct UnitValues {
    double X = 0, Y = 0, Course = 0, Speed = 0, Number = 0, Vertical = 0;
    bool Shown = true;
    bool Hidden = false;
    bool Stationed = false; // set down on its station around a formation's centre, whoever looks
};
using Moment = std::vector<UnitValues>;
using Seconds = std::map<std::int64_t, Moment>;

// Every unit as the referee's map and panels show it.
inline Moment Look()
{
    Moment moment;
    const auto context = Game::SymbolGenerator::PaintContext::Current();
    auto referee = Game::SymbolGenerator::PaintContext::Current();
    referee.playerSide = QStringLiteral("Referee");
    referee.referee = true;
    for (const Game::UnitPtr& unit : Game::UnitArray) {
        UnitValues values{unit->Location.x(), unit->Location.y(), 0, 0, double(unit->Number), 0,
                          Game::SymbolGenerator::ShownAtClock(*unit, context), !context.PassesMemberTest(*unit),
                          !referee.PassesMemberTest(*unit)};
        if (auto* movable = dynamic_cast<Game::Unit::CMovableUnit*>(unit.get())) {
            values.Course = movable->Course;
            values.Speed = movable->Speed;
            if (const auto vertical = movable->Vertical())
                values.Vertical = *vertical->Value;
        }
        moment.push_back(values);
    }
    return moment;
}

// Every unit as a player of the side sees it, on the map and in the tags: his own side's as they are, another
// side's only while the side's record in force shows the unit, and of its course, speed, altitude or depth only
// what the record shows. A unit the side does not see counts as not shown.
inline Moment LookAs(const QString& side)
{
    using namespace Game::SymbolGenerator;
    auto context = PaintContext::Current();
    context.showSide = context.playerSide = side;
    context.showAll = context.referee = false;
    Moment moment = Look();
    for (std::size_t i = 0; i < moment.size(); ++i) {
        const UnitView& view = context.Views().at(i);
        UnitValues& values = moment[i];
        values.Shown = SeenOnMap(view, context);
        values.Hidden = false; // drawn or not is all a player sees of it
        if (!values.Shown || !view.otherSide)
            continue;
        const Game::Perception::CPerception& record = view.RequiredRecord();
        if (!record.ShowCourseSpeed)
            values.Course = values.Speed = 0;
        const bool air = view.kind == Game::Unit::Kind::Air;
        if (!(air ? record.ShowAltitude : record.ShowDepth))
            values.Vertical = 0;
    }
    return moment;
}

// How closely a second shown must match the second expected: exactly in the session that played it; after a load
// within what the file holds (positions to 1e-5 nm, courses and speeds to 1e-3, a second's way on from them; a
// station's distance to 1e-3 nm and its bearing to 1e-3 degrees, for a unit a station places). A second read
// from the text form holds no flags to compare.
struct Precision {
    double Place, Motion, Vertical, StationPlace;
    bool Flags = true;
};
inline constexpr Precision Exact{1e-9, 1e-9, 1e-9, 1e-9};
inline constexpr Precision Saved{1e-4, 2e-3, 1e-2, 1e-3};
inline constexpr Precision SavedText{1e-4, 2e-3, 1e-2, 1e-3, false};

// The first value that differs, with the unit named; empty when none does. A unit expected not shown is not
// compared further; with flags, it must not be shown either, nor may a unit the second expected had not yet.
inline std::string Difference(const Moment& shown, const Moment& expected, const Precision& precision)
{
    // Units that came into being later are at the list's end; a second before then must not show them.
    if (shown.size() < expected.size() || (!precision.Flags && shown.size() != expected.size()))
        return std::to_string(shown.size()) + " units instead of " + std::to_string(expected.size());
    const UnitValues notYet{0, 0, 0, 0, 0, 0, false};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const UnitValues& a = shown[i];
        const UnitValues& b = i < expected.size() ? expected[i] : notYet;
        const auto apart = [](double x, double y, double within) { return std::abs(x - y) > within; };
        const Game::UnitPtr unit = i < Game::UnitArray.size() ? Game::UnitArray[i] : nullptr;
        // A replay draws a unit at the very instant of its deletion, as play did before the deletion.
        if (a.Shown && !b.Shown && unit && Game::Status::IsReplayMode &&
            unit->PositionTimeDeleted == Game::Status::CurrentPositionTime)
            continue;
        std::ostringstream out;
        if (precision.Flags && a.Shown != b.Shown)
            out << (a.Shown ? "shown" : "not shown");
        else if (!a.Shown || !b.Shown)
            continue;
        else if (const double place = b.Stationed ? precision.StationPlace : precision.Place;
                 apart(a.X, b.X, place) || apart(a.Y, b.Y, place))
            out << "at " << a.X << ", " << a.Y << " instead of " << b.X << ", " << b.Y;
        else if (apart(a.Course, b.Course, precision.Motion) || apart(a.Speed, b.Speed, precision.Motion))
            out << "course and speed " << a.Course << ", " << a.Speed << " instead of " << b.Course << ", " << b.Speed;
        else if (a.Number != b.Number)
            out << "Number " << a.Number << " instead of " << b.Number;
        else if (apart(a.Vertical, b.Vertical, precision.Vertical))
            out << "altitude or depth " << a.Vertical << " instead of " << b.Vertical;
        else if (precision.Flags && a.Hidden != b.Hidden)
            out << (a.Hidden ? "hidden" : "drawn") << " by its formation";
        else
            continue;
        return "unit " + std::to_string(i) + (unit ? " " + unit->Name.toStdString() : std::string()) + " " +
               out.str();
    }
    return {};
}

inline std::int64_t SecondOfGame()
{
    return Game::Status::CurrentPositionTime.Seconds() - Game::TurnArray.front().TurnTime.Seconds();
}

inline QByteArray Line(char kind, std::int64_t second, const Moment& moment)
{
    QByteArray line = QByteArray(1, kind) + ' ' + QByteArray::number(second);
    for (const UnitValues& v : moment)
        for (double value : {v.X, v.Y, v.Course, v.Speed, v.Number, v.Vertical})
            line += ' ' + QByteArray::number(value, 'g', 12);
    return line + '\n';
}

struct Recorded {
    Seconds TurnStarts; // "S"
    Seconds Replayed;   // "R"
};

// Nothing for a file that cannot be read.
inline Recorded ReadSeconds(const QString& path)
{
    Recorded recorded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return recorded;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        if (fields.size() < 2)
            continue;
        Moment moment;
        for (qsizetype i = 2; i + 5 < fields.size(); i += 6)
            moment.push_back({fields[i].toDouble(), fields[i + 1].toDouble(), fields[i + 2].toDouble(),
                              fields[i + 3].toDouble(), fields[i + 4].toDouble(), fields[i + 5].toDouble()});
        (fields[0] == "S" ? recorded.TurnStarts : recorded.Replayed)[fields[1].toLongLong()] = moment;
    }
    return recorded;
}

// Every second whole, each unit's values at full precision and its three flags, for another process of the tests
// to read back: a line each, the second then nine numbers a unit. Nothing for a file that cannot be read.
inline bool WriteWhole(const QString& path, const Seconds& seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const auto& [second, moment] : seconds) {
        QByteArray line = QByteArray::number(second);
        for (const UnitValues& v : moment)
            for (double value : {v.X, v.Y, v.Course, v.Speed, v.Number, v.Vertical, double(v.Shown),
                                 double(v.Hidden), double(v.Stationed)})
                line += ' ' + QByteArray::number(value, 'g', 17);
        file.write(line + '\n');
    }
    return true;
}

inline Seconds ReadWhole(const QString& path)
{
    Seconds seconds;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return seconds;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        Moment& moment = seconds[fields.front().toLongLong()];
        for (qsizetype i = 1; i + 8 < fields.size(); i += 9)
            moment.push_back({fields[i].toDouble(), fields[i + 1].toDouble(), fields[i + 2].toDouble(),
                              fields[i + 3].toDouble(), fields[i + 4].toDouble(), fields[i + 5].toDouble(),
                              fields[i + 6] != "0", fields[i + 7] != "0", fields[i + 8] != "0"});
    }
    return seconds;
}

} // namespace Testing::Played
