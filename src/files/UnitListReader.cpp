// The walk over the "Units" entries: find each entry's unit by identity, read the entry whole into a scratch unit
// of its kind, and only then hand what it read over to the unit.
#include "files/UnitListReader.h"

#include "files/UnitFieldSets.h"
#include "model/UnitKinds.h"
#include "sensing/UnitsById.h"
#include "shell/App.h"
#include "shell/Failure.h"

namespace Game::File::Referee {
namespace {

using Shell::Json::Node;
using UnitFields::Field;

constexpr const char* Where = "Game.File.Referee.LoadUnits";

// Reads the entry into a scratch unit of the unit's kind; when every key has been read, the unit takes over what
// was written. A key that fails leaves failedKey on it and throws, and the unit is untouched.
void Fill(Node entry, const UnitPtr& unit, const PassiveBearings::UnitsById& units,
          const UnitListSource& source, std::vector<UnitFields::DroppedElement>& dropped, const char*& failedKey)
{
    const auto kind = Unit::KindOfIdNum(unit->IdNum);
    Shell::Check(kind && *kind == unit->GetKind(), "unit is not of the class its letter names");
    const UnitFields::FieldSet& set = UnitFields::FieldSetOf(*kind);
    const UnitPtr scratch = Unit::MakeUnit(Unit::Identity{unit->IdNum, unit->TrackNumber, source.Clock});
    Shell::Check(scratch != nullptr, "no scratch unit");
    const UnitFields::EntryContext context{.Target = unit,
                                           .Units = &units,
                                           .IsIntegerFile = source.IsIntegerFile,
                                           .IsRefereeMode = source.IsRefereeMode,
                                           .Clock = source.Clock,
                                           .DefaultType = set.DefaultType,
                                           .Dropped = &dropped};
    std::vector<std::optional<Node>> members;
    set.Keys.Find(entry, members);
    std::vector<const Field*> written;
    written.reserve(set.Fields.size());
    for (std::size_t i = 0; i < set.Fields.size(); ++i) {
        const Field* field = set.Fields[i];
        failedKey = field->Key;
        if (field->Read(members[i], *field, *scratch, context))
            written.push_back(field);
    }
    failedKey = nullptr;
    for (const Field* field : written)
        field->Take(*scratch, *unit);
}

void ReadEntry(Node entry, std::size_t index, const PassiveBearings::UnitsById& units,
               const UnitListSource& source, QSet<const Unit::CUnit*>& named, UnitListReading& reading)
{
    using What = UnitListLoss::What;
    UnitListLoss loss;
    loss.Kind = What::Entry;
    loss.Entry = index;
    const char* failedKey = nullptr;
    std::vector<UnitFields::DroppedElement> dropped;
    UnitPtr unit;
    // Each loss names what was lost in its own log line.
    const auto lose = [&reading](UnitListLoss lost) {
        App::LogSkipped(lost.Text());
        reading.Losses.push_back(std::move(lost));
    };
    try {
        loss.IdNum = Shell::Json::GetString(entry, "IdNum", QString());
        unit = units.Find(loss.IdNum);
        if (!unit) {
            loss.Kind = What::NoUnit;
            lose(std::move(loss));
            return;
        }
        // A second entry would be merged into what the first gave: its lists added to the first's.
        if (named.contains(unit.get())) {
            loss.Kind = What::Twice;
            lose(std::move(loss));
            return;
        }
        named.insert(unit.get());
        Fill(entry, unit, units, source, dropped, failedKey);
    } catch (...) {
        Shell::LogException(QString::fromLatin1(Where));
        if (failedKey)
            loss.Key = QString::fromLatin1(failedKey);
        lose(std::move(loss));
        if (unit)
            reading.Unfilled.push_back(unit);
        return;
    }
    ++reading.EntriesRead;
    for (const auto& element : dropped) {
        loss.Kind = What::Element;
        loss.Key = QString::fromLatin1(element.Key);
        loss.Index = element.Index;
        lose(loss);
    }
}

} // namespace

QString UnitListLoss::Text() const
{
    const QString unit = IdNum.isEmpty() ? QStringLiteral("Unit entry %1").arg(Entry + 1)
                                         : QStringLiteral("Unit %1").arg(IdNum);
    switch (Kind) {
    case What::Section: return QStringLiteral("The unit list could not be read.");
    case What::NoUnit:
        return IdNum.isEmpty() ? unit + QStringLiteral(" has no identity and was skipped.")
                               : unit + QStringLiteral(" is not among the scenario's objects and was skipped.");
    case What::Entry:
        return Key.isEmpty() ? unit + QStringLiteral(" could not be read and was skipped.")
                             : unit + QStringLiteral(": %1 could not be read; the unit was skipped.").arg(Key);
    case What::Twice: return unit + QStringLiteral(" has a second entry in the unit list, which was skipped.");
    case What::Element:
        return unit + QStringLiteral(": item %1 of %2 could not be read and was left out.").arg(Index + 1).arg(Key);
    }
    return unit;
}

QSet<QString> EntryIdentities(Node units)
{
    QSet<QString> identities;
    Shell::Guarded(Where, [&] {
        if (!units.IsArray())
            return;
        for (const Node entry : units)
            if (entry.IsObject())
                if (const std::optional<Node> idNum = Shell::Json::Find(entry, "IdNum"); idNum && idNum->IsString())
                    identities.insert(Shell::Json::ToString(*idNum));
    });
    return identities;
}

UnitListSource UnitListSource::Of(const ScenarioContent& content)
{
    return {&content.Units, content.IsIntegerFile, content.IsReferee(), content.CurrentPositionTime};
}

UnitListReading LoadUnits(Node units, const UnitListSource& source)
{
    UnitListReading reading;
    const bool read = Shell::Guarded(Where, [&] {
        Shell::Check(source.Units != nullptr, "no units to fill");
        const Node entries = Shell::Json::ToArray(units);
        // Built once, so each entry and each bearing's emitter is one lookup; the first unit of an identity wins.
        const PassiveBearings::UnitsById byId(*source.Units);
        QSet<const Unit::CUnit*> named;
        std::size_t index = 0;
        for (const Node entry : entries)
            ReadEntry(entry, index++, byId, source, named, reading);
        return true;
    });
    if (!read) {
        UnitListLoss loss;
        loss.Kind = UnitListLoss::What::Section;
        App::LogSkipped(loss.Text());
        reading.Losses.push_back(std::move(loss));
    }
    return reading;
}

} // namespace Game::File::Referee
