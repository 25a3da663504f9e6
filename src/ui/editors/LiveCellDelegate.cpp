/*
 * Hands each keystroke in a cell editor to the owner's hooks, any of which may be left empty.
 * createEditor asks the opened hook first, then stores the cell on the editor as a property,
 * because closeEditor passes the editor but not its cell.
 */
#include "ui/editors/LiveCellDelegate.h"

#include <QLineEdit>

namespace {

constexpr const char* CellProperty = "liveCell";

} // namespace

LiveCellDelegate::LiveCellDelegate(Hooks hooks, bool paintsSelection, QObject* parent)
    : TypedCellDelegate(parent), hooks_(std::move(hooks)), paintsSelection_(paintsSelection)
{
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        const auto cell = editor->property(CellProperty).value<QPersistentModelIndex>();
        if (cell.isValid() && hooks_.closed)
            hooks_.closed(cell);
    });
}

QWidget* LiveCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    if (hooks_.opened && !hooks_.opened(index))
        return nullptr;
    // The base class must return a QLineEdit here: the cast is not checked at run time.
    auto* editor = static_cast<QLineEdit*>(TypedCellDelegate::createEditor(parent, option, index));
    // A persistent index follows its row when others are inserted or removed. It turns invalid
    // when its own row goes, and the hooks are then not called.
    const QPersistentModelIndex cell(index);
    editor->setProperty(CellProperty, QVariant::fromValue(cell));
    // textEdited is not emitted for setText, so loading the cell's text into the editor does not
    // count as typing.
    connect(editor, &QLineEdit::textEdited, this, [this, cell](const QString& text) {
        if (cell.isValid() && hooks_.typed)
            hooks_.typed(cell, text);
    });
    return editor;
}

void LiveCellDelegate::Commit(QLineEdit*, QAbstractItemModel*, const QModelIndex&) const {}

void LiveCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (paintsSelection_) {
        TypedCellDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_Selected;
    TypedCellDelegate::paint(painter, plain, index);
}
