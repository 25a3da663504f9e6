// The cells of every list that are typed into: a frameless line edit, filled once with the cell's text, which it
// keeps as the text the editing began with. An edit that ends on that same text commits nothing: the cell stood for
// the value it showed, which its rounded text need not read back as ("1.235" of 1.23456). Filled once: the list
// announcing the cell's change while it is typed into must not retype it.
#pragma once

#include <QStyledItemDelegate>

class QLineEdit;

class TypedCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TypedCellDelegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    // The commit of a text other than the one the editing began with: the model's own by default.
    virtual void Commit(QLineEdit* editor, QAbstractItemModel* model, const QModelIndex& index) const;
};
