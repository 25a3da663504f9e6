/*
 * Turns the planned routes of units under control into a JSON orders file and takes such a file
 * back into the scenario. On the way out BuildUnitArray picks the units, OrdersText wraps their
 * waypoints, and SaveMoveOrders writes the text and then records the routes as sent. On the way in
 * ImportMoveOrders checks the file's mark, ParseUnitArray sorts the entries without touching a
 * unit, and only then does ApplyOrders change the units, so a file refused while parsing leaves
 * them as they were. Multiplayer::RoutesSent is the shared snapshot against which later changes of
 * the player's routes are measured.
 */
#include "files/MovementOrders.h"

#include "files/FailureMessages.h"
#include "files/JsonFileText.h"
#include "model/Edits.h"
#include "model/Multiplayer.h"
#include "model/Status.h"
#include "model/WritableValues.h"
#include "movement/WayPointJson.h"
#include "movement/WayPointTiming.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/FolderLookup.h"
#include "shell/GameFolders.h"
#include "shell/SameText.h"
#include "shell/SaveFile.h"
#include "shell/WindowMainLink.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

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

// The units an import names one by one in its message and the log; the rest are counted.
constexpr std::size_t NamedRefusals = 10;

// The file refused whole: nothing changed.
void Refuse(const QString& reason)
{
    RefuseImport(LoadFailed, reason);
}

// The waypoints of an entry, read whole: a waypoint that cannot be read, or holds a value that could not be
// saved again, fails the entry, its number and key named.
std::vector<WayPoint::WayPointPtr> RouteOf(Node entry)
{
    // ParseUnitArray calls this only for an entry that is an object with an "IdNum", so a key can
    // be looked up here. A missing list is an error, while an empty one is a route without
    // waypoints.
    const std::optional<Node> list = Find(entry, "Waypoints");
    if (!list)
        throw Error("\"Waypoints\" is missing");
    return ReadingEach(ReadingKey("Waypoints", [&] { return ToArray(*list); }), "waypoint", [](Node item) {
        return WayPoint::ReadWaypoint(item, true, Status::CurrentPositionTime);
    });
}

QString UnitNamed(const NotApplied& refused)
{
    return refused.Unit ? QStringLiteral("TN ") + Unit::Description(*refused.Unit) : QString();
}

void LogNotApplied(const std::vector<NotApplied>& refused, const char* line = "The movement orders of %1 were not "
                                                                               "applied: %2.")
{
    // One arg call fills both places in a single pass, so a "%2" inside a unit's description stays
    // plain text. The template must hold %1 for the unit and %2 for the reason.
    for (std::size_t i = 0; i < refused.size() && i < NamedRefusals; ++i)
        App::SaveErrorLog(QString::fromLatin1(line).arg(UnitNamed(refused[i]), refused[i].Reason));
    // With 12 refusals the loop logs ten and this line counts the other 2; with exactly ten it is
    // left out.
    if (refused.size() > NamedRefusals)
        App::SaveErrorLog(QStringLiteral("The movement orders of %1 more units were not applied.")
                              .arg(refused.size() - NamedRefusals));
}

// The header, then each unit with its reason, the first ones named and the rest counted.
QString Listed(const QString& header, const std::vector<NotApplied>& refused)
{
    QStringList lines{header};
    for (std::size_t i = 0; i < refused.size() && i < NamedRefusals; ++i)
        lines << QStringLiteral("%1: %2").arg(UnitNamed(refused[i]), refused[i].Reason);
    if (refused.size() > NamedRefusals)
        lines << QStringLiteral("and %1 more, named in the application log.").arg(refused.size() - NamedRefusals);
    return lines.join(u'\n');
}

// A route beyond what the editors take would make the unit's next moves unsaveable.
void CheckWithinLimits(const std::vector<WayPoint::WayPointPtr>& route, const Unit::CMovableUnit& unit)
{
    // The unit's kind enters the test through its vertical measure. The error thrown here ends one
    // unit's entry and not the import: ParseUnitArray catches it and files the unit under Refused.
    if (const auto value = Unit::FirstUnwritable(route, QStringLiteral("waypoint"), VerticalMeasure(unit.GetKind())))
        throw Error(Unit::Describe(*value).toStdString());
}

} // namespace

