/*
 * Compares a cell's text at the end of an edit with the text it opened on, and passes just a real
 * change to Commit. The opening text travels on the editor itself as a dynamic property, so the
 * delegate, whose methods are const, holds no state for each cell. An editor that is not a line
 * edit gets the base class's handling.
 */
#include "ui/editors/TypedCellDelegate.h"

#include <QLineEdit>

namespace {

constexpr const char* OpenedProperty = "typedCellOpened"; // the text the editing began with, once filled

} // namespace

TypedCellDelegate::TypedCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* TypedCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    return editor;
}

void TypedCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // The property's presence marks the editor as filled; an empty text is still a valid value, so
    // an empty cell is filled once too.
    if (line->property(OpenedProperty).isValid())
        return;
    const QString text = index.data(Qt::EditRole).toString();
    line->setProperty(OpenedProperty, text);
    line->setText(text);
}

void TypedCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QVariant opened = line->property(OpenedProperty);
    // The comparison is of text, not of numbers: 1.50 typed over 1.5 is a change and is committed.
    if (opened.isValid() && line->text() == opened.toString())
        return;
    Commit(line, model, index);
}

void TypedCellDelegate::Commit(QLineEdit* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QStyledItemDelegate::setModelData(editor, model, index);
}
