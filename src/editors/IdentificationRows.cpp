/*
 * Holds the two identification panel layouts as one table and finds a kind's row in it.
 * IdentificationRows builds the table on first use, and IdentificationRowOf searches it by the
 * kinds each row lists. NameCaption supplies the name label's text separately, because it varies
 * by kind within one row.
 */
#include "editors/IdentificationRows.h"

#include "editors/PanelRows.h"

namespace Editors {

using Game::Unit::Kind;

const std::vector<IdentificationRow>& IdentificationRows()
{
    // The two kind lists share no kind, so a kind has at most one row. A label's index is separate
    // from its position, and its meaning depends on the row: 2 is "Unit Type" in the first and
    // "Number" in the second. Index 1 is the name label in both, as NameLabelIndex needs.
    static const std::vector<IdentificationRow> rows{
        {"ContainerId",
         QSize(250, 143),
         {Kind::Installation, Kind::LandFormation, Kind::ReferencePoint, Kind::Sonobuoy},
         {{1, "Name", QRect(20, 101, 75, 20)}, {0, "Side", QRect(20, 36, 75, 20)},
          {2, "Unit Type", QRect(20, 68, 75, 20)}},
         {{IdField::Side, "PopupSide", QRect(107, 36, 125, 20), nullptr},
          {IdField::UnitType, "PopupUnitType", QRect(107, 68, 125, 20), nullptr},
          {IdField::Name, "TextName", QRect(107, 100, 125, 22), nullptr}}},
        {"ContainerIdClass",
         QSize(250, 205),
         {Kind::Air, Kind::Subsurface, Kind::Surface, Kind::Vehicle},
         {{0, "Side", QRect(20, 36, 75, 20)}, {5, "Unit Type", QRect(20, 68, 75, 20)},
          {2, "Number", QRect(20, 100, 75, 20)}, {3, "Class", QRect(20, 132, 75, 20)},
          {1, "Name", QRect(20, 164, 75, 20)}},
         {{IdField::Side, "PopupSide", QRect(107, 36, 125, 20), nullptr},
          {IdField::UnitType, "PopupUnitType", QRect(107, 68, 125, 20), nullptr},
          {IdField::Number, "TextNumber", QRect(107, 99, 125, 22), "How many are represented by this unit."},
          {IdField::Class, "TextClass", QRect(107, 131, 125, 22), "The class of this unit."},
          {IdField::Name, "TextName", QRect(107, 163, 125, 22), "The name of this unit."}}},
    };
    return rows;
}

const IdentificationRow& IdentificationRowOf(Kind kind)
{
    return RowServing(IdentificationRows(), kind, "no identification panel for the kind");
}

QString NameCaption(Kind kind)
{
    return kind == Kind::Air ? QStringLiteral("Callsign") : QStringLiteral("Name");
}

} // namespace Editors
