/*
 * Writes a unit's passive bearings as JSON and reads them back, with the emitter stored as its
 * IdNum text. Reading therefore needs the units to exist already, so that the text can be resolved
 * through UnitsById. A single bearing that cannot be written is dropped from the array, while one
 * that cannot be read becomes a blank record, so reading keeps one record per element.
 */
#include "sensing/BearingJson.h"

#include "model/Unit.h"
#include "shell/App.h"
#include "shell/Failure.h"

namespace Game::PassiveBearings {
namespace {

void LogMissingEmitter(const std::shared_ptr<Unit::CUnit>& observer, const QString& emitter)
{
    // The observer may be null here; the log line then has an empty holder.
    const QString holder = observer ? observer->IdNum : QString();
    App::SaveErrorLog(QStringLiteral("Bearing of %1 names no emitter (\"%2\"): kept but not in force")
                          .arg(holder, emitter));
}

} // namespace

std::optional<Shell::Json::Value> BearingToJson(const BearingPtr& bearing)
{
    // Null stands for "not written" inside: GCC 12 takes an empty optional of a JSON value for an uninitialised one.
    Shell::Json::Value object = Shell::Guarded("Game.PassiveBearings.BearingToJson", [&]() -> Shell::Json::Value {
        // A null pointer fails the check and is logged, unlike a bearing without an emitter, which
        // returns quietly below.
        Shell::Check(bearing != nullptr, "missing bearing");
        const auto emitter = bearing->Emitter.lock();
        if (!emitter)
            return nullptr;
        // Both times are dereferenced below, so a bearing without a full window must stop here.
        Shell::Check(bearing->PositionTimeStart && bearing->PositionTimeEnd, "bearing without its window");
        Shell::Json::Value written = Shell::Json::Value::object();
        written["BeamLength"] = bearing->BeamLength;
        written["BeamWidth"] = bearing->BeamWidth;
        written["Bearing"] = bearing->Bearing;
        written["Emitter"] = Shell::Json::FromString(emitter->IdNum);
        written["Label"] = Shell::Json::FromString(bearing->Label);
        written["PositionTimeEnd"] = Shell::Json::Value(bearing->PositionTimeEnd->ToSqlUtf8());
        written["PositionTimeStart"] = Shell::Json::Value(bearing->PositionTimeStart->ToSqlUtf8());
        written["ShowAsSide"] = Shell::Json::FromString(bearing->ShowAsSide);
        written["Type"] = Shell::Json::FromString(bearing->Type);
        return written;
    });
    // A failure caught by the guard and a missing emitter both arrive as JSON null, so the caller
    // sees the same empty result for either.
    if (object.is_null())
        return std::nullopt;
    return object;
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
    // Declared outside the guarded block because the log line after it needs the text as the file
    // gave it.
    QString emitterId;
    BearingPtr read = Shell::Guarded("Game.PassiveBearings.JsonToBearing", [&] {
        using namespace Shell::Json;
        auto bearing = std::make_shared<CBearing>();
        bearing->BeamLength = GetInt(object, "BeamLength", 100);
        bearing->BeamWidth = GetInt(object, "BeamWidth", 20);
        bearing->Bearing = GetInt(object, "Bearing", 0);
        emitterId = GetString(object, "Emitter", QString());
        // Find gives null for an unknown identity, which leaves this weak pointer expired. The
        // bearing does not keep its emitter alive, so the units must be owned elsewhere.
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
    // Tested only after a successful read, so an unreadable element does not also get the missing
    // emitter line.
    if (read->Emitter.expired())
        LogMissingEmitter(observer, emitterId);
    return read;
}

} // namespace Game::PassiveBearings