std::optional<std::int64_t> LeadingTrackNumber(const QString& text)
{
    // At most 18 digits are taken, and such a number fits a signed 64-bit integer, whose largest
    // value has 19 digits, so the conversion cannot overflow. isDigit accepts the digits of other
    // scripts too; the test below 128 keeps the run to 0 to 9. "1024 Alpha" gives 1024, "TN 1024"
    // gives nothing.
    qsizetype digits = 0;
    while (digits < text.size() && digits < 18 && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    if (digits == 0)
        return std::nullopt;
    return text.left(digits).toLongLong();
}

bool IsUnderControl(const Unit::CUnit& unit)
{
    // Whole numbers are compared, so track 12 is not matched by a text that begins with 123. A
    // text without leading digits gives an empty optional, which equals no track number.
    for (const QString& text : Multiplayer::UnitsUnderControl)
        if (LeadingTrackNumber(text) == unit.TrackNumber)
            return true;
    return false;
}

std::optional<QString> OrdersFileName(const QString& playerName)
{
    // The finished name is tested rather than the player's part alone, since it is the finished
    // name that is joined to the game folder's path.
    const QString name = QStringLiteral("Movement - ") + playerName + QStringLiteral(".json");
    if (!Shell::IsBareFileName(name))
        return std::nullopt;
    return name;
}

bool MayReplaceOrdersFile(const QString& playerName)
{
    // True here means that there is nothing to ask about, not that the file can be written. A
    // missing game folder or an unusable name passes too, and SaveMoveOrders then fails on it with
    // its own message.
    const std::optional<QString> name = OrdersFileName(playerName);
    if (!name || GameFolder.isEmpty() || !QFileInfo::exists(QDir(GameFolder).filePath(*name)))
        return true;
    const Shell::ThreeButtonQuestion question{
        QStringLiteral("Replace the movement orders \"%1\"?").arg(*name),
        QStringLiteral("The game folder holds orders of that name already; replacing them loses the orders they "
                       "hold."),
        QStringLiteral("Replace"),
        QString(),
        QStringLiteral("Cancel"),
    };
    // Only the "Replace" button agrees; any other answer keeps the existing file.
    return Shell::WindowMain().Ask(question) == Shell::Answer::Action;
}

Value BuildWaypointArray(const Unit::CMovableUnit& unit)
{
    // Starting from an explicit array makes a unit without waypoints give an empty list and not a
    // null, which PlayerRoutes relies on. One waypoint that comes back empty fails the whole
    // route, so no route is written with a gap in it.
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
            // The cast is tested first because the other conditions read through the pointer. The
            // side is compared only outside referee mode, so a referee's export may hold units of
            // several sides, which ParseUnitArray would refuse as one file.
            if (!movable || movable->FutureWaypoints.empty() || !IsUnderControl(*movable) ||
                (!Status::IsRefereeMode && !Shell::SameText(movable->Side, Status::PlayerSide)))
                continue;
            // The track number decided that the unit is sent, but the entry carries its IdNum, the
            // identity by which ParseUnitArray finds the unit again.
            Value entry = Value::object();
            entry["IdNum"] = FromString(movable->IdNum);
            entry["Waypoints"] = BuildWaypointArray(*movable);
            units.push_back(std::move(entry));
        }
        // No value, rather than an empty list, lets SaveMoveOrders tell the player why nothing is
        // sent and leave an earlier orders file alone.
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
    // ImportMoveOrders looks up both keys and refuses a file whose "File" text differs from this
    // one by more than SameText allows, so the two places must change together.
    Value document = Value::object();
    document["File"] = "Movement Orders";
    document["Units"] = std::move(*units);
    return JsonLine(document);
}

QByteArray PlayerRoutes()
{
    // This text is only compared, never parsed. It takes in units that are not under control, and
    // units without waypoints as an empty list, so clearing a route counts as a change just as
    // plotting one does.
    QByteArray routes;
    Shell::Guarded("Game.File.MovementOrders.PlayerRoutes", [&] {
        for (const UnitPtr& unit : UnitArray) {
            const auto* movable = dynamic_cast<const Unit::CMovableUnit*>(unit.get());
            if (!movable || !Shell::SameText(movable->Side, Status::PlayerSide))
                continue;
            routes += movable->IdNum.toUtf8() + '\n' + Dump(BuildWaypointArray(*movable)) + '\n';
        }
    });
    return routes;
}

void NoteRoutesSent()
{
    Multiplayer::RoutesSent = PlayerRoutes();
}

bool HaveRoutesChangedUnsent()
{
    using namespace Status;
    // The flags are tested first, so the routes of the whole side are built only when a player's
    // scenario is open and the comparison matters.
    return IsScenarioLoaded && !IsRefereeMode && !IsReplayMode && PlayerRoutes() != Multiplayer::RoutesSent;
}

QString NothingToSend()
{
    if (Multiplayer::UnitsUnderControl.isEmpty())
        return QStringLiteral("No unit is under your control: add the units whose orders you send with Add Unit.");
    return QStringLiteral("None of the units under your control has waypoints ahead of it: plot their routes "
                          "first.");
}

