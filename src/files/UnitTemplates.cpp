#include "files/UnitTemplates.h"

#include "files/JsonFileText.h"
#include "model/Edits.h"
#include "model/Sides.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "model/UnitPlacement.h"
#include "sensing/ArcJson.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/SameText.h"
#include "shell/SaveFile.h"
#include "shell/WindowMainLink.h"

namespace Game::File::UnitFiles {
namespace {

using namespace Shell::Json;
using Unit::Kind;

struct DomainRow {
    Kind kind;
    const char* domain;
};

constexpr DomainRow Domains[] = {
    {Kind::Air, "Air"},           {Kind::Sonobuoy, "Sonobuoy"}, {Kind::Installation, "Installation"},
    {Kind::LandFormation, "Land"}, {Kind::ReferencePoint, "Reference"}, {Kind::Surface, "Surface"},
    {Kind::Subsurface, "Subsurface"}, {Kind::Vehicle, "Vehicle"},
};

const QString Filter = QStringLiteral("JSON (*.json)");

bool IsMissile(const QString& type)
{
    return type.startsWith(QStringLiteral("Missile"), Qt::CaseInsensitive);
}

bool IsTorpedo(const QString& type)
{
    return type.startsWith(QStringLiteral("Torpedo"), Qt::CaseInsensitive);
}

template <class T> T& As(Unit::CUnit& unit, const char* what)
{
    auto* typed = dynamic_cast<T*>(&unit);
    Shell::Check(typed != nullptr, what);
    return *typed;
}

void PutArcs(const std::vector<RangeGraphics::ArcPtr>& arcs, const char* key, Value& object)
{
    if (arcs.empty())
        return;
    Value array = Value::array();
    for (const RangeGraphics::ArcPtr& arc : arcs) {
        Value element = RangeGraphics::ArcToJson(arc);
        Shell::Check(!element.empty(), "arc not written");
        array.push_back(std::move(element));
    }
    object[key] = std::move(array);
}

void ReadArcs(Node object, const char* key, std::vector<RangeGraphics::ArcPtr>& arcs)
{
    const std::optional<Node> list = Find(object, key);
    if (!list)
        return;
    std::vector<RangeGraphics::ArcPtr> read;
    for (const Node element : ToArray(*list))
        read.push_back(RangeGraphics::JsonToArc(ToObject(element), RangeGraphics::ArcReading::Hidden));
    arcs = std::move(read);
}

} // namespace

QString DomainOf(Kind kind)
{
    for (const DomainRow& row : Domains)
        if (row.kind == kind)
            return QLatin1String(row.domain);
    throw Shell::CheckFailed("no domain for the kind");
}

std::optional<Kind> KindOfDomain(const QString& domain)
{
    for (const DomainRow& row : Domains)
        if (Shell::SameText(domain, QLatin1String(row.domain)))
            return row.kind;
    return std::nullopt;
}

Value UnitToJson(const UnitPtr& unit)
{
    return Shell::Guarded(
        "Game.File.UnitFiles.UnitToJson",
        [&] {
            Shell::Check(unit != nullptr, "no unit");
            Value object = Value::object();
            object["Domain"] = FromString(DomainOf(unit->GetKind()));
            object["Type"] = FromString(unit->UnitType);
            object["Class"] = FromString(unit->UnitClass);
            object["Number"] = unit->Number;
            object["Name"] = FromString(unit->Name);
            object["Side"] = FromString(unit->Side);
            if (IsMissile(unit->UnitType)) {
                const auto& air = As<Unit::CAirUnit>(*unit, "a missile that is no aircraft");
                object["Speed"] = air.Speed;
                object["Range"] = air.Range;
                object["Climb"] = air.RateOfClimb;
                object["Descend"] = air.RateOfDescent;
            }
            if (IsTorpedo(unit->UnitType)) {
                const auto& boat = As<Unit::CSubsurfaceUnit>(*unit, "a torpedo that is no subsurface unit");
                object["Speed"] = boat.Speed;
                object["Range"] = boat.Range;
                object["Ascend"] = boat.RateOfAscent;
                object["Descend"] = boat.RateOfDescent;
            }
            PutArcs(unit->SensorArray, "SensorArray", object);
            PutArcs(unit->WeaponArray, "WeaponArray", object);
            return object;
        },
        Value::object());
}

bool ExportUnit(const UnitPtr& unit)
{
    const QString path =
        Shell::WindowMain().ChooseSaveFile(QStringLiteral("Export Unit"), QStringLiteral("New Unit.json"), Filter);
    if (path.isEmpty())
        return false;
    return Shell::Guarded("Game.File.UnitFiles.ExportUnit", [&] {
        QString problem;
        if (!Shell::WriteWholeFile(path, JsonLine(UnitToJson(unit)), &problem))
            throw Shell::Explained(problem);
        return true;
    });
}

std::optional<Document> ReadTemplate(const QString& path)
{
    return Shell::Guarded("Game.File.UnitFiles.ImportUnit",
                          [&] { return std::optional<Document>(ReadJsonObject(path)); });
}

std::optional<Document> ImportUnit()
{
    const QString path = Shell::WindowMain().ChooseOpenFile(QStringLiteral("Import Unit"), Filter);
    if (path.isEmpty())
        return std::nullopt;
    return ReadTemplate(path);
}

bool JsonToUnit(Node object, Unit::CUnit& unit)
{
    return Shell::Guarded("Game.File.UnitFiles.JsonToUnit", [&] {
        unit.UnitType = GetString(object, "Type", QString());
        unit.UnitClass = GetString(object, "Class", QString());
        unit.Number = GetInt(object, "Number", 1);
        unit.Name = GetString(object, "Name", QString());
        unit.Side = GetString(object, "Side", QStringLiteral("Neutral"));
        if (Status::SelectedUnit)
            unit.Side = Status::SelectedUnit->Side;
        if (IsMissile(unit.UnitType)) {
            auto& air = As<Unit::CAirUnit>(unit, "a missile that is no aircraft");
            air.Speed = GetDouble(object, "Speed", 0);
            air.Range = GetDouble(object, "Range", -1);
            air.RateOfClimb = GetInt(object, "Climb", 0);
            air.RateOfDescent = GetInt(object, "Descend", 0);
        }
        if (IsTorpedo(unit.UnitType)) {
            auto& boat = As<Unit::CSubsurfaceUnit>(unit, "a torpedo that is no subsurface unit");
            boat.Speed = GetDouble(object, "Speed", 0);
            boat.Range = GetDouble(object, "Range", -1);
            boat.RateOfAscent = GetInt(object, "Ascend", 0);
            boat.RateOfDescent = GetInt(object, "Descend", 0);
        }
        ReadArcs(object, "SensorArray", unit.SensorArray);
        ReadArcs(object, "WeaponArray", unit.WeaponArray);
        return true;
    });
}

UnitPtr AddUnitFromTemplate(Node object)
{
    return Shell::Guarded("Game.File.UnitFiles.AddUnitFromTemplate", [&]() -> UnitPtr {
        const std::optional<Kind> kind = KindOfDomain(GetString(object, "Domain", QStringLiteral("Surface")));
        if (!kind)
            return nullptr;
        // The template is read whole into a unit that draws no identity first: one that fails part way, or names
        // a side the program does not know, takes no identity or track number and adds nothing.
        const UnitPtr trial = Unit::MakeUnit(Unit::Identity{QString(Unit::InfoOf(*kind).letter), 0, {}});
        if (!trial || !JsonToUnit(object, *trial))
            return nullptr;
        const std::optional<QString> side = KnownSide(trial->Side);
        if (!side) {
            App::SaveErrorLog(QStringLiteral("The unit template's side \"%1\" is not Blue, Red, Neutral or Unknown.")
                                  .arg(trial->Side));
            return nullptr;
        }
        const UnitPtr unit = Unit::MakeUnit(*kind);
        Unit::PlaceNewUnit(*unit);
        const UnitPtr& selected = Status::SelectedUnit;
        if (auto* air = dynamic_cast<Unit::CAirUnit*>(unit.get()))
            if (auto* from = dynamic_cast<const Unit::CAirUnit*>(selected.get()))
                air->Altitude = from->Altitude;
        if (auto* boat = dynamic_cast<Unit::CSubsurfaceUnit*>(unit.get()))
            if (auto* from = dynamic_cast<const Unit::CSubsurfaceUnit*>(selected.get()))
                boat->Depth = from->Depth;
        if (!JsonToUnit(object, *unit))
            return nullptr;
        unit->Side = *side;
        UnitArray.push_back(unit);
        Status::SelectedUnit = unit;
        MarkEdited(unit);
        emit Shell::Changes::Get().SelectionChanged();
        return unit;
    });
}

} // namespace Game::File::UnitFiles
