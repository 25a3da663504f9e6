// What the map shows of every unit at one second of a game, and the text form tools/playedgame writes it in and
// the tests read it back from: a line each, "S <second>" for a turn's start once its move began or "R <second>"
// for a second a replay showed, then each unit's x, y, course, speed, Number and altitude or depth. A second
// counts from the first turn's start.
#pragma once

#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "symbology/PaintContext.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

namespace Testing::Played {

// One unit, and whether the map draws it at all (a unit deleted, and not shown sunk, it does not).
struct UnitValues {
    double X = 0, Y = 0, Course = 0, Speed = 0, Number = 0, Vertical = 0;
    bool Shown = true;
};
using Moment = std::vector<UnitValues>;
using Seconds = std::map<std::int64_t, Moment>;

inline Moment Look()
{
    Moment moment;
    const auto context = Game::SymbolGenerator::PaintContext::Current();
    for (const Game::UnitPtr& unit : Game::UnitArray) {
        UnitValues values{unit->Location.x(), unit->Location.y(), 0, 0, double(unit->Number), 0,
                          Game::SymbolGenerator::ShownAtClock(*unit, context)};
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

} // namespace Testing::Played
