#include "files/UnitTemplates.h"

#include "files/FailureMessages.h"
#include "files/JsonFileText.h"
#include "model/Edits.h"
#include "model/Sides.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "model/UnitPlacement.h"
#include "model/WritableValues.h"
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
const QString LoadFailed = QStringLiteral("Could not load unit template file.");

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

// Every arc of the list or none: an element that cannot be read fails the template, named by its number.
void ReadArcs(Node object, const char* key, std::vector<RangeGraphics::ArcPtr>& arcs)
{
    if (const std::optional<Node> list = Find(object, key))
        arcs = ReadingKey(key, [&] {
            return ReadingEach(*list, "arc", [](Node element) {
                return RangeGraphics::ReadArc(ToObject(element), RangeGraphics::ArcReading::Hidden);
            });
        });
}

// "Speed" and "Range" are written unscaled in a template but scaled in a scenario: a value the scenario could
// not save is refused here, as the scenario readers refuse it.
double Motion(Node object, const char* key, double fallback, double scale)
{
    return ReadingKey(key, [&] { return Writable(GetDouble(object, key, fallback), scale); });
}

// A missile or a torpedo carries its motion in the template: speed, range and its two vertical rates, "Climb" or
// "Ascend" (`rateUp`) and "Descend".
void FillWeapon(Node object, Unit::CMovableUnit& weapon, const char* rateUp)
{
    weapon.Speed = Motion(object, "Speed", 0, ValueScale);
    weapon.Range = Motion(object, "Range", -1, PositionScale);
    const std::optional<Unit::VerticalFields> vertical = weapon.Vertical();
    Shell::Check(vertical.has_value(), "a weapon that neither flies nor dives");
    *vertical->RateUp = GetNamed(object, rateUp, std::int64_t(0), ToInt);
    *vertical->RateDown = GetNamed(object, "Descend", std::int64_t(0), ToInt);
}

// Fills the unit from the template; throws Error, naming the key, for a value that cannot be read or saved.
void Fill(Node object, Unit::CUnit& unit)
{
    unit.UnitType = GetNamed(object, "Type", QString(), ToString);
    unit.UnitClass = GetNamed(object, "Class", QString(), ToString);
    unit.Number = GetNamed(object, "Number", std::int64_t(1), ToInt);
    unit.Name = GetNamed(object, "Name", QString(), ToString);
    unit.Side = GetNamed(object, "Side", QStringLiteral("Neutral"), ToString);
    if (Status::SelectedUnit)
        unit.Side = Status::SelectedUnit->Side;
    if (IsMissile(unit.UnitType))
        FillWeapon(object, As<Unit::CAirUnit>(unit, "a missile that is no aircraft"), "Climb");
    if (IsTorpedo(unit.UnitType))
        FillWeapon(object, As<Unit::CSubsurfaceUnit>(unit, "a torpedo that is no subsurface unit"), "Ascend");
    ReadArcs(object, "SensorArray", unit.SensorArray);
    ReadArcs(object, "WeaponArray", unit.WeaponArray);
}

// A template that cannot be used: its reason is told, and nothing is added.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuse(const QString& reason)
{
    throw Refused(reason.toStdString());
}

// A unit that would make every save fail is refused before it joins the scenario.
void CheckWritable(const Unit::CUnit& unit)
{
    if (const std::optional<Unit::UnwritableValue> value = Unit::FirstUnwritable(unit))
        Refuse(QStringLiteral("The unit template cannot be used: %1.").arg(Unit::Describe(*value)));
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
    try {
        Document document = ReadJsonObject(path);
        // A template holds no "File": every other file of the program names its kind there, and a scenario taken
        // as a template would add a unit of defaults.
        if (const std::optional<Node> file = Find(document, "File")) {
            const QString kind = file->IsString() ? ToString(*file) : QString();
            RefuseImport(LoadFailed, kind.isEmpty()
                                         ? QStringLiteral("The file is no unit template: it has a \"File\".")
                                         : QStringLiteral("The file is no unit template: it is a \"%1\" file.")
                                               .arg(kind.left(40)));
            return std::nullopt;
        }
        return document;
    } catch (const std::exception& problem) {
        Shell::LogException(QStringLiteral("Game.File.UnitFiles.ImportUnit"));
        RefuseImport(LoadFailed, ReasonOf(problem));
    }
    return std::nullopt;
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
        Fill(object, unit);
        return true;
    });
}

UnitPtr AddUnitFromTemplate(Node object)
{
    try {
        const QString domain = GetNamed(object, "Domain", QStringLiteral("Surface"), ToString);
        const std::optional<Kind> kind = KindOfDomain(domain);
        if (!kind)
            Refuse(QStringLiteral("The unit template's \"Domain\" \"%1\" is no kind of unit.").arg(domain));
        // The template is read whole into a unit that draws no identity first: one that fails part way, or names
        // a side the program does not know, takes no identity or track number and adds nothing.
        const UnitPtr trial = Unit::MakeUnit(Unit::Identity{QString(Unit::InfoOf(*kind).letter), 0, {}});
        Shell::Check(trial != nullptr, "no unit made");
        Fill(object, *trial);
        const std::optional<QString> side = KnownSide(trial->Side);
        if (!side)
            Refuse(QStringLiteral("The unit template's side \"%1\" is not Blue, Red, Neutral or Unknown.")
                       .arg(trial->Side));
        CheckWritable(*trial);
        const UnitPtr unit = Unit::MakeUnit(*kind);
        Unit::PlaceNewUnit(*unit);
        const UnitPtr& selected = Status::SelectedUnit;
        if (auto* air = dynamic_cast<Unit::CAirUnit*>(unit.get()))
            if (auto* from = dynamic_cast<const Unit::CAirUnit*>(selected.get()))
                air->Altitude = from->Altitude;
        if (auto* boat = dynamic_cast<Unit::CSubsurfaceUnit*>(unit.get()))
            if (auto* from = dynamic_cast<const Unit::CSubsurfaceUnit*>(selected.get()))
                boat->Depth = from->Depth;
        Fill(object, *unit);
        unit->Side = *side;
        CheckWritable(*unit);
        UnitArray.push_back(unit);
        Status::SelectedUnit = unit;
        MarkEdited(unit);
        emit Shell::Changes::Get().SelectionChanged();
        return unit;
    } catch (const Refused& refused) {
        RefuseImport(LoadFailed, QString::fromStdString(refused.what()));
    } catch (const std::exception& problem) {
        // A value that cannot be read or saved, named by its key, or a missile type on a unit that is no aircraft.
        RefuseImport(LoadFailed,
                     QStringLiteral("The unit template cannot be used: %1.").arg(QString::fromUtf8(problem.what())));
    } catch (...) {
        Shell::LogException(QStringLiteral("Game.File.UnitFiles.AddUnitFromTemplate"));
        Shell::WindowMain().ShowMessage(LoadFailed);
    }
    return nullptr;
}

} // namespace Game::File::UnitFiles