bool SaveMoveOrders()
{
    // The text is complete before the file is touched, so having nothing to send never replaces an
    // earlier file.
    const std::optional<QByteArray> text = OrdersText();
    if (!text) {
        Shell::WindowMain().ShowMessage(WithReason(SaveFailed, NothingToSend()));
        return false;
    }
    QString why;
    // Guarded turns a failure thrown inside into the false passed after the lambda and leaves the
    // reason in why. The routes are noted as sent only on success, so after a failed save
    // HaveRoutesChangedUnsent goes on comparing with the older snapshot.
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
        Shell::WindowMain().ShowMessage(WithReason(SaveFailed, why));
    else
        NoteRoutesSent();
    return saved;
}

Orders ParseUnitArray(Node units, const std::vector<UnitPtr>& unitList)
{
    // The reader's own error is exchanged for Refused, so that ImportMoveOrders shows this
    // sentence as the reason and does not treat it as a file that could not be read.
    const Node entries = [&] {
        try {
            return ToArray(units);
        } catch (const Error&) {
            throw Refused("The \"Units\" of the movement orders file is not a list.");
        }
    }();
    Orders orders;
    std::optional<QString> side;
    // Counted from 1 and raised before any test, so the number in a message is the entry's place
    // in the file, with unknown and refused entries counted.
    std::size_t number = 0;
    std::vector<std::pair<const Unit::CUnit*, std::size_t>> named; // each unit's first entry
    for (const Node entry : entries) {
        ++number;
        const std::optional<Node> id = entry.IsObject() ? Find(entry, "IdNum") : std::nullopt;
        if (!id || !id->IsString())
            throw Refused(QStringLiteral("Entry %1 of the movement orders file names no unit: it has no \"IdNum\" "
                                         "text.").arg(number).toStdString());
        const QString idNum = ToString(*id);
        bool found = false;
        // The search does not stop at the first match: units that share an IdNum each get the
        // route, read anew for each one. The repeat test goes by the unit and not by its IdNum, so
        // the second of them is no repeat.
        for (const UnitPtr& unit : unitList) {
            if (!unit || !Shell::SameText(unit->IdNum, idNum))
                continue;
            found = true;
            auto movable = std::dynamic_pointer_cast<Unit::CMovableUnit>(unit);
            if (!movable)
                throw Refused(QStringLiteral("Unit %1 of the movement orders file cannot move.").arg(idNum).toStdString());
            // Tested before the repeat and route checks, so entries that are later left out count
            // as well. If entry 1 names a unit of one side and entry 2 one of another, the throw
            // also discards the route already gathered from entry 1.
            if (side && !Shell::SameText(*side, unit->Side))
                throw Refused("The movement orders file holds units of more than one side.");
            side = unit->Side;
            // Only a unit's first entry counts: a later one is refused as a repeat, whatever became of the first.
            const auto first = std::ranges::find(named, unit.get(), &std::pair<const Unit::CUnit*, std::size_t>::first);
            if (first != named.end()) {
                orders.Repeats.push_back({std::move(movable), QStringLiteral("entry %1 names it again after entry %2")
                                                                  .arg(number)
                                                                  .arg(first->second)});
                continue;
            }
            // Recorded before the route is read: an entry whose waypoints throw below still holds
            // the unit's place, and a later entry is reported against its number.
            named.emplace_back(unit.get(), number);
            try {
                std::vector<WayPoint::WayPointPtr> route = RouteOf(entry);
                CheckWithinLimits(route, *movable);
                orders.Routes.emplace_back(std::move(movable), std::move(route));
            } catch (const std::exception& error) {
                // Cast again from unit, because movable may have been moved from inside the try.
                // The static cast is enough here, as the dynamic cast above has succeeded.
                orders.Refused.push_back({std::static_pointer_cast<Unit::CMovableUnit>(unit),
                                          QString::fromUtf8(error.what())});
            }
        }
        // An unknown unit does not stop the import. An identity that two entries name is listed
        // twice, since one is added for each entry.
        if (!found)
            orders.Unknown.push_back(idNum);
    }
    return orders;
}

