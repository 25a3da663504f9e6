#include "files/MovementOrders.h"

#include "files/JsonFileText.h"
#include "model/Edits.h"
#include "model/Multiplayer.h"
#include "model/Status.h"
#include "movement/WayPointJson.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/FolderLookup.h"
#include "shell/GameFolders.h"
#include "shell/SameText.h"
#include "shell/SaveFile.h"
#include "shell/WindowMainLink.h"

#include <QDir>

namespace Game::File::MovementOrders {
namespace {

using namespace Shell::Json;

const QString LoadFailed = QStringLiteral("Could not load movement orders file.");
const QString SaveFailed = QStringLiteral("Could not save movement orders file.");

// A refusal whose reason goes to the log beside the user's message.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

std::optional<std::int64_t> LeadingTrackNumber(const QString& text)
{
    qsizetype digits = 0;
    while (digits < text.size() && digits < 18 && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    if (digits == 0)
        return std::nullopt;
    return text.left(digits).toLongLong();
}

bool IsUnderControl(const Unit::CUnit& unit)
{
    for (const QString& text : Multiplayer::UnitsUnderControl)
        if (LeadingTrackNumber(text) == unit.TrackNumber)
            return true;
    return false;
}

std::optional<QString> OrdersFileName(const QString& playerName)
{
    const QString name = QStringLiteral("Movement - ") + playerName + QStringLiteral(".json");
    if (!Shell::IsBareFileName(name))
        return std::nullopt;
    return name;
}

Value BuildWaypointArray(const Unit::CMovableUnit& unit)
{
    Value array = Value::array();
    for (const WayPoint::WayPointPtr& waypoint : unit.FutureWaypoints) {
        Value object = WayPoint::WaypointToJson(waypoint);
        Shell::Check(!object.empty(), "waypoint not written");
        array.push_back(std::move(object));
    }
    return array;
}

std::optional<Value> BuildUnitArray()
{
    return Shell::Guarded("Game.File.MovementOrders.BuildUnitArray", [&]() -> std::optional<Value> {
        Value units = Value::array();
        for (const UnitPtr& unit : UnitArray) {
            const auto* movable = dynamic_cast<const Unit::CMovableUnit*>(unit.get());
            if (!movable || movable->FutureWaypoints.empty() || !IsUnderControl(*movable))
                continue;
            Value entry = Value::object();
            entry["IdNum"] = FromString(movable->IdNum);
            entry["Waypoints"] = BuildWaypointArray(*movable);
            units.push_back(std::move(entry));
        }
        if (units.empty())
            return std::nullopt;
        return units;
    });
}

std::optional<QByteArray> OrdersText()
{
    std::optional<Value> units = BuildUnitArray();
    if (!units)
        return std::nullopt;
    Value document = Value::object();
    document["File"] = "Movement Orders";
    document["Units"] = std::move(*units);
    return JsonLine(document);
}

bool SaveMoveOrders()
{
    const std::optional<QByteArray> text = OrdersText();
    if (!text) {
        Shell::WindowMain().ShowMessage(SaveFailed);
        return false;
    }
    QString why;
    const bool saved = Shell::Guarded(
        "Game.File.MovementOrders.SaveMoveOrders",
        [&] {
            const std::optional<QString> name = OrdersFileName(Multiplayer::PlayerName);
            Shell::Check(!GameFolder.isEmpty() && name.has_value(), "no game folder or no bare file name");
            QString problem;
            if (!Shell::WriteWholeFile(QDir(GameFolder).filePath(*name), *text, &problem))
                throw Shell::Explained(problem);
            return true;
        },
        false, &why);
    // The player sends these orders to the referee: one that did not reach its file must know it, and why.
    if (!saved)
        Shell::WindowMain().ShowMessage(why.isEmpty() ? SaveFailed : SaveFailed + QStringLiteral("\n\n") + why);
    return saved;
}

Orders ParseUnitArray(Node units, const std::vector<UnitPtr>& unitList)
{
    Orders orders;
    std::optional<QString> side;
    for (const Node entry : ToArray(units)) {
        const QString idNum = GetString(entry, "IdNum");
        for (const UnitPtr& unit : unitList) {
            if (!unit || !Shell::SameText(unit->IdNum, idNum))
                continue;
            auto movable = std::dynamic_pointer_cast<Unit::CMovableUnit>(unit);
            if (!movable)
                throw Refused(QStringLiteral("Unit %1 of the movement orders file cannot move.").arg(idNum).toStdString());
            if (side && !Shell::SameText(*side, unit->Side))
                throw Refused("The movement orders file holds units of more than one side.");
            side = unit->Side;
            std::vector<WayPoint::WayPointPtr> waypoints;
            for (const Node item : GetArray(entry, "Waypoints"))
                if (WayPoint::WayPointPtr waypoint = WayPoint::JsonToWaypoint(item, true, Status::CurrentPositionTime))
                    waypoints.push_back(std::move(waypoint));
            orders.emplace_back(std::move(movable), std::move(waypoints));
        }
    }
    return orders;
}

void ApplyOrders(const Orders& orders)
{
    for (const auto& [unit, waypoints] : orders) {
        unit->FutureWaypoints = waypoints;
        if (!waypoints.empty())
            unit->Course = waypoints.front()->Course;
    }
    MarkEdited();
}

bool ImportMoveOrders(const QString& path)
{
    const std::optional<Document> document = Shell::Guarded(
        "Game.File.MovementOrders.LoadMoveOrders", [&] { return std::optional<Document>(ReadJsonObject(path)); });
    if (!document)
        return false;
    const std::optional<Node> file = Find(*document, "File");
    if (!file || !file->IsString() || !Shell::SameText(ToString(*file), QStringLiteral("Movement Orders"))) {
        Shell::WindowMain().ShowMessage(LoadFailed);
        return false;
    }
    const std::optional<Node> units = Find(*document, "Units");
    if (!units)
        return false;
    try {
        ApplyOrders(ParseUnitArray(*units, UnitArray));
        return true;
    } catch (const Refused& refused) {
        App::SaveErrorLog(QString::fromStdString(refused.what()));
        Shell::WindowMain().ShowMessage(LoadFailed);
    } catch (...) {
        Shell::LogException(QStringLiteral("Game.File.MovementOrders.ParseUnitArray"));
    }
    return false;
}

bool LoadMoveOrders()
{
    const QString path =
        Shell::WindowMain().ChooseOpenFile(QStringLiteral("Import Movement Orders"), QStringLiteral("JSON (*.json)"));
    if (path.isEmpty() || !path.endsWith(QStringLiteral("json"), Qt::CaseInsensitive))
        return false;
    return ImportMoveOrders(path);
}

} // namespace Game::File::MovementOrders
