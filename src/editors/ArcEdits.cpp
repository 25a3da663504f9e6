/*
 * Changes a unit's arc list and the arcs in it, and turns cell texts into values and back. The
 * panel row passed to each edit picks the list through a member pointer, so sensors and weapons
 * share all the code. Adding, deleting and moving mark the unit as edited themselves; changes of a
 * single field go through Store. ArcTyping joins the two halves for an open cell: it notes the old
 * value, stores each readable text and can put the old value back.
 */
#include "editors/ArcEdits.h"

#include "editors/UnitEdits.h"
#include "shell/Failure.h"
#include "shell/NumberFormat.h"

#include <algorithm>

namespace Editors {
namespace {

using Game::RangeGraphics::ArcPtr;
using Game::RangeGraphics::CArc;

// The number field of a column 2 to 5; nullptr for the others.
double CArc::* NumberField(int column)
{
    // A member pointer serves both reading and writing, and its nullptr doubles as the test for a
    // column without a number.
    switch (column) {
    case ArcMin: return &CArc::MinRange;
    case ArcMax: return &CArc::MaxRange;
    case ArcStart: return &CArc::StartAngle;
    case ArcSpan: return &CArc::ArcAngle;
    default: return nullptr;
    }
}

bool IsAngle(int column)
{
    return column == ArcStart || column == ArcSpan;
}

// The locale an angle is written and read in: the user's with a pattern, else none, so a point in every locale.
QLocale AngleLocale(const ArcPanelRow& row, const QLocale& locale)
{
    return row.anglePattern ? locale : QLocale::c();
}

// Enough decimals that no angle a user types is rounded away, and no exponent.
constexpr const char* PlainAngle = "0.######";

bool InRange(const ArcList& arcs, int index)
{
    return index >= 0 && std::size_t(index) < arcs.size();
}

} // namespace

ArcList& ArcsOf(Game::Unit::CUnit& unit, const ArcPanelRow& row)
{
    return unit.*row.arcs;
}

ArcPtr ArcAt(const Game::Unit::CUnit& unit, const ArcPanelRow& row, int index)
{
    const ArcList& arcs = unit.*row.arcs;
    return InRange(arcs, index) ? arcs[std::size_t(index)] : nullptr;
}

int AddArc(const Game::UnitPtr& unit, const ArcPanelRow& row)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    // The two ranges are not set here and keep what CArc starts with.
    auto arc = std::make_shared<CArc>();
    arc->Label = QString::fromLatin1(row.newLabel);
    arc->StartAngle = row.newStartAngle;
    arc->ArcAngle = row.newArcAngle;
    arc->ArcColor = row.newColor;
    ArcList& arcs = ArcsOf(*unit, row);
    arcs.push_back(std::move(arc));
    Game::MarkEdited(unit);
    return int(arcs.size()) - 1;
}

bool DeleteArc(const Game::UnitPtr& unit, const ArcPanelRow& row, int index)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    ArcList& arcs = ArcsOf(*unit, row);
    if (!InRange(arcs, index))
        return false;
    // The later arcs move down by one, so an index kept for one of them no longer fits.
    arcs.erase(arcs.begin() + index);
    Game::MarkEdited(unit);
    return true;
}

bool MoveArc(const Game::UnitPtr& unit, const ArcPanelRow& row, int from, int to)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    ArcList& arcs = ArcsOf(*unit, row);
    if (!InRange(arcs, from) || !InRange(arcs, to) || from == to)
        return false;
    // `to` is the index in the finished list. From A B C D, moving 0 to 2 leaves B C D and then
    // gives B C A D; moving 3 to 1 gives A D B C. For the last index the insert lands at the end
    // of the shortened list, which is allowed.
    ArcPtr arc = arcs[std::size_t(from)];
    arcs.erase(arcs.begin() + from);
    arcs.insert(arcs.begin() + to, std::move(arc));
    Game::MarkEdited(unit);
    return true;
}

bool StoreArcFlag(const Game::UnitPtr& unit, const ArcPanelRow& row, int index, int column, bool on)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    const ArcPtr arc = ArcAt(*unit, row, index);
    // The column must be checked here, because the choice below takes every column but ArcVisible
    // for Filled.
    if (!arc || !IsCheckColumn(column))
        return false;
    return Store(unit, column == ArcVisible ? arc->IsVisible : arc->IsFilled, on);
}

