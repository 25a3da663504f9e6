/*
 * Serves the cells straight from the unit's arc list and keeps only a row count of its own, which
 * is what the views have been told. Add, Remove and Move place the core's edit between Qt's begin
 * and end calls. Meanwhile editing_ is set, so that a Follow triggered by the edit cannot reset
 * the model halfway. Ticking a box writes nothing here: setData emits Toggled and then has the
 * cell read again.
 */
#include "ui/editors/ArcTableModel.h"

#include "editors/ArcEdits.h"

#include <QBrush>
#include <QScopeGuard>

// The count is taken from the member unit_, since the parameter has been moved from by then. This
// relies on unit_ and row_ being declared before rows_.
ArcTableModel::ArcTableModel(Game::UnitPtr unit, const Editors::ArcPanelRow& row, QObject* parent)
    : QAbstractTableModel(parent), unit_(std::move(unit)), row_(row),
      rows_(int(Editors::ArcsOf(*unit_, row_).size()))
{
}

int ArcTableModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : rows_;
}

int ArcTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Editors::ArcColumns;
}

QVariant ArcTableModel::data(const QModelIndex& index, int role) const
{
    // The list can be shorter than the announced rows until Follow catches up; such a row gives
    // empty cells.
    const auto arc = Editors::ArcAt(*unit_, row_, index.row());
    if (!arc)
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (Editors::IsTextColumn(column))
            return Editors::ArcCellText(*arc, row_, column);
        break;
    case Qt::CheckStateRole:
        if (Editors::IsCheckColumn(column))
            return (column == Editors::ArcVisible ? arc->IsVisible : arc->IsFilled) ? Qt::Checked : Qt::Unchecked;
        break;
    case Qt::BackgroundRole:
        // Transparency is dropped, so the cell shows the arc's plain colour rather than a blend
        // with the background.
        if (column == Editors::ArcColour)
            return QBrush(arc->ArcColor.Opaque().ToQColor());
        break;
    default: break;
    }
    return {};
}

QVariant ArcTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Editors::ArcColumns)
        return {};
    return QString::fromLatin1(Editors::ArcColumnHeads()[std::size_t(section)].heading);
}

Qt::ItemFlags ArcTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Editors::IsTextColumn(index.column()))
        flags |= Qt::ItemIsEditable;
    // Without this flag the standard delegate leaves the box alone, and the panel flips it
    // instead.
    if (Editors::IsCheckColumn(index.column()) && row_.listTogglesChecks)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool ArcTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !Editors::IsCheckColumn(index.column()) ||
        !Editors::ArcAt(*unit_, row_, index.row()))
        return false;
    // The directly connected panel stores the flag before emit returns, so the announcement that
    // follows makes the views read the new state from the arc.
    emit Toggled(index.row(), index.column(), value.value<Qt::CheckState>() == Qt::Checked);
    CellChanged(index.row(), index.column());
    return true;
}

int ArcTableModel::Add()
{
    // The new arc goes behind the last one: with 3 rows announced, row 3 is inserted.
    beginInsertRows({}, rows_, rows_);
    editing_ = true;
    // Runs after AddArc returns or throws, so the begin call always gets its end. The count is
    // renewed first, because views ask for it during endInsertRows.
    const auto end = qScopeGuard([this] {
        editing_ = false;
        rows_ = int(Editors::ArcsOf(*unit_, row_).size());
        endInsertRows();
    });
    return Editors::AddArc(unit_, row_);
}

bool ArcTableModel::Remove(int row)
{
    // Checked before the announcement, since a begun removal cannot be called off.
    if (!Editors::ArcAt(*unit_, row_, row))
        return false;
    beginRemoveRows({}, row, row);
    editing_ = true;
    const auto end = qScopeGuard([this] {
        editing_ = false;
        rows_ = int(Editors::ArcsOf(*unit_, row_).size());
        endRemoveRows();
    });
    return Editors::DeleteArc(unit_, row_, row);
}

bool ArcTableModel::Move(int from, int to)
{
    // Qt does not accept a move onto the row itself, so that is turned away first. Moving 1 to 3
    // gives Qt the place 4, and moving 3 to 1 gives 1. The count stays the same, so the guard
    // below leaves rows_ alone.
    if (!Editors::ArcAt(*unit_, row_, from) || !Editors::ArcAt(*unit_, row_, to) || from == to)
        return false;
    // Qt names the place before which the row lands, counted before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    editing_ = true;
    const auto end = qScopeGuard([this] {
        editing_ = false;
        endMoveRows();
    });
    return Editors::MoveArc(unit_, row_, from, to);
}

void ArcTableModel::CellChanged(int row, int column)
{
    // index() gives an invalid cell for a row or column outside the table, so a stale row is
    // dropped silently.
    const QModelIndex cell = index(row, column);
    if (cell.isValid())
        emit dataChanged(cell, cell);
}

void ArcTableModel::Follow()
{
    const int rows = int(Editors::ArcsOf(*unit_, row_).size());
    // With an equal count there is no reset, which would cost the view its selection and any open
    // editor.
    if (editing_ || rows == rows_)
        return;
    beginResetModel();
    rows_ = rows;
    endResetModel();
}
