/*
 * Turns a unit's passive bearings into editable rows and writes the edits back to the unit. Fill
 * and Refresh tie rows to the bearings IsListed accepts, while a blank row takes a type from
 * ChooseType and then a bearing from ChooseEmitter. Rows and the unit's BearingArray hold the same
 * bearing objects, so an edit in place shows in both. Edits of a tied row go through Shown, which
 * checks the bearing again against the clock and the unit's list. Menu choices and typing name
 * their row by id, because indexes shift when rows go.
 */
#include "editors/BearingList.h"

#include "editors/UnitEdits.h"
#include "model/Edits.h"
#include "shell/Failure.h"
#include "shell/NumberFormat.h"
#include "shell/SameText.h"
#include "symbology/SideSight.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Editors {
namespace {

using Game::PassiveBearings::BearingPtr;
using Game::PassiveBearings::CBearing;
using Game::Unit::Kind;

// The beam lengths of new "ES" bearings: for an observer of a kind, on a surface ship, on an aircraft, on any
// other kind; any other observer gets OtherLength.
struct BeamLengths {
    Kind observer;
    std::int64_t onSurface, onAir, onOther;
};
// A surface observer with an air emitter gets 800, and an air observer with a subsurface emitter
// gets 800 from the last column.
constexpr BeamLengths BeamLengthRows[] = {
    {Kind::Surface, 250, 800, 50},
    {Kind::Subsurface, 250, 500, 50},
    {Kind::Air, 1000, 1500, 800},
};
constexpr std::int64_t OtherLength = 50;
constexpr std::int64_t SonarLength = 100;

// A bearing the list may show: shown now, or to come (after an undone move).
bool BegunNow(const CBearing& bearing, const Shell::GameTime& clock)
{
    // A missing start counts as begun now, and so does one equal to the clock. A bearing made at
    // 12:00 is changed in place while the clock stands at 12:00; at 12:01 this is false, and
    // ChooseShowAs and Delete keep the stretch already past.
    return !bearing.PositionTimeStart || *bearing.PositionTimeStart >= clock;
}

} // namespace

// Entries stand in the order of BearingColumn, which indexes them. The blanks of the label and
// shown-side columns are also the starting values ChooseEmitter writes into a new bearing, so the
// shown-side blank has to stay one of ShowAsSides.
const std::array<BearingColumnHead, BearingColumns>& BearingColumnHeads()
{
    static const std::array<BearingColumnHead, BearingColumns> heads{{
        {"Type", 70, "Type"},
        {"Emitting Unit", 250, "Select emitter"},
        {"ES/Sonar Label", 140, "Add label"},
        {"Show As", 70, "Unknown"},
        {"Beam Width (deg)", 110, "20"},
    }};
    return heads;
}

const QStringList& BearingTypes()
{
    // The order matters: ChooseEmitter compares a row's type with entry 0 to decide between
    // CalcBeamLength and SonarLength.
    static const QStringList types{QStringLiteral("ES"), QStringLiteral("Sonar")};
    return types;
}

const QStringList& ShowAsSides()
{
    static const QStringList sides{QStringLiteral("Friendly"), QStringLiteral("Hostile"), QStringLiteral("Neutral"),
                                   QStringLiteral("Unknown")};
    return sides;
}

bool IsListed(const CBearing& bearing, const Shell::GameTime& clock)
{
    // The end is compared strictly, so a bearing whose end was just set to the clock drops out at
    // once; Delete and ChooseShowAs rely on that. A bearing without an end is not listed.
    return !bearing.Emitter.expired() && bearing.PositionTimeEnd && *bearing.PositionTimeEnd > clock;
}

std::int64_t CalcBeamLength(const Game::Unit::CUnit& observer, const Game::Unit::CUnit& emitter)
{
    for (const BeamLengths& row : BeamLengthRows)
        if (observer.GetKind() == row.observer) {
            switch (emitter.GetKind()) {
            case Kind::Surface: return row.onSurface;
            case Kind::Air: return row.onAir;
            default: return row.onOther;
            }
        }
    return OtherLength;
}

bool IsEmitterChoice(const Game::Unit::CUnit& observer, const Game::UnitPtr& emitter, const Shell::GameTime& clock)
{
    // The null test comes first because the other two read the emitter.
    return emitter && emitter->PositionTimeDeleted > clock && !Shell::SameText(emitter->Side, observer.Side);
}

