// The passive-bearing list of a unit editor: its rows, the menus of their cells and the edits they make. A row is
// blank (made by "Add Bearing", its type chosen or not) or tied to one bearing of the unit, which it holds by
// reference. The list shows the bearings that end after the movement clock and name an emitter; those starting
// later count as begun now. Every edit acts at the clock it is given (the clock of that moment, also while a move
// runs); deleting removes a bearing begun now and ends any other, a change of the shown side is kept by time, and
// no edit ever extends a bearing that has ended. Each edit that changes the unit is one Game::MarkEdited, made
// after the rows agree with the unit, so a list refreshed from that announcement finds nothing to change.
#pragma once

#include "editors/LiveTyping.h"
#include "model/Game.h"
#include "model/Unit.h"
#include "shell/GameTime.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Editors {

enum BearingColumn : int { BearingType, BearingEmitter, BearingLabel, BearingShowAs, BearingWidth, BearingColumns };

struct BearingColumnHead {
    const char* heading;
    int width; // pixels
    const char* blank; // the text of a blank row
};
const std::array<BearingColumnHead, BearingColumns>& BearingColumnHeads();

// The menu entries of the type and shown-side cells.
const QStringList& BearingTypes();
const QStringList& ShowAsSides();
inline constexpr std::int64_t NewBeamWidth = 20;

// Whether the list shows the bearing at the clock: it names an emitter and ends after the clock.
bool IsListed(const Game::PassiveBearings::CBearing& bearing, const Shell::GameTime& clock);
// The beam length of a new "ES" bearing, by the kinds of its observer and emitter.
std::int64_t CalcBeamLength(const Game::Unit::CUnit& observer, const Game::Unit::CUnit& emitter);
// Whether a unit of the scenario may be picked as the observer's emitter: of another side, not deleted at the clock.
bool IsEmitterChoice(const Game::Unit::CUnit& observer, const Game::UnitPtr& emitter, const Shell::GameTime& clock);
// The units the emitter menu offers, in the order of the unit list.
std::vector<Game::UnitPtr> EmitterChoices(const Game::Unit::CUnit& observer, const Shell::GameTime& clock);
// A typed beam width: a whole number from 1 to 360 in the locale; nullopt for any other text.
std::optional<std::int64_t> BeamWidthOfText(const QString& text, const QLocale& locale = QLocale());
// Why a beam width is refused.
QString BeamWidthRefusal();

class BearingList {
public:
    struct Row {
        std::uint64_t id;                            // stays the row's while it is listed
        Game::PassiveBearings::BearingPtr bearing;   // null for a blank row
        QString type;                                // a blank row's chosen type; empty until chosen
    };
    // What a right-click on a cell offers: the entries' texts and, for the emitter cell, their units.
    struct Menu {
        QStringList entries;
        std::vector<Game::UnitPtr> emitters;
    };

    explicit BearingList(Game::UnitPtr observer);

    const std::vector<Row>& Rows() const { return rows_; }
    // The index of the row with the id; -1 when it has gone.
    int RowOf(std::uint64_t id) const;
    // In a player's file the emitter cell tells the emitter as his side is shown it, or nothing where it is not.
    QString CellText(int row, int column) const;
    // Whether the cell is typed into: the label and the beam width of a tied row.
    bool IsTyped(int row, int column) const;

    // Lists the bearings shown at the clock, in the unit's order.
    void Fill(const Shell::GameTime& clock);
    // Drops the tied rows whose bearing is no longer shown at the clock (ended, gone from the unit) and appends
    // those shown but not listed; blank rows stay. True when the rows changed.
    bool Refresh(const Shell::GameTime& clock);
    // Empties the list.
    void Clear();
    // Appends a blank row; gives its index.
    int AddBlank();

    Menu MenuAt(int row, int column, const Shell::GameTime& clock) const;
    // A type for a blank row: the cell only. False when the row is gone or tied.
    bool ChooseType(std::uint64_t id, const QString& type);
    // An emitter for a blank row with its type: makes the row's bearing from the clock for a calendar year. False
    // when the row is gone, tied or without a type, or the unit may no longer be picked.
    bool ChooseEmitter(std::uint64_t id, const Game::UnitPtr& emitter, const Shell::GameTime& clock);
    // A shown side for a tied row: changed in place on a bearing begun now, else the bearing ends at the clock
    // and a copy with the side starts there, tied to the row. False when nothing changed.
    bool ChooseShowAs(std::uint64_t id, const QString& side, const Shell::GameTime& clock);
    // Removes the row, if there is one; its bearing, if shown, is removed when begun now, else ended at the clock.
    // True when it wrote the unit.
    bool Delete(int row, const Shell::GameTime& clock);
    // Typed into a tied row's label or beam width, in place. False when nothing changed.
    bool StoreLabel(int row, const QString& text, const Shell::GameTime& clock);
    bool StoreBeamWidth(int row, const QString& text, const Shell::GameTime& clock, const QLocale& locale = QLocale());
    bool StoreBeamWidth(int row, std::int64_t width, const Shell::GameTime& clock);
    // The typing of a cell that IsTyped names, each change stored at the clock `clock` gives then; a beam width
    // that BeamWidthOfText refuses is refused. nullptr for any other cell.
    std::unique_ptr<LiveTyping> Typing(int row, int column, std::function<Shell::GameTime()> clock,
                                       const QLocale& locale = QLocale());

private:
    Row* At(int row);
    const Row* At(int row) const;
    Row* WithId(std::uint64_t id);
    // The bearing of a tied row still shown at the clock; nullptr for any other row.
    Game::PassiveBearings::BearingPtr Shown(int row, const Shell::GameTime& clock) const;
    Row Tied(Game::PassiveBearings::BearingPtr bearing);

    Game::UnitPtr observer_;
    std::vector<Row> rows_;
    std::uint64_t nextId_ = 1;
};

} // namespace Editors
