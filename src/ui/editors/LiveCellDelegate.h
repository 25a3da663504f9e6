// The cells of the editors' lists that are typed into at each keystroke: a typed cell whose every change of text is
// handed on at once, so the unit follows each keystroke. It writes nothing back into the list's model when the
// editing ends: the cell then shows what the unit holds. It can also paint every cell as if its row were not
// selected.
#pragma once

#include "ui/editors/TypedCellDelegate.h"

#include <QPersistentModelIndex>
#include <functional>

class LiveCellDelegate : public TypedCellDelegate {
    Q_OBJECT
public:
    struct Hooks {
        // A cell opens for typing; false leaves it closed.
        std::function<bool(const QModelIndex&)> opened;
        // Its text changed by the user's typing.
        std::function<void(const QModelIndex&, const QString&)> typed;
        // Its editing ended, however.
        std::function<void(const QModelIndex&)> closed;
    };
    LiveCellDelegate(Hooks hooks, bool paintsSelection, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void Commit(QLineEdit* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    Hooks hooks_;
    bool paintsSelection_;
};