std::vector<Game::UnitPtr> EmitterChoices(const Game::Unit::CUnit& observer, const Shell::GameTime& clock)
{
    std::vector<Game::UnitPtr> choices;
    for (const Game::UnitPtr& unit : Game::UnitArray)
        if (IsEmitterChoice(observer, unit, clock))
            choices.push_back(unit);
    return choices;
}

std::optional<std::int64_t> BeamWidthOfText(const QString& text, const QLocale& locale)
{
    const auto value = Shell::ReadNumber(text, locale);
    // The range is tested before the cast, so the conversion to an integer cannot overflow. "1"
    // and "360" pass; "0", "361" and "20.5" do not, the last because its floor is 20.
    if (!value || *value < 1 || *value > 360 || std::floor(*value) != *value)
        return std::nullopt;
    return std::int64_t(*value);
}

QString BeamWidthRefusal()
{
    return QStringLiteral("Type a beam width of whole degrees from 1 to 360.");
}

namespace {

// The label or beam width of a tied row, found by its id at each change: the row may move while it is typed in.
class BearingTyping : public LiveTyping {
public:
    // The row must be tied, since its bearing is read here for the values Restore puts back;
    // Typing ensures this through IsTyped. The list is held by reference and has to outlive the
    // typing.
    BearingTyping(BearingList& list, const BearingList::Row& row, int column, const QString& shown,
                  std::function<Shell::GameTime()> clock, const QLocale& locale)
        : LiveTyping(shown), list_(list), id_(row.id), column_(column), clock_(std::move(clock)), locale_(locale),
          label_(row.bearing->Label), width_(row.bearing->BeamWidth)
    {
    }

protected:
    Outcome Store(const QString& text) override
    {
        const int row = list_.RowOf(id_);
        if (column_ == BearingLabel)
            return {list_.StoreLabel(row, text, clock_()), {}};
        // Tested apart from the store, because StoreBeamWidth returns false both for a refused
        // text and for a width that changes nothing, and only the first may carry a refusal.
        if (!BeamWidthOfText(text, locale_))
            return {false, BeamWidthRefusal()};
        return {list_.StoreBeamWidth(row, text, clock_(), locale_), {}};
    }
    bool Restore() override
    {
        // When the row has gone RowOf gives -1, and the store then writes nothing. The width goes
        // back as the number held before, not through text, so neither the locale nor the range
        // check touches it.
        const int row = list_.RowOf(id_);
        return column_ == BearingLabel ? list_.StoreLabel(row, label_, clock_())
                                       : list_.StoreBeamWidth(row, width_, clock_());
    }

private:
    BearingList& list_;
    std::uint64_t id_;
    int column_;
    std::function<Shell::GameTime()> clock_;
    QLocale locale_;
    QString label_;
    std::int64_t width_;
};

} // namespace

BearingList::BearingList(Game::UnitPtr observer) : observer_(std::move(observer))
{
    Shell::Check(observer_ != nullptr, "no unit for the bearing list");
}

BearingList::Row* BearingList::At(int row)
{
    // The sign is tested before the cast to size_t, so the -1 of RowOf gives nullptr and callers
    // can pass it straight on.
    return row >= 0 && std::size_t(row) < rows_.size() ? &rows_[std::size_t(row)] : nullptr;
}

const BearingList::Row* BearingList::At(int row) const
{
    return const_cast<BearingList*>(this)->At(row);
}

BearingList::Row* BearingList::WithId(std::uint64_t id)
{
    return At(RowOf(id));
}

int BearingList::RowOf(std::uint64_t id) const
{
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id)
            return int(i);
    return -1;
}

BearingList::Row BearingList::Tied(BearingPtr bearing)
{
    // Ids only count up and Clear does not reset them, so an id kept by an open menu or a typing
    // never finds a later row.
    return {nextId_++, std::move(bearing), {}};
}

// The gate for edits of tied rows: blank, ended, removed or out-of-range rows give nullptr. It
// returns shared ownership, so the bearing stays alive while Delete removes it from the row and
// the unit.
BearingPtr BearingList::Shown(int row, const Shell::GameTime& clock) const
{
    const Row* at = At(row);
    if (!at || !at->bearing || !IsListed(*at->bearing, clock))
        return nullptr;
    // Only the unit's own bearings: one taken out of its list (a side change) is no longer the row's to edit.
    const auto& held = observer_->BearingArray;
    return std::ranges::find(held, at->bearing) != held.end() ? at->bearing : nullptr;
}

