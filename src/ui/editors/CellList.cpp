/*
 * Draws a one-column model as label and value rows and runs the editing of the values. Each item
 * holds its label under LabelRole and its value as its text, so the view's own editing meets only
 * the value. The delegate makes the editor and reports typing and commits through the list's
 * signals; closeEditor ends the edit, emits CellClosed and decides whether Tab stays in the list.
 * editor_ is set in createEditor and cleared in closeEditor.
 */
#include "ui/editors/CellList.h"

#include "ui/editors/TypedCellDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>

namespace {

constexpr int LabelRole = Qt::UserRole + 1;

} // namespace

// Paints a row as its two cells and puts an editor over the value cell only.
class CellList::Delegate : public TypedCellDelegate {
public:
    explicit Delegate(CellList* list) : TypedCellDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QRect row = option.rect;
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        // One focus frame round the row, none between its cells.
        cell.state &= ~QStyle::State_HasFocus;
        // Pulls the right edge back to the label's width: a row 200 wide is adjusted by 50 - 200 =
        // -150, which leaves 50. The value cell below gets the other 150.
        cell.rect = row.adjusted(0, 0, LabelWidth - row.width(), 0);
        cell.text = index.data(LabelRole).toString();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
        cell.rect = row.adjusted(LabelWidth, 0, 0, 0);
        cell.text = index.data(Qt::DisplayRole).toString();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), RowHeight};
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* editor = static_cast<QLineEdit*>(TypedCellDelegate::createEditor(parent, option, index));
        editor->setObjectName(QStringLiteral("CellEditor"));
        const int row = index.row();
        // textEdited comes from the user's typing, not from setText, so filling the editor with
        // the cell's value emits no CellTextChange.
        connect(editor, &QLineEdit::textEdited, list_,
                [list = list_, row](const QString& text) { emit list->CellTextChange(row, text); });
        list_->editor_ = editor;
        return editor;
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // One pixel stays free at the bottom for the line between the rows: row 0 covers y 0 to
        // 19, its editor 0 to 18, and the line is drawn at 19.
        editor->setGeometry(option.rect.adjusted(LabelWidth, 0, 0, -1));
    }

protected:
    void Commit(QLineEdit* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        TypedCellDelegate::Commit(editor, model, index);
        emit list_->CellAction(index.row(), editor->text());
    }

private:
    CellList* list_;
};

CellList::CellList(const QStringList& labels, QWidget* parent) : QListView(parent), model_(new QStandardItemModel(this))
{
    for (const QString& label : labels) {
        auto* row = new QStandardItem;
        row->setData(label, LabelRole);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        row->setSizeHint(QSize(0, RowHeight));
        model_->appendRow(row);
    }
    setModel(model_);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    // The border is drawn over the cells, so the rows fill the list exactly.
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(SingleSelection);
    // No click is among the triggers: the view sees one cell per row and cannot tell label from
    // value, so mousePressEvent opens the editor itself.
    setEditTriggers(EditKeyPressed | AnyKeyPressed);
    setItemDelegate(new Delegate(this));
}

int CellList::RowCount() const
{
    return model_->rowCount();
}

QString CellList::Label(int row) const
{
    const QStandardItem* cell = model_->item(row);
    return cell ? cell->data(LabelRole).toString() : QString();
}

QString CellList::Value(int row) const
{
    const QStandardItem* cell = model_->item(row);
    return cell ? cell->text() : QString();
}

void CellList::SetValue(int row, const QString& text)
{
    if (QStandardItem* cell = model_->item(row))
        cell->setText(text);
}

QRect CellList::CellRect(int row, int column) const
{
    const QRect whole = visualRect(model_->index(row, 0));
    return column == 0 ? whole.adjusted(0, 0, LabelWidth - whole.width(), 0) : whole.adjusted(LabelWidth, 0, 0, 0);
}

void CellList::FinishEdit()
{
    if (!editor_)
        return;
    QLineEdit* editor = editor_;
    // Committed before closing, since closing discards the editor and its text.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CellList::mousePressEvent(QMouseEvent* event)
{
    // The base handles the press first and makes the row current; closeEditor relies on that, as
    // it takes the edited row from currentIndex().
    QListView::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    if (index.isValid() && at.x() >= LabelWidth && event->button() == Qt::LeftButton)
        edit(index);
}

void CellList::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    QPainter g(viewport());
    g.setPen(palette().color(QPalette::Mid));
    const int right = viewport()->width() - 1;
    for (int row = 1; row < RowCount(); ++row) {
        const int y = visualRect(model_->index(row, 0)).top() - 1;
        g.drawLine(0, y, right, y);
    }
    // The outline reaches one pixel past the given size, so both are one less: a viewport 200 wide
    // gives 199 and is framed from x 0 to 199.
    g.drawRect(0, 0, right, viewport()->height() - 1);
}

// Every row is always in view: nothing ever scrolls the first one away.
void CellList::scrollTo(const QModelIndex&, ScrollHint) {}

QModelIndex CellList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action != MoveNext && action != MovePrevious)
        return QListView::moveCursor(action, modifiers);
    // With no current row, row() is -1, so MoveNext gives row 0 and MovePrevious an invalid index.
    // Past either end the index is invalid too: the cursor does not wrap.
    const int row = currentIndex().row() + (action == MoveNext ? 1 : -1);
    return row >= 0 && row < RowCount() ? model_->index(row, 0) : QModelIndex();
}

void CellList::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor == editor_)
        editor_ = nullptr;
    // Read before the base runs, which may move the current index on to the next cell.
    const int row = currentIndex().row();
    const bool leaves = (hint == QAbstractItemDelegate::EditNextItem && row == RowCount() - 1) ||
                        (hint == QAbstractItemDelegate::EditPreviousItem && row == 0);
    // When the edit leaves the list, NoHint keeps the base on this row and the focus is moved
    // below. Otherwise the base opens the neighbour's editor at once: on Tab from row 1,
    // CellClosed(1) is emitted when row 2 is already being edited.
    QListView::closeEditor(editor, leaves ? QAbstractItemDelegate::NoHint : hint);
    if (row >= 0)
        emit CellClosed(row);
    if (leaves)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}