bool StoreArcColor(const Game::UnitPtr& unit, const ArcPanelRow& row, int index, Game::Display::Colors::Color color)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    const ArcPtr arc = ArcAt(*unit, row, index);
    return arc && Store(unit, arc->ArcColor, color);
}

QString ArcCellText(const CArc& arc, const ArcPanelRow& row, int column, const QLocale& locale)
{
    if (column == ArcName)
        return arc.Label;
    double CArc::* field = NumberField(column);
    if (!field)
        return {};
    // Ranges follow the user's locale for both panels, while angles do so only in a row with a
    // pattern. With a decimal comma, 12.5 shows as 12,5 for a sensor's range but as 12.5 for its
    // angle.
    if (!IsAngle(column))
        return Shell::FormatNumber(arc.*field, QStringLiteral("0.##"), locale);
    return Shell::FormatNumber(arc.*field, QString::fromLatin1(row.anglePattern ? row.anglePattern : PlainAngle),
                               AngleLocale(row, locale));
}

std::optional<double> ArcNumberOfText(const QString& text, const ArcPanelRow& row, int column, const QLocale& locale)
{
    if (!NumberField(column))
        return std::nullopt;
    // Read in the same locale the cell is written in, so that a text left as shown is understood
    // again.
    const auto value = Shell::ReadNumber(text, IsAngle(column) ? AngleLocale(row, locale) : locale);
    if (!value)
        return std::nullopt;
    // Angles are clamped and not wrapped: 400 gives 360, not 40, and -5 gives 0. A range has no
    // upper limit.
    return IsAngle(column) ? std::clamp(*value, 0.0, 360.0) : std::max(*value, 0.0);
}

namespace {

// The arc a cell is typed into; throws CheckFailed for an arc or column that is not there.
ArcPtr TypedArc(const Game::UnitPtr& unit, const ArcPanelRow& row, int index, int column)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    ArcPtr arc = ArcAt(*unit, row, index);
    Shell::Check(arc != nullptr, "no arc at the row");
    Shell::Check(IsTextColumn(column), "no text in the column");
    return arc;
}

} // namespace

// TypedArc runs while the arguments are made, so a missing arc or a wrong column throws before the
// other constructor dereferences the arc.
ArcTyping::ArcTyping(const Game::UnitPtr& unit, const ArcPanelRow& row, int index, int column, const QLocale& locale)
    : ArcTyping(unit, row, TypedArc(unit, row, index, column), index, column, locale)
{
}

// The base class is initialized before the members, so it reads the arc's text before arc_ takes
// the pointer over; from then on only arc_ may be used. The row is kept as a reference and must
// outlive the typing. As the arc itself is held, typing still reaches it after the list is
// reordered.
ArcTyping::ArcTyping(const Game::UnitPtr& unit, const ArcPanelRow& row, ArcPtr arc, int index, int column,
                     const QLocale& locale)
    : LiveTyping(ArcCellText(*arc, row, column, locale)), unit_(unit), row_(row), arc_(std::move(arc)),
      index_(index), column_(column), locale_(locale)
{
    // The old value is taken from the field and not from the shown text, which may be rounded: a
    // range of 12.3456 comes back in full.
    label_ = arc_->Label;
    if (double CArc::* field = NumberField(column_))
        value_ = (*arc_).*field;
}

LiveTyping::Outcome ArcTyping::Store(const QString& text)
{
    // A name takes any text, an empty one included. Editors:: is needed because the member Store
    // hides the free function.
    if (column_ == ArcName)
        return {Editors::Store(unit_, arc_->Label, text), {}};
    const auto value = ArcNumberOfText(text, row_, column_, locale_);
    if (!value)
        return {false, QStringLiteral("Type a number for %1.")
                           .arg(QString::fromLatin1(ArcColumnHeads()[std::size_t(column_)].heading))};
    // NumberField is not null here, since TypedArc let only text columns in and the name is dealt
    // with above. The value stored may differ from the text: 400 typed for an angle stores 360.
    return {Editors::Store(unit_, (*arc_).*NumberField(column_), *value), {}};
}

bool ArcTyping::Restore()
{
    if (column_ == ArcName)
        return Editors::Store(unit_, arc_->Label, label_);
    // Goes through the same Store as typing, so putting back a changed value is an edit of the
    // unit as well.
    return Editors::Store(unit_, (*arc_).*NumberField(column_), value_);
}

} // namespace Editors
