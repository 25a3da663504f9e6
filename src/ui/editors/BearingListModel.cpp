/*
 * Puts the notification Qt requires around the model's own edits: a reset, an insertion, a removal
 * or a dataChanged. Delete, ChooseEmitter and ChooseShowAs also raise editing_ while they run, so
 * a Refresh that arrives in the middle of one returns at once. Menu choices name their row by id
 * and look up its position only after the edit.
 */
#include "ui/editors/BearingListModel.h"

#include <QScopeGuard>

BearingListModel::BearingListModel(Game::UnitPtr observer, QObject* parent)
    : QAbstractTableModel(parent), list_(std::move(observer))
{
}

int BearingListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(list_.Rows().size());
}

int BearingListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Editors::BearingColumns;
}

QVariant BearingListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return list_.CellText(index.row(), index.column());
}

QVariant BearingListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Editors::BearingColumns)
        return {};
    return QString::fromLatin1(Editors::BearingColumnHeads()[std::size_t(section)].heading);
}

Qt::ItemFlags BearingListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (list_.IsTyped(index.row(), index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

void BearingListModel::Fill(const Shell::GameTime& clock)
{
    beginResetModel();
    list_.Fill(clock);
    endResetModel();
}

void BearingListModel::Refresh(const Shell::GameTime& clock)
{
    if (editing_)
        return;
    // The refresh runs on a copy because beginResetModel must come before any change, while only
    // the refresh itself tells whether there is one. Without a change no reset goes out, which
    // would cost the view its selection and any open editor.
    Editors::BearingList refreshed = list_;
    if (!refreshed.Refresh(clock))
        return;
    beginResetModel();
    list_ = std::move(refreshed);
    endResetModel();
}

void BearingListModel::Clear()
{
    beginResetModel();
    list_.Clear();
    endResetModel();
}

int BearingListModel::AddBlank()
{
    const int row = rowCount();
    // Announced before the row exists: with 3 rows the new one is row 3, both first and last of
    // the range.
    beginInsertRows({}, row, row);
    list_.AddBlank();
    endInsertRows();
    return row;
}

void BearingListModel::Delete(int row, const Shell::GameTime& clock)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    editing_ = true;
    // Runs on every way out, an exception included, so beginRemoveRows gets its matching end.
    // editing_ falls before endRemoveRows, so a refresh set off by that signal is not turned away.
    const auto end = qScopeGuard([this] {
        editing_ = false;
        endRemoveRows();
    });
    list_.Delete(row, clock);
}

void BearingListModel::ChooseType(std::uint64_t id, const QString& type)
{
    if (list_.ChooseType(id, type))
        RowChanged(list_.RowOf(id));
}

void BearingListModel::ChooseEmitter(std::uint64_t id, const Game::UnitPtr& emitter, const Shell::GameTime& clock)
{
    editing_ = true;
    const auto end = qScopeGuard([this, id] {
        editing_ = false;
        RowChanged(list_.RowOf(id));
    });
    list_.ChooseEmitter(id, emitter, clock);
}

void BearingListModel::ChooseShowAs(std::uint64_t id, const QString& side, const Shell::GameTime& clock)
{
    editing_ = true;
    const auto end = qScopeGuard([this, id] {
        editing_ = false;
        RowChanged(list_.RowOf(id));
    });
    list_.ChooseShowAs(id, side, clock);
}

std::unique_ptr<Editors::LiveTyping> BearingListModel::Typing(int row, int column,
                                                             std::function<Shell::GameTime()> clock)
{
    return list_.Typing(row, column, std::move(clock));
}

void BearingListModel::RowChanged(int row)
{
    // The callers pass on RowOf's answer unchecked, so a row outside the list is dropped here.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, Editors::BearingColumns - 1));
}
