// A note beside a field or a list cell saying why a typed text was refused. It stands over the window's other
// controls just below the field or the cell (above it where the window ends), takes neither the focus nor the
// mouse, and goes when the user types into the field again or the next note takes its place: a window shows one
// note at a time.
// It stands only while its field shows: a page turned away takes it along and brings it back on its return.
#pragma once

#include <QLabel>
#include <QPointer>

class QAbstractItemView;
class QModelIndex;

class FieldMessage : public QLabel {
    Q_OBJECT
public:
    FieldMessage();

    // Shows the text beside the field, in the field's window, once the field shows: beside the area of the field
    // given in its own coordinates (a cell of a list), or beside the whole field.
    void ShowBeside(QWidget* field, const QString& text, const QRect& area = {});
    // The same with the window's note, made on its first use.
    static void Tell(QPointer<FieldMessage>& note, QWidget* field, const QString& text, const QRect& area = {});
    // Where a cell of a list stands in the list's own coordinates, as ShowBeside takes an area.
    static QRect CellArea(const QAbstractItemView& list, const QModelIndex& cell);
    // The field the note stands beside; nullptr once hidden.
    QWidget* Field() const { return isVisible() ? field_.data() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    // Gone for good: neither shown nor waiting for its field.
    void Dismiss();
    QPointer<QWidget> field_;
    QRect area_; // within the field; empty for the whole field
    bool waiting_ = false; // hidden with its field, to show again with it
};