void ApplyOrders(const Orders& orders)
{
    for (const auto& [unit, waypoints] : orders.Routes) {
        // An empty list is applied too: it clears the unit's route and leaves its course and speed
        // alone. The assignment must come before the retiming, which works on the route the unit
        // holds.
        unit->FutureWaypoints = waypoints;
        // Orders were planned from where the unit stood when they were written: timed again from where it is now,
        // so it sails there and never jumps onto a waypoint. Orders written here and now keep their times.
        WayPoint::RetimeRouteFromUnit(*unit);
        // The unit sails its route as the waypoint editor's opening leaves it: at the speed of the leg it is on,
        // so a unit at rest given a route is under way, whatever its kind.
        if (!waypoints.empty()) {
            // The maximum turns a negative speed into 0. With 0.0 as the first argument it also
            // gives 0 for a value that is not a number.
            unit->Course = waypoints.front()->Course;
            unit->Speed = std::max(0.0, waypoints.front()->Speed);
        }
    }
    // An import whose entries were all left out does not mark the scenario as edited.
    if (!orders.Routes.empty())
        MarkEdited();
}

QString NotAppliedMessage(const std::vector<NotApplied>& refused)
{
    if (refused.empty())
        return {};
    return Listed(refused.size() == 1
                      ? QStringLiteral("The movement orders of one unit could not be read and were not applied; "
                                       "its route stays as it was:")
                      : QStringLiteral("The movement orders of %1 units could not be read and were not applied; "
                                       "their routes stay as they were:").arg(refused.size()),
                  refused);
}

QString RepeatsMessage(const std::vector<NotApplied>& repeats)
{
    if (repeats.empty())
        return {};
    return Listed(repeats.size() == 1 ? QStringLiteral("One entry names a unit that an earlier entry names: only a "
                                                       "unit's first entry counts, and this one was not applied:")
                                      : QStringLiteral("%1 entries name a unit that an earlier entry names: only a "
                                                       "unit's first entry counts, and these were not applied:")
                                            .arg(repeats.size()),
                  repeats);
}

QString UnknownMessage(const std::vector<QString>& unknown)
{
    if (unknown.empty())
        return {};
    QStringList named;
    for (std::size_t i = 0; i < unknown.size() && i < NamedRefusals; ++i)
        named << unknown[i];
    QString list = named.join(QStringLiteral(", "));
    if (unknown.size() > NamedRefusals)
        list += QStringLiteral(" and %1 more").arg(unknown.size() - NamedRefusals);
    // The list goes in last, so a "%1" or "%2" inside an identity from the file is not taken for a
    // place to fill.
    return unknown.size() == 1
               ? QStringLiteral("One entry names a unit the scenario does not have and was not applied: %1.").arg(list)
               : QStringLiteral("%1 entries name units the scenario does not have and were not applied: %2.")
                     .arg(unknown.size())
                     .arg(list);
}

bool ImportMoveOrders(const QString& path)
{
    try {
        const Document document = ReadJsonObject(path);
        const std::optional<Node> file = Find(document, "File");
        if (!file || !file->IsString() || !Shell::SameText(ToString(*file), QStringLiteral("Movement Orders"))) {
            Refuse(QStringLiteral("The file is no movement orders file: its \"File\" is not \"Movement Orders\"."));
            return false;
        }
        const std::optional<Node> units = Find(document, "Units");
        if (!units) {
            Refuse(QStringLiteral("The movement orders file holds no \"Units\"."));
            return false;
        }
        // Parsing must finish before anything is applied: its throw skips ApplyOrders and reaches
        // the handlers below with the units untouched.
        const Orders orders = ParseUnitArray(*units, UnitArray);
        ApplyOrders(orders);
        LogNotApplied(orders.Refused);
        LogNotApplied(orders.Repeats, "The later movement orders of %1 were not applied: %2; only its first entry "
                                      "counts.");
        const QString unknown = UnknownMessage(orders.Unknown);
        if (!unknown.isEmpty())
            App::SaveErrorLog(unknown);
        QStringList messages;
        for (const QString& message :
             {NotAppliedMessage(orders.Refused), RepeatsMessage(orders.Repeats), unknown})
            if (!message.isEmpty())
                messages << message;
        if (!messages.isEmpty())
            Shell::WindowMain().ShowMessage(messages.join(QStringLiteral("\n\n")));
        // True also when some entries were left out, as long as one route was applied; false after
        // a readable file that gave none, although its messages were shown.
        return !orders.Routes.empty();
    } catch (const Refused& refused) {
        // This handler has to stand before the one for std::exception, from which Refused derives,
        // or a refusal would be logged as an exception.
        Refuse(QString::fromStdString(refused.what()));
    } catch (const std::exception& problem) {
        // The file could not be read or is no JSON object.
        Shell::LogException(QStringLiteral("Game.File.MovementOrders.LoadMoveOrders"));
        Refuse(ReasonOf(problem));
    } catch (...) {
        Shell::LogException(QStringLiteral("Game.File.MovementOrders.LoadMoveOrders"));
        Shell::WindowMain().ShowMessage(LoadFailed);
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
