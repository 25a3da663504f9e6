#include "sensing/BearingJson.h"

#include "model/Unit.h"
#include "shell/App.h"
#include "shell/Failure.h"

namespace Game::PassiveBearings {
namespace {

void LogMissingEmitter(const std::shared_ptr<Unit::CUnit>& observer, const QString& emitter)
{
    const QString holder = observer ? observer->IdNum : QString();
    App::SaveErrorLog(QStringLiteral("Bearing of %1 names no emitter (\"%2\"): kept but not in force")
                          .arg(holder, emitter));
}

} // namespace

std::optional<Shell::Json::Value> BearingToJson(const BearingPtr& bearing)
{
    return Shell::Guarded(
        "Game.PassiveBearings.BearingToJson",
        [&]() -> std::optional<Shell::Json::Value> {
            Shell::Check(bearing != nullptr, "missing bearing");
            const auto emitter = bearing->Emitter.lock();
            if (!emitter)
                return std::nullopt;
            Shell::Check(bearing->PositionTimeStart && bearing->PositionTimeEnd, "bearing without its window");
            Shell::Json::Value object = Shell::Json::Value::object();
            object["BeamLength"] = bearing->BeamLength;
            object["BeamWidth"] = bearing->BeamWidth;
            object["Bearing"] = bearing->Bearing;
            object["Emitter"] = Shell::Json::FromString(emitter->IdNum);
            object["Label"] = Shell::Json::FromString(bearing->Label);
            object["PositionTimeEnd"] = Shell::Json::Value(bearing->PositionTimeEnd->ToSqlUtf8());
            object["PositionTimeStart"] = Shell::Json::Value(bearing->PositionTimeStart->ToSqlUtf8());
            object["ShowAsSide"] = Shell::Json::FromString(bearing->ShowAsSide);
            object["Type"] = Shell::Json::FromString(bearing->Type);
            return object;
        },
        std::optional<Shell::Json::Value>());
}

Shell::Json::Value BearingsToJson(const std::vector<BearingPtr>& bearings)
{
    Shell::Json::Value array = Shell::Json::Value::array();
    for (const BearingPtr& bearing : bearings)
        if (std::optional<Shell::Json::Value> object = BearingToJson(bearing))
            array.push_back(std::move(*object));
    return array;
}

BearingPtr JsonToBearing(Shell::Json::Node object, const std::shared_ptr<Unit::CUnit>& observer,
                         const UnitsById& units, const Shell::GameTime& clock)
{
    QString emitterId;
    BearingPtr read = Shell::Guarded("Game.PassiveBearings.JsonToBearing", [&] {
        using namespace Shell::Json;
        auto bearing = std::make_shared<CBearing>();
        bearing->BeamLength = GetInt(object, "BeamLength", 100);
        bearing->BeamWidth = GetInt(object, "BeamWidth", 20);
        bearing->Bearing = GetInt(object, "Bearing", 0);
        emitterId = GetString(object, "Emitter", QString());
        bearing->Emitter = units.Find(emitterId);
        bearing->Label = GetString(object, "Label", QStringLiteral("ES"));
        bearing->Observer = observer;
        bearing->PositionTimeEnd = Get(object, "PositionTimeEnd", clock.AddYears(1), ToTime);
        bearing->PositionTimeStart = Get(object, "PositionTimeStart", clock, ToTime);
        bearing->ShowAsSide = GetString(object, "ShowAsSide", QString());
        bearing->Type = GetString(object, "Type", QStringLiteral("ES"));
        return bearing;
    });
    if (!read)
        return std::make_shared<CBearing>(); // the blank bearing: no units, no window
    if (read->Emitter.expired())
        LogMissingEmitter(observer, emitterId);
    return read;
}

} // namespace Game::PassiveBearings
