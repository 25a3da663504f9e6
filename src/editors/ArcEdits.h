// The edits of the arc panels. Row i of a panel is arc i of the unit's list, so every edit names its arc by that
// index, and one that names no arc (a release below the last row, a drop off the list) does nothing. Each edit
// that changes the unit is one Game::MarkEdited.
#pragma once

#include "editors/ArcRows.h"
#include "editors/LiveTyping.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace Editors {

// The unit's list the panel shows.
ArcList& ArcsOf(Game::Unit::CUnit& unit, const ArcPanelRow& row);
// The arc at the index; nullptr when there is none.
Game::RangeGraphics::ArcPtr ArcAt(const Game::Unit::CUnit& unit, const ArcPanelRow& row, int index);

// Appends the arc the add button makes; gives its index.
int AddArc(const Game::UnitPtr& unit, const ArcPanelRow& row);
// Removes arc i; false when there is none.
bool DeleteArc(const Game::UnitPtr& unit, const ArcPanelRow& row, int index);
// Moves arc `from` to index `to` (the others keep their order); false when either is not there or they are equal.
bool MoveArc(const Game::UnitPtr& unit, const ArcPanelRow& row, int from, int to);
// Sets the Visible or Filled flag; false when it was so already or there is no such arc or column.
bool StoreArcFlag(const Game::UnitPtr& unit, const ArcPanelRow& row, int index, int column, bool on);
bool StoreArcColor(const Game::UnitPtr& unit, const ArcPanelRow& row, int index, Game::Display::Colors::Color color);

// The text a text column shows: the name; the ranges in "0.##" and the angles in the row's form, in the locale.
// Empty for the other columns.
QString ArcCellText(const Game::RangeGraphics::CArc& arc, const ArcPanelRow& row, int column,
                    const QLocale& locale = QLocale());
// What a typed text gives a number column, read in the form the column shows: a range below 0 gives 0, an angle
// is held to 0..360; nullopt (the field stays) for an empty text, a non-number, "nan" or "inf".
std::optional<double> ArcNumberOfText(const QString& text, const ArcPanelRow& row, int column,
                                      const QLocale& locale = QLocale());

// A text cell opened for typing. Every change of its text is stored at once; a number cell's text that holds no
// number is refused, and an edit ending on one puts back the value the cell opened on.
class ArcTyping : public LiveTyping {
public:
    // Throws CheckFailed for an arc or column that is not there.
    ArcTyping(const Game::UnitPtr& unit, const ArcPanelRow& row, int index, int column,
              const QLocale& locale = QLocale());

    int Index() const { return index_; }
    int Column() const { return column_; }

protected:
    // Stores the text's value when it changes the field, as one edit.
    Outcome Store(const QString& text) override;
    bool Restore() override;

private:
    ArcTyping(const Game::UnitPtr& unit, const ArcPanelRow& row, Game::RangeGraphics::ArcPtr arc, int index,
              int column, const QLocale& locale);

    Game::UnitPtr unit_;
    const ArcPanelRow& row_;
    Game::RangeGraphics::ArcPtr arc_;
    int index_;
    int column_;
    QLocale locale_;
    QString label_;    // the name when opened
    double value_ = 0; // the number field's value when opened
};

} // namespace Editors
