// The kind table.
#include "model/UnitKinds.h"

#include "model/UnitTypes.h"
#include "shell/Failure.h"

namespace Game::Unit {
namespace {

// One maker template per constructor gives each kind a plain function whose address fits the
// table's pointer. make_shared also sets up the shared ownership that enable_shared_from_this in
// CUnit relies on.
template <class T> UnitPtr Make() { return std::make_shared<T>(); }
template <class T> UnitPtr MakeRead(const Identity& identity) { return std::make_shared<T>(identity); }

} // namespace

// The table is built on the first call and lives to the end of the program, so references into it
// stay valid. Initialisation of a local static is thread-safe, which matters because readers may
// make units on a worker thread.
const std::vector<KindInfo>& Kinds()
{
    // The rows hold the addresses of the type lists, not their contents, so the table may be built
    // before the Init functions fill them.
    static const std::vector<KindInfo> kinds{
        {Kind::Air, QLatin1Char('A'), "Aircraft", &AirTypes, &Make<CAirUnit>, &MakeRead<CAirUnit>},
        {Kind::Surface, QLatin1Char('S'), "Surface Ship", &SurfaceTypes, &Make<CSurfaceUnit>, &MakeRead<CSurfaceUnit>},
        {Kind::Subsurface, QLatin1Char('U'), "Subsurface", &SubsurfaceTypes,
         &Make<CSubsurfaceUnit>, &MakeRead<CSubsurfaceUnit>},
        {Kind::LandFormation, QLatin1Char('L'), "Formation", &LandFormationTypes,
         &Make<CLandFormation>, &MakeRead<CLandFormation>},
        {Kind::Vehicle, QLatin1Char('V'), "Vehicle", &VehicleTypes, &Make<CVehicle>, &MakeRead<CVehicle>},
        {Kind::Installation, QLatin1Char('I'), "Installation", &InstallationTypes,
         &Make<CInstallation>, &MakeRead<CInstallation>},
        {Kind::ReferencePoint, QLatin1Char('R'), "Reference Point", &ReferencePointTypes,
         &Make<CReferencePoint>, &MakeRead<CReferencePoint>},
        {Kind::Sonobuoy, QLatin1Char('B'), "Sonobuoy", &SonobuoyTypes, &Make<CSonobuoy>, &MakeRead<CSonobuoy>},
    };
    return kinds;
}

// Throws when no row matches, so a new Kind needs its row in Kinds() before anything looks it up.
const KindInfo& InfoOf(Kind kind)
{
    for (const auto& info : Kinds())
        if (info.kind == kind)
            return info;
    throw Shell::CheckFailed("unknown unit kind");
}

std::optional<Kind> KindOfLetter(QChar letter)
{
    const QChar upper = letter.toUpper();
    for (const auto& info : Kinds())
        if (info.letter == upper)
            return info.kind;
    return std::nullopt;
}

// Only the first character counts: "u017" gives Subsurface, "017" gives nullopt. The empty test
// must come first, since front() needs at least one character.
std::optional<Kind> KindOfIdNum(const QString& idNum)
{
    if (idNum.isEmpty())
        return std::nullopt;
    return KindOfLetter(idNum.front());
}

UnitPtr MakeUnit(Kind kind)
{
    return InfoOf(kind).make();
}

// Unlike the overload by Kind, which throws for an unknown kind, this one answers with nullptr, so
// callers must test the result.
UnitPtr MakeUnit(QChar letter)
{
    const auto kind = KindOfLetter(letter);
    return kind ? MakeUnit(*kind) : nullptr;
}

UnitPtr MakeUnit(const Identity& identity)
{
    const auto kind = KindOfIdNum(identity.IdNum);
    return kind ? InfoOf(*kind).makeRead(identity) : nullptr;
}

// Refers to the live list, so names appended later show through it.
const QStringList& TypeList(Kind kind)
{
    return *InfoOf(kind).types;
}

} // namespace Game::Unit
