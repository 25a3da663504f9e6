// The eight unit kinds as data: IdNum letter, default type, type list and maker, so code that works by kind
// (the loader's "Objects", the paste, the panels) looks them up instead of repeating a switch.
#pragma once

#include "model/Unit.h"

#include <QChar>
#include <QStringList>
#include <optional>

namespace Game::Unit {

struct KindInfo {
    Kind kind;
    QChar letter;
    const char* defaultType;
    QStringList* types;
    UnitPtr (*make)();                       // a unit the user creates: draws its identities
    UnitPtr (*makeRead)(const Identity&);    // a unit a reader makes: takes them as given
};

// All eight, in the order A, S, U, L, V, I, R, B.
const std::vector<KindInfo>& Kinds();
const KindInfo& InfoOf(Kind kind);
// The kind whose letter this is, without regard to case; nullopt for any other letter.
std::optional<Kind> KindOfLetter(QChar letter);
// The kind named by an IdNum's first letter; nullopt for an empty IdNum or an unknown letter.
std::optional<Kind> KindOfIdNum(const QString& idNum);
// A new unit of the kind (by its constructor: new identities, window and default type); not placed, not listed.
UnitPtr MakeUnit(Kind kind);
// The same by letter; nullptr for a letter that names no kind.
UnitPtr MakeUnit(QChar letter);
// A unit for a reader, of the kind its IdNum's first letter names (case ignored), drawing nothing and reading
// no module state; nullptr for an IdNum whose letter names no kind.
UnitPtr MakeUnit(const Identity& identity);
// The kind's type list (filled by the Init functions).
const QStringList& TypeList(Kind kind);

// Air, surface, subsurface, land formation and vehicle: the kinds that are CMovableUnit.
constexpr bool IsMovable(Kind kind)
{
    switch (kind) {
    case Kind::Air:
    case Kind::Surface:
    case Kind::Subsurface:
    case Kind::LandFormation:
    case Kind::Vehicle: return true;
    default: return false;
    }
}

// The unit as the movable unit it is, or nullptr for no unit and for a kind that stays put: a kind test, far
// cheaper than a dynamic_cast in the per-second loops.
inline CMovableUnit* AsMovable(CUnit* unit)
{
    return unit && IsMovable(unit->GetKind()) ? static_cast<CMovableUnit*>(unit) : nullptr;
}
inline const CMovableUnit* AsMovable(const CUnit* unit)
{
    return unit && IsMovable(unit->GetKind()) ? static_cast<const CMovableUnit*>(unit) : nullptr;
}

} // namespace Game::Unit