QString BearingList::CellText(int row, int column) const
{
    const Row* at = At(row);
    if (!at || column < 0 || column >= BearingColumns)
        return {};
    // A blank row with the type "Sonar" reads "Sonar", "Select emitter", "Add label", "Unknown",
    // "20".
    if (!at->bearing) {
        if (column == BearingType && !at->type.isEmpty())
            return at->type;
        return QString::fromLatin1(BearingColumnHeads()[std::size_t(column)].blank);
    }
    const CBearing& b = *at->bearing;
    switch (column) {
    case BearingType: return b.Type;
    case BearingEmitter: {
        const auto emitter = b.Emitter.lock();
        if (!emitter)
            return {};
        // A player holds the bearing, not the emitter: he is told of it only what his side is shown.
        if (Game::SymbolGenerator::IsPlayerView()) {
            const Game::SymbolGenerator::PaintContext context = Game::SymbolGenerator::ViewerContext();
            return Game::SymbolGenerator::PerceivedLine(Game::SymbolGenerator::UnitView(emitter, context));
        }
        return Game::Unit::ShortUnitLine(Game::Unit::PartsOf(*emitter));
    }
    case BearingLabel: return b.Label;
    case BearingShowAs: return b.ShowAsSide;
    default: return QString::number(b.BeamWidth);
    }
}

bool BearingList::IsTyped(int row, int column) const
{
    const Row* at = At(row);
    return at && at->bearing && (column == BearingLabel || column == BearingWidth);
}

void BearingList::Fill(const Shell::GameTime& clock)
{
    rows_.clear();
    for (const BearingPtr& bearing : observer_->BearingArray)
        if (bearing && IsListed(*bearing, clock))
            rows_.push_back(Tied(bearing));
}

bool BearingList::Refresh(const Shell::GameTime& clock)
{
    // Starts as the bearings to show and ends as those without a row yet. With rows A, B and a
    // blank, and a unit now showing B and C, A is dropped, B is struck from the set, and C is
    // appended after the blank.
    std::unordered_set<const CBearing*> shown;
    for (const BearingPtr& bearing : observer_->BearingArray)
        if (bearing && IsListed(*bearing, clock))
            shown.insert(bearing.get());
    const auto before = rows_.size();
    std::erase_if(rows_, [&](const Row& row) { return row.bearing && !shown.contains(row.bearing.get()); });
    bool changed = rows_.size() != before;
    for (const Row& row : rows_)
        if (row.bearing)
            shown.erase(row.bearing.get());
    // Walks the unit's list, not the set, to append in the unit's order. The erase succeeds once
    // per bearing, so a duplicate entry in the list adds no second row.
    for (const BearingPtr& bearing : observer_->BearingArray)
        if (bearing && shown.erase(bearing.get())) {
            rows_.push_back(Tied(bearing));
            changed = true;
        }
    return changed;
}

void BearingList::Clear()
{
    rows_.clear();
}

int BearingList::AddBlank()
{
    rows_.push_back({nextId_++, nullptr, {}});
    return int(rows_.size()) - 1;
}

BearingList::Menu BearingList::MenuAt(int row, int column, const Shell::GameTime& clock) const
{
    const Row* at = At(row);
    Menu menu;
    if (!at)
        return menu;
    const bool typeChosen = at->bearing || !at->type.isEmpty();
    switch (column) {
    case BearingType: menu.entries = BearingTypes(); break;
    case BearingEmitter:
        if (typeChosen)
            for (const Game::UnitPtr& unit : EmitterChoices(*observer_, clock)) {
                // Text and unit are pushed together, so an entry's index also finds its unit in
                // emitters.
                menu.entries << Game::Unit::ShortUnitLine(Game::Unit::PartsOf(*unit));
                menu.emitters.push_back(unit);
            }
        break;
    case BearingShowAs:
        if (at->bearing)
            menu.entries = ShowAsSides();
        break;
    default: break;
    }
    return menu;
}

bool BearingList::ChooseType(std::uint64_t id, const QString& type)
{
    Row* row = WithId(id);
    if (!row || row->bearing || !BearingTypes().contains(type) || row->type == type)
        return false;
    row->type = type;
    return true;
}

