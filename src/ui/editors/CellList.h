// A list of label and value rows as the Position panel shows them: two columns, the label 50 pixels wide and the
// value the rest; rows 20 pixels high that fill the list, so it never scrolls; thin lines between the rows and
// none between the columns; a border, no header and no scroll bars. A click opens a value cell for editing at
// once; a label cell only selects its row. Tab in an open cell goes on to the next value cell, and from the last
// one out of the list. A list view that paints both columns of a row: a table view's headers would cost more
// than the rest of the panel.
#pragma once

#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QStringList>

class QStandardItemModel;

class CellList : public QListView {
    Q_OBJECT
public:
    static constexpr int RowHeight = 20;
    static constexpr int LabelWidth = 50;

    CellList(const QStringList& labels, QWidget* parent);

    int RowCount() const;
    QString Label(int row) const;
    QString Value(int row) const;
    // Sets a value cell's text; an open edit of it is left alone.
    void SetValue(int row, const QString& text);
    // Where a cell stands in the list: column 0 the label, 1 the value.
    QRect CellRect(int row, int column) const;
    // The editor of the cell being edited, or nullptr.
    QLineEdit* Editor() const { return editor_; }
    // Ends an open edit as a click elsewhere does, the text kept.
    void FinishEdit();

signals:
    // Each change the user makes to the text of an open value cell.
    void CellTextChange(int row, const QString& text);
    // An edit of a value cell ended with the text it holds, other than the one it opened on.
    void CellAction(int row, const QString& text);
    // An edit of a value cell ended, however: after its CellAction, or without one (Escape).
    void CellClosed(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Delegate;
    friend class Delegate;
    QStandardItemModel* model_;
    QPointer<QLineEdit> editor_;
};