bool BearingList::ChooseEmitter(std::uint64_t id, const Game::UnitPtr& emitter, const Shell::GameTime& clock)
{
    Row* row = WithId(id);
    // The choice is tested again because the clock or the unit may have changed since the menu was
    // filled.
    if (!row || row->bearing || row->type.isEmpty() || !IsEmitterChoice(*observer_, emitter, clock) ||
        !IsInScenario(emitter))
        return false;
    auto bearing = std::make_shared<CBearing>();
    bearing->Observer = observer_;
    bearing->Emitter = emitter;
    bearing->Type = row->type;
    bearing->Label = QString::fromLatin1(BearingColumnHeads()[BearingLabel].blank);
    bearing->ShowAsSide = QString::fromLatin1(BearingColumnHeads()[BearingShowAs].blank);
    bearing->BeamWidth = NewBeamWidth;
    bearing->BeamLength = row->type == BearingTypes()[0] ? CalcBeamLength(*observer_, *emitter) : SonarLength;
    bearing->PositionTimeStart = clock;
    bearing->PositionTimeEnd = clock.AddYears(1);
    row->bearing = bearing;
    // A tied row reads its type from the bearing; the chosen type has served once it is copied
    // there.
    row->type.clear();
    observer_->BearingArray.push_back(std::move(bearing));
    // Announced last, when row and unit both hold the bearing: a Refresh run from here finds it
    // tied and appends nothing.
    Game::MarkEdited(observer_);
    return true;
}

bool BearingList::ChooseShowAs(std::uint64_t id, const QString& side, const Shell::GameTime& clock)
{
    const int index = RowOf(id);
    const BearingPtr old = Shown(index, clock);
    if (!old || !ShowAsSides().contains(side) || old->ShowAsSide == side)
        return false;
    if (BegunNow(*old, clock)) {
        old->ShowAsSide = side;
    } else {
        // Chosen at 12:30 on a bearing running since 12:00, the old one keeps its side and ends at
        // 12:30, and the copy runs from 12:30 for a year. Label, width and length come along with
        // the copy.
        auto next = std::make_shared<CBearing>(*old);
        next->ShowAsSide = side;
        next->PositionTimeStart = clock;
        next->PositionTimeEnd = clock.AddYears(1);
        old->PositionTimeEnd = clock;
        // The row is tied to the copy before the announcement; otherwise a Refresh would drop the
        // row with the ended bearing and list the copy under a new id.
        rows_[std::size_t(index)].bearing = next;
        observer_->BearingArray.push_back(std::move(next));
    }
    Game::MarkEdited(observer_);
    return true;
}

bool BearingList::Delete(int row, const Shell::GameTime& clock)
{
    if (!At(row))
        return false;
    // Looked up before the erase, after which this index names the next row. A blank row is still
    // removed, but the result is false because the unit was not written.
    const BearingPtr bearing = Shown(row, clock);
    rows_.erase(rows_.begin() + row);
    if (!bearing)
        return false;
    if (BegunNow(*bearing, clock))
        std::erase(observer_->BearingArray, bearing);
    else
        bearing->PositionTimeEnd = clock;
    Game::MarkEdited(observer_);
    return true;
}

bool BearingList::StoreLabel(int row, const QString& text, const Shell::GameTime& clock)
{
    const BearingPtr bearing = Shown(row, clock);
    return bearing && Store(observer_, bearing->Label, text);
}

bool BearingList::StoreBeamWidth(int row, const QString& text, const Shell::GameTime& clock, const QLocale& locale)
{
    const auto width = BeamWidthOfText(text, locale);
    return width && StoreBeamWidth(row, *width, clock);
}

bool BearingList::StoreBeamWidth(int row, std::int64_t width, const Shell::GameTime& clock)
{
    const BearingPtr bearing = Shown(row, clock);
    return bearing && Store(observer_, bearing->BeamWidth, width);
}

std::unique_ptr<LiveTyping> BearingList::Typing(int row, int column, std::function<Shell::GameTime()> clock,
                                                const QLocale& locale)
{
    if (!IsTyped(row, column))
        return nullptr;
    // IsTyped has already confirmed that the row exists and is tied, so the index and the bearing
    // can be used directly.
    return std::make_unique<BearingTyping>(*this, rows_[std::size_t(row)], column, CellText(row, column),
                                           std::move(clock), locale);
}

} // namespace Editors
